# problems.sh: the level's problems in the level editor. A link added up the wall of the sample
# level's ledge, which a player cannot jump, is drawn red in navigation mode; F1 lists it and Enter
# flies the camera to look at it; Esc closes the list without quitting; kvl3tool check says the same
# of the level saved, and nothing of the link back down, a drop a player walks. On the way, the
# README's picture of the route and the marks.
source "$(dirname "$0")/leveleditor_lib.sh"

# red <file.png> [geometry]: how many pure red pixels (blocked links) the picture shows, above the
# status line or within the area given.
red() { colour_pixels "$1" "#FF0000" "${2:-800x540+0+0}"; }

prepare_work
start_editor sample.map
check "the sample is loaded" eventually "$patience" said "Loaded sample.map"
press End
press End
screenshot "$shots/sound.png"
check "navigation mode shows nothing red on the sound sample" test "$(red "$shots/sound.png")" -eq 0

# Point 2 (15, -3.7, -55) linked both ways to point 10 (35, 6.3, -55) on the ledge behind the wall
# at x = 20, ten units high: R at the one, R at the other.
press Delete; press Delete
press r
for _ in $(seq 8); do press Delete; done
press r
press r
for _ in $(seq 8); do press Insert; done
press r
screenshot "$shots/linked.png"
check "the link up the ledge is drawn red" test "$(red "$shots/linked.png")" -gt 100

# The README's picture (docs/navigation.png): the arena from above its near end, with the red link
# and G's route from point 2 to the point nearest the grid cursor.
fly q 3
fly s 2
look 0 150
press g
shot navigation
press g

press F1
screenshot "$shots/list.png"
press Escape
check "Esc closes the list and does not quit" running
press F1
press Return
check "Enter on the first row says the problem" \
    said "warning: the link from navigation point 2 to 10 meets a ledge of 10 units near 20, -3.7, -55: a player jumps 6.5"
wait_clock 1 # the camera's flight takes half a second of the editor's clock
screenshot "$shots/atlink.png"
check "the camera looks at the red link, in the middle of the view" \
    test "$(red "$shots/atlink.png" 200x300+300+150)" -gt 150

filecommand F2 blocked.map
(cd "$work" && "$KVL_BUILD_DIR/tool/kvl3tool" check blocked.map) >"$run/check.txt"
check "kvl3tool check says the same of the saved level" \
    grep -q -E "^blocked.map:[0-9]+:[0-9]+: warning: the link from navigation point 2 to 10 meets a ledge of 10 units near 20, -3.7, -55: a player jumps 6.5$" \
    "$run/check.txt"
check "and nothing of the drop back down" test "$(grep -c "link from navigation point 10 to 2" "$run/check.txt")" -eq 0

quit_editor
finish
