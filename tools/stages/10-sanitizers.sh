#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any
# memory error, leak of our own or undefined behaviour fails it. The random play runs a tenth
# of its events here (MIRVAK_RANDOM_PLAY_EVENTS).
set -euo pipefail
cd "$(dirname "$0")/../.."
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/reliability/lsan.supp:print_suppressions=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export MIRVAK_RANDOM_PLAY_EVENTS="${MIRVAK_RANDOM_PLAY_EVENTS:-100000}"
cmake --preset asan >/dev/null
cmake --build --preset asan
timeout 900 ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 300
