# walk.sh: walking the sample level with P: forward until the wall stops the walk, a hole in the
# floor fallen through and back at the start, Alt+P from a spawn; each walk ended with P and a cube
# stamped at the grid cursor, so the saved level shows where the walker stood.
source "$(dirname "$0")/leveleditor_lib.sh"

# added_barriers <old.map> <new.map>: how many barriers the new level has that the old one lacks,
# and the box their corners span: "N xmin xmax ymin ymax zmin zmax".
added_barriers() { levelfile added-barriers "$1" "$2"; }

# walked_cube <file> <xmin> <ymin> <zmin>: the level saved in <file> is the sample with one default
# cube more, whose cell starts at the given corner.
walked_cube()
{
    local got want
    got=$(added_barriers "$work/sample.map" "$work/$1")
    want="6 $2 $(($2 + 10)) $3 $(($3 + 10)) $4 $(($4 + 10))"
    [ "$got" = "$want" ] || { echo "added barriers: $got; wanted $want"; return 1; }
}

# walk_for <seconds>: W held that long on the editor's clock.
walk_for() { fly w "$1"; }

prepare_work

# The sample's camera starts over its floor (10 below the eye) at x 0, z 5, looking along -z at the
# arena's far wall, z = -70; flown half a cell to the right, off the cells' boundary. Walking
# forward for longer than the way takes stops at the wall: the cell just before it is the cell
# x 0..10, z -70..-60 on the floor at y -10.
start_editor sample.map
check "the sample is loaded" eventually "$patience" said "Loaded sample.map"
fly d 0.5
press p
walk_for 7
shot walk-at-wall
press p
button 1
filecommand F2 wall.map
check "after walking into the wall, the cube stamped at the cursor stands just before it, on the floor" \
    walked_cube wall.map 0 -10 -70

# A hole: the floor tile in front of the start removed (cube mode's Backspace with the cursor on the
# floor cube of cell x 0..10, z -20..-10), then walked over: the walker falls, and is put back
# where the walk began with the place on the status line.
start_fresh()
{
    quit_editor
    start_editor sample.map
    eventually "$patience" said "Loaded sample.map"
}
start_fresh
cursorstep 0 40
cursorstep 0 40
cursorwheel down
cursorwheel down
press BackSpace
check "Backspace takes the floor tile out" said "Removed 1 quad, 1 barrier"
fly d 0.5
press p
walk_for 1.5
# The fall takes about two seconds of the editor's clock (200 units at the walker's pull). The place
# said is where the walker last stood, on the edge of the hole at z -10: within one frame's walk of
# it, and a slow machine's frames walk up to 1.5 units each (a tenth of a second at 15 a second).
check "the walker falls through the hole and is put back, saying where it fell" \
    until_clock 6 grep -q -E "Fell through the level near [0-9]+, -10, -(9|10|11)$" "$work/stderr.txt"
press p
button 1
filecommand F2 hole.map
check "back at the start: the cube stamped after the walk stands in the start's cell" walked_cube hole.map 0 -10 0

# Alt+P: from the first spawn, in the corner cell x -40..-30, z -70..-60.
start_fresh
hold_keys alt
press p
release_keys alt
check "Alt+P says the spawn it walks from" said "Walking from spawn point (barrier"
press p
button 1
filecommand F2 spawn.map
check "after Alt+P and P, the cube stamped at the cursor stands in the spawn's cell" walked_cube spawn.map -40 -10 -70

# Esc ends a walk and leaves the editor open; a second Esc quits.
press p
press Escape
frames 3
check "Esc while walking does not quit" running
quit_editor
check "Esc in editing quits (status $exit_status)" test "$exit_status" -eq 0
finish
