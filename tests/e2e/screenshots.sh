# screenshots.sh: the pictures of the README, taken from the real editors on the starter content:
# the level editor inside the sample level with an item ready to place, and the model editor with a
# walking starter character and its help lines. They go to $KVL_SHOT_DIR (scripts/readme-shots.sh
# sets it to docs/); the test checks that each shows a textured, lit picture.
source "$(dirname "$0")/leveleditor_lib.sh"
shots=${KVL_SHOT_DIR:-$KVL_BUILD_DIR/readme-shots}
mkdir -p "$shots"

# colours <file.png>: how many different colours the picture holds.
colours() { convert "$1" -format '%k' info:; }

prepare_work
start_editor
press F3; type_name sample.map; sleep 1
press End                 # object mode: the item to place stands at the cursor
press 4; sleep 0.5
fly w 0.6
xwd -root -silent | convert xwd:- -crop 800x600+0+0 "$shots/leveleditor.png"
check "the level editor's picture is lit" test "$(mean_brightness "$shots/leveleditor.png")" -gt 60
check "the level editor's picture is textured" test "$(colours "$shots/leveleditor.png")" -gt 2000
quit_editor

work=$work/models
start_program kvl3mod
wait_window "KVL 3 Model Editor"
xdotool mousemove 560 420; sleep 0.2
press F3; type_name dude.mdl; sleep 0.5
press Left; press Left            # turn him a little
xdotool keydown x keydown 1; sleep 0.2; xdotool keyup 1 keyup x; sleep 0.5
xdotool keydown space; sleep 0.4
xwd -root -silent | convert xwd:- -crop 800x600+0+0 "$shots/modeleditor.png"
xdotool keyup space
check "the model editor's picture shows something" test "$(mean_brightness "$shots/modeleditor.png")" -gt 10
check "the model editor's picture is textured" test "$(colours "$shots/modeleditor.png")" -gt 500
press Escape
wait_exit 20
rm -rf "$work"
finish
