#!/usr/bin/env bash
# Installs the build into an empty prefix and checks that every file is in place and that
# the files name each other correctly. Given a Debian package instead of a build folder, it
# checks the files the package puts under /usr the same way. IDENTITY is the file the build
# writes with the desktop id and the icon sizes (build/test/desktop/identity.sh).
# Usage: install.sh BUILD_FOLDER|PACKAGE.deb IDENTITY
set -euo pipefail
build=$1
source "$2"
id=$AppId

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if [[ $build == *.deb ]]; then
  dpkg-deb --extract "$build" "$root"
  prefix=$root/usr
else
  cmake --install "$build" --prefix "$root" >/dev/null
  prefix=$root
fi

failures=0
Fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Width and height of a PNG, from its header chunk.
PngSize() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

DesktopKey() {
  sed -n "s/^$1=//p" "$prefix/share/applications/$id.desktop"
}

[ -x "$prefix/bin/ostavin" ] || Fail "bin/ostavin is missing or not executable"

entry="$prefix/share/applications/$id.desktop"
if [ -f "$entry" ]; then
  [ "$(DesktopKey Name)" = "Dudivez Ostavin" ] || Fail "entry Name is '$(DesktopKey Name)'"
  [ "$(DesktopKey Categories)" = "Utility;Calculator;" ] || Fail "entry Categories"
  [ -x "$prefix/bin/$(DesktopKey Exec)" ] || Fail "entry Exec names no installed program"
  [ "$(DesktopKey Icon)" = "$id" ] || Fail "entry Icon is not the installed icon's name"
else
  Fail "desktop entry missing: $entry"
fi

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
  grep -q "<id>$id</id>" "$metainfo" || Fail "metainfo id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    Fail "metainfo launchable does not name the desktop entry"
  grep -q '@[A-Z_]*@' "$metainfo" && Fail "metainfo keeps an unconfigured @VARIABLE@"
else
  Fail "metainfo missing: $metainfo"
fi

for size in "${IconSizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$icon" ]; then
    Fail "icon missing: $icon"
  elif [ "$(PngSize "$icon")" != "${size}x${size}" ]; then
    Fail "$icon is not a ${size}x${size} PNG"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "installed in place: program, desktop entry, metainfo, ${#IconSizes[@]} icons"
