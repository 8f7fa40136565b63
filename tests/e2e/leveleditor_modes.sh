# leveleditor_modes.sh: the level editor's three modes with their help text, placing objects,
# navigation points, links and spawns, and mouse look that goes on past the window's edge.
source "$(dirname "$0")/leveleditor_lib.sh"

prepare_work
start_editor
check "the level editor opens its window" test -n "$program_pid"

# Mouse look: 3600 mickeys to the right are a whole turn, however far the pointer went.
flyback
screenshot "$work/look0.png"
look 1800 0
screenshot "$work/look180.png"
look 1800 0
screenshot "$work/look360.png"
check "half a turn shows another view" differ "$work/look0.png" "$work/look180.png" 20000
check "a whole turn, far past the window's edge, comes back to the first view" \
    test "$(compare -metric AE "$work/look0.png" "$work/look360.png" null: 2>&1 | cut -d' ' -f1)" -lt 2000
check "the pointer is held in the middle of the window" centred

# Cube mode: a floor of three cubes in front of the camera (x -10 to 20, top at y 0, z -20 to
# -10); then the help.
cursorwheel down
cursorwheel down
cursorstep 0 40
button 1
cursorstep 40 0
button 1
cursorstep -40 0
cursorstep -40 0
button 1
press space
screenshot "$shots/leveleditor-cubes-help.png"
check "the title is drawn in yellow" test "$(colour_pixels "$shots/leveleditor-cubes-help.png" '#FFFF00' 400x40+0+0)" -gt 200
check "the help lines in cyan" test "$(colour_pixels "$shots/leveleditor-cubes-help.png" '#00FFFF' 400x200+0+80)" -gt 1000
check "the barrier legend's Floor in magenta" test "$(colour_pixels "$shots/leveleditor-cubes-help.png" '#FF00FF' 100x30+270+535)" -gt 50

# Object mode, on the floor: a weapon, ammunition, health, and behind them a plain model chosen
# with the wheel and turned by R, each placed with a click.
cursorstep 0 -40
press End
screenshot "$shots/leveleditor-objects-help.png"
check "object mode has its own help" differ "$shots/leveleditor-cubes-help.png" "$shots/leveleditor-objects-help.png" 2000
press space
press 8
button 1
cursorstep 40 0
press shift+1
button 1
cursorstep 40 0
press alt+0
button 1
cursorwheel down
press alt+KP_1
wheel up 3
press r
button 1
fly q 0.6
look 0 250
screenshot "$shots/leveleditor-objects.png"
filecommand F2 objects.map
check "the sniper rifle is placed with its model and ammunition" summary_has "$work/objects.map" "object 28 1 8 12 -5 0 -15"
check "ammunition for the cheese spray gun" summary_has "$work/objects.map" "object 49 1 21 50 5 0 -15"
check "health" summary_has "$work/objects.map" "object 54 1 40 25 15 0 -15"
check "and a plain model chosen with the wheel" summary_has "$work/objects.map" "object 30 0 0 0 15 0 -25"

# Navigation mode: points 0 and 1 above the floor, 0 linked to 1, and a spawn.
press End
press space
screenshot "$shots/leveleditor-navpts-help.png"
check "navigation mode has its own help" differ "$shots/leveleditor-objects-help.png" "$shots/leveleditor-navpts-help.png" 2000
press space
cursorwheel up
cursorstep -40 0
button 1
press Delete
cursorstep 40 0
button 1
press Insert
press r
screenshot "$shots/leveleditor-connect.png"
press Delete
press r
press l
screenshot "$shots/leveleditor-navpts.png"
filecommand F2 navpts.map
check "point 0 at eye height in its cell, linked to 1" summary_has "$work/navpts.map" "navpt 0 5 6.3 -15 0 1"
check "point 1 beside it" summary_has "$work/navpts.map" "navpt 1 15 6.3 -15 0"
check "and a spawn" test "$(summary_count "$work/navpts.map" "barrier 2")" -eq 1

quit_editor
check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0
finish
