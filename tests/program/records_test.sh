#!/usr/bin/env bash
# Best times in the real program under Xvfb, as a new player meets them: a custom 1 × 1 board
# (no mine, so its first press wins) is won, a name typed, the table shown; after a restart the
# record is still there; a run with --seed records nothing.
# Usage: records_test.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shots=${2:-}
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
export USER=tester

# open_records: Игра, Рекорды… by the keyboard; prints the window's id.
records_open() { visible_window '^Рекорды$' >/dev/null; }
open_records() {
  focus_game
  choose_item records_open Игра Рекорды >&2 && wait_window 'Рекорды'
}

start_1x1() {
  start_game "$@"
  measure_menu 1 1
}

# win_to_name WHEN: the 1 × 1 board won by its one press, the victory window closed by Enter,
# and the name window it leads to waited for.
win_to_name() {
  click $(cell 1 1) 1
  wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window ($1)"
  xdotool key Return
  wait_window 'Новый рекорд' >/dev/null || fail "no name window ($1)"
}
# quit_from_records KEY WHEN: KEY closes the records window, then Ctrl+Q ends the game.
quit_from_records() {
  xdotool key "$1"
  closed 'Рекорды' || fail "$1 left the records window open ($2)"
  focus_game
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q after the records window ($2)"
}

dir=$(make_program_dir "$build")
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$dir/game.ini"
# Every win of a game without --seed keeps the number of its board after a tab.
number=$'\tномер [0-9]+'

# A win without --seed: the victory window, then the name window offering the login name.
start_1x1 "$dir"
[ ! -e "$dir/records.ini" ] || fail "records.ini written before any win"
win_to_name "the first win"
closed 'Примите поздравления !!!' || fail "the victory window is still open"
# The offered name is selected: typing replaces it.
xdotool type --delay 30 'Zoe "Z", 1'
xdotool key Return
table=$(wait_window 'Рекорды') || fail "no records window after the name"
[ -n "$shots" ] && import -window "$table" "$shots/records_window.png"
# Written at once, before the window closes.
grep -q '^\[1 x 1, 0\]$' "$dir/records.ini" || fail "no section of the 1 × 1 board: $(cat "$dir/records.ini")"
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2} Zoe "Z", 1'"$number"'$' "$dir/records.ini" ||
  fail "no record line: $(cat "$dir/records.ini")"
# Its figures on the line under it: the one region of the board, cleared by one press; and the
# board's efficiency in figures.ini beside it, and its 3BV/s when the win took a millisecond or
# more (one of no time has none to be the best).
under=$(grep -A1 -E '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2} Zoe' "$dir/records.ini")
[ "${under#*$'\n'}" = '# 3BV 1, нажатий 1' ] ||
  fail "no figures under the record: $(cat "$dir/records.ini")"
board=$(grep -A4 -x '\[1 x 1, 0\]' "$dir/figures.ini" || true)
case $board in
  $'[1 x 1, 0]\nпобед = 1\nсумма эффективности = 100\n3BV лучшей = 0\nвремя лучшей = 0') ;;
  $'[1 x 1, 0]\nпобед = 1\nсумма эффективности = 100\n3BV лучшей = 1\nвремя лучшей = '[1-9]*) ;;
  *) fail "no figures of the board: $(cat "$dir/figures.ini" 2>&1)" ;;
esac
grep -q '^имя = Zoe "Z", 1$' "$dir/records.ini" || fail "the name is not remembered"
xdotool key Escape
closed 'Рекорды' || fail "Escape left the records window open"
expect_ini "$dir/game.ini" '1\r\n4\r\n1\r\n1\r\n0\r\n' || fail "game.ini changed by the records"
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the records window"
saved=$(cat "$dir/records.ini")

# Restart: the record is there, on the tab of the current board, from Игра, Рекорды….
start_1x1 "$dir"
table=$(open_records) || fail "Рекорды… opened no window after the restart"
[ -n "$shots" ] && import -window "$table" "$shots/records_after_restart.png"
quit_from_records Return "after the restart"
[ "$(cat "$dir/records.ini")" = "$saved" ] || fail "looking at the table changed records.ini"

# A second win after the restart: the name offered is the one remembered, and the first record,
# read back from the file, stays beside the new one.
start_1x1 "$dir"
win_to_name "the second win"
xdotool key Return
wait_window 'Рекорды' >/dev/null || fail "no records window after the second win"
quit_from_records Escape "the second win"
[ "$(grep -Ec '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2} Zoe "Z", 1'"$number"'$' "$dir/records.ini")" -eq 2 ] ||
  fail "the first record was not read back, or the name not offered again: $(cat "$dir/records.ini")"
saved=$(cat "$dir/records.ini")

# A --seed run: the win shows the victory window only, and records.ini stays as it was.
start_1x1 "$dir" --seed 5
click $(cell 1 1) 1
wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window in the --seed run"
xdotool key Return
closed 'Примите поздравления !!!' || fail "the victory window is still open in the --seed run"
# The menu opens only once no modal window follows the victory window.
table=$(open_records) || fail "no records window in the --seed run"
[ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -eq 2 ] ||
  fail "a window besides the records window in the --seed run"
no_window 'Новый рекорд' || fail "the name window showed in a --seed run"
[ -n "$shots" ] && import -window "$table" "$shots/records_seed_run.png"
quit_from_records Escape "the --seed run"
[ "$(cat "$dir/records.ini")" = "$saved" ] || fail "the --seed run changed records.ini"
[ "$(grep -c '^[0-9]' "$dir/records.ini")" -eq 2 ] || fail "a record more or less than the two wins"

# A damaged file is kept aside at the next win, with one line naming both paths.
printf '\x89PNG\r\n\x1a\n' >"$dir/records.ini"
start_1x1 "$dir"
# Nothing reads records.ini at start: the damaged file stays in place until a win needs it.
[ -e "$dir/records.ini" ] && [ ! -e "$dir/records.ini.bad" ] &&
  ! grep -q 'records.ini' "$dir/stderr.log" ||
  fail "records.ini was read at start: $(cat "$dir/stderr.log")"
win_to_name "over a damaged file"
xdotool key Escape
wait_window 'Рекорды' >/dev/null || fail "no records window after Escape"
quit_from_records Escape "a damaged file"
cmp -s "$dir/records.ini.bad" <(printf '\x89PNG\r\n\x1a\n') || fail "the damaged file was not kept aside"
grep -q "records.ini: повреждён .*records.ini.bad" "$dir/stderr.log" ||
  fail "no message naming both paths: $(cat "$dir/stderr.log")"
# Escape in the name window kept the record, without a name.
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}'"$number"'$' "$dir/records.ini" ||
  fail "the record without a name is missing: $(cat "$dir/records.ini")"

# Ended from outside while the name is asked for: the record is already on disk, and the game
# ends without opening the table.
rm -f "$dir/records.ini" "$dir/records.ini.bad"
start_1x1 "$dir"
win_to_name "before the end from outside"
kill -TERM "$GAME_PID"
wait_exit 5 || fail "the game did not end on SIGTERM in the name window"
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}'"$number"'$' "$dir/records.ini" ||
  fail "the record was lost by the end in the name window: $(cat "$dir/records.ini" 2>&1)"

# Ended while the victory window is open, by SIGTERM or by SIGKILL: the record is on disk from
# the winning press on.
nameless='^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}'"$number"'$'
for signal in TERM KILL; do
  rm -f "$dir/records.ini"
  start_1x1 "$dir"
  click $(cell 1 1) 1
  wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window (SIG$signal)"
  kill -s "$signal" "$GAME_PID"
  status=0
  wait_exit 5 || status=$?
  [ "$status" -eq 0 ] || { [ "$signal" = KILL ] && [ "$status" -eq 137 ]; } ||
    fail "SIG$signal in the victory window: exit status $status"
  grep -Eq "$nameless" "$dir/records.ini" ||
    fail "SIG$signal in the victory window lost the record: $(cat "$dir/records.ini" 2>&1)"
done

# Two games on one folder, winning in turn (A, B, A): each write keeps the other's wins.
# start_named DIR: as start_1x1, for a second game beside the first; its window is found by its
# process, as both are called Мирвак.
start_named() {
  local pid
  MIRVAK_REPORT_FIRST_FRAME=1 "$1/mirvak" 2>>"$1/stderr-$2.log" >/dev/null &
  pid=$!
  poll 30 eval 'xdotool search --all --onlyvisible --pid "$pid" --name "^Мирвак\$" >/dev/null' ||
    fail "game $2 did not show its window"
  poll 30 grep -q '^first-frame ' "$1/stderr-$2.log" || fail "game $2 did not paint"
  eval "pid_$2=$pid"
  eval "window_$2=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Мирвак$' | head -n 1)"
}
# win_as NAME: game NAME wins its 1 × 1 board and answers each window with Escape.
win_as() {
  GAME_PID=$(eval echo "\$pid_$1")
  GAME_WINDOW=$(eval echo "\$window_$1")
  # Without a window manager both lie at the same place: the one clicked comes on top.
  xdotool windowraise "$GAME_WINDOW"
  focus_game
  xdotool key F2
  click $(cell 1 1) 1
  wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window for game $1"
  xdotool key Return
  closed 'Примите поздравления !!!' || fail "the victory window of game $1 stays"
  wait_window 'Новый рекорд' >/dev/null || fail "no name window for game $1"
  xdotool key Escape
  closed 'Новый рекорд' || fail "the name window of game $1 stays"
  wait_window 'Рекорды' >/dev/null || fail "no records window for game $1"
  xdotool key Escape
  closed 'Рекорды' || fail "the records window of game $1 stays"
}
rm -f "$dir/records.ini"
start_named "$dir" a
start_named "$dir" b
win_as a
win_as b
win_as a
for g in a b; do
  kill -0 "$(eval echo "\$pid_$g")" 2>/dev/null || fail "game $g ended on its own: $(cat "$dir/stderr-$g.log")"
  GAME_PID=$(eval echo "\$pid_$g")
  GAME_WINDOW=$(eval echo "\$window_$g")
  xdotool windowraise "$GAME_WINDOW"
  focus_game
  kill -TERM "$GAME_PID"
  wait_exit 5 || fail "SIGTERM to game $g"
done
[ "$(grep -Ec "$nameless" "$dir/records.ini")" -eq 3 ] ||
  fail "two games on one folder lost a win: $(cat "$dir/records.ini")"

rm -rf "$dir"
echo "records tests passed"
