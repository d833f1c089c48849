#!/usr/bin/env bash
# The records window of the real program as a screen reader sees it: on a private session bus
# with the desktop's accessibility bus, records_reader.py opens Рекорды by the keyboard and reads
# each win's 3BV/s and efficiency in their columns, and the board's best 3BV/s and average
# efficiency under its table, from records.ini, statistics.ini and figures.ini as a win writes
# them; in Russian and in English.
# Usage: records_reader_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
accessibility_bus "$@" || fail "no accessibility bus on this machine (dbus, at-spi2-core, python3-pyatspi)"

dir=$(make_program_dir "$build")
printf '[8 x 8, 10]\n12300 2026-12-20 Анна\tномер 6021234567\n# 3BV 42, нажатий 48\n15000 2026-12-21 Bob\n' \
  >"$dir/records.ini"
printf '[8 x 8, 10]\nсыграно = 3\nвыиграно = 2\nсерия = 1\nлучшая серия = 1\nвремя побед = 27300\n' \
  >"$dir/statistics.ini"
printf '[8 x 8, 10]\nпобед = 2\nсумма эффективности = 163\n3BV лучшей = 42\nвремя лучшей = 12300\n' \
  >"$dir/figures.ini"
for lang in ru en; do
  locale=ru_RU.UTF-8 game=Игра records=Рекорды
  [ "$lang" = en ] && locale=en_US.UTF-8 game=Game records=Records
  keys=$(LANG=$locale menu_keys "$game" "$records") || fail "$lang: no menu item $game, $records"
  LANG=$locale MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  window() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1 | grep .; }
  poll 30 window >/dev/null || { cat "$dir/stderr.log" >&2; fail "$lang: no window"; }
  poll 30 grep -q '^first-frame ' "$dir/stderr.log" || fail "$lang: no first frame"
  # shellcheck disable=SC2086 # one key a word
  "$ATSPI_PYTHON" "$here/records_reader.py" "$lang" "$(window)" $keys || fail "$lang: see above"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  grep -q 'не прочитана\|not read' "$dir/stderr.log" && fail "$lang: a line was not read: $(cat "$dir/stderr.log")"
done
rm -rf "$dir"
echo "records window read by a screen reader"
