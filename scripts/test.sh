#!/usr/bin/env bash
# test.sh: installs what is missing, builds, and runs every test: unit, GL and end-to-end tests and
# the Debian package (built, checked with lintian and run unpacked), then the unit and GL tests again
# in a sanitizer build (clang, AddressSanitizer + UndefinedBehaviorSanitizer), then the file readers
# fuzzed briefly from the same build: one tree carries the sanitizers and libFuzzer's coverage, so
# the libraries are built once for both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
# Line tables are all the sanitizers' reports read: no more debug information than that.
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-check" -DKVL_FUZZ=ON -DKVL_BENCH=OFF -DKVL_CONTENT=OFF \
  -DKVL_CONTENT_DIR="$root/build/content/out" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
status=0
"$root/scripts/with-display.sh" ctest --test-dir "$root/build" --output-on-failure -j 2 || status=1
ASAN_OPTIONS=detect_leaks=0 "$root/scripts/with-display.sh" ctest --test-dir "$root/build-check" --output-on-failure -j 2 \
  -L 'unit|gl' || status=1
# Last: each file reader fuzzed for 20 s (libFuzzer with ASan + UBSan) and its regression cases replayed.
KVL_FUZZ_BUILD="$root/build-check" "$root/scripts/fuzz.sh" 20 || status=1
exit $status
