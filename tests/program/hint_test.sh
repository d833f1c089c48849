#!/usr/bin/env bash
# The real program under Xvfb, its line of messages read as a screen reader reads it: with
# boards without guessing on, a --seed expert board won by pressing only the cells H outlines;
# the hint's line and the loss's line, in Russian and in English.
# Usage: hint_test.sh BUILD_DIR SEED_BOARD_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seed_board=$2
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
accessibility_bus "$@" || fail "no accessibility bus on this machine (dbus, at-spi2-core, python3-pyatspi)"

# line DESCRIPTION: what the line says; line_is DESCRIPTION TEXT, line_starts DESCRIPTION TEXT.
line() { "$ATSPI_PYTHON" "$here/line_text.py" "$1"; }
line_is() { [ "$(line "$1")" = "$2" ]; }
line_starts() { case "$(line "$1")" in "$2"*) ;; *) return 1 ;; esac; }
# expect_line DESCRIPTION TEXT WHAT: polls for the line to say TEXT.
expect_line() { poll 10 line_is "$1" "$2" || fail "$3: the line says '$(line "$1")'"; }

seed=5
dir=$(make_program_dir "$build")
printf '0\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
printf 'no_guess = 1\r\n' >"$dir/options.ini"
start_game "$dir" --seed "$seed"
measure_menu 30 16
read -r x0 y0 < <(geometry corner 1 1)
read -r x1 _ < <(geometry corner 2 1)

# Before the first press every cell is safe by the option: the centre.
xdotool key h
expect_line Сообщения \
  "Подсказка: безопасна клетка в строке 8, столбце 15; эта игра без рекордов  ·  Практика: без рекордов" \
  "H before the first press"
start=$SECONDS
presses=$("$ATSPI_PYTHON" "$here/hint_play.py" "$GAME_WINDOW" "$MENU_HEIGHT" "$x0" "$y0" $(( x1 - x0 )) 30 16) ||
  fail "playing by the hint"
echo "won by $presses presses on the outlined cells in $(( SECONDS - start )) s"
victory=$(find_window '^Примите поздравления !!!$' 5) || fail "$presses presses on the outlined cells did not win"
xdotool windowfocus --sync "$victory" 2>/dev/null || true
xdotool key Return
poll 5 gone "$victory" || fail "Enter left the victory window open"
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the win"

# The board as the seed lays it, without the option: a mine, and a cell with none around.
rm -f "$dir/options.ini"
mapfile -t board < <("$seed_board" "$seed" 30 16 99 | head -n 16)
mine=() empty=()
for y in $(seq 1 16); do for x in $(seq 1 30); do
  row=${board[$((y - 1))]}
  if [ "${row:$((x - 1)):1}" = x ]; then
    [ ${#mine[@]} -gt 0 ] || mine=("$x" "$y")
  elif [ ${#empty[@]} -eq 0 ] && [ "$x" -gt 1 ] && [ "$x" -lt 30 ] && [ "$y" -gt 1 ] && [ "$y" -lt 16 ]; then
    block=${board[$((y - 2))]:$((x - 2)):3}${board[$((y - 1))]:$((x - 2)):3}${board[$y]:$((x - 2)):3}
    [[ $block == *x* ]] || empty=("$x" "$y")
  fi
done; done
[ ${#mine[@]} -eq 2 ] && [ ${#empty[@]} -eq 2 ] || fail "no mine or no empty cell on the board of seed $seed"

# start TITLE: the game with --seed, its window named TITLE (launch of lib.sh knows only the
# Russian one).
start() {
  local frames
  frames=$(grep -c '^first-frame ' "$dir/stderr.log" 2>/dev/null || true)
  MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" --seed "$seed" 2>>"$dir/stderr.log" >/dev/null &
  GAME_PID=$!
  GAME_WINDOW=$(find_window "^$1\$" 30) &&
    poll 30 eval '[ "$(grep -c "^first-frame " "$dir/stderr.log")" -gt "${frames:-0}" ]' ||
    fail "LANG=$LANG: the game window did not appear"
  focus_game
}

# press X Y: the left button on cell (X, Y).
press() { read -r px py < <(cell "$1" "$2"); click "$px" "$py"; }

for lang in ru en; do
  if [ "$lang" = ru ]; then
    export LANG=C.UTF-8
    start Мирвак
    described=Сообщения
    guess="Нужна догадка: безопасной клетки нет; меньше всего риска у клетки в строке 1, столбце 1: мина там с вероятностью 21 %; эта игра без рекордов  ·  Практика: без рекордов"
    forced="Ход был вынужден: безопасной клетки не оставалось, мина там была с вероятностью 21 %  ·  Практика: без рекордов"
    not_forced="Ход не был вынужден: безопасной была, например, клетка"
  else
    export LANG=en_US.UTF-8
    start Mirvak
    described=Messages
    guess="A guess is needed: no cell is safe; the cell in row 1, column 1 is the least risky, with a 21 % chance of a mine; this game records nothing  ·  Practice: no records"
    forced="The press was forced: no cell was safe, and that one held a mine with a 21 % chance  ·  Practice: no records"
    not_forced="The press was not forced: the cell"
  fi
  # Nothing open: every cell as risky as any, 99 mines in 480 cells.
  xdotool key h
  expect_line "$described" "$guess" "$lang: H with nothing open"
  # The first press on a mine: forced.
  press "${mine[@]}"
  expect_line "$described" "$forced" "$lang: a loss on the first press"
  # A new game, an empty region opened, then the mine: safe cells were left.
  xdotool key F2
  poll 5 line_is "$described" "${guess##*  ·  }" || fail "$lang: a new game left '$(line "$described")'"
  press "${empty[@]}"
  press "${mine[@]}"
  poll 10 line_starts "$described" "$not_forced" || fail "$lang: a loss with safe cells left: '$(line "$described")'"
  xdotool key ctrl+q
  wait_exit 5 || fail "$lang: Ctrl+Q"
done
rm -rf "$dir"
echo "hint tests passed"
