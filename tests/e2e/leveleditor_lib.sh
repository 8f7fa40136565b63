# leveleditor_lib.sh: helpers for the level editor's end-to-end tests (sourced, not a test itself).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# wait_window takes a pattern: the title's brackets and dot are escaped.
editortitle='KVL3 Level Editor \(Ver 2\.0\)'

# start_editor [arguments]: the level editor in $work, its window found and the pointer in it.
start_editor()
{
    start_program kvl3lev_v2 "$@"
    wait_window "$editortitle"
}

# start_editor_at_eye_level: the editor started on an empty level, eyelevel.map (a new level saved
# by a first start when $work has none): a level opened at start is seen from eye height over the
# origin, (0, 0, 5) looking along -z, where the tests that fly to what they stamped and look at it
# begin (a new level is seen from above).
start_editor_at_eye_level()
{
    if [ ! -f "$work/eyelevel.map" ]; then
        start_editor
        filecommand F2 eyelevel.map
        quit_editor
    fi
    start_editor eyelevel.map
}

# quit_editor: Esc, and the exit status in $exit_status.
quit_editor()
{
    press Escape
    wait_exit
}

# moved: after a relative pointer move, waits until a whole frame has measured it (the editor takes
# the pointer back to the window's middle at every frame and reads the movement from there).
moved() { frames 2; }

# cursorstep <dx> <dy>: one grid-cursor step per call, with the right button held (31 or more
# mickeys in one direction make a step).
cursorstep()
{
    hold_button 3
    xdotool mousemove_relative -- "$1" "$2"
    moved
    release_button 3
}

# cursorwheel <up|down>: the cursor a cell further away (up) or nearer (down), right button held.
cursorwheel()
{
    hold_button 3
    wheel "$1"
    release_button 3
}

# flyback: S held for two seconds of the editor's clock takes the camera from inside the first cell
# to where it sees it.
flyback()
{
    fly s 2
}

# fly <key> <seconds>: holds a flight key for that long on the editor's clock.
fly() { hold_for "$1" "$2"; }

# centred: the editor has taken the pointer back to the window's middle.
centred() { [ "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=' | tr '\n' ' ')" = "X=$mid_x Y=$mid_y " ]; }

# look <dx> <dy>: mouse look by moves of at most 100 pixels, each after the editor has taken the
# pointer back, so that it never leaves the window (without a window manager the keyboard follows
# the pointer).
look()
{
    local dx=$1 dy=$2 sx sy
    while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
        sx=$(( dx > 100 ? 100 : (dx < -100 ? -100 : dx) ))
        sy=$(( dy > 100 ? 100 : (dy < -100 ? -100 : dy) ))
        eventually "$patience" centred
        xdotool mousemove_relative -- "$sx" "$sy"
        moved
        dx=$((dx - sx)); dy=$((dy - sy))
    done
    eventually "$patience" centred
}

# filecommand <key> <name>: a file command with the name typed at its prompt; done when it returns.
filecommand()
{
    press "$1"
    type_name "$2"
}

# level_summary <file>: what a level file holds, one fact per line (levelfile.py summary):
#   quads N | barrier TYPE | object MODEL KIND SUBTYPE AMOUNT X Y Z | navpt I X Y Z TYPE LINKS...
#   skybox 0|1 | textures 0|1 [NAME] | models N
level_summary() { levelfile summary "$1"; }

# summary_has <file> <line>: the level file's summary holds exactly this line.
summary_has() { level_summary "$1" | grep -q -x -F -- "$2"; }
# summary_count <file> <prefix>: how many summary lines start with it.
summary_count() { level_summary "$1" | grep -c -F -- "$2" || true; }

# differ <a.png> <b.png> <min-pixels>: the two pictures differ in at least that many pixels.
differ()
{
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)
    [ "${n%.*}" -ge "$3" ]
}

# newly_lit <before.png> <after.png>: how many pixels of the window are black before and not after.
newly_lit()
{
    convert \( "$1" -crop 800x600+0+0 +repage -fill white +opaque black -negate \) \
        \( "$2" -crop 800x600+0+0 +repage -fill white +opaque black \) \
        -compose multiply -composite -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# colour_pixels <file.png> <colour> [geometry]: how many pixels are of that colour (e.g. "#00FFFF"),
# within the area (WxH+X+Y) when given.
colour_pixels()
{
    local crop=()
    [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
    convert "$1" "${crop[@]}" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
