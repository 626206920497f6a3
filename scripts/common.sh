# Shared by the README commands: install what is missing, then build.
# Sourced, not run.

ProjectRoot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12 packages needed to build and run the calculator.
RunPackages=(
  g++ cmake ninja-build pkg-config libfontconfig-dev
  qt6-base-dev libxcb1-dev qt6-wayland libsdl2-dev libpipewire-0.3-dev libpulse-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  fonts-symbola # pictures of the control characters that an error message may quote
)
# Sound servers the end-to-end tests and the benchmark start of their own, never touching the
# machine's own: PipeWire with its session manager (its PulseAudio service is a module it
# loads), which coexists with either desktop sound server, and the PulseAudio client tools.
# PulseAudio itself conflicts with PipeWire's PulseAudio service and its ALSA plugin (a GNOME
# desktop's sound): installing it would remove them, so it is installed only where none is,
# and elsewhere the tests use PipeWire's PulseAudio service instead.
SoundServerPackages=(pipewire pipewire-bin wireplumber pulseaudio-utils)
if ! dpkg-query -W -f='${Status}\n' pipewire-pulse pipewire-audio pipewire-alsa 2>/dev/null |
  grep -q '^install ok installed$'; then
  SoundServerPackages+=(pulseaudio)
fi
# Extra packages the tests need.
TestPackages=(
  libgtest-dev libgmock-dev
  locales
  xvfb openbox xdotool xclip x11-utils x11-apps weston
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  "${SoundServerPackages[@]}"
  desktop-file-utils appstream
  clang libclang-rt-14-dev clang-format python3
  qt6-gtk-platformtheme # a dark desktop's palette (GTK_THEME=Adwaita:dark) for the contrast test
)
# Packages the benchmark (bench/run) needs, galculator being the reference it is measured
# against.
BenchPackages=(
  xvfb openbox libxdamage-dev libxtst-dev galculator "${SoundServerPackages[@]}"
)
# Packages scripts/package needs to build the Debian package and check it; rsync refreshes
# its copy of the source tree without touching unchanged files, so the build stays incremental.
PackagePackages=(
  debhelper dpkg-dev lintian rsync
)
# Packages the generators in tools/ need; they are run by hand, their outputs committed.
ToolPackages=(
  festival festvox-us-slt-hts sox python3
)

AsRoot() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages that are not installed yet; does nothing when all are.
EnsurePackages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # An install cut short earlier leaves packages unpacked but not set up, and apt refuses to
  # go on until they are: finish it, as apt itself asks.
  if [ -n "$(dpkg --audit 2>/dev/null)" ]; then
    AsRoot env DEBIAN_FRONTEND=noninteractive dpkg --configure -a
  fi
  AsRoot apt-get update -qq
  AsRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures the build folder, again whenever the options differ from those it was configured
# with, then builds incrementally.
# Usage: BuildProject FOLDER [cmake options...]
BuildProject() {
  local folder=$1
  shift
  local options="-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $*"
  if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$folder/.configured-with" 2>/dev/null)" != "$options" ]; then
    cmake -S "$ProjectRoot" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    echo "$options" >"$folder/.configured-with"
  fi
  cmake --build "$folder" --parallel
}
