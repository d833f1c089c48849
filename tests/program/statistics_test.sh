#!/usr/bin/env bash
# Statistics and board numbers in the real program under Xvfb, as a new player meets them:
# three games on one board (a win, a loss, one left after its first press) give 3 played,
# 1 won, 33 %, no streak; a board's number copied from Номер поля, typed in after a restart,
# gives the same board, which the plan of that number wins; a lost board played again by F3 is
# the same board again. Boards by number are practice: they change neither file. A board won
# for real keeps its number in records.ini, and the Рекорды window starts it again, from another
# level, as practice: the same plan wins it, and records.ini gains nothing.
# Usage: statistics_test.sh BUILD_DIR SEED_BOARD_PROGRAM CLIPBOARD_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seed_board=$2
clipboard=$3
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
# Assistive technology reads the records window where its bus can run.
if accessibility_bus "$@"; then
  MIRVAK_ATSPI=1
  accessible_text() { "$ATSPI_PYTHON" "$here/accessible_text.py" "$@"; }
else
  MIRVAK_ATSPI=
  echo "no accessibility bus here: the statistics are read from statistics.ini only"
fi
export USER=tester

# start_board DIR W H [ARGS...]: the game on a W × H board; MENU_HEIGHT for click.
start_board() {
  local dir=$1 w=$2 h=$3
  shift 3
  start_game "$dir" "$@"
  measure_menu "$w" "$h"
}
quit() {
  focus_game
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q: $1"
}
# name_and_table KEY: after a win's victory window, the name window answered with KEY, then
# the records window that follows closed.
name_and_table() {
  wait_window 'Новый рекорд' >/dev/null || fail "no name window ($2)"
  xdotool key "$1"
  wait_window 'Рекорды' >/dev/null || fail "no records window after the win ($2)"
  xdotool key Escape
  closed 'Рекорды' || fail "the records window after the win stays ($2)"
}
# copy_number WHAT: number, the board's number copied from Номер поля, which Escape closes
# with nothing typed.
copy_number() {
  choose_item number_open Игра "Номер поля" || fail "Игра → Номер поля… did not open ($1)"
  wait_window 'Номер поля' >/dev/null || fail "no Номер поля window ($1)"
  number=""
  xdotool key ctrl+c
  # The clipboard holds it once the game has taken the key: a busy game takes it late.
  poll 5 eval 'number=$("$clipboard") && [[ $number =~ ^[0-9]+$ ]]' ||
    fail "the number copied is '$number' ($1)"
  xdotool key Escape
  closed 'Номер поля' || fail "Escape left Номер поля open ($1)"
}
# read_plan: board and plan, the beginner's board of number and the plan that wins it.
read_plan() {
  mapfile -t lines < <("$seed_board" "$number" 8 8 10)
  board=("${lines[@]:0:8}")
  plan=("${lines[@]:8}")
}
records_open() { visible_window '^Рекорды$' >/dev/null; }
number_open() { visible_window '^Номер поля$' >/dev/null; }
# counts FILE: the counts of the 2 × 1 board, one line.
counts() { sed -n '/^\[2 x 1, 1\]$/,/^\[/{/=/p}' "$1" | tr '\n' ' '; }

# ---- Three games on a 2 × 1 board with one mine ---------------------------------------------
# The safe first press keeps the first press of (1, 1) off the mine, which is then (2, 1).
dir=$(make_program_dir "$build")
printf '1\r\n4\r\n1\r\n2\r\n1\r\n' >"$dir/game.ini"
printf 'safe_first_press = 1\n' >"$dir/options.ini"
start_board "$dir" 2 1
[ ! -e "$dir/statistics.ini" ] || fail "statistics.ini written before any game"

# A win: (1, 1) opened, the mine flagged.
click $(cell 1 1) 1
click $(cell 2 1) 3
wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window"
# Counted before the victory window closes.
[ "$(counts "$dir/statistics.ini")" = "сыграно = 1 выиграно = 1 серия = 1 лучшая серия = 1 $(grep '^время побед' "$dir/statistics.ini") " ] ||
  fail "the win is not counted at once: $(cat "$dir/statistics.ini")"
xdotool key Return
name_and_table Escape "the 2 × 1 board"

# A loss on the mine, then a game left after its first press.
focus_game
xdotool key F2
click $(cell 1 1) 1
click $(cell 2 1) 1
poll 5 grep -q '^сыграно = 2$' "$dir/statistics.ini" || fail "the loss is not counted: $(cat "$dir/statistics.ini")"
xdotool key F2
click $(cell 1 1) 1
xdotool key F2 # left unfinished: lost
poll 5 grep -q '^сыграно = 3$' "$dir/statistics.ini" ||
  fail "the game left is not counted: $(cat "$dir/statistics.ini")"
want="сыграно = 3 выиграно = 1 серия = 0 лучшая серия = 1 $(grep '^время побед' "$dir/statistics.ini") "
[ "$(counts "$dir/statistics.ini")" = "$want" ] || fail "counts: $(counts "$dir/statistics.ini")"

# The window shows them, on the board's tab, under its table (read by assistive technology when
# the bus is there, else the file stands for it).
focus_game
choose_item records_open Игра Рекорды || fail "Игра → Рекорды… did not open"
table=$(wait_window 'Рекорды') || fail "no records window from the menu"
if [ -n "${MIRVAK_ATSPI:-}" ]; then
  shown=$(accessible_text "$GAME_PID" 'Статистика') || fail "no statistics in the window"
  echo "the window reads: $shown"
  case $shown in *"Сыграно: 3, выиграно: 1 (33 %)"*"Побед подряд: 0"*) ;;
    *) fail "the window shows: $shown" ;; esac
fi
xdotool key Escape
closed 'Рекорды' || fail "the records window stays"
quit "after three games"
# A game never pressed (the last F2's) counts nowhere.
[ "$(counts "$dir/statistics.ini")" = "$want" ] || fail "the end changed the counts"

# A game left unfinished by a kill (SIGTERM) after its first press: lost, and counted once.
start_board "$dir" 2 1
click $(cell 1 1) 1
wait_pixel $(cell 1 1) NOT "0,0,128" || fail "the press before the kill opened nothing"
kill -s TERM "$GAME_PID"
wait_exit 10 || fail "SIGTERM during a game"
want="сыграно = 4 выиграно = 1 серия = 0 лучшая серия = 1 $(grep '^время побед' "$dir/statistics.ini") "
[ "$(counts "$dir/statistics.ini")" = "$want" ] ||
  fail "the game left by a kill: $(counts "$dir/statistics.ini")"

# ---- A board's number, copied and typed in after a restart -----------------------------------
rm -f "$dir/options.ini" "$dir/records.ini"
printf '1\r\n1\r\n8\r\n8\r\n10\r\n' >"$dir/game.ini"
start_board "$dir" 8 8
copy_number "to type in after a restart"
quit "after copying the number"
saved=$(cat "$dir/statistics.ini")
read_plan
# play_plan: every mine flagged, then each cell of the plan opened.
play_plan() {
  local x y row
  for ((y = 1; y <= 8; y++)); do
    row=${board[$((y - 1))]}
    for ((x = 1; x <= 8; x++)); do
      [ "${row:$((x - 1)):1}" = x ] && click $(cell "$x" "$y") 3
    done
  done
  for step in "${plan[@]}"; do
    click $(cell $step) 1
  done
}
# win_by_plan: the plan played, the victory window, and nothing recorded.
win_by_plan() {
  play_plan
  wait_window 'Примите поздравления !!!' >/dev/null || fail "the plan of $number did not win ($1)"
  xdotool key Return
  closed 'Примите поздравления !!!' || fail "the victory window stays ($1)"
  # Practice: no record is written, so no name is asked.
  if [ -z "${records:-}" ]; then
    [ ! -e "$dir/records.ini" ] || fail "a practice win was recorded ($1): $(cat "$dir/records.ini")"
  else
    [ "$(cat "$dir/records.ini")" = "$records" ] || fail "a practice win was recorded ($1): $(cat "$dir/records.ini")"
  fi
  poll 5 popup_closed || fail "a window after the practice win ($1)"
}

start_board "$dir" 8 8
choose_item number_open Игра "Номер поля" || fail "Игра → Номер поля… did not open after the restart"
wait_window 'Номер поля' >/dev/null || fail "no Номер поля window after the restart"
xdotool key Tab
xdotool type --delay 20 "$number"
xdotool key Return
closed 'Номер поля' || fail "the number typed left the window open"
focus_game
win_by_plan "the number typed in"

# ---- A lost board played again ---------------------------------------------------------------
focus_game
xdotool key F3
mine=$(for ((y = 1; y <= 8; y++)); do row=${board[$((y - 1))]}; i=${row%%x*}; [ ${#i} -lt 8 ] && { echo "$(( ${#i} + 1 )) $y"; break; }; done)
click $(cell $mine) 1 # lost
focus_game
xdotool key F3
win_by_plan "the lost board played again"
quit "after the boards by number"
[ ! -e "$dir/records.ini" ] || fail "a practice win was recorded: $(cat "$dir/records.ini")"
[ "$(cat "$dir/statistics.ini")" = "$saved" ] || fail "practice games were counted"

# ---- A won board started again from the records window ---------------------------------------
start_board "$dir" 8 8
copy_number "the board to win" # nothing typed: the board stays an ordinary one
read_plan
focus_game
play_plan
wait_window 'Примите поздравления !!!' >/dev/null || fail "the plan of $number did not win"
xdotool key Return
name_and_table Return "the beginner's board"
grep -q "^[0-9]* [0-9-]* tester"$'\t'"номер $number\$" "$dir/records.ini" ||
  fail "the win does not keep its board's number $number: $(cat "$dir/records.ini")"
records=$(cat "$dir/records.ini")

# From Любитель, Рекорды opens on that level's tab: Tab to the tabs, Left to Новичок, whose
# fastest row is chosen, and Alt with the key of С (C on this Latin layout) for Сыграть снова.
focus_game
read -r amateur_width _ < <(geometry area 16 16)
amateur_board() { eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"; [ "$WIDTH" -eq "$amateur_width" ]; }
choose_item amateur_board Игра Любитель || fail "Игра → Любитель did not give the 16 × 16 board"
focus_game
choose_item records_open Игра Рекорды || fail "Игра → Рекорды… did not open from Любитель"
wait_window 'Рекорды' >/dev/null || fail "no records window from Любитель"
xdotool key Tab Left alt+c
closed 'Рекорды' || fail "Сыграть снова did not close the records window"
focus_game
win_by_plan "the won board started from the records window"
quit "after the won board played again"
[ "$(cat "$dir/records.ini")" = "$records" ] || fail "the win played again was recorded: $(cat "$dir/records.ini")"
[ "$(tr -d '\r' <"$dir/game.ini" | sed -n 2,5p | tr '\n' ' ')" = "1 8 8 10 " ] ||
  fail "game.ini does not keep the beginner's board: $(cat "$dir/game.ini")"
echo "statistics and board numbers: ok"
