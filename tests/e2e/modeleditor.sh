# modeleditor.sh: the model editor driven as a user would: build a quad with the mouse, texture and
# colour it, save it; load it back, save a body part, splice the part into an empty model; preview
# the walk animation on a starter character. Screenshots are also copied to $KVL_SHOT_DIR when it is set.
source "$(dirname "$0")/lib.sh"

title="KVL 3 Model Editor"

# pixels_differ <a.png> <b.png>: the two pictures differ in more than a few pixels.
pixels_differ()
{
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)
    [ "${n%.*}" -gt 50 ]
}

# field <file> <line> <position>: one value of a model file.
field() { sed -n "$2p" "$1" | cut -d, -f"$3"; }

# with_shift <keysym>: presses a key while Shift is already down, so no frame sees it alone.
with_shift() { hold_keys shift; press "$1"; release_keys shift; }

quit()
{
    press Escape
    wait_exit
    check "Esc ends the editor with status 0 (got $exit_status)" test "$exit_status" -eq 0
}

prepare_work

# Run 1: four nodes placed with the mouse and B, counter-clockwise as the camera sees them, at
# depth 0.25 (Shift + A); texture 3 (P three times, Q); colour panel: red and green down, far colour off.
start_program kvl3mod
check "the model editor opens its window" wait_window "$title"
shot start
with_shift a
for corner in "300 400" "500 400" "500 200" "300 200"; do
    mouse_to $corner
    press b
done
press p; press p; press p
press q
hold_keys u
press 1; press 1; press 3; press 7
shot colourpanel
release_keys u
mouse_to 650 450
hold_keys space
shot helplines
release_keys space
shot quad
check "the help lines show while Space is held" pixels_differ "$shots/helplines.png" "$shots/quad.png"
check "the colour panel shows while U is held" pixels_differ "$shots/colourpanel.png" "$shots/quad.png"
check "the quad is drawn" pixels_differ "$shots/start.png" "$shots/quad.png"
press F2
type_name quad.mdl
shot saved
quit
f="$work/quad.mdl"
check "F2 wrote quad.mdl" test -f "$f"
check "the model file has 201 lines" test "$(wc -l <"$f")" -eq 201
want=(-1.25 -1.66667 0.25 0 0  1.25 -1.66667 0.25 0 1  1.25 1.66667 0.25 1 1  -1.25 1.66667 0.25 1 0
      1 3 0 0 0.9 0.95 1)
names=(x1 y1 z1 s1 t1 x2 y2 z2 s2 t2 x3 y3 z3 s3 t3 x4 y4 z4 s4 t4 used texture masked farcoloronly r g b)
for i in "${!want[@]}"; do
    got=$(field "$f" 1 $((i + 1)))
    check "quad 0 ${names[$i]} is ${want[$i]} (got $got)" test "$got" = "${want[$i]}"
done
check "the other quads are cleared" test "$(sed -n '2,200p' "$f" | sort -u)" = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,0,0,0,0,0"
check "the placement line is zero" test "$(sed -n 201p "$f")" = "0,0,0,0,0"
check "the editor said it saved" grep -q "Saved quad.mdl" "$work/stderr.txt"

# Run 2: load it back and save it again unchanged; save the head part (F6 + 0); a missing name.
start_program kvl3mod
check "the editor starts again" wait_window "$title"
press F3
type_name quad.mdl
press F2
type_name again.mdl
press F6 0
type_name head.mdl
press F3
type_name nosuch.mdl
shot notfound
quit
check "F3 then F2 writes the same file" cmp -s "$f" "$work/again.mdl"
check "F6 + 0 wrote head.mdl" test -f "$work/head.mdl"
check "the head part holds quad 0" test "$(sed -n 1p "$work/head.mdl")" = "$(sed -n 1p "$f")"
check "the head part holds nothing past slot 19" \
    test "$(sed -n '21,200p' "$work/head.mdl" | cut -d, -f21 | sort -u)" = "0"
check "a missing file is reported" grep -q "Not found: nosuch.mdl" "$work/stderr.txt"

# Run 3: splice the part into the empty model and save that.
start_program kvl3mod
check "the editor starts a third time" wait_window "$title"
press F7
type_name head.mdl
press F2
type_name spliced.mdl
quit
check "F7 into an empty model gives the part back" cmp -s "$work/head.mdl" "$work/spliced.mdl"

# Run 4: the walk animation (X + 1) on a starter character: a model with a head and legs.
character=""
for m in "$work"/models/*.mdl; do
    legs=$(sed -n '33,50p' "$m" | cut -d, -f21 | grep -c '^1$')
    if [ "$(sed -n 1p "$m" | cut -d, -f21)" = 1 ] && [ "$legs" -gt 0 ]; then character=$m; break; fi
done
check "the starter content has a character ($character)" test -n "$character"
if [ -n "$character" ]; then
    cp "$character" "$work/walker.mdl"
    start_program kvl3mod
    check "the editor starts a fourth time" wait_window "$title"
    press F3
    type_name walker.mdl
    for _ in 1 2 3 4 5 6 7 8; do with_shift Delete; done # quad 199: nothing flashes
    hold_for Left 0.5 # a side view shows the legs swing
    shot rest
    press x 1
    wait_clock 0.25 # the walk goes on for a quarter of a second of the editor's clock
    shot walk
    check "the walk animation moves the character" pixels_differ "$shots/rest.png" "$shots/walk.png"
    quit
fi

# Without animations.dat the editor starts with none and says so.
rm -f "$work/animations.dat"
start_program kvl3mod
check "the editor starts without animations.dat" wait_window "$title"
quit
check "it says animations.dat is missing" grep -q "animations.dat not found" "$work/stderr.txt"

# A texture file of fewer than 121 textures ends the editor with a clear message.
for i in 1 2 3; do convert -size 8x8 xc:red "BMP3:$work/t$i.bmp"; done
rm "$work/maintext.dat"
(cd "$work" && dat -a -t BMP -bpp 24 maintext.dat t1.bmp t2.bmp t3.bmp >/dev/null)
start_program kvl3mod
wait_exit
check "a short maintext.dat ends the editor with status 1 (got $exit_status)" test "$exit_status" -eq 1
check "it says how many textures it needs" grep -q "maintext.dat.*needs 121" "$work/stderr.txt"

finish
