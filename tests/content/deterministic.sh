#!/usr/bin/env bash
# deterministic.sh <generator> <makecontent.sh> <dat>: a second generator run gives the same bytes
# as the build's content folder, so regenerating content never changes a file.
set -euo pipefail
gen=$1
make=$2
dat=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash "$make" "$gen" "$tmp/out" "$tmp/stage" "$dat"
if ! diff -r -q "$KVL_CONTENT_DIR" "$tmp/out"; then
  echo "content differs between two runs of the generator" >&2
  exit 1
fi
echo "content is the same in both runs: $(find "$tmp/out" -type f | wc -l) files"
