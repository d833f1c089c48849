#!/usr/bin/env bash
# The real program under Xvfb, as a new player meets it: first start, exit by Ctrl+Q and by
# the close box, a settings file of the expert level, and playing a few cells.
# Usage: program_test.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shots=${2:-}
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
MENU_HEIGHT=0

fail() { echo "FAIL: $*" >&2; exit 1; }

# First start: game.ini appears with the defaults before the first game is played.
dir=$(make_program_dir "$build")
start_game "$dir" --seed 11
[ -f "$dir/game.ini" ] || fail "no game.ini after the first start"
expect_ini "$dir/game.ini" '1\r\n1\r\n8\r\n8\r\n10\r\n' || fail "defaults not written"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
[ "$WIDTH" -eq 199 ] || fail "8 × 8 window is $WIDTH wide"
# The menu bar's height: the window is the drawing area (221 pixels) plus the menu bar.
MENU_HEIGHT=$(( HEIGHT - 221 ))
[ "$MENU_HEIGHT" -gt 10 ] || fail "no menu bar ($HEIGHT high)"
# Open a corner, flag a cell, then quit with Ctrl+Q after choosing the expert level.
click 30 50 1
click 170 210 3
sleep 0.3
[ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/board-8x8.png"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"
expect_ini "$dir/game.ini" '1\r\n1\r\n8\r\n8\r\n10\r\n' || fail "Ctrl+Q did not write the settings"

# The close box writes the file as Выход does; a level chosen meanwhile reaches it.
rm "$dir/game.ini"
start_game "$dir" --seed 11
choose_level Cyrillic_el 359 || fail "Любитель"
python3 "$here/xclose.py" "$GAME_WINDOW"
wait_exit 5 || fail "the close box did not end the game"
expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the close box did not write the settings"

# A file of the expert level with the second sound scheme starts a 30 × 16 board.
printf '2\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
start_game "$dir" --seed 11
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
# (31 × 300 + 400 − 120) / 15 = 638.7 pixels, rounded
[ "$WIDTH" -eq 639 ] || fail "30 × 16 window is $WIDTH wide"
click 300 150 1
click 320 150 3
sleep 0.3
[ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/board-30x16.png"
# The level menu shows the check mark on Специалист.
xdotool key alt+Cyrillic_i
sleep 0.5
[ -n "$shots" ] && import -window root -crop 660x400+0+0 "$shots/level-menu.png"
xdotool key Escape
sleep 0.2
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"
expect_ini "$dir/game.ini" '2\r\n3\r\n16\r\n30\r\n99\r\n' || fail "the expert settings were not kept"

# A board without mines is won by its first press: the victory window shows, OK closes it,
# and the board has the keyboard again.
printf '1\r\n4\r\n3\r\n3\r\n0\r\n' >"$dir/game.ini"
start_game "$dir" --seed 11
click 30 50 1
victory=""
for _ in $(seq 1 50); do
  victory=$(xdotool search --onlyvisible --name '^Примите поздравления !!!$' 2>/dev/null | head -n 1 || true)
  [ -n "$victory" ] && break
  sleep 0.1
done
[ -n "$victory" ] || fail "no victory window after clearing the board"
xdotool windowfocus --sync "$victory" 2>/dev/null || true
xdotool key Return
sleep 0.5
! xdotool search --onlyvisible --name '^Примите' >/dev/null 2>&1 || fail "OK left the victory window open"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the victory window"
expect_ini "$dir/game.ini" '1\r\n4\r\n3\r\n3\r\n0\r\n' || fail "settings after a win"

rm -rf "$dir"
echo "program tests passed"
