#!/usr/bin/env bash
# The monkey on the real program under Xvfb for MIRVAK_MONKEY_SECONDS (60 unless told): it
# must never die or hang, must quit on Ctrl+Q and leave a valid game.ini. The seed is printed;
# MIRVAK_MONKEY_SEED repeats a run.
set -euo pipefail
# The Russian texts looked for below, whatever the language of whoever runs this.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
cd "$(dirname "$0")/../.."
seconds="${MIRVAK_MONKEY_SECONDS:-60}"
seed="${MIRVAK_MONKEY_SEED:-$(( $(date +%s) % 100000 + 1 ))}"
[ -x build/mirvak ] || { echo "build/mirvak is missing: run tools/test.sh" >&2; exit 1; }
SDL_AUDIODRIVER=dummy timeout $(( ${seconds%.*} + 120 )) \
  bash tools/xvfb-run.sh -s "-screen 0 1280x1024x24" \
  python3 tests/program/monkey.py build --seconds "$seconds" --seed "$seed"
