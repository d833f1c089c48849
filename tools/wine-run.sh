#!/bin/sh
# Runs a Windows program under wine, as CMake's cross-compiling emulator:
#   wine-run.sh [--prefix=WINEPREFIX] [--dlls=FOLDER]... PROGRAM [ARG]...
# A private prefix keeps the player's own wine apart; the folders go on wine's DLL search path.
# WINEDEBUG=-all keeps wine's fixme lines out of the tests' output.
set -eu
dlls=""
while [ $# -gt 0 ]; do
  case $1 in
    --prefix=*) WINEPREFIX=${1#--prefix=} ;;
    --dlls=*) dlls="${dlls:+$dlls;}Z:$(printf '%s' "${1#--dlls=}" | tr / '\\')" ;;
    *) break ;;
  esac
  shift
done
[ $# -gt 0 ] || { echo "usage: wine-run.sh [--prefix=DIR] [--dlls=DIR]... PROGRAM [ARG]..." >&2; exit 2; }
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/mirvak-windows/wine}
export WINEDEBUG=-all
# No Mono or Gecko: their installers would ask, and nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="${dlls}${WINEPATH:+;$WINEPATH}"
# Wine hides QT_* variables from Windows programs (they are usually meant for the host's Qt)
# and passes WINEQT_* on as QT_*: the tests' QT_QPA_PLATFORM and QT_SCALE_FACTOR go that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  export "WINE$name=$(printenv "$name")"
done
# A new prefix is made once, under a lock, so that parallel tests do not race to make it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1'
fi
exec wine "$@"
