#!/usr/bin/env bash
# readme-shots.sh: builds and retakes the README's pictures into docs/ (the end-to-end tests
# screenshots.sh, selection.sh, problems.sh and navigation.sh of tests/e2e/, run with their pictures
# kept there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$root/docs"
for script in screenshots selection problems navigation; do
  KVL_SHOT_DIR="$root/docs" KVL_BUILD_DIR="$root/build" KVL_CONTENT_DIR="$root/build/content/out" \
    KVL_SOURCE_DIR="$root" "$root/scripts/with-display.sh" bash "$root/tests/e2e/$script.sh"
done
