# edits.sh: edits that do what they say: removal takes the removed cube's faces and leaves the
# neighbour's, a held drag is one undo step, a save during a drag leaves the drag's next change
# unsaved, a cube set or body part never goes over the document's own file, a browser's pick
# reaches only the mode that opened the browser, a model chosen for an item is what gets placed, and
# a folder in place of NAME.bak does not stop a save.
source "$(dirname "$0")/leveleditor_lib.sh"

# ctrl <key>: Ctrl held before and after the key, so that no frame sees the key alone.
ctrl() { hold_keys ctrl; press "$1"; release_keys ctrl; }
# marknow, then nothing_chosen: the editor said no browser pick chose anything since the mark.
marknow() { mark=$(($(wc -l <"$work/stderr.txt") + 1)); }
nothing_chosen() { ! tail -n +"$mark" "$work/stderr.txt" | grep -q -E 'chosen|texture: '; }

prepare_work
mkdir "$work/x.map.bak"
start_editor

# X held through three wheel notches, with frames between them: one step.
filecommand F9 before.cub
hold_keys x
for _ in 1 2 3; do
    wheel up
    frames 3
done
release_keys x
ctrl z
check "Ctrl+Z undoes the whole drag" said "Undone: move face"
ctrl z
check "in one step" said "Nothing to undo"
press 0
filecommand F9 after.cub
check "the edit cube is back as it was" cmp -s "$work/before.cub" "$work/after.cub"

# Two cubes side by side: Backspace on the first takes its six faces and leaves the neighbour's six.
button 1
cursorstep 40 0
button 1
cursorstep -40 0
press BackSpace
check "Backspace on the first of two cubes removes its own faces only" said "Removed 6 quads, 6 barriers"
filecommand F2 neighbour.map
check "the neighbour keeps six quads" summary_has "$work/neighbour.map" "quads 6"
check "and six barriers" test "$(summary_count "$work/neighbour.map" "barrier ")" -eq 6
cursorstep 40 0
press BackSpace
filecommand F2 empty.map
check "Backspace on the neighbour then takes all six of its own" summary_has "$work/empty.map" "quads 0"
check "and every barrier" test "$(summary_count "$work/empty.map" "barrier ")" -eq 0

# A cube set never goes over the level being edited.
cp "$work/empty.map" "$work/empty.copy"
filecommand F9 empty.map
check "F9 onto the level's own file is refused" \
    said "Not saved: empty.map is the level you are editing; choose another name"
check "and the level file stays a level" cmp -s "$work/empty.copy" "$work/empty.map"

# A folder where the backup goes: the save goes on without it and says so.
filecommand F2 x.map
filecommand F2 x.map
check "x.map.bak a folder: saved without a backup" said "Saved x.map (no backup: x.map.bak is a folder)"
check "and the folder is left alone" test -d "$work/x.map.bak"

# A face texture pick reaches the face in the next frame; with End held, the next frame is object
# mode's, and the pick is dropped.
press Tab
mouse_to 40 90
button 1
check "a click on a tile picks a face texture" said "Face 0 texture: 0"
marknow
press Tab
mouse_to 40 90
hold_keys End
button 1
release_keys End
check "a texture pick is not taken over by object mode" nothing_chosen
# A model pick with End held: the next frame is navigation mode's; the pick does not wait for later.
press Tab
mouse_to 60 110
hold_keys End
button 1
release_keys End
press End
press End
frames 3
check "a model pick made before navigation mode reaches no later frame" nothing_chosen

# With a weapon chosen, a model from the browser is what a click places, and the message says so.
press 3
press Tab
mouse_to 60 110
button 1
check "the model browser says the model replaces the item" said "chosen in place of the item: a left click places it"
button 1
filecommand F2 placed.map
check "a click places a plain model, not the weapon" \
    test "$(level_summary "$work/placed.map" | awk '$1 == "object" { print $3 }')" = 0
quit_editor

# The model editor: a save while U is held closes the colour step, so the next press is unsaved and
# Esc keeps it; a body part is never saved over the model being edited.
start_program kvl3mod
check "the model editor opens its window" wait_window "KVL 3 Model Editor"
hold_keys u
press 2
filecommand F2 box.mdl
press 2
release_keys u
press F6 0
type_name box.mdl
check "F6 + 0 onto the model's own file is refused" \
    said "Not saved: box.mdl is the model you are editing; choose another name"
quit_editor
check "Esc keeps the drag's change made after the save" test -s "$work/autosave.mdl"
check "which the saved file does not hold" sh -c "! cmp -s '$work/box.mdl' '$work/autosave.mdl'"
check "and the model file stays the model" test "$(sed -n 1p "$work/box.mdl" | cut -d, -f25)" = 0.05

finish
