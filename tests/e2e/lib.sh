# lib.sh: helpers for end-to-end tests that start the real programs under X and drive them with
# xdotool. Needs DISPLAY (ctest runs under scripts/with-display.sh), KVL_BUILD_DIR, KVL_CONTENT_DIR
# and KVL_SOURCE_DIR.
#
# How a test waits. The editors read their input once per frame, and a busy machine's frames are
# slow, so a test never waits for a fixed time. Every program started with start_program keeps a
# frame file (core/framefile.h): one line, replaced at every frame just before the frame reads its
# input, with the frame's number, the editor's own clock and the keys, buttons and mouse the frame
# sees. The helpers below wait on it:
#   - press, hold_keys, release_keys, button, wheel, mouse_to: return once the editor has run a whole
#     frame with the change and (press, button) a whole frame after it was undone. Whatever the key or
#     click does has been done when they return: check it at once, with no wait.
#   - frames N: N more frames have begun (the last one shows what the frames before it did).
#   - hold_for KEY SECONDS, wait_clock SECONDS: for the editor's own clock, which moves the camera
#     and the animations, to move that far.
#   - screenshot, shot: wait for two more frames first, so that the picture shows every input given.
#   - eventually TIMEOUT CHECK...: for what happens without input (a window, a program's end, a
#     file another process writes).
# A sleep stays only where the test needs real time to pass, with a comment saying so.
#
# Each run has its own folder, $run (working folders, pictures in $shots, the frame file), so two
# runs on one build never collide. finish removes it when every check passed and keeps it (and
# prints its path) when one failed or the script stopped early; KVL_E2E_KEEP=1 keeps it always.
#
# A test, in short:
#
#     source "$(dirname "$0")/leveleditor_lib.sh"   # or lib.sh for the model editor alone
#     prepare_work                                  # $work: a fresh working folder
#     start_editor                                  # (model editor: start_program kvl3mod; wait_window "KVL 3 Model Editor")
#     button 1                                      # a click: done when it returns
#     filecommand F2 room.map                       # F2, the name typed, Enter
#     check "F2 writes the level" test -s "$work/room.map"
#     check "and says so" said "Saved room.map"
#     screenshot "$shots/room.png"                  # waits until the picture is current
#     quit_editor                                   # Esc, and the exit status in $exit_status
#     finish
set -uo pipefail

: "${KVL_BUILD_DIR:?}" "${KVL_CONTENT_DIR:?}" "${KVL_SOURCE_DIR:?}"
failures=0
program_pid=""
launch=()
finished=""
frame_no=0 frame_ms=0 frame_keys=0 frame_buttons=0 frame_x=0 frame_y=0 frame_z=0
# The editor's window: its size, found by wait_window (800 x 600 unless the editor was asked for
# another), and its middle. Without a window manager it stands at the top left of the screen.
win_w=800 win_h=600 mid_x=400 mid_y=300

# How long any wait may take before the test fails (seconds): long enough for a machine with every
# core busy, where a frame of the editors can take a second.
patience=${KVL_E2E_PATIENCE:-60}

run=$(mktemp -d "${TMPDIR:-/tmp}/kvle2e-$(basename "$0" .sh).XXXXXX")
shots=$run/shots
framefile=$run/frame.txt
mkdir -p "$shots"
# Where the editors keep the unsaved work their working folder cannot take: the run's own.
export XDG_STATE_HOME=$run/state
trap 'on_exit' EXIT

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# check <what> <command...>: runs the command; says "ok: what", or counts a failure.
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; return 1; fi; }

# finish: ends the program, removes the run's folder when every check passed (else keeps it and
# says where), and exits with 0 when all passed, 1 otherwise.
finish()
{
    stop_program
    finished=1
    cd /
    if [ "$failures" -eq 0 ]; then
        if [ -n "${KVL_E2E_KEEP:-}" ]; then echo "the run's files are in $run"; else rm -rf "$run"; fi
        echo "all passed"
    else
        echo "$failures failed; the run's files are kept in $run"
    fi
    exit $((failures > 0))
}

on_exit()
{
    [ -n "$finished" ] && return
    stop_program
    echo "the script stopped early; the run's files are kept in $run" >&2
}

# eventually <seconds> <command...>: runs the command every 0.1 s until it succeeds (0) or the time
# is up (1, with the command's last output and what was awaited on stderr). The command runs in a
# subshell: it may print, but it cannot set the script's variables.
eventually()
{
    local limit=$1 out deadline
    shift
    deadline=$((SECONDS + limit))
    while true; do
        out=$("$@" 2>&1) && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "gave up after ${limit} s waiting for: $*" >&2
            [ -n "$out" ] && printf '%s\n' "$out" >&2
            return 1
        fi
        sleep 0.1 # how often the check runs, not a wait for it
    done
}

# levelfile <command> <arguments...>: what the level files hold, read by the one reader of their
# layout (tests/e2e/levelfile.py says its commands).
levelfile() { python3 "$KVL_SOURCE_DIR/tests/e2e/levelfile.py" "$@"; }

# said <text>: the program said this on stderr (the editors say there what their status line says).
said() { grep -q -F -- "$1" "$work/stderr.txt"; }

# A fresh working folder with the starter content, inside the run's folder; its path in $work.
prepare_work()
{
    work=$(mktemp -d "$run/work.XXXXXX")
    "$KVL_SOURCE_DIR/scripts/prepare-work.sh" "$KVL_CONTENT_DIR" "$work"
}

# start_program <kvl3lev_v2|kvl3mod> [arguments]: starts it in $work with its frame file; stdout and
# stderr go to $work/stdout.txt and $work/stderr.txt. $launch, when set, is a command put in front
# (e.g. launch=(bash -c 'ulimit -f 4; exec "$@"' limited)).
start_program()
{
    # A program that a failed check left running would take the pointer and the keys of the next.
    stop_program
    rm -f "$framefile"
    (cd "$work" && KVL_FRAMEFILE=$framefile exec ${launch[@]+"${launch[@]}"} "$KVL_BUILD_DIR/$1" "${@:2}" \
        >"$work/stdout.txt" 2>"$work/stderr.txt") &
    program_pid=$!
}

running() { [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; }

# frame_read: the frame file's line into frame_no, frame_ms (the editor's clock in milliseconds),
# frame_keys (the number of keys held), frame_buttons, frame_x, frame_y, frame_z. False while there
# is no frame file yet.
frame_read()
{
    local w1 w3 w5 w7 w9 t codes extra
    [ -r "$framefile" ] || return 1
    read -r w1 frame_no w3 t w5 codes w7 frame_buttons w9 frame_x frame_y frame_z extra <"$framefile" || return 1
    [ "$w1" = frame ] && [ "$w9" = mouse ] && [ -n "$frame_z" ] || return 1
    t=${t/./}
    frame_ms=$((10#$t))
    if [ "$codes" = none ]; then frame_keys=0; else
        extra=${codes//[^,]/}
        frame_keys=$((${#extra} + 1))
    fi
}

# await_frame <condition...>: waits until the frame file's line makes the condition (an arithmetic
# expression of the frame_ variables, e.g. 'frame_keys >= 2') true, and then until the frame after
# that line has begun: the frame of that line has then read its input in that state. It also ends
# when the program has ended. A slow machine's frames are slow, not stopped: it fails, saying what it
# waited for, only when no frame began for $patience seconds, or when $mostframes frames went by
# without the condition; with $within set, it gives up quietly (status 2) once that many frames began
# without the condition.
mostframes=${KVL_E2E_MOSTFRAMES:-3000}
await_frame()
{
    local condition="$*" seen=-1 first=-1 last=-1 deadline=$((SECONDS + patience))
    while true; do
        if frame_read; then
            [ "$first" -lt 0 ] && first=$frame_no
            if [ "$frame_no" -ne "$last" ]; then last=$frame_no; deadline=$((SECONDS + patience)); fi
            if [ "$seen" -lt 0 ] && (("$condition")); then seen=$frame_no; fi
            [ "$seen" -ge 0 ] && [ "$frame_no" -gt "$seen" ] && return 0
            [ -n "${within:-}" ] && [ "$seen" -lt 0 ] && [ "$frame_no" -gt $((first + within)) ] && return 2
            if [ "$seen" -lt 0 ] && [ "$frame_no" -gt $((first + mostframes)) ]; then
                fail "the editor did not show '$condition' in $mostframes frames (frame file: $(cat "$framefile" 2>/dev/null))"
                return 1
            fi
        fi
        running || return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "the editor showed no new frame for $patience s while waiting for '$condition' (frame file: $(cat "$framefile" 2>/dev/null))"
            return 1
        fi
        sleep 0.02 # how often the frame file is read, not a wait for a frame
    done
}

# frames <n>: waits until n more frames than now have begun (at least one whole frame read its input
# after the call when n is 2).
frames()
{
    frame_read || return 0
    local target=$((frame_no + $1 - 1))
    await_frame "frame_no >= $target"
}

# keycount <keysyms...>: how many keys the arguments name ("shift+a" is two).
keycount()
{
    local n=0 arg parts
    for arg in "$@"; do IFS=+ read -ra parts <<<"$arg"; n=$((n + ${#parts[@]})); done
    echo "$n"
}

# The one hold rule: a key or button is held down until the editor has read a whole frame with it
# down, and let up until it has read a whole frame with it up (so the next press of the same key is
# a new press). Keys and buttons already held stay held.
#
# hold_keys <keysyms...>: presses the keys (xdotool names, "ctrl+z" for several) and keeps them down.
# release_keys <keysyms...>: lets them up.
# press <keysyms...>: both: one press of the keys together.
hold_keys()
{
    frame_read || frame_keys=0
    local target=$((frame_keys + $(keycount "$@")))
    xdotool keydown "$@"
    await_frame "frame_keys >= $target"
}
release_keys()
{
    frame_read || frame_keys=0
    local target=$((frame_keys - $(keycount "$@")))
    xdotool keyup "$@"
    await_frame "frame_keys <= $target"
}
press() { hold_keys "$@"; release_keys "$@"; }

# hold_for <keysym> <seconds>: holds a key for that long on the editor's clock (the frame times added
# up, which is what moves the camera and the animations), however slow the frames are.
hold_for()
{
    hold_keys "$1"
    wait_clock "$2"
    release_keys "$1"
}

# wait_clock <seconds>: waits until the editor's clock has moved that far (an animation runs on it).
wait_clock()
{
    local until
    frame_read || return 0
    until=$((frame_ms + $(awk -v s="$1" 'BEGIN { print int(s * 1000) }')))
    await_frame "frame_ms >= $until"
}

# until_clock <seconds> <command...>: runs the command at each new frame until it succeeds (0), or
# fails (1, saying what was awaited) once the editor's clock has moved that far without it: for what
# the editor does by itself over its own time (a walker falling), however slow its frames.
until_clock()
{
    local until status
    frame_read || return 1
    until=$((frame_ms + $(awk -v s="$1" 'BEGIN { print int(s * 1000) }')))
    shift
    while true; do
        "$@" >/dev/null 2>&1 && return 0
        frame_read && [ "$frame_ms" -ge "$until" ] && break
        running || break
        frames 2 || return 1
    done
    "$@" >/dev/null 2>&1 && return 0
    echo "the editor's clock moved on without: $*" >&2
    return 1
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

# buttonbit <1 left | 2 middle | 3 right>: the button's bit in mouse_b.
buttonbit() { case $1 in 1) echo 1 ;; 2) echo 4 ;; 3) echo 2 ;; esac; }
# hold_button <n>, release_button <n>, button <n>: as hold_keys, release_keys and press, for a mouse
# button (1 left, 2 middle, 3 right).
hold_button() { xdotool mousedown "$1"; await_frame "frame_buttons & $(buttonbit "$1")"; }
release_button() { xdotool mouseup "$1"; await_frame "!(frame_buttons & $(buttonbit "$1"))"; }
button() { hold_button "$1"; release_button "$1"; }

# wheel <up|down> [notches]: one wheel notch at a time, each read by a frame of its own.
wheel()
{
    local b=4 n=${2:-1} z k
    [ "$1" = down ] && b=5
    for ((k = 0; k < n; k++)); do
        frame_read; z=$frame_z
        xdotool click "$b"
        await_frame "frame_z != $z"
    done
}

# mouse_to <x> <y>: puts the pointer there and waits until a whole frame has read it there. Allegro
# follows the pointer by its movements (wait_window lines the two up first) and drops a few of them
# after it moved the pointer itself: when ten frames went by without the editor seeing the pointer
# there, it is moved again by way of the pixel beside.
mouse_to()
{
    local status
    xdotool mousemove "$1" "$2"
    for _ in 1 2 3; do
        within=10 await_frame "frame_x == $1 && frame_y == $2"
        status=$?
        [ "$status" -ne 2 ] && return "$status"
        xdotool mousemove "$(($1 > 0 ? $1 - 1 : 1))" "$2" mousemove "$1" "$2"
    done
    await_frame "frame_x == $1 && frame_y == $2"
}

# wait_window <title>: waits until a visible window has that name (a regular expression) and the
# program has shown its first frame (start-up is over: keys are read from now on), notes its size
# in win_w, win_h and its middle in mid_x, mid_y, then lines up Allegro's mouse with the pointer at
# the window's corners and leaves the pointer in the middle. False when the program ended first.
wait_window()
{
    local id
    eventually "$patience" shown_or_gone "$1" || return 1
    running || return 1
    id=$(xdotool search --onlyvisible --name "$1" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
    win_w=$WIDTH win_h=$HEIGHT mid_x=$((WIDTH / 2)) mid_y=$((HEIGHT / 2))
    # The level editor's first look at the pointer only takes it to the window's middle, every later
    # one turns the view by the movement since: the corners are visited only once that first look is
    # past, so that the way there and back are both measured and cancel (a slow first frame would
    # otherwise leave the view turned by the way back alone).
    frames 2
    xdotool mousemove 0 0; frames 2
    xdotool mousemove $((win_w - 1)) $((win_h - 1)); frames 2
    mouse_to $mid_x $mid_y
}
shown_or_gone() { ! running || { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && frame_read; }; }

# screenshot <file.png>: the whole screen, once the program has shown two more frames.
screenshot()
{
    frames 2
    xwd -root -silent | convert xwd:- "$1"
}

# shot <name>: the editor's window (at the top left) as $shots/<name>.png, once it has shown two
# more frames; also copied to $KVL_SHOT_DIR when that is set (scripts/readme-shots.sh).
shot()
{
    frames 2
    xwd -root -silent | convert xwd:- -crop "${win_w}x${win_h}+0+0" +repage "$shots/$1.png"
    if [ -n "${KVL_SHOT_DIR:-}" ]; then mkdir -p "$KVL_SHOT_DIR" && cp "$shots/$1.png" "$KVL_SHOT_DIR/"; fi
}

# wait_exit: waits (up to $patience seconds) for the program to end; its status in $exit_status
# (124 when it did not end).
wait_exit()
{
    local deadline=$((SECONDS + patience))
    while running && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done # polls for the end
    if running; then exit_status=124; else wait "$program_pid"; exit_status=$?; fi
    program_pid=""
    [ "$exit_status" -ne 124 ]
}

# Ends the program: SIGTERM first; Allegro's exit handler can hang on a signal, so after a short
# grace it is killed outright.
stop_program()
{
    if running; then
        kill "$program_pid" 2>/dev/null
        for _ in $(seq 30); do running || break; sleep 0.1; done # up to 3 s of grace, ended early by the exit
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
