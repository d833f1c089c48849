#!/usr/bin/env bash
# wayland-run.sh [--scale S] [--size WxH] COMMAND [ARG...]: COMMAND beside a headless Wayland
# compositor of its own (sway, wlroots' headless backend, one output of that size and scale),
# which goes when COMMAND ends; COMMAND's status is this script's. COMMAND finds it through
# WAYLAND_DISPLAY and SWAYSOCK, its programs start on it natively (QT_QPA_PLATFORM=wayland), and
# COMPOSITOR_PID lets it take the compositor away. Without sway: status 77 (ctest's skip), or a
# failure where MIRVAK_SYSTEM_TESTS=1 asks for every system test.
set -euo pipefail
scale=1 size=1024x768
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--scale S] [--size WxH] COMMAND [ARG...]" >&2; exit 2; }
if ! command -v sway >/dev/null; then
  echo "wayland-run.sh: no sway (bash tools/deps.sh installs it)" >&2
  [ "${MIRVAK_SYSTEM_TESTS:-}" = 1 ] && exit 1
  exit 77
fi

. "$(dirname "$0")/own-server.sh"
own_server_folder wayland
dir=$SERVER_DIR

# sway refuses to run as root: there it runs as nobody, in a folder of its own that the
# clients, root, still reach.
chmod 711 "$dir"
mkdir -m 700 "$dir/server" "$dir/client"
cat >"$dir/server/config" <<CONFIG
output HEADLESS-1 resolution $size scale $scale position 0 0
xwayland disable
focus_follows_mouse no
default_border none
default_floating_border none
CONFIG
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$dir/server"
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${run_as[@]}" env -i PATH="$PATH" HOME="$dir/server" XDG_RUNTIME_DIR="$dir/server" \
  SWAYSOCK="$dir/server/ipc.sock" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway -c "$dir/server/config" >"$dir/log" 2>&1 &
SERVER_PID=$!
own_server_wait "wayland-run.sh: sway" eval '[ -S "$dir/server/ipc.sock" ] && [ -S "$dir/server/wayland-1" ]'

unset DISPLAY
export WAYLAND_DISPLAY="$dir/server/wayland-1" SWAYSOCK="$dir/server/ipc.sock"
export XDG_RUNTIME_DIR="$dir/client" QT_QPA_PLATFORM=wayland COMPOSITOR_PID=$SERVER_PID
export COMPOSITOR_LOG="$dir/log"
own_server_run "$@"
