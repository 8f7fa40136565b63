# savekeeps.sh: what a save keeps, on the real editors: the files the editors start from are never
# replaced (files in the level editor's folder, links in the model editor's), a replaced level
# leaves its previous version in NAME.bak, the mode of the file and a link are kept, a read-only
# file is left alone, and a save that hits a file-size limit fails without ending the editor.
source "$(dirname "$0")/leveleditor_lib.sh"

prepare_work
root=$work
for f in maintext.dat font.dat animations.dat; do cp "$work/$f" "$work/$f.orig"; done

start_editor
button 1
filecommand F2 maintext.dat
check "F2 maintext.dat is refused" said "Not saved: maintext.dat is the editor's texture file; choose another name"
filecommand F2 font.dat
check "F2 font.dat is refused" said "Not saved: font.dat"
check "maintext.dat is left byte for byte" cmp -s "$work/maintext.dat" "$work/maintext.dat.orig"
check "font.dat is left byte for byte" cmp -s "$work/font.dat" "$work/font.dat.orig"

# F2 over an existing level keeps its old text in NAME.bak, once said; the mode stays.
filecommand F2 room.map
cp "$work/room.map" "$work/room.first"
chmod 640 "$work/room.map"
cursorstep 40 0
button 1
filecommand F2 room.map
check "F2 over a level says where the previous version is" said "Saved room.map (previous version in room.map.bak)"
check "the previous text is in room.map.bak" cmp -s "$work/room.first" "$work/room.map.bak"
check "the new text is in room.map" summary_has "$work/room.map" "quads 12"
check "the saved file keeps its mode" test "$(stat -c %a "$work/room.map")" = 640

# A link saves to its target and stays a link; a read-only file is not replaced.
mkdir -p "$work/maps"
cp "$work/room.first" "$work/maps/target.map"
ln -s maps/target.map "$work/link.map"
filecommand F2 link.map
check "a link stays a link" test -L "$work/link.map"
check "its target holds the saved level" cmp -s "$work/room.map" "$work/maps/target.map"
cp "$work/room.first" "$work/readonly.map"
chmod 444 "$work/readonly.map"
filecommand F2 readonly.map
check "F2 over a read-only file says so" said "Could not write readonly.map: read-only"
check "and leaves it unchanged" cmp -s "$work/room.first" "$work/readonly.map"
quit_editor
start_editor
check "the level editor starts again" test -n "$program_pid"
quit_editor
check "and ends with status 0" test "$exit_status" -eq 0

# A file-size limit makes the save fail: the old file and its backup stay, the editor runs on.
cp "$work/room.map" "$work/room.second"
cp "$work/room.map.bak" "$work/room.bak.second"
launch=(bash -c 'ulimit -f 4 && exec "$@"' limited)
start_editor
launch=()
button 1
filecommand F2 room.map
check "a save beyond the file-size limit says it could not write" said "Could not write room.map"
check "the editor runs on" kill -0 "$program_pid"
check "the old file is left byte for byte" cmp -s "$work/room.second" "$work/room.map"
check "and its backup too" cmp -s "$work/room.bak.second" "$work/room.map.bak"
# The unsaved stamp cannot be written to the recovery file either: the first Esc says so, the
# second quits without it.
press Escape
check "Esc that cannot keep the unsaved work says so" said "Unsaved work could not be written: autosave.map"
check "and the editor stays open" running
quit_editor
check "the second Esc ends it without the work, with status 1 (got $exit_status)" test "$exit_status" -eq 1

# The model editor's folder, where the shared files are links.
work=$root/models
start_program kvl3mod
check "the model editor opens in models/" wait_window "KVL 3 Model Editor"
filecommand F2 maintext.dat
filecommand F2 animations.dat
check "F2 animations.dat is refused" said "Not saved: animations.dat"
check "the links stay links" test -L "$work/maintext.dat" -a -L "$work/animations.dat"
check "and what they lead to is left byte for byte" \
    sh -c "cmp -s '$root/maintext.dat' '$root/maintext.dat.orig' && cmp -s '$root/animations.dat' '$root/animations.dat.orig'"
filecommand F2 dude.mdl
check "a model saved over a starter model keeps it as dude.mdl.bak" test -s "$work/dude.mdl.bak"
quit_editor
start_program kvl3mod
check "the model editor starts again" wait_window "KVL 3 Model Editor"
quit_editor

finish
