#!/usr/bin/env bash
# The real program under Xvfb with a damaged options.ini beside it: each bad line and unknown
# name is one line on standard error and the rest is kept; the file stays as it is until an
# option changes, then it is written whole with the known names; game.ini keeps its five lines.
# Usage: options_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
damaged=$'junk\r\nopen_around_number = 1\r\nsound = 1\r\nsafe_first_press = 2\r\n'
printf '%s' "$damaged" >"$dir/options.ini"

start_game "$dir" --seed 3
file="$dir/options.ini"
want=(
  "mirvak: $file: строка 1 «junk» — не «имя = значение»; пропущена"
  "mirvak: $file: строка 3 «sound = 1» — неизвестное имя; пропущена"
  "mirvak: $file: строка 4 «safe_first_press = 2» — значение не 0 и не 1; пропущена"
)
mapfile -t got < <(grep -F 'options.ini' "$dir/stderr.log" || true)
[ "${#got[@]}" -eq "${#want[@]}" ] || fail "expected ${#want[@]} lines on standard error, got: $(cat "$dir/stderr.log")"
for i in "${!want[@]}"; do
  [ "${got[$i]}" = "${want[$i]}" ] || fail "line $((i + 1)) on standard error: ${got[$i]}"
done
[ "$(cat "$file")" = "$(printf '%s' "$damaged")" ] || fail "options.ini changed before any option did"

# Игра, Параметры, Безопасный первый ход: the file is written whole, the good line kept.
# Every name of the game's table, in its order: the two set here 1, the rest 0.
rewritten=
while read -r name; do
  case $name in safe_first_press | open_around_number) value=1 ;; *) value=0 ;; esac
  rewritten+="$name = $value\r\n"
done < <("$MIRVAK_GEOMETRY" options)
written() { expect_ini "$file" "$rewritten" 2>/dev/null; }
choose_item written Игра Параметры "Безопасный первый ход" || expect_ini "$file" "$rewritten" ||
  fail "options.ini not rewritten whole after an option changed"
[ "$(find "$dir" -maxdepth 1 -name '*options*' | wc -l)" -eq 1 ] || fail "a temporary file left beside options.ini"

xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q"
expect_ini "$dir/game.ini" '1\r\n1\r\n8\r\n8\r\n10\r\n' || fail "game.ini does not hold its five lines"

# The rewritten file reads back without a word.
: >"$dir/stderr.log"
start_game "$dir" --seed 3
grep -F 'options.ini' "$dir/stderr.log" && fail "the rewritten options.ini was reported"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q on the second start"

rm -rf "$dir"
echo "options tests passed"
