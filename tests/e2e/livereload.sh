# livereload.sh: the two editors side by side. The level editor is open on the sample level; a
# roster model file is replaced on disk by the model editor's F2 in the level's models/ folder, then
# by a damaged copy: the level editor reads the new model and shows it, says so on its status
# line, keeps the model it has when the file is damaged, and counts none of it as a change of the
# level.
source "$(dirname "$0")/leveleditor_lib.sh"

# The fighter of the sample level, in the middle of the start view.
fighter=150x70+380+340
# region <picture> <name>: the fighter's part of a screenshot of the level editor.
region() { convert "$shots/$1.png" -crop "$fighter" +repage "$shots/$2.png"; }
# differs <a> <b>: the two regions differ in more than a few pixels.
differs()
{
    local n
    n=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1)
    [ "${n%.*}" -gt 200 ]
}
alike() { ! differs "$@"; }

prepare_work

# The replacement, made with the model editor in the level's models/ folder: the statue, loaded
# and saved as fighter2.mdl there (its name prompt takes no folders).
main=$work
work=$main/models
start_program kvl3mod
check "the model editor opens its window" wait_window "KVL 3 Model Editor"
press F3
type_name movastat.mdl
press F2
type_name fighter2.mdl
check "the model editor saved the replacement" eventually 10 test -s "$work/fighter2.mdl"
press Escape
wait_exit
work=$main

start_editor sample.map
check "the level editor opens the sample level" said "Loaded sample.map"
shot before
shot before-again
region before a
region before-again b
check "the fighter's part of the view holds still" alike a b

# What the model editor's F2 does to a file: a whole new file renamed over the old.
cp "$work/models/fighter2.mdl" "$work/models/fighter.tmp"
mv -f "$work/models/fighter.tmp" "$work/models/fighter.mdl"
check "the level editor says it read the model again" \
    eventually "$patience" said "Reloaded models/fighter.mdl: changed on disk"
shot reloaded
region reloaded c
check "the object shows the new model" differs a c

# A damaged file (cut short) keeps the model shown and says where reading stopped.
head -c 300 "$work/models/fighter2.mdl" >"$work/models/fighter.mdl"
check "a damaged file is not read, and the line says where" \
    eventually "$patience" grep -q -E "Could not reload models/fighter.mdl:[0-9]+:[0-9]+: the file ends early" "$work/stderr.txt"
shot damaged
region damaged d
check "the object keeps the model it had" alike c d

quit_editor
check "the level editor ends with status 0" test "$exit_status" -eq 0
check "models read again are no change of the level: nothing to recover" test ! -e "$work/autosave.map"
finish
