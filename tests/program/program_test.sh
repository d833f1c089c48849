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

# First start: game.ini appears with the defaults before the first game is played.
dir=$(make_program_dir "$build")
start_game "$dir" --seed 11
[ -f "$dir/game.ini" ] || fail "no game.ini after the first start"
expect_ini "$dir/game.ini" '1\r\n1\r\n8\r\n8\r\n10\r\n' || fail "defaults not written"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
read -r area_width area_height < <(geometry area 8 8)
[ "$WIDTH" -eq "$area_width" ] || fail "8 × 8 window is $WIDTH wide, not $area_width"
# The menu bar's height: the window is the drawing area plus the menu bar.
MENU_HEIGHT=$(( HEIGHT - area_height ))
[ "$MENU_HEIGHT" -gt 10 ] || fail "no menu bar ($HEIGHT high)"
# The window's icon as the window manager reads it: every size the package ships. xprop reads
# only the start of a long property unless -len (in bytes) asks for more, and 256 × 256 lies
# beyond it.
icons=$(xprop -len 1000000 -id "$GAME_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for folder in "$here/../../packaging/icons/hicolor/"*x*; do
  size=${folder##*/}
  size=${size%%x*}
  case $icons in *"Icon ($size x $size)"*) ;; *) fail "_NET_WM_ICON has no $size × $size: $icons" ;; esac
done
# Open a corner, flag a cell, then quit with Ctrl+Q.
click $(cell 1 1) 1
click $(cell 8 8) 3
# A screenshot waits for the two presses to be painted; nothing else looks at them.
[ -n "$shots" ] && sleep 0.3 && import -window "$GAME_WINDOW" "$shots/board-8x8.png"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"
expect_ini "$dir/game.ini" '1\r\n1\r\n8\r\n8\r\n10\r\n' || fail "Ctrl+Q did not write the settings"

# The close box writes the file as Выход does; a level chosen meanwhile reaches it.
rm "$dir/game.ini"
start_game "$dir" --seed 11
read -r area_width _ < <(geometry area 16 16)
width_is() { eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"; [ "$WIDTH" -eq "$1" ]; }
amateur_board() { width_is "$area_width"; }
choose_item amateur_board Игра Любитель || fail "Любитель did not make a 16 × 16 board"
python3 "$here/xclose.py" "$GAME_WINDOW"
wait_exit 5 || fail "the close box did not end the game"
expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the close box did not write the settings"

# A file of the expert level with the second sound scheme starts a 30 × 16 board.
printf '2\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
start_game "$dir" --seed 11
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
read -r area_width _ < <(geometry area 30 16)
[ "$WIDTH" -eq "$area_width" ] || fail "30 × 16 window is $WIDTH wide, not $area_width"
click $(cell 15 6) 1
click $(cell 16 6) 3
[ -n "$shots" ] && sleep 0.3 && import -window "$GAME_WINDOW" "$shots/board-30x16.png"
# The level menu shows the check mark on Специалист.
menu alt+Cyrillic_i || fail "no Игра menu"
[ -n "$shots" ] && sleep 0.3 && import -window root -crop 660x400+0+0 "$shots/level-menu.png"
xdotool key Escape
poll 5 popup_closed || fail "Escape left the menu open"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"
expect_ini "$dir/game.ini" '2\r\n3\r\n16\r\n30\r\n99\r\n' || fail "the expert settings were not kept"

# Narrow boards: the window is as wide as its menu bar needs, so both titles show on one line
# and open their menus; the board keeps its place at the left.
for board in "1 1" "3 8"; do
  read -r w h <<<"$board"
  printf '1\r\n4\r\n%s\r\n%s\r\n0\r\n' "$h" "$w" >"$dir/game.ini"
  start_game "$dir" --seed 11
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  read -r area_width _ < <(geometry area "$w" "$h")
  [ "$WIDTH" -gt "$area_width" ] || fail "$w × $h: the window is $WIDTH wide, only the board's"
  [ -n "$shots" ] && sleep 0.3 && import -window "$GAME_WINDOW" "$shots/board-${w}x${h}.png"
  about_open() { visible_window "^О программе 'Мирвак'\$" >/dev/null; }
  choose_item about_open Справка "О программе" || fail "$w × $h: no about box from Справка"
  about=$(visible_window "^О программе 'Мирвак'\$") || fail "$w × $h: no about box from Справка"
  xdotool windowfocus --sync "$about" 2>/dev/null || true
  xdotool key Escape
  poll 5 gone "$about" || poll 5 eval '! visible_window "^О программе"' || fail "the about box stays"
  focus_game
  menu alt+Cyrillic_i || fail "$w × $h: no Игра menu"
  xdotool key Escape
  poll 5 popup_closed || fail "Escape left the menu open"
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q did not end the $w × $h game"
done

# A board without mines is won by its first press: the victory window shows, OK closes it,
# and the board has the keyboard again.
printf '1\r\n4\r\n3\r\n3\r\n0\r\n' >"$dir/game.ini"
start_game "$dir" --seed 11
click $(cell 1 1) 1
victory=$(find_window '^Примите поздравления !!!$' 5) || fail "no victory window after clearing the board"
xdotool windowfocus --sync "$victory" 2>/dev/null || true
xdotool key Return
poll 5 eval '! visible_window "^Примите"' || fail "OK left the victory window open"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the victory window"
expect_ini "$dir/game.ini" '1\r\n4\r\n3\r\n3\r\n0\r\n' || fail "settings after a win"

rm -rf "$dir"
echo "program tests passed"
