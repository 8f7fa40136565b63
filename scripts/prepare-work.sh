#!/usr/bin/env bash
# prepare-work.sh <content-folder> <work-folder>: puts the starter content into a working folder.
# Files already there are kept, so a user's own models and levels are never overwritten.
# scripts/run.sh uses it for ./work; installed, it serves the launchers kvl3-level and kvl3-model.
#
# The model editor's name prompt takes no folder, so it is started inside models/: links there to
# the shared texture and animation files let it find them, and it opens and saves the roster's
# model files by their plain names.
set -euo pipefail
content=$1
work=$2
mkdir -p "$work" "$work/models" "$work/textures" "$work/maps"
cp -R -n "$content"/. "$work"/
for shared in maintext.dat animations.dat font.dat; do
  [ -e "$work/models/$shared" ] || ln -s "../$shared" "$work/models/$shared"
done
