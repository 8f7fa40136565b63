# selection.sh: the selection tool on the real level editor, checked against the exact level text:
# a cube, an object, a spawn and a navigation point linked to a point outside the box, selected with
# B and two clicks, then moved, copied and pasted, turned, mirrored (and drawn as before from
# outside), copied mirrored, removed, saved with F4 and inserted with F8 into a fresh level; a paste
# refused by a nearly full level; each undone with Ctrl+Z.
source "$(dirname "$0")/leveleditor_lib.sh"

# ctrl <key>, shifted <key>: the modifier held before and after the key, so no frame sees the key alone.
ctrl() { hold_keys ctrl; press "$1"; release_keys ctrl; }
shifted() { hold_keys shift; press "$1"; release_keys shift; }

# saved <name>: F2 to $work/<name>.map.
saved() { filecommand F2 "$1.map"; }
same() { cmp -s "$work/$1.map" "$work/$2.map"; }
differs() { ! same "$@"; }

# level_shifted <file> <dx> [points...]: the level file's text with dx added to the x of every quad,
# barrier, object and navigation point in use, except the navigation points named: what a move of
# everything else by dx along x writes, each entry in its slot.
level_shifted() { levelfile shifted "$@"; }

# object_turn <file> <slot>: the turn angle of that object.
object_turn() { levelfile turn "$1" "$2"; }

# dark_pixels <file.png>: how many pixels are near black well inside where the pasted cube's front
# shows (from the camera S takes back two seconds, give or take the frames a busy machine lets the
# key stay down): its faces hide the black sky wherever they show.
dark_pixels()
{
    convert "$1" -crop 100x100+675+160 +repage -colorspace Gray -threshold 8% -negate \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# dark_pixels_middle <file.png>: the same in the middle of the view, half its width and height.
dark_pixels_middle()
{
    convert "$1" -crop 400x300+200+150 +repage -colorspace Gray -threshold 8% -negate \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# steps <x|y|z> <n>: the grid cursor n cells along the axis (negative: back), right button held.
steps()
{
    local n=$2 step
    for ((step = 0; step < ${n#-}; step++)); do
        case "$1$((n < 0))" in
            x0) cursorstep 40 0 ;; x1) cursorstep -40 0 ;;
            y0) cursorstep 0 -40 ;; y1) cursorstep 0 40 ;;
            z0) cursorwheel up ;; z1) cursorwheel down ;;
        esac
    done
}

# Only the picture of the README goes to $KVL_SHOT_DIR (scripts/readme-shots.sh), not every shot.
readmeshots=${KVL_SHOT_DIR:-}
unset KVL_SHOT_DIR

prepare_work
start_editor_at_eye_level
check "the level editor opens its window" test -n "$program_pid"

# The level: the default cube stamped in the first cell, an object standing in it, a spawn and
# navigation point 0 in it, and point 1 a cell in front (z -10), linked from point 0.
button 1
press End
button 1
press End
button 1
press l
cursorwheel down
press Delete
button 1
press Insert
press r
press Delete
press r
cursorwheel up
saved base
check "the level to select: 6 quads, an object, points 0 and 1" \
    test "$(level_summary "$work/base.map" | grep -c -E '^(quads 6|object .*|navpt 0 5 6.3 5 0 1|navpt 1 5 6.3 -5 0)$')" -eq 4

# B and two clicks at the cursor: the box is the first cell.
press b
button 1
button 1
fly s 2
shot box
press Right
saved moved
level_shifted "$work/base.map" 10 1 >"$work/expected-moved.map"
check "moved one cell right: every entry in its slot, x plus 10, the link to point 1 kept" same moved expected-moved
ctrl z
check "Ctrl+Z says it undid the move" said "Undone: move selection"
saved unmoved
check "after Ctrl+Z the level is as before" same unmoved base

# Copied and pasted one cell to the right: twelve quads; the copy of point 0 lost its link to point 1.
ctrl c
check "Ctrl+C says what it copied" said "Copied 6 quads, 6 barriers, 1 object, 1 point, 1 spawn"
cursorstep 40 0
ctrl v
saved pasted
check "the paste adds six quads" summary_has "$work/pasted.map" "quads 12"
check "the copy of point 0 takes the first free point, 2, without the link" summary_has "$work/pasted.map" "navpt 2 15 6.3 5 0"
check "point 0 keeps its link" summary_has "$work/pasted.map" "navpt 0 5 6.3 5 0 1"
check "the copied object stands a cell to the right" test "$(summary_count "$work/pasted.map" "object ")" -eq 2
ctrl z
saved unpasted
check "Ctrl+Z takes the paste back" same unpasted base
ctrl y
saved repasted
check "Ctrl+Y puts it back" same repasted pasted

# Turned: the pasted copy (the selection now) a quarter turn clockwise about its middle.
press r
saved turned
check "the turn changes the level" differs turned pasted
check "the pasted object turns a quarter turn clockwise, from 0 to 270" \
    test "$(object_turn "$work/pasted.map" 1) $(object_turn "$work/turned.map" 1)" = "0 270"
ctrl z
saved unturned
check "Ctrl+Z takes the turn back" same unturned pasted

# Mirrored: the faces still face out, so the cube draws as before from outside, and from inside it
# shows nothing, as the original (a face turned inwards would fill the view).
shot before-mirror
press m
shot mirrored
saved mirrored
check "the mirror changes the level (the corner order of each face)" differs mirrored pasted
before=$(dark_pixels "$shots/before-mirror.png")
after=$(dark_pixels "$shots/mirrored.png")
check "the pasted cube covers its place in the view before the mirror ($before dark pixels)" test "$before" -lt 500
check "and as much of it after ($after dark pixels against $before)" test "$((after - before))" -le 200 -a "$((before - after))" -le 200
fly d 1.5
fly w 2
fly q 0.5
shot inside-mirrored
inside=$(dark_pixels_middle "$shots/inside-mirrored.png")
check "from inside the mirrored cube the view is open ($inside of 120000 pixels dark)" test "$inside" -gt 100000
ctrl z
saved unmirrored
check "Ctrl+Z takes the mirror back" same unmirrored pasted
shot inside-original
inside=$(dark_pixels_middle "$shots/inside-original.png")
check "as from inside the cube before ($inside dark)" test "$inside" -gt 100000
fly z 0.5
fly s 2
fly a 1.5

# A mirrored copy beyond the box's right side; removed; each undone.
shifted m
saved mirroredcopy
check "the mirrored copy adds six quads" summary_has "$work/mirroredcopy.map" "quads 18"
check "its point stands a cell further right" summary_has "$work/mirroredcopy.map" "navpt 3 25 6.3 5 0"
ctrl z
saved unmirroredcopy
check "Ctrl+Z takes the mirrored copy back" same unmirroredcopy pasted
press BackSpace
check "Backspace says what it removed" said "Removed 6 quads, 6 barriers, 1 object, 1 navigation point, 1 spawn"
saved removed
check "removing the pasted copy leaves the level as before the paste" same removed base
ctrl z
saved unremoved
check "Ctrl+Z brings it back" same unremoved pasted

# F4: the first cell as a piece; kvl3tool reads it as a level.
cursorstep -40 0
button 1
button 1
filecommand F4 piece.map
check "F4 says it saved the piece" said "Saved piece.map (a piece of 6 quads, 6 barriers, 1 object, 1 point, 1 spawn)"
check "the piece holds the cube, the object, the spawn and point 0 without its link" \
    test "$(level_summary "$work/piece.map" | grep -c -E '^(quads 6|object .* 5 0 5|navpt 0 5 6.3 5 0|barrier 2|models 1)$')" -eq 5
check "kvl3tool check reads the piece as a clean level" "$KVL_BUILD_DIR/tool/kvl3tool" check --root "$work" "$work/piece.map"

# A paste into a level with four free quads is refused and changes nothing.
# The level with all but four of its free quad slots filled with its first quad.
levelfile fill-quads "$work/base.map" 4 >"$work/full.map"
check "the nearly full level has 1996 quads" summary_has "$work/full.map" "quads 1996"
filecommand F3 full.map
ctrl v
check "the paste is refused and says what is short" said "Not pasted: 6 quads needed, 4 free"
saved fullafter
check "the level is byte for byte as loaded" same fullafter full
quit_editor

# F8 into a fresh level: the piece at the cursor, selected; Ctrl+Z gives the fresh level back.
start_editor_at_eye_level
saved fresh
filecommand F8 piece.map
check "F8 says what it inserted" said "Inserted piece.map: 6 quads, 6 barriers, 1 object, 1 point, 1 spawn"
saved inserted
check "the fresh level holds the piece: the cube, the object, the spawn and point 0" \
    test "$(level_summary "$work/inserted.map" | grep -c -E '^(quads 6|object .* 5 0 5|navpt 0 5 6.3 5 0|barrier 2)$')" -eq 4
fly s 2
shot inserted
ctrl z
saved uninserted
check "Ctrl+Z takes the insertion back" same uninserted fresh

# A symmetric arena from the sample level: its right half removed, its left half copied mirrored.
# The arena spans x -50 .. 50 (the middle line at x = 0), y -20 .. 30 and z -80 .. 20.
filecommand F3 sample.map
# F8 left the selection tool on.
steps y -2; steps z -8
button 1
steps x 4; steps y 4; steps z 9
button 1
press BackSpace
saved halfarena
steps x -9; steps y -4; steps z -9
button 1
steps x 4; steps y 4; steps z 9
button 1
shifted m
saved arena
half=$(level_summary "$work/halfarena.map" | sed -n 's/^quads //p')
check "the mirrored copy doubles the half arena's $half quads" summary_has "$work/arena.map" "quads $((2 * half))"
check "the symmetric arena checks without errors" "$KVL_BUILD_DIR/tool/kvl3tool" check --root "$work" "$work/arena.map"
steps y -3 # the grid on the arena's floor
fly shift+q 2
fly shift+s 1
look 0 450
shot symmetric
[ -n "$readmeshots" ] && mkdir -p "$readmeshots" && cp "$shots/symmetric.png" "$readmeshots/"
quit_editor
check "the editor ends with status 0 (got $exit_status)" test "$exit_status" -eq 0
finish
