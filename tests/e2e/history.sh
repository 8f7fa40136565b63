# history.sh: work that is not lost, on the real editors: undo and redo of a stamp, Backspace
# removing a placed object, a quad built and undone in the model editor, the recovery file written
# by Esc and loaded back, a level named on the command line, and the start-up hint.
source "$(dirname "$0")/leveleditor_lib.sh"

# ctrl <key>: Ctrl held before and after the key, so that no frame sees the key alone.
ctrl() { hold_keys ctrl; press "$1"; release_keys ctrl; }

prepare_work

# Level editor: a stamp undone saves the fresh level, redone the stamped one.
start_editor
check "the level editor opens its window" test -n "$program_pid"
filecommand F2 fresh.map
button 1
filecommand F2 stamped.map
check "a stamp adds six quads" summary_has "$work/stamped.map" "quads 6"
ctrl z
check "Ctrl+Z says what it undid" said "Undone: stamp cube"
filecommand F2 undone.map
check "after Ctrl+Z, F2 writes the fresh level" cmp -s "$work/fresh.map" "$work/undone.map"
ctrl y
filecommand F2 redone.map
check "after Ctrl+Y, F2 writes the stamped level" cmp -s "$work/stamped.map" "$work/redone.map"

# Object mode: an object placed and removed with Backspace saves as the level without it.
press End
button 1
filecommand F2 object.map
check "a click places an object" test "$(summary_count "$work/object.map" "object ")" -eq 1
press BackSpace
check "Backspace says what it removed" said "Removed 1 object"
filecommand F2 removed.map
check "the level saved after Backspace is the level without the object" cmp -s "$work/stamped.map" "$work/removed.map"

# Esc with unsaved changes: the recovery file, said on stderr.
press End
press End
button 1
quit_editor
check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0
check "Esc with unsaved changes writes autosave.map" test -s "$work/autosave.map"
check "and says where it is" said "autosave.map"
check "the recovery file holds the unsaved second stamp" summary_has "$work/autosave.map" "quads 12"

# The next start offers it; loaded with F3 it saves to the same text; a clean exit after a save
# removes it.
start_editor
check "the start offers the unsaved work" said "Unsaved work from last time: F3 autosave.map"
filecommand F3 autosave.map
filecommand F2 recovered.map
check "autosave.map loads back to the text F2 writes" cmp -s "$work/autosave.map" "$work/recovered.map"
quit_editor
check "a clean exit after saving removes autosave.map" test ! -e "$work/autosave.map"

# A level named on the command line is loaded as F3 loads it.
if [ -f "$work/sample.map" ]; then
    start_editor sample.map
    check "kvl3lev_v2 sample.map says it loaded the level" said "Loaded sample.map"
    screenshot "$work/sample-start.png"
    filecommand F2 sample2.map
    check "then F2 writes the sample level's text" cmp -s "$work/sample.map" "$work/sample2.map"
    quit_editor
    check "nothing was left to recover" test ! -e "$work/autosave.map"
fi
start_editor missing.map
check "a missing file on the command line starts empty and says so" said "Not found: missing.map"
quit_editor
check "the level editor started with a missing file ends with status 0" test "$exit_status" -eq 0
check "an unknown option still ends with status 2" \
    sh -c "'$KVL_BUILD_DIR/kvl3lev_v2' --nonsense 2>/dev/null; test \$? -eq 2"

# Model editor: a quad built and undone saves as the cleared model.
start_program kvl3mod
check "the model editor opens its window" wait_window "KVL 3 Model Editor"
filecommand F2 cleared.mdl
for corner in "300 400" "500 400" "500 200" "300 200"; do
    mouse_to $corner
    press b
done
filecommand F2 quad.mdl
check "four corners build a quad" test "$(sed -n 1p "$work/quad.mdl" | cut -d, -f21)" = 1
ctrl z
filecommand F2 undone.mdl
check "the quad built and undone saves as the cleared model" cmp -s "$work/cleared.mdl" "$work/undone.mdl"
ctrl y
quit_editor
check "Esc with an unsaved model writes autosave.mdl" cmp -s "$work/quad.mdl" "$work/autosave.mdl"

finish
