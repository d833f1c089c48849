#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: the unit and
# widget tests, then each further stage in tools/stages/ (sanitizers, fuzzing, the real
# program under Xvfb, packaging), in the order of their names.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
bash tools/deps.sh
cmake -S . -B build -G Ninja -DMIRVAK_WERROR=ON -DMIRVAK_TESTS=ON -DMIRVAK_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
echo "== packages, build and tests: ${SECONDS} s"
shopt -s nullglob
for stage in tools/stages/*.sh; do
  echo "== ${stage}"
  start=$SECONDS
  bash "${stage}"
  echo "== ${stage}: $((SECONDS - start)) s"
done
echo "All tests passed in ${SECONDS} s."
