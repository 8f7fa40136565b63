#!/usr/bin/env bash
# with-display.sh [--own] [--screen WIDTHxHEIGHT] <command...>: runs a command with an X display:
# the one DISPLAY names, or (with --own or --screen, or when none is set) an Xvfb of its own for as
# long as the command runs, its screen 1024x768 unless --screen says otherwise. The server picks a
# free display number itself (-displayfd), so runs started together never share one.
set -uo pipefail
own=""
screen=1024x768
while true; do
  case "${1:-}" in
    --own) own=1; shift ;;
    --screen) own=1; screen=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ -n "${DISPLAY:-}" ] && [ -z "$own" ]; then
  exec "$@"
fi
ready=$(mktemp "${TMPDIR:-/tmp}/kvl-xvfb.XXXXXX")
# -r: no key repeat. A test holds a key down for as long as it takes the editor to see it, which on a
# busy machine can be seconds: repeats would type a letter twice or release a held key for a frame.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -r 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$ready"' EXIT
# The number is written once the server takes connections.
for _ in $(seq 300); do
  [ -s "$ready" ] && break
  kill -0 $xvfb 2>/dev/null || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
num=$(head -1 "$ready")
[ -n "$num" ] || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$num" "$@"
