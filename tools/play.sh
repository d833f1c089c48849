#!/usr/bin/env bash
# Installs what building and running the game needs (nothing of the tests), builds the game
# and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --play
# A new build folder is made without the tests and benchmarks, which need more packages; an
# existing one keeps its own options.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -G Ninja -DMIRVAK_TESTS=OFF -DMIRVAK_BENCHMARKS=OFF >/dev/null
fi
cmake --build build --target mirvak
exec build/mirvak "$@"
