# levelimport.sh: a box room made elsewhere (the Open Asset Import Library's test box, Debian's
# assimp-testmodels) imported as a level with kvl3tool: made 100 units wide, lifted so the editor's
# eye stands inside it, turned to face in (--flip); checked; and loaded in the level editor with F3.
source "$(dirname "$0")/leveleditor_lib.sh"
tool=$KVL_BUILD_DIR/tool/kvl3tool
box=/usr/share/assimp/models/OBJ/box.obj

prepare_work
if [ ! -f "$box" ]; then
    fail "$box is missing: install Debian's assimp-testmodels (scripts/install-deps.sh)"
    finish
fi
(cd "$work" && "$tool" convert "$box" room.map --scale 100 --offset 0,40,0 --flip 2>convert.err)
check "the box converts to a level" test -s "$work/room.map"
check "six quads" summary_has "$work/room.map" "quads 6"
check "four walls" test "$(summary_count "$work/room.map" "barrier 0")" -eq 4
check "a floor" test "$(summary_count "$work/room.map" "barrier 1")" -eq 1
check "a ceiling" test "$(summary_count "$work/room.map" "barrier 3")" -eq 1
out=$(cd "$work" && "$tool" check room.map)
check "it checks without errors but for the missing spawn" \
    test "$(grep ': error:' <<<"$out" | sed 's/^room.map:[0-9]*:[0-9]*: //')" = "error: the level has no spawn point"

start_editor
screenshot "$work/empty.png"
filecommand F3 room.map
check "F3 says it loaded" said "Loaded room.map"
shot levelimport-room
check "the room shows around the eye" differ "$work/empty.png" "$shots/levelimport-room.png" 100000
quit_editor
check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0
finish
