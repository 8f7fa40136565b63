# modelshaping.sh: the model editor's snapping, boxes and part moves, judged by the saved model
# text: a corner snapped with D equals the corner it snapped to, F builds a box into the part's free
# slots (and is refused in a full part), K moves and turns the part and nothing else; each undone
# with Ctrl+Z.
source "$(dirname "$0")/lib.sh"

# with <modifier> <key>: the modifier held before and after the key, so no frame sees the key alone.
with() { hold_keys "$1"; press "$2"; release_keys "$1"; }
ctrl() { with ctrl "$1"; }
# times <n> <command...>
times() { local n=$1; shift; for ((k = 0; k < n; k++)); do "$@"; done; }
save() { press F2; type_name "$1"; }
# line <file> <quad>: the quad's line of a saved model.
line() { sed -n "$(($2 + 1))p" "$work/$1"; }
# corner <file> <quad> <corner 0..3>: "x,y,z".
corner() { line "$1" "$2" | cut -d, -f"$((5 * $3 + 1))-$((5 * $3 + 3))"; }
used() { [ "$(line "$1" "$2" | cut -d, -f21)" = 1 ]; }
unused() { ! used "$@"; }
same() { cmp -s "$work/$1" "$work/$2"; }

# carried <before> <after> <quads> <awk expression of x y z giving "X Y Z">: the corners of the
# listed quads of <after> are those of <before> carried by the expression (within 1e-4); every other
# line is the same.
carried()
{
    awk -F, -v quads=" $3 " '
        function abs(v) { return v < 0 ? -v : v }
        NR == FNR { before[FNR] = $0; next }
        {
            if (index(quads, " " (FNR - 1) " ") == 0) { if ($0 != before[FNR]) { print "line " FNR " changed"; bad = 1 }; next }
            n = split(before[FNR], b, ",")
            for (c = 0; c < 4; c++) {
                x = b[5 * c + 1]; y = b[5 * c + 2]; z = b[5 * c + 3]
                '"$4"'
                if (abs($(5 * c + 1) - X) > 1e-4 || abs($(5 * c + 2) - Y) > 1e-4 || abs($(5 * c + 3) - Z) > 1e-4) {
                    print "quad " FNR - 1 ", corner " c ": " $(5 * c + 1) "," $(5 * c + 2) "," $(5 * c + 3) " not " X "," Y "," Z
                    bad = 1
                }
            }
        }
        END { exit bad }' "$work/$1" "$work/$2"
}

prepare_work
start_program kvl3mod
check "the model editor opens its window" wait_window "KVL 3 Model Editor"

# Quad 0 with the mouse: its corners are not on any key step (x 0.3375 and 0.8375).
for at in "427 300" "467 300" "467 260" "427 260"; do
    mouse_to $at
    press b
done
# Quad 1: the cursor to the origin, D onto quad 0's nearest corner, then three corners by steps.
press Delete
press i
press d
check "D says where the cursor went" said "Cursor on quad 0, corner 1"
press b
times 2 with shift Down
press b
times 2 with shift Right
press b
times 2 with shift Up
press d
press b
save snap.mdl
check "the first quad's corner is where the mouse put it" test "$(corner snap.mdl 0 0)" = "0.3375,0,0"
check "the corner placed on the snapped cursor equals it exactly" test "$(corner snap.mdl 1 0)" = "$(corner snap.mdl 0 0)"
check "... and so does the last, snapped from near by onto quad 0's second corner" \
    test "$(corner snap.mdl 1 3)" = "$(corner snap.mdl 0 1)"
ctrl z
save snapundone.mdl
check "Ctrl+Z takes the snapped quad back" unused snapundone.mdl 1
ctrl y

# A box from a corner at the origin to (1, 1, 1), from slot 25 of the right foot (20-25) on.
with shift Delete # 1 -> 26
press Insert      # -> 25
press i
press b
times 4 with shift Right
times 4 with shift Up
times 4 with shift a
press f
check "F says where the box went" said "Box: 6 quads in slots 25, 20-24"
save box.mdl
check "the box's +z side goes to the selected slot, counter-clockwise from outside, upright, white" \
    test "$(line box.mdl 25)" = "0,0,1,0,0,1,0,1,1,0,1,1,1,1,1,0,1,1,0,1,1,0,0,1,1,1,1"
check "its -x side is the third quad, in slot 21" \
    test "$(line box.mdl 21)" = "0,0,0,0,0,0,0,1,1,0,0,1,1,1,1,0,1,0,0,1,1,0,0,1,1,1,1"
for q in 20 22 23 24; do check "slot $q holds a side of the box" used box.mdl $q; done
check "the left foot's slots stay free" unused box.mdl 26
check "the box leaves the other quads" test "$(head -2 "$work/box.mdl")" = "$(head -2 "$work/snap.mdl")"
ctrl z
check "Ctrl+Z says the box" said "Undone: box"
save boxundone.mdl
check "Ctrl+Z takes the whole box back" same snap.mdl boxundone.mdl
ctrl y

# Into the right foot again, now full: refused, nothing changes.
press b
press i
press f
check "a box into a full part is refused, naming the part" said "Not enough free slots in the right foot (20-25): 6 needed, 0 free"
save refused.mdl
check "the refused box changes nothing" same box.mdl refused.mdl
press n

# K: the head (quads 0 and 1) follows the cursor, moved by two steps of Shift + A.
with shift Insert # 25 -> 0
press i
hold_keys k
check "K says what moves" said "Moving the head (0-19)"
times 2 with shift a
release_keys k
save moved.mdl
check "K moves every quad of the head by the cursor's step and nothing else" \
    carried box.mdl moved.mdl "0 1" 'X = x; Y = y; Z = z + 0.5'
ctrl z
check "Ctrl+Z says the move" said "Undone: move head"
save moveundone.mdl
check "Ctrl+Z takes the move back" same box.mdl moveundone.mdl

# K + Left: 15 degrees about the vertical through the cursor at the origin.
press i
hold_keys k
press Left
release_keys k
save turned.mdl
check "K + Left turns the head 15 degrees about the cursor" carried box.mdl turned.mdl "0 1" \
    'a = 15 * 3.14159265358979 / 180; X = x * cos(a) + z * sin(a); Y = y; Z = z * cos(a) - x * sin(a)'
ctrl z
save turnundone.mdl
check "Ctrl+Z takes the turn back" same box.mdl turnundone.mdl

shot shaped
press Escape
check "Esc ends the model editor" wait_exit
finish
