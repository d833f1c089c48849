#!/usr/bin/env bash
# Every grid line of the board as a Wayland compositor shows it at a fractional output scale
# (1.25, 1.5 and 1.75): Qt draws a buffer of the next whole scale and sway scales it down. The
# screenshots are the output's own pixels (grim).
# Usage: wayland_scale_test.sh BUILD_DIR GRID_CHECK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
grid_check=$2
. "$here/lib.sh"
. "$here/wayland.sh"
export SDL_AUDIODRIVER=dummy
CTRL=37 KEY_Q=24

dir=$(make_program_dir "$build")
# Nine columns and seven rows, so that a width and a height swapped would show.
printf '1\r\n4\r\n7\r\n9\r\n10\r\n' >"$dir/game.ini"
grid_drawn() { game_geometry && shot "$dir/shot.png" && "$grid_check" "$dir/shot.png" 9 7 >/dev/null; }
for scale in 1.25 1.5 1.75; do
  swaymsg -q "output HEADLESS-1 scale $scale"
  start_game "$dir" --seed 3
  # The first frames may come at the scale of before: the window's picture settles.
  poll 5 grid_drawn || true
  "$grid_check" "$dir/shot.png" 9 7 >"$dir/grid.log" ||
    fail "output scale $scale: $(cat "$dir/grid.log")"
  keys "$CTRL+$KEY_Q"
  wait_exit 5 || fail "output scale $scale: Ctrl+Q did not end the game"
  echo "ok: output scale $scale"
done
rm -rf "$dir"
echo "wayland scale tests passed"
