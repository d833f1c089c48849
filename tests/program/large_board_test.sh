#!/usr/bin/env bash
# The largest board, too large for the screen even drawn smaller: the window fits the screen
# and the board scrolls in it, the keyboard's cursor kept in view. A cascade drawn while the far
# corner was out of view shows there once the cursor brings that corner into view, exactly as
# a cascade drawn with that corner already on the screen. Both looks.
# Usage: large_board_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
# Ten mines: the press in the top-left corner opens nearly all of the board.
printf '1\r\n4\r\n103\r\n106\r\n10\r\n' >"$dir/game.ini"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# shot X Y: what the screen shows of the 300 × 200 pixels from (X, Y).
shot() { import -window root -crop "300x200+$1+$2" +repage -depth 8 rgb:- | md5sum; }
corner() { shot $(( screen_w - 300 )) $(( screen_h - 200 )); }
top_left() { shot 0 0; }
# to_corner: the keyboard's cursor to the last cell, which scrolls the board's far corner into
# the window's bottom-right, at the screen's.
to_corner() { xdotool key --delay 10 End Next; }
# open_top_left: the keyboard's cursor to cell (1, 1), scrolled into view, and Enter.
open_top_left() { xdotool key --delay 10 Home Prior Return; }
same_as() { [ "$(corner)" = "$1" ]; }
top_left_changed() { [ "$(top_left)" != "$1" ]; }
# settled: the corner shows the same picture twice over a quarter of a second.
settled() {
  local a
  a=$(corner)
  sleep 0.25
  [ "$(corner)" = "$a" ]
}

for look in classic modern; do
  rm -f "$dir/options.ini"
  [ "$look" = modern ] && printf 'modern_look = 1\r\n' >"$dir/options.ini"

  # The corner in view from the start, then the cascade: drawn straight onto the screen.
  start_game "$dir" --seed 11
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  [ "$WIDTH" -le "$screen_w" ] && [ "$HEIGHT" -le "$screen_h" ] ||
    fail "$look: the window ($WIDTH × $HEIGHT) does not fit the screen"
  [ "$WIDTH" -ge $(( screen_w - 20 )) ] && [ "$HEIGHT" -ge $(( screen_h - 20 )) ] ||
    fail "$look: the window ($WIDTH × $HEIGHT) is not as large as the screen"
  to_corner
  poll 5 settled || fail "$look: the corner never settled"
  closed_corner=$(corner)
  # The last cell, in view: its cascade opens nearly all of the board too.
  xdotool key Return
  poll 5 eval '! same_as "$closed_corner"' || fail "$look: the cascade did not reach the corner"
  poll 5 settled || fail "$look: the opened corner never settled"
  opened_corner=$(corner)
  xdotool key ctrl+q
  wait_exit 5 || fail "$look: Ctrl+Q did not end the game"

  # The same game with the corner off the screen while the cascade is drawn, then moved in.
  start_game "$dir" --seed 11
  poll 5 settled || fail "$look: the start never settled"
  before=$(top_left)
  open_top_left
  # The press draws its whole cascade before the top-left shows any of it.
  poll 5 top_left_changed "$before" || fail "$look: the press opened nothing"
  to_corner
  poll 5 same_as "$opened_corner" ||
    fail "$look: moved into view, the far corner is not what the cascade drew there"
  xdotool key ctrl+q
  wait_exit 5 || fail "$look: Ctrl+Q did not end the game"
done
rm -rf "$dir"
echo "large board tests passed"
