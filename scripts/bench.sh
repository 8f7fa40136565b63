#!/usr/bin/env bash
# bench.sh: installs what is missing, builds the tools with their benchmarks and runs every
# benchmark: the file formats and the level editor's frame in-process (Google Benchmark, each
# figure against its yardstick in the same run), then the whole programs' start-up and peak
# memory (bench/startup.sh). Under Xvfb when no display is set. The build folder is build/, or
# $KVL_BENCH_BUILD.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KVL_BENCH_BUILD:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DKVL_BENCH=ON
repeat=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
"$build/bench/kvlbench_files" "${repeat[@]}"
"$build/bench/kvlbench_check" "${repeat[@]}"
"$build/bench/kvlbench_history"
"$root/scripts/with-display.sh" bash -c '"$1/bench/kvlbench_frame" "${@:3}" && bash "$2/bench/startup.sh" "$1"' \
  bench "$build" "$root" "${repeat[@]}"
