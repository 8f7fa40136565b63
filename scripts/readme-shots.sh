#!/usr/bin/env bash
# readme-shots.sh: builds and retakes the README's pictures into docs/ (the end-to-end tests
# screenshots.sh, selection.sh, problems.sh, navigation.sh and windowsizes.sh of tests/e2e/, run with
# their pictures kept there; windowsizes.sh on a screen large enough for its windows).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$root/docs"
for script in screenshots selection problems navigation windowsizes; do
  screen=()
  [ "$script" = windowsizes ] && screen=(--screen 1920x1200)
  KVL_SHOT_DIR="$root/docs" KVL_BUILD_DIR="$root/build" KVL_CONTENT_DIR="$root/build/content/out" \
    KVL_SOURCE_DIR="$root" "$root/scripts/with-display.sh" "${screen[@]}" bash "$root/tests/e2e/$script.sh"
done
