#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: the unit and
# widget tests, then each further stage in tools/stages/ (sanitizers, fuzzing, the real
# program under Xvfb, packaging), in the order of their names.
# A stage whose script has the line "# CI: its build first, in the builds' lane" makes its
# build alone when MIRVAK_STAGE_PART is "build". Those builds run early, one after another in a lane of their own at a
# lower priority, while the tests run: they take the processors the tests leave idle, and the
# tests keep theirs. Each stage still runs whole in its turn, and finds its build made (or
# makes it then, should that lane have failed: its own messages then say why). A stage whose
# script has the line "# CI: runs whole in the builds' lane" (a build and tests that neither
# time anything nor change the machine) runs there whole instead, and its turn prints what it
# said and fails as it did.
# Each stage's time is printed with the processor time it took (its children's user and system
# time): their sum over two cores is the least a two-core machine can take.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
# cpu VAR FILE: sets VAR to the processor seconds this shell's ended children have used so
# far. Not in a $(...): a subshell's times would be its own.
cpu() {
  times >"$2"
  printf -v "$1" '%s' "$(LC_ALL=C awk 'NR == 2 { for (i = 1; i <= 2; i++) {
    split($i, t, /[ms]/); sub(/,/, ".", t[2]); s += t[1] * 60 + t[2] } } END { printf "%d", s }' "$2")"
}
bash tools/deps.sh
cmake -S . -B build -G Ninja -DMIRVAK_WERROR=ON -DMIRVAK_TESTS=ON -DMIRVAK_BENCHMARKS=ON
cmake --build build

shopt -s nullglob
stages=(tools/stages/*.sh)
lane=$(mktemp -d "${TMPDIR:-/tmp}/mirvak-lane.XXXXXX")
lane_pid=""
finish() {
  # The lane, its builds with it, goes with the run (its own process group, from setsid).
  if [ -n "$lane_pid" ]; then kill -- "-$lane_pid" 2>/dev/null || true; fi
  rm -rf "$lane"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
whole() { grep -xF "# CI: runs whole in the builds' lane" "$1" >/dev/null; }
in_lane() { whole "$1" || grep -xF "# CI: its build first, in the builds' lane" "$1" >/dev/null; }
export -f whole
builds=()
for stage in "${stages[@]}"; do
  in_lane "$stage" && builds+=("$stage")
done
if [ ${#builds[@]} -gt 0 ]; then
  export -f cpu
  setsid bash -c '
    lane=$1
    shift
    for stage in "$@"; do
      name=$(basename "$stage")
      status=0
      start=$SECONDS
      cpu before "$lane/$name.times"
      part=build
      whole "$stage" && part=""
      MIRVAK_STAGE_PART=$part nice -n 19 bash "$stage" >"$lane/$name.log" 2>&1 || status=$?
      cpu after "$lane/$name.times"
      echo "$status $((SECONDS - start)) $((after - before))" >"$lane/$name.status"
    done' lane "$lane" "${builds[@]}" &
  lane_pid=$!
fi

ctest --test-dir build --output-on-failure -j "$(nproc)"
cpu used "$lane/times"
echo "== packages, build and tests: ${SECONDS} s (${used} CPU s)"
for stage in "${stages[@]}"; do
  echo "== ${stage}"
  start=$SECONDS
  cpu start_cpu "$lane/times"
  name=$(basename "$stage")
  if in_lane "$stage"; then
    # A poll: the lane writes the status when that build has ended.
    until [ -f "$lane/$name.status" ]; do
      kill -0 "$lane_pid" 2>/dev/null || [ -f "$lane/$name.status" ] ||
        { echo "the builds' lane ended before ${stage}'s build" >&2; exit 1; }
      sleep 1
    done
    read -r status took took_cpu <"$lane/$name.status"
    if whole "$stage"; then
      cat "$lane/$name.log"
      echo "== ${stage}: ${took} s (${took_cpu} CPU s) beside the stages before it, status ${status}"
      [ "$status" = 0 ] || exit "$status"
      continue
    fi
    echo "-- its build, made beside the stages before it: ${took} s (${took_cpu} CPU s), status ${status}"
    if [ "$status" != 0 ]; then
      tail -n 60 "$lane/$name.log" >&2
      echo "-- ${stage}: its build failed beside the others; the stage tries it again" >&2
    fi
  fi
  bash "${stage}"
  cpu used "$lane/times"
  echo "== ${stage}: $((SECONDS - start)) s ($((used - start_cpu)) CPU s)"
done
# The lane has ended (each stage waited for its build): its processor time is counted now.
[ -z "$lane_pid" ] || wait "$lane_pid" || true
lane_pid=""
cpu used "$lane/times"
echo "All tests passed in ${SECONDS} s (${used} CPU s)."
