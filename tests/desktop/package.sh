#!/usr/bin/env bash
# Checks the Debian package beyond lintian: it puts every file in place as the CMake install
# does, it depends on what the program needs at run time but dpkg-shlibdeps cannot see, and
# its program shows the package's version in the About window. IDENTITY is the file the build
# writes with the desktop id and the icon sizes (build/test/desktop/identity.sh).
# Usage: package.sh PACKAGE.deb IDENTITY
set -euo pipefail
deb=$1
identity=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/common.sh"

bash "$here/install.sh" "$deb" "$identity"

failures=0
Fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# SDL, which the program loads itself on its first sound; the faces the windows ask for,
# the fonts the run packages install; Qt's Wayland platform, loaded where there is no X11;
# and Qt, which only dpkg-shlibdeps adds.
required=(libsdl2-2.0-0 libqt6widgets6 qt6-wayland)
for package in "${RunPackages[@]}"; do
  [[ $package == fonts-* ]] && required+=("$package")
done
# One package name a line, without versions; alternatives count.
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed -e 's/(.*//' -e 's/ //g')
for package in "${required[@]}"; do
  grep -qx "$package" <<<"$depends" || Fail "Depends lacks $package"
done

version=$(dpkg-deb --field "$deb" Version)
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/ostavin | grep -acF "Version $version (" >/dev/null ||
  Fail "the About window does not show the package's version $version"

# The licence the package states is the agreement the program shows.
agreement="$here/../../resources/dialogs/Agreement.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/ostavin/copyright |
  awk -v RS= '/^License: LicenseRef-proprietary\n/' | sed -e 1d -e 's/^ //' -e 's/^\.$//' |
  cmp -s - "$agreement" || Fail "the copyright file's licence text is not $agreement"

[ "$failures" -eq 0 ] || exit 1
echo "package $version: files in place, run-time packages in Depends, About shows the version," \
  "licence is the agreement"
