#!/usr/bin/env bash
# Fuzzes the settings parser, the field size dialog's entries and the field-size rule with a new
# game, each for MIRVAK_FUZZ_SECONDS (30 unless told), side by side. A crash, a broken rule of
# the game or a hang fails the stage; the input that did it is kept in build-fuzz/artifacts/.
# CI: its build first, in the builds' lane
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${MIRVAK_FUZZ_SECONDS:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_all
# The build alone, as tools/test.sh makes it beside the other stages.
[ "${MIRVAK_STAGE_PART:-}" = build ] && exit 0
# The sanitizers' options are the asan test preset's, so they are written down once.
eval "$(python3 - <<'EOF'
import json, os, shlex
presets = json.load(open("CMakePresets.json"))
asan = next(p for p in presets["testPresets"] if p["name"] == "asan")
for name, value in asan["environment"].items():
    if name.endswith("SAN_OPTIONS"):
        print(f"export {name}={shlex.quote(value.replace('${sourceDir}', os.getcwd()))}")
EOF
)"
[ -n "${ASAN_OPTIONS:-}" ] && [ -n "${UBSAN_OPTIONS:-}" ] || { echo "no sanitizer options in the asan preset" >&2; exit 1; }
artifacts="$PWD/build-fuzz/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d /tmp/mirvak-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT

pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  fuzzer="build-fuzz/fuzz/fuzz_$name"
  [ -x "$fuzzer" ] || { echo "fuzz_$name: no fuzzer for the corpus $seeds" >&2; exit 1; }
  # New inputs go to a scratch folder: the corpus in the tree stays as checked in.
  mkdir -p "$work/$name"
  timeout $(( seconds + 60 )) "$fuzzer" "$work/$name" "$seeds" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" >"$work/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || true)
    echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, no crash"
  else
    failed=1
    echo "fuzz_$name: FAILED" >&2
    tail -n 60 "$work/$name.log" >&2
  fi
done
exit "$failed"
