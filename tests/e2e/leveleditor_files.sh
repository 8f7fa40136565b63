# leveleditor_files.sh: the level editor's file commands in a prepared working folder: a stamped
# cube saved with F2 and loaded with F3, the cube clipboard through F9 and F10, a sky box with F5
# and F6, a texture set with F7, names that do not exist, and the sample level found from the list
# F3 shows.
source "$(dirname "$0")/leveleditor_lib.sh"

prepare_work
start_editor
check "the level editor opens its window" test -n "$program_pid"

# A left click stamps the edit cube at the cursor; F2 saves the level under the typed name.
button 1
cursorstep 40 0
button 1
flyback
filecommand F2 room.map
check "F2 writes the level file" test -s "$work/room.map"
check "F2 says it saved" said "Saved room.map"
check "two stamped cubes are twelve quads" summary_has "$work/room.map" "quads 12"
check "with four floors and ceilings and eight walls" \
    test "$(summary_count "$work/room.map" "barrier 0")" -eq 8 -a "$(summary_count "$work/room.map" "barrier 1")" -eq 2
check "and the 68 roster models in its model table" summary_has "$work/room.map" "models 68"

# The clipboard: the cube with a floor on face 0 stored in slot 5 and saved as a set; slot 5 is
# then overwritten in memory, and loading the set brings the floor back for Alt+5 to recall.
press c
press 5
filecommand F9 cubes.set
check "F9 writes the cube set" test -s "$work/cubes.set"
check "a cube set is ten cubes of 90 values and the notice" \
    test "$(tr ',\n' '\n\n' <"$work/cubes.set" | wc -l)" -eq 900
press c; press c; press c
press 5
filecommand F10 cubes.set
check "F10 says it loaded" said "Loaded cubes.set"
press alt+5
cursorstep 40 0
button 1
filecommand F2 cubes.map
check "the recalled cube stamps its floor face from the loaded set" \
    test "$(summary_count "$work/cubes.map" "barrier 1")" -eq 4

# Names that do not exist change nothing and say so.
filecommand F3 nothing.map
check "F3 with a missing level says so" said "Not found: nothing.map"
filecommand F10 nothing.set
check "F10 with a missing cube set says so" said "Not found: nothing.set"
filecommand F5 nothing.mdl
check "F5 looks in the models folder" said "Not found: models/nothing.mdl"

# A sky box from the models folder shows behind the level and is saved with it; F6 hides it.
screenshot "$work/before-sky.png"
filecommand F5 skybox.mdl
check "F5 loads the sky box" said "Sky box loaded"
screenshot "$shots/leveleditor-skybox.png"
check "the sky box shows" differ "$work/before-sky.png" "$shots/leveleditor-skybox.png" 50000
filecommand F2 sky.map
check "the level is saved with its sky box" summary_has "$work/sky.map" "skybox 1"
press F6
filecommand F2 nosky.map
check "F6 unloads it" said "Sky box unloaded"
check "and the next save has none" summary_has "$work/nosky.map" "skybox 0"

# A texture set from the textures folder replaces the textures at once and is saved with the level;
# a missing one is said and the next save has no set of its own.
screenshot "$work/before-night.png"
filecommand F7 night.dat
check "F7 loads the texture set" said "Loaded textures/night.dat"
screenshot "$shots/leveleditor-night.png"
check "the night textures show" differ "$work/before-night.png" "$shots/leveleditor-night.png" 20000
filecommand F2 night.map
check "the level names its texture set" summary_has "$work/night.map" 'textures 1 textures\night.dat'
filecommand F7 nothing.dat
check "F7 with a missing set says so" said "Texture set not found: textures/nothing.dat"
filecommand F2 day.map
check "and the next save has no set of its own" summary_has "$work/day.map" "textures 0"
echo "not a datafile" >"$work/textures/bad.dat"
filecommand F7 bad.dat
check "F7 with a file that is no texture set says why" said "Could not read textures/bad.dat: not an Allegro datafile"
filecommand F2 bad.map
check "and the level does not name it" summary_has "$work/bad.map" "textures 0"
quit_editor
check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0

# F3 in a fresh editor brings the saved level back: the same file is written again.
start_editor_at_eye_level
cursorstep 0 -40
cursorstep 0 -40 # the edit cube out of the way, above the level
flyback
screenshot "$work/empty.png"
filecommand F3 room.map
check "F3 says it loaded" said "Loaded room.map"
screenshot "$shots/leveleditor-loaded.png"
# Its twelve quads stand where the empty level showed nothing (about 90 000 pixels of wall).
check "the loaded level's quads show" test "$(newly_lit "$work/empty.png" "$shots/leveleditor-loaded.png")" -ge 40000
filecommand F2 again.map
check "a loaded level saves to the same file" cmp -s "$work/room.map" "$work/again.map"
if [ -f "$work/sample.map" ]; then
    filecommand F3 sample.map
    check "F3 loads the sample level" said "Loaded sample.map"
    screenshot "$shots/leveleditor-sample.png"
    # A level loaded over one already drawn: the sample room's walls and floor fill the view.
    check "the sample level's quads show over the two cubes" \
        test "$(newly_lit "$shots/leveleditor-loaded.png" "$shots/leveleditor-sample.png")" -ge 200000
fi
quit_editor
check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0

# A fresh working folder: F3 lists its levels under the prompt. s and m find the sample level (the
# starts of its name's parts), Down chooses it (in yellow), Up goes back to what was typed, Tab
# completes it and Enter loads it.
if [ -f "$KVL_CONTENT_DIR/sample.map" ]; then
    prepare_work
    start_editor
    press F3
    press s
    press m
    press Down
    screenshot "$shots/leveleditor-prompt.png"
    check "Down chooses a listed level, shown in yellow" test "$(colour_pixels "$shots/leveleditor-prompt.png" "#FFFF00")" -ge 100
    press Up
    press Tab
    press Return
    check "F3, s, m, Tab and Enter load the sample level" said "Loaded sample.map"
    quit_editor
fi
finish
