# navigation.sh: navigation that builds itself, and computer players to watch. Two rooms joined by a
# door, blocked out in another 3D program and imported: in navigation mode L places a spawn, N
# builds the graph, F2 saves it and kvl3tool check finds nothing to warn of in it. Then on the
# sample level, its graph built anew, C starts a run of computer players: they fetch items, the
# figures show, F puts the camera behind one, C ends the run and says what they did. On the way, the
# README's pictures of a graph built and of a run.
source "$(dirname "$0")/leveleditor_lib.sh"

prepare_work
# The rooms: a floor of 60 x 30 facing up, walls round it and between the rooms at x = 30, with a
# door in its middle (z 10 .. 20).
cat >"$work/rooms.obj" <<'EOF'
v 0 0 0
v 0 0 30
v 60 0 30
v 60 0 0
v 0 20 0
v 0 20 30
v 60 20 30
v 60 20 0
v 30 0 0
v 30 0 10
v 30 20 10
v 30 20 0
v 30 0 20
v 30 0 30
v 30 20 30
v 30 20 20
f 1 2 3 4
f 1 5 6 2
f 2 6 7 3
f 3 7 8 4
f 4 8 5 1
f 9 10 11 12
f 13 14 15 16
EOF
(cd "$work" && "$KVL_BUILD_DIR/tool/kvl3tool" convert rooms.obj rooms.map) >"$run/convert.txt" 2>&1
check "the rooms are imported" test -s "$work/rooms.map"

start_editor rooms.map
check "the rooms are loaded" eventually "$patience" said "Loaded rooms.map"
press End
press End
press l
press n
check "N builds the graph and says what it made" said "Navigation built: 18 points"
filecommand F2 rooms.map
check "F2 saves it" eventually "$patience" said "Saved rooms.map"
(cd "$work" && "$KVL_BUILD_DIR/tool/kvl3tool" check rooms.map) >"$run/check.txt"
check "kvl3tool check finds nothing to warn of in the graph built" grep -q -x "rooms.map: 0 errors, 0 warnings.*" "$run/check.txt"
check "the saved level holds the points" test "$(summary_count "$work/rooms.map" "navpt ")" -eq 18

# The README's picture (docs/navbuilt.png): the sample level's graph built anew, from above its
# near end.
filecommand F3 sample.map
check "the sample is loaded" eventually "$patience" said "Loaded sample.map"
press shift+n
check "Shift+N builds the sample's graph anew" said "Navigation built: "
fly q 3
fly s 2
look 0 150
shot navbuilt

press c
check "C starts a run of eight computer players" said "Computer players: 8 players enter at the spawns"
wait_clock 6 # six seconds of the players' walk, on the editor's clock
press f
wait_clock 1
shot computerplayers
press c
reached=$(grep -o "Computer players: [0-9]* items\? reached" "$work/stderr.txt" | tail -1 | tr -dc 0-9)
check "C ends the run, the players having reached items" test "${reached:-0}" -gt 0
screenshot "$shots/after.png"
check "the figure followed was drawn in the middle of the view, and is gone with the run" \
    differ "$shots/computerplayers.png[200x300+300+200]" "$shots/after.png[200x300+300+200]" 2000

quit_editor
finish
