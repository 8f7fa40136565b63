#!/usr/bin/env bash
# fuzz.sh [seconds-per-target]: builds the libFuzzer targets of the file readers (clang,
# AddressSanitizer + UndefinedBehaviorSanitizer) in build-fuzz, or in the tree $KVL_FUZZ_BUILD names,
# fuzzes each for the given time (default 25 s; as many at once as there are processors) on seeds
# from the starter content, then replays the saved regression cases and the whole seed files.
# Exits non-zero on any finding; a finding's input is kept in <tree>/findings/ until the next run
# (keep it as a case in fuzz/regressions/<target>/ once it is fixed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-25}
build=${KVL_FUZZ_BUILD:-$root/build-fuzz}
content=${KVL_CONTENT_DIR:-$root/build/content/out}
# A leak in a reader is a finding too.
export ASAN_OPTIONS=detect_leaks=1

# A tree configured for fuzzing already (the sanitizer tree of scripts/test.sh) is used as it is.
if ! grep -q '^KVL_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVL_FUZZ=ON \
    -DKVL_TESTS=OFF -DKVL_BENCH=OFF -DKVL_CONTENT=OFF >/dev/null
fi
cmake --build "$build" --target fuzzers -j "$(nproc)"

# The seeds come from the starter content that the ordinary build generates.
if [ ! -f "$content/sample.map" ]; then
  "$root/scripts/build.sh" "$root/build"
  content=$root/build/content/out
fi

# target, the largest input it is given (short inputs keep a run fast; the section openings of the
# targets reach the later parts of a file), and its seed files from the starter content.
targets=(tokens modelfile animations cubeset levelfile check)
declare -A maxlen=([tokens]=128 [modelfile]=1024 [animations]=1024 [cubeset]=2048 [levelfile]=1024 [check]=4096)
declare -A content_seeds=(
  [tokens]="$content/sample.cub"
  [modelfile]="$(echo "$content"/models/*.mdl)"
  [animations]="$content/animations.dat"
  [cubeset]="$content/sample.cub"
  [levelfile]="$content/sample.map"
  [check]="$content/sample.map")

findings=$build/findings
rm -rf "$findings"
mkdir -p "$findings"
status=0

# fuzz_one <target>: one fuzzer process on the target's corpus; its log goes to fuzz-0.log in the
# target's work folder.
fuzz_one()
{
  local t=$1 corpus=$build/corpus/$1 work=$build/work/$1
  rm -f "$work/fuzz-0.log"
  (cd "$work" && "$build/fuzz/fuzz_$t" -jobs=1 -workers=1 -max_total_time="$seconds" -max_len="${maxlen[$t]}" \
     -timeout=10 -dict="$root/fuzz/formats.dict" -print_final_stats=1 -artifact_prefix="$findings/$t-" "$corpus") >/dev/null 2>&1 || true
}

for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  mkdir -p "$corpus" "$build/work/$t"
  # The corpus grows from run to run; seeds already there are kept as they are.
  for f in "$root"/fuzz/seeds/$t/*; do
    [ -f "$f" ] && [ ! -e "$corpus/$(basename "$f")" ] && cp "$f" "$corpus/"
  done
  for f in ${content_seeds[$t]}; do
    [ -f "$f" ] && [ ! -e "$corpus/content-$(basename "$f")" ] && cp "$f" "$corpus/content-$(basename "$f")"
  done
done

# As many targets at a time as there are processors, each for its whole time.
running=0
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$(nproc)" ]; then wait -n; running=$((running - 1)); fi
done
wait

for t in "${targets[@]}"; do
  work=$build/work/$t
  echo "== fuzz_$t: ${seconds} s"
  # Executions, speed, coverage and corpus size.
  echo "   $(grep -E "^Done" "$work/fuzz-0.log" || true); $(grep -E "average_exec_per_sec" "$work/fuzz-0.log" | tr -s ' ' || true);" \
    "$(grep -E "^#[0-9]+[[:space:]]" "$work/fuzz-0.log" | tail -1 | grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+" || true)"
  if ! grep -q "^Done [0-9]* runs" "$work/fuzz-0.log"; then
    echo "fuzz_$t: did not run"; tail -5 "$work/fuzz-0.log"
    status=1
  elif compgen -G "$findings/$t-*" >/dev/null; then
    echo "fuzz_$t: FINDING"; grep -E "fuzz finding|ERROR|SUMMARY" "$work/fuzz-0.log" | head -5
    status=1
  fi
done

# Every saved regression case and every whole seed file (complete files reach the checks that
# short inputs cannot) must run clean.
for t in "${targets[@]}"; do
  cases=("$root"/fuzz/regressions/$t/* "$root"/fuzz/seeds/$t/*)
  for f in ${content_seeds[$t]}; do cases+=("$f"); done
  existing=()
  for f in "${cases[@]}"; do [ -f "$f" ] && existing+=("$f"); done
  if "$build/fuzz/fuzz_$t" "${existing[@]}" >"$build/work/$t/replay.log" 2>&1; then
    echo "== fuzz_$t: ${#existing[@]} regression and seed cases replayed clean"
  else
    echo "fuzz_$t: a regression or seed case FAILED"; grep -E "fuzz finding|ERROR|SUMMARY|Running" "$build/work/$t/replay.log" | tail -5
    status=1
  fi
done
[ $status -eq 0 ] && echo "fuzz: no finding"
exit $status
