#!/usr/bin/env bash
# The real program under Xvfb with the options a player looks for first, tried as a new user
# would: a beginner's board won by opening alone with Победа открытием on, no flag set; and with
# Вопросительные знаки, a question mark set by two right presses and opened by the cascade.
# Usage: options_play_test.sh BUILD_DIR SEED_BOARD_PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seed_board=$2
shots=${3:-}
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

seed=2024
mapfile -t lines < <("$seed_board" "$seed" 8 8 10)
board=("${lines[@]:0:8}")
[ "${#board[@]}" -eq 8 ] || fail "no board for seed $seed"
is_mine() { local row=${board[$(($2 - 1))]}; [ "${row:$(($1 - 1)):1}" = x ]; }
blue="0,0,128"

start_with() {
  dir=$(make_program_dir "$build")
  printf '%s\n' "$@" >"$dir/options.ini"
  start_game "$dir" --seed "$seed"
  measure_menu 8 8
  # The practice line of a --seed run stands in the margin under the board: the window keeps
  # the board's height, so this is still the menu bar.
  [ "$MENU_HEIGHT" -gt 10 ] && [ "$MENU_HEIGHT" -lt 60 ] || fail "odd menu bar height $MENU_HEIGHT"
}

# ---- Победа открытием: every cell without a mine opened, no flag, and the game is won. ----
start_with 'win_by_opening = 1'
for ((y = 1; y <= 8; y++)); do
  for ((x = 1; x <= 8; x++)); do
    is_mine "$x" "$y" && continue
    read -r cx cy < <(cell "$x" "$y")
    # A cell the cascade opened already stays as it is: a press on it does nothing.
    pixel_is "$cx" "$cy" IS "$blue" || continue
    click "$cx" "$cy" 1
    [ -n "$(visible_window '^Примите поздравления !!!$' || true)" ] && break 2
  done
done
win=$(find_window '^Примите поздравления !!!$' 10) || fail "no victory window after opening every safe cell"
[ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/win_by_opening.png"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Return
poll 5 gone "$win" || poll 5 eval '! visible_window "^Примите поздравления !!!$"' || fail "the victory window stayed"
# The mines left were flagged at the win: red in their cells.
for ((y = 1; y <= 8; y++)); do
  for ((x = 1; x <= 8; x++)); do
    is_mine "$x" "$y" || continue
    read -r cx cy < <(cell "$x" "$y")
    wait_pixel "$cx" "$cy" IS "255,0,0" || fail "the mine at $x, $y was not flagged at the win"
  done
done
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"

# ---- Вопросительные знаки: flag, question mark, then the cascade opens it. ----
# An empty cell Z (no mine around) and a neighbour N of it without a mine: opening Z opens N.
read -r zx zy nx ny < <(python3 - "${board[@]}" <<'PY'
import sys
b = sys.argv[1:]
H, W = len(b), len(b[0])
mine = lambda x, y: 1 <= x <= W and 1 <= y <= H and b[y - 1][x - 1] == 'x'
for y in range(1, H + 1):
    for x in range(1, W + 1):
        if mine(x, y) or any(mine(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
            continue
        for i, j in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            if 1 <= x + i <= W and 1 <= y + j <= H:
                print(x, y, x + i, y + j)
                sys.exit(0)
PY
)
[ -n "${ny:-}" ] || fail "no empty cell on the board of seed $seed"
for look in classic modern; do
  if [ "$look" = modern ]; then start_with 'question_marks = 1' 'modern_look = 1'; else start_with 'question_marks = 1'; fi
  read -r ncx ncy < <(cell "$nx" "$ny")
  read -r ncorner_x ncorner_y < <(geometry corner "$nx" "$ny")
  # Three pixels in from the cell's corner: the closed cell's own colour, whatever is on it.
  edge_x=$(( ncorner_x + 3 )) edge_y=$(( ncorner_y + 3 ))
  closed=$(pixel "$edge_x" "$edge_y")
  plain=$(pixel "$ncx" "$ncy")
  click "$ncx" "$ncy" 3
  wait_pixel "$ncx" "$ncy" NOT "$plain" || fail "$look: no flag at $nx, $ny"
  flagged=$(pixel "$ncx" "$ncy")
  click "$ncx" "$ncy" 3
  wait_pixel "$ncx" "$ncy" NOT "$flagged" || fail "$look: the flag did not become a question mark"
  # White in the middle of the question mark, on the closed cell's colour around it.
  poll 5 eval '[ "$(pixel "$ncx" "$(( ncy - 2 ))")" != "$plain" ] || [ "$(pixel "$ncx" "$ncy")" != "$plain" ]' ||
    fail "$look: no question mark drawn at $nx, $ny"
  pixel_is "$edge_x" "$edge_y" IS "$closed" || fail "$look: the question mark's cell is not closed"
  [ -n "$shots" ] && import -window "$GAME_WINDOW" "$shots/question_marks-$look.png"
  read -r zcx zcy < <(cell "$zx" "$zy")
  click "$zcx" "$zcy" 1
  wait_pixel "$edge_x" "$edge_y" NOT "$closed" || fail "$look: the cascade did not open the question mark at $nx, $ny"
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q did not end the game"
done
echo "options play tests passed"
