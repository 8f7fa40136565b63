#!/usr/bin/env bash
# test.sh: installs what is missing, builds, and runs every test: unit, GL and end-to-end tests and
# the Debian package (built, checked with lintian and run unpacked), then the unit and GL tests again
# in an AddressSanitizer + UndefinedBehaviorSanitizer build, then the file readers fuzzed briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-asan" -DKVL_SANITIZE=ON -DKVL_BENCH=OFF -DKVL_CONTENT=OFF \
  -DKVL_CONTENT_DIR="$root/build/content/out"
export ASAN_OPTIONS=detect_leaks=0
status=0
"$root/scripts/with-display.sh" ctest --test-dir "$root/build" --output-on-failure -j 2 || status=1
"$root/scripts/with-display.sh" ctest --test-dir "$root/build-asan" --output-on-failure -j 2 -L 'unit|gl' || status=1
# Last: each file reader fuzzed for 20 s (libFuzzer with ASan + UBSan) and its regression cases replayed.
"$root/scripts/fuzz.sh" 20 || status=1
exit $status
