# lib.sh: helpers for end-to-end tests that start the real programs under X and drive them with xdotool.
# Needs DISPLAY (ctest runs under scripts/with-display.sh), KVL_BUILD_DIR and KVL_CONTENT_DIR.
set -uo pipefail

: "${KVL_BUILD_DIR:?}" "${KVL_CONTENT_DIR:?}" "${KVL_SOURCE_DIR:?}"
failures=0
program_pid=""

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; return 1; fi; }
finish() { stop_program; [ "$failures" -eq 0 ] && echo "all passed" || echo "$failures failed"; exit $((failures > 0)); }

# A fresh working folder with the starter content; its path in $work.
prepare_work()
{
    work=$(mktemp -d /tmp/kvle2e.XXXXXX)
    "$KVL_SOURCE_DIR/scripts/prepare-work.sh" "$KVL_CONTENT_DIR" "$work"
}

# start_program <kvl3lev_v2|kvl3mod> [arguments]: starts it in $work; stderr goes to $work/stderr.txt.
start_program()
{
    (cd "$work" && exec "$KVL_BUILD_DIR/$1" "${@:2}" >"$work/stdout.txt" 2>"$work/stderr.txt") &
    program_pid=$!
}

# wait_window <title>: waits up to 30 s for a visible window with that name, then puts the pointer
# at the corners and the middle so that Allegro's mouse position follows it.
wait_window()
{
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
            sleep 0.5
            xdotool mousemove 0 0; sleep 0.1
            xdotool mousemove 799 599; sleep 0.1
            xdotool mousemove 400 300; sleep 0.2
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# press <keysym> [more keysyms held together]: holds the keys about 100 ms ($presshold seconds when
# a test sets it).
press()
{
    xdotool keydown "$@"; sleep "${presshold:-0.12}"; xdotool keyup "$@"; sleep 0.1
}

# type_name <text>: types letters, digits, full stops and spaces into a prompt, then Enter.
type_name()
{
    local text=$1 c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case "$c" in
            .) press period ;;
            " ") press space ;;
            [A-Z]) press shift+"${c,,}" ;;
            *) press "$c" ;;
        esac
    done
    press Return
}

# screenshot <file.png>: the whole screen.
screenshot()
{
    xwd -root -silent | convert xwd:- "$1"
}

# wait_exit [seconds]: waits for the program to end; its status in $exit_status.
wait_exit()
{
    local limit=${1:-20}
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"; exit_status=$?; program_pid=""; return 0
        fi
        sleep 0.1
    done
    exit_status=124
    return 1
}

# Ends the program: SIGTERM first; Allegro's exit handler can hang on a signal, so after a short
# grace it is killed outright.
stop_program()
{
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null
        for _ in $(seq 30); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    program_pid=""
}

# mean_brightness <file.png>: mean grey level 0..255 of an image.
mean_brightness()
{
    convert "$1" -colorspace Gray -format '%[fx:int(mean*255)]' info:
}
