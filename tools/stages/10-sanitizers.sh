#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any
# memory error, leak of our own or undefined behaviour fails it. The sanitizers' options, and
# the tenth of its events that the random play runs here, are the asan test preset's.
# CI: its build first, in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan >/dev/null
cmake --build --preset asan
# The build alone, as tools/test.sh makes it beside the other stages.
[ "${MIRVAK_STAGE_PART:-}" = build ] && exit 0
timeout 900 ctest --preset asan -j "$(nproc)" --timeout 300
