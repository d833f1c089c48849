#!/usr/bin/env bash
# Builds in Release (build-bench/) and runs every benchmark: the rules, painting on the Qt
# surface, a press through the window, and the real program's start-up against a bare Qt
# window under Xvfb. Prints one table; the raw results stay in build-bench/results/.
# MIRVAK_BENCH_REPETITIONS (default 5) and MIRVAK_STARTUP_RUNS (default 15) set the repeats.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRVAK_TESTS=OFF >/dev/null
cmake --build build-bench
out=build-bench/results
mkdir -p "$out"
reps=${MIRVAK_BENCH_REPETITIONS:-5}
flags=(--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true
  --benchmark_out_format=json)
build-bench/bench/mirvak_bench_rules "${flags[@]}" --benchmark_out="$out/rules.json"
QT_QPA_PLATFORM=offscreen build-bench/bench/mirvak_bench_qt "${flags[@]}" \
  --benchmark_out="$out/qt.json"
echo "Start-up under Xvfb, ${MIRVAK_STARTUP_RUNS:-15} runs of each program..."
xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup.py --build build-bench \
  --runs "${MIRVAK_STARTUP_RUNS:-15}" --json "$out/startup.json"
echo
python3 bench/report.py "$out" | tee "$out/table.md"
