#!/usr/bin/env bash
# The monkey on the real program under Xvfb for MIRVAK_MONKEY_SECONDS (60 unless told), built
# with the sanitizers when the sanitizer stage has built it (build-asan), else the plain build:
# it plays small boards with no --seed, so wins are recorded and named and the statistics count,
# and chooses every menu item by its caption. It must never die, hang or report a sanitizer
# error, must quit on Ctrl+Q and leave a valid game.ini. The seed of its own choices is printed;
# MIRVAK_MONKEY_SEED repeats them.
set -euo pipefail
# The Russian texts looked for below, whatever the language of whoever runs this.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
cd "$(dirname "$0")/../.."
seconds="${MIRVAK_MONKEY_SECONDS:-60}"
seed="${MIRVAK_MONKEY_SEED:-$(( $(date +%s) % 100000 + 1 ))}"
[ -x build/mirvak ] || { echo "build/mirvak is missing: run tools/test.sh" >&2; exit 1; }
program=build
if [ -x build-asan/mirvak ]; then
  program=build-asan
  # As the sanitizer stage's tests run (CMakePresets.json, the asan test preset).
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/reliability/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
echo "monkey on $program/mirvak"
SDL_AUDIODRIVER=dummy timeout $(( ${seconds%.*} + 180 )) \
  bash tools/xvfb-run.sh -s "-screen 0 1280x1024x24" \
  python3 tests/program/monkey.py "$program" --tools build --seconds "$seconds" --seed "$seed"
