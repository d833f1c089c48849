#!/usr/bin/env bash
# Every grid line of the board on the screen: at a desktop's fractional scales drawn by Qt
# itself (QT_SCALE_FACTOR 1.25, 1.5 and 1.75), at 2, and at 2 scaled down by a compositor to
# 1.25, 1.5 and 1.75 as a Wayland compositor shows such a buffer (the nearest pixel, as sway's
# does); then at each zoom chosen with the keys, where a right press flags the cell under the
# pointer and options.ini keeps the zoom.
# Usage: scale_test.sh BUILD_DIR GRID_CHECK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
grid_check=$2
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
# Nine columns and seven rows, so that a width and a height swapped would show.
printf '1\r\n4\r\n7\r\n9\r\n10\r\n' >"$dir/game.ini"
shot() { import -window "$GAME_WINDOW" -depth 8 "$dir/shot.png"; }
# grid WHAT [PICTURE]: every line of the 9 × 7 board is in the picture (the last shot).
grid() {
  "$grid_check" "${2:-$dir/shot.png}" 9 7 >"$dir/grid.log" ||
    fail "$1: $(cat "$dir/grid.log")"
}
# The first shot of a new window may come before its first frame reached the server.
grid_drawn() { shot && "$grid_check" "$dir/shot.png" 9 7 >/dev/null; }

for scale in 1.25 1.5 1.75 2; do
  QT_SCALE_FACTOR=$scale start_game "$dir" --seed 3
  poll 5 grid_drawn || true
  shot
  grid "QT_SCALE_FACTOR=$scale"
  if [ "$scale" = 2 ]; then
    for percent in 62.5 75 87.5; do
      convert "$dir/shot.png" -sample "$percent%" "$dir/scaled.png"
      grid "a buffer of scale 2 shown at $percent %" "$dir/scaled.png"
    done
  fi
  xdotool key ctrl+q
  wait_exit 5 || fail "QT_SCALE_FACTOR=$scale: Ctrl+Q did not end the game"
done

# The zoom's keys, at 1 × to begin with.
rm -f "$dir/options.ini"
start_game "$dir" --seed 3
measure_menu 9 7
plain=$WIDTH
width() { eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"; echo "$WIDTH"; }
# wider_than PERCENT: the window is at least that much of its plain width, less its menu's slack.
wider_than() { [ "$(width)" -ge $(( plain * $1 / 100 - 2 )) ]; }
read -r cx cy < <(cell 5 4)
for percent in 150 200 300; do
  xdotool key ctrl+equal
  poll 5 wider_than "$percent" || fail "Ctrl+= did not zoom to $percent %: $(width) wide"
  poll 5 grid_drawn || true
  shot
  grid "zoom $percent %"
  poll 5 grep -qx "zoom = $percent"$'\r' "$dir/options.ini" ||
    fail "options.ini does not keep the zoom $percent %: $(cat "$dir/options.ini")"
  if [ "$percent" = 200 ]; then
    # The cell under the pointer at twice the size, flagged and drawn there.
    click $(( cx * 2 )) $(( cy * 2 )) 3
    wait_pixel $(( cx * 2 )) $(( cy * 2 )) IS "255,0,0" || fail "the right press at 2 × flagged another cell"
  fi
done
xdotool key ctrl+0
poll 5 eval '[ "$(width)" -eq "$plain" ]' || fail "Ctrl+0 did not bring back the plain size"
poll 5 eval '! grep -q zoom "$dir/options.ini"' || fail "options.ini keeps a zoom at 1 ×"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"
rm -rf "$dir"
echo "scale tests passed"
