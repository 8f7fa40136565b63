#!/usr/bin/env bash
# run.sh [level|model]: installs what is missing, builds, prepares ./work and starts an editor:
# the level editor in ./work with the sample level loaded, the model editor in ./work/models (where
# the roster's models live).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-level}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
"$root/scripts/prepare-work.sh" "$root/build/content/out" "$root/work"
case "$which" in
  level) cd "$root/work" && exec "$root/build/kvl3lev_v2" sample.map ;;
  model) cd "$root/work/models" && exec "$root/build/kvl3mod" ;;
  *) echo "usage: scripts/run.sh [level|model]" >&2; exit 2 ;;
esac
