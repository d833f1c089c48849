#!/usr/bin/env bash
# Installs from Debian 12's archive what the game needs; quiet when all is there.
#   bash tools/deps.sh --play   building and running the game only (tools/play.sh)
#   bash tools/deps.sh          that and everything the tests, benchmarks and package need
# Add --list to print the packages instead of installing them.
set -euo pipefail
play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libsdl2-dev qt6-l10n-tools libwayland-dev
  fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n
)
# The sanitizer and fuzz builds' compiler, the test and benchmark libraries, the X server and
# the tools that drive and photograph the real program, a screen reader's bus and client, a
# sound server and its recorder, the packaging checks, a headless Wayland compositor with its
# screenshots, and the screen reader (Orca) with its speech server, which the tests hear.
more=(
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils python3 libsm-dev libice-dev
  dbus at-spi2-core python3-pyatspi pulseaudio pulseaudio-utils orca speech-dispatcher
  desktop-file-utils appstream dpkg-dev file lintian x11-xkb-utils locales
  sway grim qt6-wayland libwayland-bin libxkbcommon-dev
)
# The languages the tests run the game in: their locales, so that the C library speaks them too.
locales=(en_US.UTF-8 ru_RU.UTF-8)
packages=("${play[@]}" "${more[@]}")
list=false
for arg in "$@"; do
  case "$arg" in
    --play) packages=("${play[@]}") ;;
    --list) list=true ;;
    *) echo "usage: deps.sh [--play] [--list]" >&2; exit 2 ;;
  esac
done
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${packages[*]}" = "${play[*]}" ] && exit 0
# locale -a names them as en_US.utf8.
absent=()
for l in "${locales[@]}"; do
  locale -a | grep -ix "${l%.UTF-8}.utf8" >/dev/null || absent+=("$l")
done
[ ${#absent[@]} -eq 0 ] && exit 0
echo "Generating the locales: ${absent[*]}"
for l in "${absent[@]}"; do
  grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
done
$sudo locale-gen >/dev/null
