#!/usr/bin/env bash
# A board larger than the screen at its zoom is drawn smaller, its window within the screen and
# every grid line drawn: Специалист's big brother, 30 × 24, at QT_SCALE_FACTOR=2 on a screen of
# 1920 × 1080 (it was cut off below its last row), and at 3 × on 1366 × 768 (here the X server's
# screen is what the test was started with). A right press on the last cell flags that cell.
# Usage: fit_test.sh BUILD_DIR GRID_CHECK SCALE ZOOM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
grid_check=$2
scale=$3
zoom=$4
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
printf '1\r\n4\r\n24\r\n30\r\n99\r\n' >"$dir/game.ini"
[ "$zoom" = 100 ] || printf 'zoom = %s\r\n' "$zoom" >"$dir/options.ini"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
what="30 × 24 at QT_SCALE_FACTOR=$scale and $zoom % on $screen_w × $screen_h"

QT_SCALE_FACTOR=$scale start_game "$dir" --seed 5
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $(( X + WIDTH )) -le "$screen_w" ] &&
  [ $(( Y + HEIGHT )) -le "$screen_h" ] ||
  fail "$what: the window ($WIDTH × $HEIGHT at $X, $Y) is not within the screen"
shot() { import -window "$GAME_WINDOW" -depth 8 "$dir/shot.png"; }
grid_drawn() { shot && "$grid_check" "$dir/shot.png" 30 24 >"$dir/grid.log"; }
poll 5 grid_drawn || fail "$what: $(cat "$dir/grid.log")"
# "board at X,Y W×H px": the closed cells' area in the shot, the first grid line left of it.
read -r bx by bw bh < <(sed -n 's/^board at \([0-9]*\),\([0-9]*\) \([0-9]*\)×\([0-9]*\) px.*/\1 \2 \3 \4/p' "$dir/grid.log")
[ -n "${bh:-}" ] || fail "$what: no board in $(cat "$dir/grid.log")"
# The whole board is in view: as high as 24 cells as wide as 30.
[ $(( bh * 30 )) -ge $(( bw * 24 - 30 * 24 )) ] || fail "$what: the board is cut off ($bw × $bh)"
# The centre of the last cell, in pixels of the window.
lx=$(( bx + bw - bw / 60 ))
ly=$(( by + bh - bh / 48 ))
xdotool mousemove --window "$GAME_WINDOW" "$lx" "$ly" click 3
red() { shot && [ "$(convert "$dir/shot.png" -format "%[fx:int(255*p{$lx,$ly}.r)],%[fx:int(255*p{$lx,$ly}.g)],%[fx:int(255*p{$lx,$ly}.b)]" info:)" = "255,0,0" ]; }
poll 5 red || fail "$what: the right press on the last cell flagged no cell under the pointer"
xdotool key ctrl+q
wait_exit 5 || fail "$what: Ctrl+Q did not end the game"
rm -rf "$dir"
echo "fit tests passed: $what"
