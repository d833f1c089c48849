#!/usr/bin/env bash
# The game built without SDL2, as on a machine that lacks it: the silent player stands in, and
# every unit and widget test of that build passes (the ones of the real player are not in it).
# Of the program tests (label program) only those whose behaviour hangs on the sound player
# run here (label player, tests/program.cmake): a new player's first start, game and exit, and
# every way the game ends, the sound's window open among them. The others drive the same
# program through paths the player has no part in, under dummy SDL audio in the main build,
# and would only repeat that build's run at the cost of minutes.
# CI: its build first, in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build-silent -G Ninja -DMIRVAK_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON \
  -DMIRVAK_BENCHMARKS=OFF | grep -F 'Sound:'
cmake --build build-silent
# The build alone, as tools/test.sh makes it beside the other stages.
[ "${MIRVAK_STAGE_PART:-}" = build ] && exit 0
# Not grep -q: its early exit could kill objdump with SIGPIPE, and pipefail would hide the link.
if objdump -p build-silent/mirvak | grep 'NEEDED.*libSDL2' >/dev/null; then
  echo "FAIL: the silent build links SDL2" >&2
  exit 1
fi
# Nor does it load SDL2 at run time, as the real player does by name.
if grep -a -F 'libSDL2-2.0.so.0' build-silent/mirvak >/dev/null; then
  echo "FAIL: the silent build loads SDL2" >&2
  exit 1
fi
ctest --test-dir build-silent --output-on-failure -j "$(nproc)" --label-exclude '^program$'
# No match would pass in silence: the list must not be empty.
ctest --test-dir build-silent --output-on-failure -j "$(nproc)" --label-regex '^player$' \
  --no-tests=error
