#!/usr/bin/env bash
# The real program under Xvfb played with the keyboard alone, as a new player would: a whole
# beginner's game of a --seed board won with the cursor keys, Enter and F; a pause by P on a
# Latin and on a Russian layout, the board hidden meanwhile.
# Usage: keyboard_test.sh BUILD_DIR SEED_BOARD_PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seed_board=$2
shots=${3:-}
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*" >&2; kill "$GAME_PID" 2>/dev/null || true; setxkbmap us || true; exit 1; }

seed=2024
dir=$(make_program_dir "$build")
setxkbmap us
start_game "$dir" --seed "$seed"
measure_menu 8 8
mapfile -t lines < <("$seed_board" "$seed" 8 8 10)
board=("${lines[@]:0:8}")
plan=("${lines[@]:8}")
[ "${#board[@]}" -eq 8 ] && [ "${#plan[@]}" -gt 0 ] || fail "no board for seed $seed"

# The centre cell (4, 4): dark blue, then the cursor's yellow frame just inside its left edge.
read -r centre_x centre_y < <(cell 4 4)
wait_pixel "$centre_x" "$centre_y" IS "0,0,128" || fail "the board is not dark blue at the start"
xdotool key Down
read -r left _ < <(geometry corner 4 4)
wait_pixel $(( left + 1 )) "$centre_y" IS "255,255,0" ||
  fail "no yellow cursor on the centre cell (4, 4)"
[ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/keyboard_cursor.png"

# go X Y: the cursor to cell (X, Y) from the top-left corner.
go() {
  local keys=(Home Prior) i
  for ((i = 1; i < $1; i++)); do keys+=(Right); done
  for ((i = 1; i < $2; i++)); do keys+=(Down); done
  xdotool key --delay 10 "${keys[@]}"
}
is_mine() { local row=${board[$(($2 - 1))]}; [ "${row:$(($1 - 1)):1}" = x ]; }

# First F on every mine: no win can come before the last safe cell opens.
for y in $(seq 1 8); do for x in $(seq 1 8); do
  is_mine "$x" "$y" && { go "$x" "$y"; xdotool key f; }
done; done
first=${board[0]%%x*}
read -r flag flag_y < <(cell $(( ${#first} + 1 )) 1) # the first mine of row 1: red while shown
wait_pixel "$flag" "$flag_y" IS "255,0,0" || fail "no flag where F was pressed on the first mine"

# P pauses (the board covered), P resumes; then the same on a Russian layout, where the key
# sends З.
xdotool key p
wait_pixel "$flag" "$flag_y" NOT "255,0,0" || fail "P did not cover the board"
[ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/pause_panel.png"
xdotool key p
wait_pixel "$flag" "$flag_y" IS "255,0,0" || fail "P did not resume"
setxkbmap ru
xdotool key Cyrillic_ze
wait_pixel "$flag" "$flag_y" NOT "255,0,0" || fail "P on the Russian layout did not pause"
xdotool key Cyrillic_ze
wait_pixel "$flag" "$flag_y" IS "255,0,0" || fail "P on the Russian layout did not resume"
setxkbmap us

# Then Enter on each cell the plan names: those a cascade has not opened by their turn. The
# last one wins, and no key follows it (it would go to the victory window).
for cell in "${plan[@]}"; do
  go ${cell% *} ${cell#* }
  xdotool key Return
done

victory=$(find_window '^Примите поздравления !!!$' 5) || fail "the keyboard alone did not win the game"
xdotool windowfocus --sync "$victory" 2>/dev/null || true
xdotool key Return
poll 5 gone "$victory" || fail "Enter left the victory window open"
# Any window that follows a win (a record's name, say) is closed the same way.
for _ in $(seq 1 5); do
  other=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$GAME_WINDOW" | head -n 1 || true)
  [ -z "$other" ] && break
  xdotool windowfocus --sync "$other" 2>/dev/null || true
  xdotool key Escape
  poll 5 gone "$other" || fail "Escape left a window open after the win"
done
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the win"
rm -rf "$dir"
echo "keyboard tests passed"
