# screenshots.sh: the pictures of the README, taken from the real editors on the starter content:
# the level editor inside the sample level with an item ready to place, and the model editor with a
# walking starter character and its help lines. They go to the run's $shots, and to $KVL_SHOT_DIR
# when it is set (scripts/readme-shots.sh sets it to docs/); the test checks that each shows a
# textured, lit picture.
source "$(dirname "$0")/leveleditor_lib.sh"

# colours <file.png>: how many different colours the picture holds.
colours() { convert "$1" -format '%k' info:; }

# readme_shot <name>: the editor's window as $shots/<name>.png, once it has shown two more frames,
# and a copy in $KVL_SHOT_DIR when it is set.
readme_shot()
{
    frames 2
    xwd -root -silent | convert xwd:- -crop 800x600+0+0 "$shots/$1.png"
    if [ -n "${KVL_SHOT_DIR:-}" ]; then mkdir -p "$KVL_SHOT_DIR" && cp "$shots/$1.png" "$KVL_SHOT_DIR/"; fi
}

prepare_work
start_editor
press F3; type_name sample.map
press End                 # object mode: the item to place stands at the cursor
press 4
wait_clock 0.5            # and turns: half a second of its animation
fly w 0.6
readme_shot leveleditor
check "the level editor's picture is lit" test "$(mean_brightness "$shots/leveleditor.png")" -gt 60
check "the level editor's picture is textured" test "$(colours "$shots/leveleditor.png")" -gt 2000
quit_editor

work=$work/models
start_program kvl3mod
wait_window "KVL 3 Model Editor"
mouse_to 560 420
press F3; type_name dude.mdl
hold_for Left 0.24        # turn him a little
press x 1
wait_clock 0.5            # half a second of his walk
hold_keys space
readme_shot modeleditor
release_keys space
check "the model editor's picture shows something" test "$(mean_brightness "$shots/modeleditor.png")" -gt 10
check "the model editor's picture is textured" test "$(colours "$shots/modeleditor.png")" -gt 500
press Escape
wait_exit
finish
