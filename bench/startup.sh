#!/usr/bin/env bash
# startup.sh <build-folder> [runs]: whole-program figures of both editors, measured from outside
# on the current X display (the programs have no benchmark hooks):
#  - start-up: from the program's start to its window and to the first frame that shows anything
#    (kvlbench_firstframe polls the window's pixels), against reading the files the program reads
#    at start-up raw, and against the first frame of a bare AllegroGL window opened the same way
#    (kvlbench_barewindow); the median of `runs` (default 9), the three taken in turn;
#  - peak memory (VmHWM): after start-up with an empty level (or model), then after loading the
#    stress level (or the 200-quad stress model) through the editor's own load prompt, and for the
#    level editor once more after some seconds in navigation mode, which draws the most.
set -euo pipefail
build=$(cd "${1:?usage: startup.sh <build-folder> [runs]}" && pwd)
runs=${2:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
: "${DISPLAY:?startup.sh needs an X display}"
frame="$build/bench/kvlbench_firstframe"
leveltitle="KVL3 Level Editor"
modeltitle="KVL 3 Model Editor"
bareprogram="$build/bench/kvlbench_barewindow"
baretitle="KVL bare window"

work=$(mktemp -d /tmp/kvlstartup.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$root/scripts/prepare-work.sh" "$build/content/out" "$work" >/dev/null
(cd "$work" && "$build/bench/kvlbench_makestress")

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# start-up <name> <title> <folder> <program> <files read at start-up...>
startup() {
  local name=$1 title=$2 folder=$3 program=$4
  shift 4
  local window=() first=() raw=() bare=()
  for _ in $(seq "$runs"); do
    read -r w f < <("$frame" start "$title" "$folder" "$program")
    window+=("$w")
    first+=("$f")
    raw+=("$(cd "$folder" && "$frame" raw "$@")")
    read -r _ f < <("$frame" start "$baretitle" "$folder" "$bareprogram")
    bare+=("$f")
  done
  local mw mf mr mb
  mw=$(printf '%s\n' "${window[@]}" | median)
  mf=$(printf '%s\n' "${first[@]}" | median)
  mr=$(printf '%s\n' "${raw[@]}" | median)
  mb=$(printf '%s\n' "${bare[@]}" | median)
  awk -v n="$name" -v w="$mw" -v f="$mf" -v c="$#" -v r="$mr" -v b="$mb" 'BEGIN {
    printf "%s start-up: window %s ms, first frame %s ms; reading its %d files raw %s ms; ratio %.0f\n", n, w, f, c, r, f / r
    printf "ratio %s start-up / bare window: %.2f  (%s ms / %s ms)\n", n, f / b, f, b }'
}

vmhwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

# A screenshot into $KVL_BENCH_SHOTS, when set, to look at what was measured.
shot() {
  if [ -n "${KVL_BENCH_SHOTS:-}" ]; then
    xwd -root -silent | convert xwd:- -crop 800x600+0+0 "$KVL_BENCH_SHOTS/$1.png"
  fi
}

# Holds a key about 150 ms, long enough for a frame to see it.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# memory <name> <title> <folder> <program> <file to load>
memory() {
  local name=$1 title=$2 folder=$3 program=$4 file=$5
  # The pointer rests in the middle of the window, where the level editor keeps it: the view
  # does not turn, and the stress level shows whole.
  xdotool mousemove 400 300
  (cd "$folder" && exec "$program" >/dev/null 2>&1) &
  local pid=$!
  "$frame" wait "$title" 60 >/dev/null
  sleep 2
  local empty loaded navigation=""
  empty=$(vmhwm "$pid")
  press F3
  sleep 0.5
  xdotool type --delay 60 "$file"
  press Return
  sleep 4
  loaded=$(vmhwm "$pid")
  shot "$name-stress"
  if [ "$name" = "level editor" ]; then
    press End
    sleep 0.3
    press End
    sleep 5
    navigation=$(vmhwm "$pid")
    shot "$name-navigation"
  fi
  press Escape
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v e="$empty" -v l="$loaded" -v v="$navigation" -v f="$file" 'BEGIN {
    printf "%s peak memory: empty %.0f MiB, with %s %.0f MiB; the content costs %.2f of the empty figure\n", n, e / 1024, f, l / 1024, (l - e) / e
    if(v != "") printf "%s peak memory in navigation mode: %.0f MiB; the content costs %.2f of the empty figure\n", n, v / 1024, (v - e) / e }'
}

cd "$work"
mapfile -t roster < <("$build/bench/kvlbench_makestress" --roster)
startup "level editor" "$leveltitle" "$work" "$build/kvl3lev_v2" font.dat maintext.dat animations.dat "${roster[@]}"
startup "model editor" "$modeltitle" "$work/models" "$build/kvl3mod" font.dat maintext.dat animations.dat
memory "level editor" "$leveltitle" "$work" "$build/kvl3lev_v2" stress.map
memory "model editor" "$modeltitle" "$work/models" "$build/kvl3mod" stress.mdl
