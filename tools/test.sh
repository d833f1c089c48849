#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: the unit and
# widget tests, then each further stage in tools/stages/ (sanitizers, fuzzing, the real
# program under Xvfb, packaging), in the order of their names.
# Builds beside the tests. A stage whose script has the line
#   "# CI: its build first, in the builds' lane"  makes only its build when MIRVAK_STAGE_PART
#                                                 is "build";
#   "# CI: runs whole in the builds' lane"        (a build and tests that neither time anything
#                                                 nor change the machine) runs there whole;
#   "# CI: its preparation first, in a lane of its own"  makes only what its build needs (a
#                                                 long one-time build of libraries) when
#                                                 MIRVAK_STAGE_PART is "prepare".
# Once the first build is made, the two lanes start at the lowest priority (nice 19; not the
# idle policy, under which a starved build holding a lock the tests need stalls them), each
# running its part of those stages one after another: they take the processors the tests
# leave idle, and the tests keep theirs. Each stage still runs whole in its turn and finds that work done (or
# does it then, should a lane have failed at it: its own messages then say why); a stage that
# ran whole prints what it said in its turn, and fails the run as it failed.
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
lanes=$(mktemp -d "${TMPDIR:-/tmp}/mirvak-lanes.XXXXXX")
lane_pids=()
finish() {
  # The lanes, and what they run, go with the run: each is a process group of its own.
  local pid
  for pid in "${lane_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$lanes"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

marked() { grep -xF "# CI: $2" "$1" >/dev/null; }
whole() { marked "$1" "runs whole in the builds' lane"; }
built() { whole "$1" || marked "$1" "its build first, in the builds' lane"; }
prepared() { marked "$1" "its preparation first, in a lane of its own"; }
# lane DIR PART STAGE...: each stage's PART (a whole stage: all of it), one after another; the
# status, wall and processor seconds of each go to DIR/NAME.PART.status when it ends.
lane() {
  local dir=$1 part=$2 stage name status start before after run
  shift 2
  for stage in "$@"; do
    name=$(basename "$stage")
    run=$part
    if [ "$part" = build ] && whole "$stage"; then run=""; fi
    status=0
    start=$SECONDS
    cpu before "$dir/$name.$part.times"
    MIRVAK_STAGE_PART=$run nice -n 19 bash "$stage" >"$dir/$name.$part.log" 2>&1 || status=$?
    cpu after "$dir/$name.$part.times"
    echo "$status $((SECONDS - start)) $((after - before))" >"$dir/$name.$part.status"
  done
}
export -f cpu marked whole lane
# start_lane PART TEST: a lane for PART of the stages TEST picks.
start_lane() {
  local list=() stage
  for stage in "${stages[@]}"; do
    if "$2" "$stage"; then list+=("$stage"); fi
  done
  [ ${#list[@]} -gt 0 ] || return 0
  # setsid: its own process group, as finish takes it away.
  setsid bash -c 'lane "$@"' lane "$lanes" "$1" "${list[@]}" &
  lane_pids+=($!)
}
start_lane prepare prepared
start_lane build built

# wait_for STAGE PART: waits for that part of the stage in its lane, and says how it went;
# false when it failed there.
wait_for() {
  local file status took took_cpu pid running
  file=$lanes/$(basename "$1").$2.status
  # A poll: the lane writes the status when that part has ended.
  until [ -f "$file" ]; do
    running=0
    for pid in "${lane_pids[@]}"; do kill -0 "$pid" 2>/dev/null && running=1; done
    [ "$running" = 1 ] || [ -f "$file" ] || { echo "the lanes ended before ${1}'s $2" >&2; exit 1; }
    sleep 1
  done
  read -r status took took_cpu <"$file"
  if whole "$1"; then
    cat "${file%.status}.log"
    echo "-- run whole beside the stages before it: ${took} s (${took_cpu} CPU s), status ${status}"
    [ "$status" = 0 ] || exit "$status"
    return 0
  fi
  echo "-- its $2, made beside the stages before it: ${took} s (${took_cpu} CPU s), status ${status}"
  [ "$status" = 0 ] && return 0
  tail -n 60 "${file%.status}.log" >&2
  echo "-- ${1}: its $2 failed beside the others; the stage tries it again" >&2
}

ctest --test-dir build --output-on-failure -j "$(nproc)"
cpu used "$lanes/times"
echo "== packages, build and tests: ${SECONDS} s (${used} CPU s)"
for stage in "${stages[@]}"; do
  echo "== ${stage}"
  start=$SECONDS
  cpu start_cpu "$lanes/times"
  if prepared "$stage"; then wait_for "$stage" prepare; fi
  if built "$stage"; then wait_for "$stage" build; fi
  if ! whole "$stage"; then bash "${stage}"; fi
  cpu used "$lanes/times"
  echo "== ${stage}: $((SECONDS - start)) s ($((used - start_cpu)) CPU s)"
done
# Every lane has ended (each stage waited for its part): their processor time counts now.
for pid in "${lane_pids[@]}"; do wait "$pid" || true; done
lane_pids=()
cpu used "$lanes/times"
echo "All tests passed in ${SECONDS} s (${used} CPU s)."
