#!/usr/bin/env bash
# Builds in Release (build-bench/, and build-bench-silent/ without SDL2) and runs every
# benchmark: the rules, painting on the Qt surface, a press through the window (the largest
# board at DPR 2 as well), and the real program's start-up against a bare Qt window under Xvfb,
# with and without an audio device, from a press to its pixels on the X server's screen,
# natively on a Wayland compositor beside Xvfb, and a press's sound at a real sound server.
# Prints one table; the raw results stay in build-bench/results/.
# MIRVAK_BENCH_REPETITIONS (default 5), MIRVAK_STARTUP_RUNS (default 15),
# MIRVAK_DEVICE_RUNS (default 3), MIRVAK_PRESS_ROUNDS (default 15) and MIRVAK_SOUND_RUNS
# (default 30) set the repeats.
# MIRVAK_BENCH_CPUS (a taskset list, say 6,7)
# pins every measured program to those CPUs: on a shared machine, pick idle ones.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRVAK_TESTS=OFF >/dev/null
cmake --build build-bench
cmake -S . -B build-bench-silent -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRVAK_TESTS=OFF \
  -DMIRVAK_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON >/dev/null
cmake --build build-bench-silent --target mirvak mirvak_wav
out=build-bench/results
mkdir -p "$out"
pin=()
[ -n "${MIRVAK_BENCH_CPUS:-}" ] && pin=(taskset -c "$MIRVAK_BENCH_CPUS")
reps=${MIRVAK_BENCH_REPETITIONS:-5}
flags=(--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true
  --benchmark_out_format=json)
"${pin[@]}" build-bench/bench/mirvak_bench_rules "${flags[@]}" --benchmark_out="$out/rules.json"
QT_QPA_PLATFORM=offscreen "${pin[@]}" build-bench/bench/mirvak_bench_qt "${flags[@]}" \
  --benchmark_out="$out/qt.json"
# The largest board on a screen of two device pixels to the logical one.
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "${pin[@]}" build-bench/bench/mirvak_bench_qt \
  "${flags[@]}" --benchmark_filter='^PressAndRepaint/106x103' --benchmark_out="$out/qt-dpr2.json"
echo "Start-up under Xvfb, ${MIRVAK_STARTUP_RUNS:-15} runs of each program..."
# The X server is not pinned: it stands for the desktop's, which runs beside the game.
bash tools/xvfb-run.sh -s "-screen 0 1280x1024x24" "${pin[@]}" python3 bench/startup.py \
  --build build-bench --silent-build build-bench-silent --runs "${MIRVAK_STARTUP_RUNS:-15}" \
  --device-runs "${MIRVAK_DEVICE_RUNS:-3}" --json "$out/startup.json"
echo "From a press to its pixels under Xvfb, ${MIRVAK_PRESS_ROUNDS:-15} rounds of each..."
bash tools/xvfb-run.sh -s "-screen 0 1280x1024x24" "${pin[@]}" python3 bench/press_pixels.py \
  --build build-bench --rounds "${MIRVAK_PRESS_ROUNDS:-15}" --json "$out/press.json"
echo "Start-up natively on Wayland beside Xvfb, ${MIRVAK_STARTUP_RUNS:-15} runs of each..."
bash tools/wayland-run.sh "${pin[@]}" python3 bench/wayland_startup.py --build build-bench \
  --runs "${MIRVAK_STARTUP_RUNS:-15}" --json "$out/wayland.json"
echo "From a press to its sound at a real sound server's sink..."
bash tools/xvfb-run.sh -s "-screen 0 1280x1024x24" "${pin[@]}" python3 bench/sound_latency.py \
  --build build-bench --runs "${MIRVAK_SOUND_RUNS:-30}" --json "$out/sound.json"
echo
python3 bench/report.py "$out" | tee "$out/table.md"
