#!/usr/bin/env bash
# prepare-work.sh <content-folder> <work-folder>: puts the starter content into a working folder.
# Files already there are kept, so a user's own models and levels are never overwritten.
set -euo pipefail
content=$1
work=$2
mkdir -p "$work" "$work/models" "$work/textures" "$work/maps"
cp -R -n "$content"/. "$work"/
