#!/usr/bin/env bash
# Retakes the screenshots of the modern look under docs/, from the real program under Xvfb, at
# device pixel ratios 1 and 2: a game in progress, a game lost with a wrong flag, a won game.
# Usage: bash tools/modern_screenshots.sh   (after a build: build/mirvak)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
root=$(pwd)
export SDL_AUDIODRIVER=dummy
build=$root/build
. tests/program/lib.sh
. tools/screenshot_steps.sh
for DPR in 1 2; do
  dir=$(make_program_dir build)
  printf '0\r\n1\r\n8\r\n8\r\n10\r\n' >"$dir/game.ini"
  printf 'modern_look = 1\r\n' >"$dir/options.ini"
  QT_SCALE_FACTOR=$DPR start_game "$dir" --seed 7
  measure_menu 8 8
  shot() { sleep 0.4; import -window "$GAME_WINDOW" "$root/docs/$1-dpr$DPR.png"; }
  # In progress: a corner opened, two mines flagged, and the left button held down on an open
  # cell, where it changes nothing but the face.
  press 1 1 1
  press 4 1 3
  press 4 2 3
  press 8 1 1
  read -r x y < <(cell 1 1)
  xdotool mousemove --window "$GAME_WINDOW" $(( x * DPR )) $(( y * DPR + MENU_HEIGHT )) mousedown 1
  shot modern-in-progress
  xdotool mouseup 1; sleep 0.05
  # Lost: a flag on (3, 6), which holds no mine, then the mine at (4, 3) opened.
  press 3 6 3
  press 4 3 1
  shot modern-lost
  # Won: every mine flagged, the rest opened; the face shows behind the victory window.
  win_seed7 "Примите"
  find_window '^Примите' 3 >/dev/null || true
  shot modern-won
  xdotool key Return; sleep 0.4
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
  xdotool key ctrl+q
  wait_exit 5
  rm -rf "$dir"
done
echo "docs/ screenshots of the modern look retaken"
