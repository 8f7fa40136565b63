# windowsizes.sh: both editors in windows of other sizes than 800 x 600, 4:3 (1280 x 960) and
# 16:9 (1600 x 900), on a screen large enough for them: a new level's first picture shows the grid
# from above; the texture browser's click, the stamp at the grid cursor, the selection box, F1's
# rows and the model editor's corners land where the pointer and the cursor are (the saved files
# say so); the heads-up text shows whole at each size (the pictures are kept in the run's shots).
# The README's picture of a large window, the sample level from a new level's view with the keys
# shown, goes to $KVL_SHOT_DIR when it is set (scripts/readme-shots.sh).
source "$(dirname "$0")/leveleditor_lib.sh"

readmeshots=${KVL_SHOT_DIR:-}
unset KVL_SHOT_DIR

# fx <expression>: a number worked out with awk, to the nearest whole ("fx '640 + 128 * 1.5'").
fx() { awk "BEGIN { v = $1; printf \"%d\", (v < 0 ? v - 0.5 : v + 0.5) }"; }

# browser_tile <i>: the middle of tile i of a browser of 16 columns in this window, in $tx, $ty: the
# tiles fill the view from x -0.95 to 0.95 below y 0.78, square in pixels.
browser_tile()
{
    local col=$(($1 % 16)) row=$(($1 / 16))
    tx=$(fx "((-0.95 + ($col + 0.5) * 1.9 / 16) + 1) / 2 * $win_w")
    ty=$(fx "(1 - (0.78 - ($row + 0.5) * 1.9 / 16 * $win_w / $win_h)) / 2 * $win_h")
}

# problem_row <k>: the middle of row k of the problem list, in $tx, $ty (rows from y 0.74 down,
# 0.068 high).
problem_row()
{
    tx=$mid_x
    ty=$(fx "(1 - (0.74 - 0.068 * ($1 + 0.5))) / 2 * $win_h")
}

# model_point <x> <y>: where the model editor's cursor is at model x, y (z 0), in $tx, $ty: a 4:3
# window spans 10 units each way, a wider one as many more across as it is wider (a taller one up
# and down).
model_point()
{
    local wide="($win_w * 3 > $win_h * 4)"
    tx=$(fx "$((win_w / 2)) + $1 * ($wide ? $win_h * 4 / 3 : $win_w) / 10")
    ty=$(fx "$((win_h / 2)) - $2 * ($wide ? $win_h : $win_w * 3 / 4) / 10")
}

# lit_pixels <file.png> <geometry>: how many pixels of the area are not black.
lit_pixels()
{
    convert "$1" -crop "$2" +repage -fill white +opaque black -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

prepare_work
for size in 1280x960 1600x900; do
    w=${size%x*} h=${size#*x}

    # --- The level editor: a new level.
    start_editor --window "$size"
    check "$size: the level editor's window is $size" test "${win_w}x${win_h}" = "$size"
    shot "newlevel-$size"
    # Between the edit cube and the hint: the grid from above (edge-on it is one line at the horizon).
    check "$size: a new level's first picture shows the grid from above" \
        test "$(lit_pixels "$shots/newlevel-$size.png" "$((w / 3))x$((h / 4))+0+$((h * 5 / 8))")" -gt 150
    check "$size: the pointer is held in the middle of the window" eventually "$patience" centred

    # The texture browser: a click on tile 37 gives face 0 its texture; the cube is stamped with it.
    press Tab
    browser_tile 37
    mouse_to "$tx" "$ty"
    button 1
    check "$size: a click on tile 37 picks texture 37" said "Face 0 texture: 37"
    button 1

    # The selection box from the cursor's cell to the next: it holds the cube, which F4 saves.
    press b
    button 1
    cursorstep 40 0
    button 1
    filecommand F4 "piece$w.map"
    check "$size: the selection box holds the stamped cube" \
        said "Saved piece$w.map (a piece of 6 quads, 6 barriers, 0 objects, 0 points, 0 spawns)"
    press b

    # Navigation points 0 and 1 in the next two cells, linked to nothing, the grid cursor back at the
    # origin; F1 lists "no spawn point" and "point 1 is an island", whose row takes the cursor to
    # point 1's cell, where a second cube is stamped.
    press End; press End
    button 1
    cursorstep 40 0
    press Delete
    button 1
    cursorstep -40 0
    cursorstep -40 0
    press F1
    problem_row 1
    mouse_to "$tx" "$ty"
    screenshot "$shots/problems-$size.png"
    button 1
    check "$size: a click on F1's second row picks it" said "warning: navigation point 1 is an island"
    press End
    button 1
    press space
    shot "hud-$size"
    filecommand F2 "level$w.map"
    check "$size: two cubes" \
        test "$(level_summary "$work/level$w.map" | grep -c -x 'quads 12')" -eq 1
    check "$size: face 0 of the first cube carries texture 37" \
        grep -q -x 37 <(grep '^1,' "$work/level$w.map" | head -1 | cut -d, -f22)
    check "$size: the second cube stands in point 1's cell, x 20 to 30" \
        test "$(levelfile added-barriers "$work/piece$w.map" "$work/level$w.map")" = "6 20 30 0 10 0 10"

    # The heads-up text whole at this size: the title and the help on the left, the file label at
    # the top right ending inside the window, the legend at the foot.
    hud=$shots/hud-$size.png
    check "$size: the title in yellow" test "$(colour_pixels "$hud" '#FFFF00' "$((w / 2))x$((h / 14))+0+0")" -gt 300
    check "$size: the help in cyan" test "$(colour_pixels "$hud" '#00FFFF' "$((w / 2))x$((h / 3))+0+$((h / 7))")" -gt 3000
    check "$size: the file label at the top right" \
        test "$(colour_pixels "$hud" '#FFFFA0' "$((w / 2))x$((h / 12))+$((w / 2))+0")" -gt 300
    check "$size: ... ending inside the window" \
        test "$(colour_pixels "$hud" '#FFFFA0' "$((w / 40))x$((h / 12))+$((w - w / 40))+0")" -eq 0
    check "$size: the legend's Floor at the foot" \
        test "$(colour_pixels "$hud" '#FF00FF' "$((w / 2))x$((h / 8))+$((w / 4))+$((h * 7 / 8))")" -gt 80
    quit_editor

    # --- The model editor: a quad of corners placed with the mouse, a texture picked in the browser.
    (cd "$work/models" && rm -f "quad$w.mdl")
    work_level=$work
    work=$work/models
    start_program kvl3mod --window "$size"
    check "$size: the model editor's window opens" wait_window "KVL 3 Model Editor"
    check "$size: it is $size" test "${win_w}x${win_h}" = "$size"
    for corner in "-1 -1" "1 -1" "1 1" "-1 1"; do
        model_point $corner
        mouse_to "$tx" "$ty"
        press b
    done
    press Tab
    browser_tile 5
    mouse_to "$tx" "$ty"
    hold_keys shift
    button 1
    release_keys shift
    check "$size: Shift + click on tile 5 gives quad 0 texture 5" said "Texture 5 selected and given to quad 0"
    mouse_to $((win_w * 3 / 4)) $((win_h * 3 / 4))
    hold_keys space
    shot "modeleditor-$size"
    release_keys space
    press F2
    type_name "quad$w.mdl"
    press Escape
    wait_exit
    check "$size: the quad's corners are where the pointer placed them" \
        test "$(sed -n 1p "$work/quad$w.mdl" | cut -d, -f1-3,6-8,11-13,16-18)" = "-1,-1,0,1,-1,0,1,1,0,-1,1,0"
    check "$size: ... with texture 5" test "$(sed -n 1p "$work/quad$w.mdl" | cut -d, -f22)" = 5
    shotm=$shots/modeleditor-$size.png
    check "$size: the model editor's title and help show" \
        test "$(colour_pixels "$shotm" '#00FFFF' "$((w / 2))x$((h / 2))+0+$((h / 8))")" -gt 3000
    check "$size: its texture preview at the top right, whole" \
        test "$(lit_pixels "$shotm" "$((w / 10))x$((h / 10))+$((w - w / 10 - w / 80))+$((h / 30))")" -gt $((w * h / 200))
    work=$work_level
done

# The README's picture: F3 of the sample level in a new level's view, from above, with the keys.
start_editor --window 1600x900
filecommand F3 sample.map
check "the sample level loads in the large window" said "Loaded sample.map"
press space
shot leveleditor-large
check "it shows the lit level" test "$(mean_brightness "$shots/leveleditor-large.png")" -gt 60
[ -n "$readmeshots" ] && mkdir -p "$readmeshots" && cp "$shots/leveleditor-large.png" "$readmeshots/"
quit_editor
finish
