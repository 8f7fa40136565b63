#!/usr/bin/env bash
# nogl.sh <program...>: none of the programs loads GL, GLU or AllegroGL, as ldd lists what each
# loads: unit tests run without any drawing library.
set -uo pipefail
status=0
for program in "$@"; do
    found=$(ldd "$program" | grep -oE 'lib(GL[A-Za-z]*|OpenGL|alleggl)\.so[.0-9]*' | sort -u | tr '\n' ' ')
    if [ -n "$found" ]; then
        echo "FAIL: $(basename "$program") loads $found"
        status=1
    else
        echo "ok: $(basename "$program") loads no GL"
    fi
done
exit $status
