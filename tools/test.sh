#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DMIRVAK_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
