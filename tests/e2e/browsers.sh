# browsers.sh: the texture browser of both editors, the level editor's model browser, mirroring a
# body part with G and the model editor's ground grid, driven as a user would.
source "$(dirname "$0")/leveleditor_lib.sh"

# Where tile i of a browser is on the screen (the grid, 760 pixels wide, starts at (20, 66); its
# square tiles come `columns` to a row, 16 unless given): its middle in $tx, $ty.
tile()
{
    local i=$1 columns=${2:-16} size
    size=$(( 760 / columns ))
    tx=$(( 20 + (i % columns) * size + size / 2 ))
    ty=$(( 66 + (i / columns) * size + size / 2 ))
}

# distinct_colours <file.png> <geometry>: how many colours the area holds.
distinct_colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }

# drawn: the editor's window shows a picture (not all black).
drawn()
{
    xwd -root -silent | convert xwd:- -crop 800x600+0+0 +repage "$work/first.png"
    [ "$(convert "$work/first.png" -format '%[fx:maxima>0]' info:)" = 1 ]
}

prepare_work

# --- Level editor: the face texture browser, then a stamp carries the picked texture.
start_editor
check "the level editor opens its window" test -n "$program_pid"
check "it draws its first picture" eventually "$patience" drawn
press Tab
screenshot "$shots/leveleditor-textures.png"
check "Tab shows a grid of many distinct tiles" \
    test "$(distinct_colours "$shots/leveleditor-textures.png" 760x520+20+66)" -gt 2000
tile 37
mouse_to "$tx" "$ty"
screenshot "$shots/leveleditor-textures-highlight.png"
check "the tile under the pointer is framed in yellow" \
    test "$(colour_pixels "$shots/leveleditor-textures-highlight.png" '#FFFF00' 60x60$(printf '+%d+%d' $((tx - 30)) $((ty - 30))))" -gt 80
check "its number shows large" \
    test "$(colour_pixels "$shots/leveleditor-textures-highlight.png" '#FFFF00' 80x30+700+38)" -gt 100
button 1
check "a click picks texture 37 for face 0" said "Face 0 texture: 37"
screenshot "$work/closed.png"
check "the browser closed" differ "$shots/leveleditor-textures.png" "$work/closed.png" 100000
button 1
filecommand F2 picked.map
check "the stamped cube was saved" test -f "$work/picked.map"
check "a face of the stamped cube carries texture 37" \
    grep -q -x 37 <(grep '^1,' "$work/picked.map" | cut -d, -f22)

# Tab again, then Tab and a right click close it with nothing changed.
press Tab
press Tab
press Tab
button 3
check "closing picks nothing" test "$(grep -c 'Face 0 texture' "$work/stderr.txt")" -eq 1

# --- The model browser in object mode: a pick chooses the model the next click places.
press End
press Tab
screenshot "$shots/leveleditor-models.png"
check "Tab in object mode shows the models in use" \
    test "$(distinct_colours "$shots/leveleditor-models.png" 760x520+20+66)" -gt 500
tile 12 10
mouse_to "$tx" "$ty"
screenshot "$shots/leveleditor-models-highlight.png"
button 1
chosen=$(grep -o 'Model [0-9]* ([^)]*) chosen' "$work/stderr.txt" | tail -1)
check "a click chooses a model ($chosen)" test -n "$chosen"
model=$(echo "$chosen" | cut -d' ' -f2)
button 1
filecommand F2 placed.map
check "the next click places model $model" grep -q "^object $model " <(level_summary "$work/placed.map")
quit_editor
check "the level editor ends with status 0" test "$exit_status" -eq 0

# --- Model editor: a quad in slot 20 (right foot) on the +x side; the browser picks and applies.
title="KVL 3 Model Editor"
start_program kvl3mod
check "the model editor opens its window" wait_window "$title"
check "it draws its first picture" eventually "$patience" drawn
hold_keys shift; press Delete; release_keys shift # quad 25
for _ in 1 2 3 4 5; do press Insert; done          # quad 20
for corner in "450 400" "600 400" "600 250" "450 250"; do
    mouse_to $corner
    press b
done
press Tab
tile 36
mouse_to "$tx" "$ty"
screenshot "$shots/modeleditor-textures.png"
check "the model editor's browser shows many distinct tiles" \
    test "$(distinct_colours "$shots/modeleditor-textures.png" 760x520+20+66)" -gt 2000
check "a masked texture shows the checkerboard through it" \
    test "$(colour_pixels "$shots/modeleditor-textures.png" '#C8C8C8' 40x40$(printf '+%d+%d' $((tx - 20)) $((ty - 20))))" -gt 20
button 1
check "a click selects texture 36" said "Texture 36 selected"
press Tab
tile 5
mouse_to "$tx" "$ty"
hold_keys shift
button 1
release_keys shift
check "Shift + click applies texture 5 to quad 20" said "Texture 5 selected and given to quad 20"

# G mirrors the right foot into the left foot.
press g
check "G says what it mirrored" said "Mirrored right foot into left foot: 1 quad"
mouse_to 700 500
screenshot "$shots/modeleditor-grid.png"
hold_keys space
screenshot "$shots/modeleditor-grid-help.png"
release_keys space
press l
screenshot "$shots/modeleditor-nogrid.png"
check "L hides the ground grid and the axes" differ "$shots/modeleditor-grid.png" "$shots/modeleditor-nogrid.png" 500
press F2
type_name mirrored.mdl
press Escape
wait_exit
f="$work/mirrored.mdl"
check "the mirrored model was saved" test -f "$f"
right=$(sed -n 21p "$f")
left=$(sed -n 27p "$f")
check "quad 20 took texture 5" test "$(echo "$right" | cut -d, -f22)" = 5
# The reflection takes corners 0, 3, 2, 1 of the quad with x negated (it faces out again and keeps
# its diagonal); s, t go with the corner.
IFS=, read -r -a r <<<"$right"
want=""
for c in 0 3 2 1; do
    x=${r[$((c * 5))]}
    case "$x" in -*) x=${x#-} ;; 0) ;; *) x="-$x" ;; esac
    want+="$x,${r[$((c * 5 + 1))]},${r[$((c * 5 + 2))]},${r[$((c * 5 + 3))]},${r[$((c * 5 + 4))]},"
done
want+=$(echo "$right" | cut -d, -f21-27)
check "quad 26 is quad 20 reflected across x = 0 ($left)" test "$left" = "$want"

finish
