#!/usr/bin/env bash
# Boards laid without guessing keep their records apart, in the real program under Xvfb: with
# Без угадывания on, a 3 × 1 board with one mine is laid so that its first press at the left
# opens both free cells, and a flag on the mine wins; that win and its game land in records-no-guess.ini and
# statistics-no-guess.ini, and records.ini and statistics.ini are not written. A restart with
# the option off wins an ordinary board: records.ini gets it and the other files stay as they
# were.
# Usage: no_guess_records_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
export USER=tester

# win WHEN: the victory window closed by Enter, the name window by Escape (the record stays
# without a name), then the records window that follows.
win() {
  wait_window 'Примите поздравления !!!' >/dev/null || fail "no victory window ($1)"
  xdotool key Return
  wait_window 'Новый рекорд' >/dev/null || fail "no name window ($1)"
  xdotool key Escape
  wait_window 'Рекорды' >/dev/null || fail "no records window after the win ($1)"
  xdotool key Escape
  closed 'Рекорды' || fail "the records window after the win stays ($1)"
}
quit() {
  focus_game
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q: $1"
}

dir=$(make_program_dir "$build")
printf '1\r\n4\r\n1\r\n3\r\n1\r\n' >"$dir/game.ini"
printf 'no_guess = 1\n' >"$dir/options.ini"
start_game "$dir"
measure_menu 3 1
click $(cell 1 1) 1
click $(cell 3 1) 3 # the mine flagged: the win
win "the board laid without guessing"
# Written as the game ended, before the windows closed; read once it has.
grep -q '^\[3 x 1, 1\]$' "$dir/records-no-guess.ini" ||
  fail "records-no-guess.ini: $(cat "$dir/records-no-guess.ini" 2>&1)"
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}'$'\t''номер [0-9]+$' "$dir/records-no-guess.ini" ||
  fail "no record line in records-no-guess.ini: $(cat "$dir/records-no-guess.ini")"
grep -q '^выиграно = 1$' "$dir/statistics-no-guess.ini" ||
  fail "statistics-no-guess.ini: $(cat "$dir/statistics-no-guess.ini" 2>&1)"
for f in records.ini statistics.ini figures.ini; do
  [ ! -e "$dir/$f" ] || fail "$f written by a win laid without guessing: $(cat "$dir/$f")"
done
quit "after the board laid without guessing"
apart=$(cat "$dir/records-no-guess.ini" "$dir/statistics-no-guess.ini")

# The option off: a 1 × 1 board with no mine, won by its first press, is an ordinary board's.
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$dir/game.ini"
printf 'no_guess = 0\n' >"$dir/options.ini"
start_game "$dir"
measure_menu 1 1
click $(cell 1 1) 1
win "the ordinary board"
grep -q '^\[1 x 1, 0\]$' "$dir/records.ini" || fail "records.ini: $(cat "$dir/records.ini" 2>&1)"
grep -q '^выиграно = 1$' "$dir/statistics.ini" ||
  fail "statistics.ini: $(cat "$dir/statistics.ini" 2>&1)"
quit "after the ordinary board"
[ "$(cat "$dir/records-no-guess.ini" "$dir/statistics-no-guess.ini")" = "$apart" ] ||
  fail "the ordinary win changed the files kept apart"
if grep -q '1 x 1' "$dir/records-no-guess.ini" "$dir/statistics-no-guess.ini"; then
  fail "the ordinary board is in the files kept apart"
fi
echo "no-guess records apart: ok"
