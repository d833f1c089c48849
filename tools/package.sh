#!/usr/bin/env bash
# Builds the Debian package from a clean clone: installs what is missing, builds the game and
# runs cpack. Usage: bash tools/package.sh [BUILD_DIR]   (default build-package)
# An existing build folder keeps its own options; a new one is made without the tests.
# Prints the path of the .deb on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
bash tools/deps.sh
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DMIRVAK_TESTS=OFF >/dev/null
fi
cmake --build "$build"
rm -f "$build"/package/mirvak_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/package/mirvak_*.deb
