#!/usr/bin/env bash
# Retakes the screenshots under docs/ from the real program under Xvfb.
# Usage: bash tools/screenshots.sh   (after a build: build/mirvak)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
root=$(pwd)
export SDL_AUDIODRIVER=dummy
# The boards and the level menu.
bash tests/program/program_test.sh build docs >/dev/null
# The keyboard's cursor and the pause panel.
bash tests/program/keyboard_test.sh build build/tests/mirvak_seed_board docs >/dev/null
# Question marks in both looks and a board won by opening alone.
bash tests/program/options_play_test.sh build build/tests/mirvak_seed_board docs >/dev/null
build=$root/build
. tests/program/lib.sh
. tools/screenshot_steps.sh
dir=$(make_program_dir build)
start_game "$dir" --seed 7
measure_menu 8 8
shot() { # shot 'WINDOW TITLE' FILE
  local w
  for _ in $(seq 1 30); do
    w=$(xdotool search --onlyvisible --name "$1" | head -n 1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  # import without a window would wait for a click on one
  [ -n "$w" ] || { echo "no window $1" >&2; exit 1; }
  sleep 0.3
  import -window "$w" "$root/docs/$2"
}
# The about box (Справка, О программе), closed by Escape.
xdotool key alt+Cyrillic_es; sleep 0.4; xdotool key Cyrillic_o
shot "О программе" about_box.png
xdotool key Escape; sleep 0.4
# The help window (F1), closed by Escape.
xdotool key F1
shot "^Как играть$" help_window.png
xdotool key Escape; sleep 0.4
# The sound scheme dialog (Игра, Звук), closed by its Cancel.
keys=($(menu_keys Игра Звук…)); xdotool key "${keys[0]}"; sleep 0.4; xdotool key "${keys[@]:1}"
shot "Настройка Звуа" sound_dialog.png
xdotool key Tab Return; sleep 0.4
# The field size dialog (Игра, Другой), cancelled.
xdotool key alt+Cyrillic_i; sleep 0.4; xdotool key Cyrillic_de
shot "Размер игрового поля" field_size_dialog.png
xdotool key Tab space; sleep 0.4
xdotool windowfocus --sync "$GAME_WINDOW" || true
# A won game, its chart climbing.
win_seed7 "Примите"
shot "^Примите поздравления" victory_window.png
xdotool key Return; sleep 0.4
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
# The records window (Игра, Рекорды…) over a table of the beginner's board.
dir=$(make_program_dir build)
cat >"$dir/records.ini" <<'RECORDS'
имя = Анна
[8 x 8, 10]
9412 2026-12-20 Анна	номер 4150238097
11873 2026-12-18 Пётр Ильич
12305 2026-12-21 Bob "the builder"	номер 77
15050 2026-12-19 Анна
21960 2026-12-14
34518 2026-12-02 Мария, 2-й класс
[9 x 20, 30]
88100 2026-12-10 Анна
RECORDS
# Without --seed: a --seed run's table says its games do not count.
start_game "$dir"
xdotool key alt+Cyrillic_i; sleep 0.4; xdotool key Cyrillic_er
shot "^Рекорды$" records_window.png
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$GAME_WINDOW" || true
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
echo "docs/ screenshots retaken"
