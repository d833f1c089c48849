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
. tests/program/lib.sh
# With seed 7 the beginner's board has its ten mines at these cells.
mines="1,8 2,4 4,1 4,2 4,3 5,7 7,5 8,3 8,5 8,7"
for dpr in 1 2; do
  dir=$(make_program_dir build)
  printf '0\r\n1\r\n8\r\n8\r\n10\r\n' >"$dir/game.ini"
  printf 'modern_look = 1\r\n' >"$dir/options.ini"
  QT_SCALE_FACTOR=$dpr start_game "$dir" --seed 7
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  MENU_HEIGHT=$(( HEIGHT - 221 * dpr ))
  cell() { click $(( ($1 * 20 + 10) * dpr )) $(( ($2 * 20 + 30) * dpr )) "$3"; sleep 0.05; }
  shot() { sleep 0.4; import -window "$GAME_WINDOW" "$root/docs/$1-dpr$dpr.png"; }
  # In progress: a corner opened, two mines flagged, and the left button held down on an open
  # cell, where it changes nothing but the face.
  cell 1 1 1
  cell 4 1 3
  cell 4 2 3
  cell 8 1 1
  xdotool mousemove --window "$GAME_WINDOW" $(( 30 * dpr )) $(( 50 * dpr + MENU_HEIGHT )) mousedown 1
  shot modern-in-progress
  xdotool mouseup 1; sleep 0.05
  # Lost: a flag on (3, 6), which holds no mine, then the mine at (4, 3) opened.
  cell 3 6 3
  cell 4 3 1
  shot modern-lost
  # Won: every mine flagged, the rest opened; the face shows behind the victory window.
  xdotool key F2; sleep 0.3
  for m in $mines; do cell "${m%,*}" "${m#*,}" 3; done
  for x in $(seq 1 8); do for y in $(seq 1 8); do
    case " $mines " in *" $x,$y "*) continue ;; esac
    xdotool search --onlyvisible --name '^Примите' >/dev/null 2>&1 && break 2
    cell "$x" "$y" 1
  done; done
  for _ in $(seq 1 30); do
    xdotool search --onlyvisible --name '^Примите' >/dev/null 2>&1 && break
    sleep 0.1
  done
  shot modern-won
  xdotool key Return; sleep 0.4
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
  xdotool key ctrl+q
  wait_exit 5
  rm -rf "$dir"
done
echo "docs/ screenshots of the modern look retaken"
