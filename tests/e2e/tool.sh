# tool.sh: the built kvl3tool on the starter content in a working folder, as a content author runs
# it: check (clean, damaged, JSON), plan, thumbnail, convert there and back, --help as help2man
# reads it, --version. It needs no display: it is run here without one.
source "$(dirname "$0")/lib.sh"
unset DISPLAY
tool=$KVL_BUILD_DIR/tool/kvl3tool
prepare_work
cd "$work"

files=(maps/../sample.map models/*.mdl animations.dat sample.cub)
out=$("$tool" check "${files[@]}" 2>&1)
check "check of the starter content exits 0" test $? -eq 0
check "check prints a summary line per file" test "$(grep -c ': [0-9]* errors\?, [0-9]* warnings\?' <<<"$out")" -eq ${#files[@]}
check "check finds no error in the starter content" bash -c '! grep -q ": error:" <<<"$1"' _ "$out"

# A damaged copy: a letter in a coordinate of quad 1, a model that is missing, a level cut short.
sed '2s/,-40,/,-4x0,/' sample.map | head -c 20000 >damaged.map
rm models/cgun.mdl
out=$("$tool" check damaged.map)
check "check of a damaged level exits 1" test $? -eq 1
check "check points at the letter by line and column" grep -q '^damaged.map:2:[0-9]*: error: quad 1, corner 1, x: "-4x0" is not a number$' <<<"$out"
check "check says where the file ended and in what" grep -q '^damaged.map:[0-9]*:[0-9]*: error: the file ends early, in ' <<<"$out"
check "check ends with the summary line" test "$(tail -1 <<<"$out")" = "damaged.map: 2 errors, 0 warnings"
out=$("$tool" check sample.map)
check "a missing model that objects use is an error" grep -q 'error: model 24 "models\\cgun.mdl": not found$' <<<"$out"
json=$("$tool" check --json damaged.map)
check "--json gives one JSON object per line" python3 -c 'import json,sys; [json.loads(l) for l in sys.stdin]' <<<"$json"
"$tool" check --as modelx sample.map >/dev/null 2>&1
check "an unknown --as word is a usage error (2)" test $? -eq 2

"$tool" plan sample.map -o plan.png --size 900 2>plan.err
check "plan writes a PNG" test "$(file -b plan.png | cut -d, -f1)" = "PNG image data"
check "plan's longer side is --size" grep -q '900 x\|x 900' <(file -b plan.png)
check "plan finds maintext.dat in the working folder" test ! -s plan.err
"$tool" thumbnail models/dude.mdl models/pstar.mdl models/flag.mdl -o sheet.svg
check "thumbnail writes a contact sheet as SVG" grep -q '<svg' sheet.svg
"$tool" thumbnail --view angle --size 48 models/dude.mdl -o icon.png
check "thumbnail makes a 48 px icon" grep -q '48 x 48' <(file -b icon.png)

"$tool" convert models/dude.mdl dude.glb && "$tool" convert dude.glb dude-back.mdl
check "a model through .glb comes back byte for byte" cmp -s models/dude.mdl dude-back.mdl
"$tool" convert --textures maintext.dat models/pstar.mdl export/pstar.obj 2>/dev/null || { mkdir -p export; "$tool" convert --textures maintext.dat models/pstar.mdl export/pstar.obj; }
check "convert writes .obj, .mtl and the textures it uses" bash -c 'test -s export/pstar.obj && test -s export/pstar.mtl && ls export/pstar_tex*.png >/dev/null'

# Hostile input. A device and a pipe are refused at once, not read for ever (timeout guards the test).
out=$(timeout 20 "$tool" check --as level /dev/zero)
check "a device is refused, not read for ever" test $? -eq 1
check "... with what it is" grep -qx '/dev/zero: error: is a device, not a file' <<<"$out"
mkfifo pipe.map
out=$(timeout 20 "$tool" check pipe.map)
check "a pipe is refused, not waited on" grep -qx 'pipe.map: error: is a pipe, not a file' <<<"$out"
# A sparse 300 MiB file needs no disk; read whole it would need more memory than the limit allows.
truncate -s 300M huge.map
out=$(ulimit -v 200000; "$tool" check huge.map)
check "an oversized file is refused by its size, under a memory limit" test $? -eq 1
check "... naming the size" grep -qx 'huge.map: error: the file is 300 MiB; a content file is at most 64 MiB' <<<"$out"
check "... and the summary line still ends the output" test "$(tail -1 <<<"$out")" = "huge.map: 1 error, 0 warnings"
# An escape sequence in a token would retitle the terminal or clear it; it is shown escaped.
printf '\033]0;ow\007,\033[2J' >esc.map
out=$("$tool" check esc.map)
check "no escape byte from a file reaches the terminal" bash -c '! grep -q "$(printf "\033")" <<<"$1"' _ "$out"
check "... it is shown as \\x1b" grep -qF 'esc.map:1:1: error: quad 0, used: "\x1b]0;ow\x07" is not a whole number' <<<"$out"
# Writes under a file-size limit (as on a full disk) fail with the reason and leave no temporary.
printf 'v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 1 2 9\n' >missing.obj
out=$("$tool" convert missing.obj missing.mdl 2>&1)
check "an OBJ face naming a missing vertex fails with its line and column" \
    test "$out" = "missing.obj:6:7: error: face corner 3: vertex 9 does not exist (the file has 4 vertices)"
sed -i '$d' missing.obj
mkdir full
for output in full/box.mdl full/dude.glb full/plan.png; do
    case $output in
        *.mdl) args=(convert missing.obj "$output") ;;
        *.glb) args=(convert models/dude.mdl "$output") ;;
        *) args=(plan sample.map -o "$output") ;;
    esac
    out=$(ulimit -f 4; "$tool" "${args[@]}" 2>&1)
    check "$output under ulimit -f: status 1" test $? -eq 1
    check "$output under ulimit -f: the reason" grep -qx "$output: error: File too large" <<<"$out"
done
check "no part-written file and no .kvlsave temporary is left" test -z "$(ls -A full)"
"$tool" convert missing.obj full/box.mdl
check "without the limit the same write succeeds" test -s full/box.mdl

# Levels into other 3D programs: the sample level as .glb and .obj, read by the library's own
# command-line tool. The .obj holds a face for each quad of the level, of each object's model and
# of the sky box; the .glb two triangles a quad, each model's quads once (its objects share them).
mkdir level
cp "$KVL_CONTENT_DIR/models/cgun.mdl" models/ # removed above to damage the level
"$tool" convert sample.map level/sample.glb && "$tool" convert sample.map level/sample.obj
check "a level exports to .glb and .obj with its textures" bash -c 'test -s level/sample.glb && test -s level/sample.mtl && ls level/sample_tex*.png >/dev/null'
read -r objfaces glbtriangles < <(levelfile faces sample.map .)
if command -v assimp >/dev/null; then
    faces() { assimp info "$1" -r 2>/dev/null | awk '/^Faces:/ { print $2 }'; }
    check "assimp info reads the .obj: $objfaces faces (got $(faces level/sample.obj))" test "$(faces level/sample.obj)" = "$objfaces"
    check "assimp info reads the .glb: $glbtriangles triangles (got $(faces level/sample.glb))" test "$(faces level/sample.glb)" = "$glbtriangles"
else
    fail "assimp info (Debian's assimp-utils) is not installed"
fi
"$tool" convert level/sample.obj back.map 2>/dev/null
quads() { levelfile quads "$1"; }
check "the .obj comes back as the same quads in the same slots" test "$(quads back.map)" = "$(quads sample.map)"
"$tool" thumbnail --view angle sample.map -o level/angle.png
check "thumbnail --view angle draws a level" test "$(file -b level/angle.png | cut -d, -f1)" = "PNG image data"

"$tool" --version | grep -q '^kvl3tool (KVL3 content tools) [0-9]*\.[0-9]*\.[0-9]*$'
check "--version prints the program and the project's version" test $? -eq 0
if command -v help2man >/dev/null; then
    help2man --no-info --name="check, draw and convert KVL3 content files" "$tool" >kvl3tool.1 2>help2man.err
    check "help2man makes a manual page from --help" grep -q '^\.SH OPTIONS\|^\.SS "Options:"\|^\\fB\\-\\-root\\fR' kvl3tool.1
fi
"$tool" frobnicate >/dev/null 2>&1
check "an unknown command is a usage error (2)" test $? -eq 2

finish
