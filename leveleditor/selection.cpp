// selection.cpp: the selection tool: a box of the level chosen by two clicks, and moving, copying,
// turning, mirroring, removing and saving what it holds as one thing.
#include "leveleditor/leveleditor.h"

#include "core/files.h"
#include "core/input.h"

#include <allegro.h>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const char nobox[] = "No box chosen: click two corners with the left button";

// True only after the second click or a placed piece: a box still following the cursor does not
// count.
bool boxfixed(const leveleditor& ed) { return ed.selection.stage == selectionfixed; }

// Says why nothing happens when no box is fixed; callers stop on false.
bool needbox(leveleditor& ed)
{
    if(!boxfixed(ed)) ed.shell.status.show(nobox);
    return boxfixed(ed);
}

// Fixes a selection without clicks, whatever stage it was in.
void select(leveleditor& ed, const worldbox& box, const levelentries& held)
{
    ed.selection.stage = selectionfixed;
    ed.selection.box = box;
    ed.selection.held = held;
}

// Summed as double and halved: sides at 2 and 5 give 3.5.
double middle(const worldbox& b, int axis) { return (double(component(b.lo, axis)) + component(b.hi, axis)) / 2; }

// An operation on the entries where they are; the box goes where they go.
void placeselection(leveleditor& ed, const relocation& t, const std::string& step, const std::string& refused)
{
    if(!needbox(ed)) return;
    ed.shell.changes.name(step);
    outcome r = place_entries(*ed.themap, ed.selection.held, t, refused);
    if(!r)
    {
        ed.shell.status.show(r.reason);
        return;
    }
    // Reached only when the entries were placed: after a refusal the box must stay round what did
    // not move.
    ed.selection.box = placedbox(t, ed.selection.box);
}

// Arrows along the horizontal axes nearest the camera's right and forward directions, Page Up and
// Page Down along the vertical: a cell, half a cell with Shift, a tenth with Alt.
void movekeys(leveleditor& ed)
{
    worldaxis right = camerarightaxis(ed.camera);
    // A quarter turn from right: at angle 0 right is +x and forward is -z, at 90 degrees right is
    // +z and forward is +x.
    worldaxis forward{right.axis == 0 ? 2 : 0, right.axis == 0 ? -right.sign : right.sign};
    double step = gridstep * ed.stepfactor;
    const struct
    {
        int key;
        worldaxis axis;
        int direction;
    } moves[] = {{KEY_RIGHT, right, 1}, {KEY_LEFT, right, -1}, {KEY_UP, forward, 1}, {KEY_DOWN, forward, -1},
                 {KEY_PGUP, {1, 1}, 1}, {KEY_PGDN, {1, 1}, -1}};
    // The signs multiply: with the camera's right along -x, Left gives -1 * -1, a step towards +x.
    // Each key is tested by itself, so two pressed together make two moves.
    for(const auto& m : moves)
        if(vkey(m.key)) placeselection(ed, moveby(along(m.axis.axis, m.axis.sign * m.direction * step)), "move selection", "Not moved");
}

// Lifts the entries into a piece of their own, so a paste does not depend on the selection still
// being there.
void copyselection(leveleditor& ed)
{
    if(!needbox(ed)) return;
    const selectionstate& s = ed.selection;
    ed.copied = lift_piece(*ed.themap, s.held, s.box);
    ed.shell.status.show("Copied " + entries_text(*ed.themap, s.held));
}

// A piece placed by t (from its box's coordinates) becomes the selection, or joins it. Says what
// was placed after `done`, or why nothing was.
bool placepiece(leveleditor& ed, const levelpiece& p, const relocation& t, const std::string& refused, bool join,
                const std::string& done)
{
    levelentries placed;
    outcome r = place_piece(*ed.themap, p, t, refused, &placed);
    if(!r)
    {
        ed.shell.status.show(r.reason);
        return false;
    }
    // In its own coordinates the piece fills the box from the origin to p.size; t takes that box
    // to where the entries went.
    worldbox box = placedbox(t, worldbox{v3dpoint(), p.size});
    if(join)
    {
        box.take(ed.selection.box.lo);
        box.take(ed.selection.box.hi);
        // Keeps each joined list in ascending slot order.
        auto merge = [](std::vector<int>& into, const std::vector<int>& more) {
            into.insert(into.end(), more.begin(), more.end());
            std::sort(into.begin(), into.end());
        };
        levelentries all = ed.selection.held;
        merge(all.quads, placed.quads);
        merge(all.barriers, placed.barriers);
        merge(all.objects, placed.objects);
        merge(all.navpts, placed.navpts);
        placed = all;
    }
    // With join, `placed` holds the old entries too by now, so both the selection and the count in
    // the message cover the original and its copy.
    select(ed, box, placed);
    ed.shell.status.show(done + entries_text(*ed.themap, placed), r.problems);
    return true;
}

// Needs no box, only an earlier copy: the piece's origin goes to the cursor, and what was pasted
// replaces the selection.
void pasteselection(leveleditor& ed)
{
    if(!ed.copied)
    {
        ed.shell.status.show("Nothing copied: Ctrl+C copies the selection");
        return;
    }
    ed.shell.changes.name("paste selection");
    placepiece(ed, *ed.copied, moveby(ed.cursor), "Not pasted", false, "Pasted ");
}

// Shift+M: the reflection in a mirror standing on the box's face towards the camera's right.
void mirroredcopy(leveleditor& ed)
{
    if(!needbox(ed)) return;
    const worldbox& b = ed.selection.box;
    worldaxis right = camerarightaxis(ed.camera);
    // The side to the camera's right: the high one when right points along the positive axis, else
    // the low one.
    double face = component(right.sign > 0 ? b.hi : b.lo, right.axis);
    levelpiece p = lift_piece(*ed.themap, ed.selection.held, b);
    ed.shell.changes.name("mirrored copy");
    // The piece counts from its box's low corner, so it is first moved back into place and then
    // reflected. A box from x 2 to 5 with its mirror at 5: the piece's 0 to 3 becomes 2 to 5, then
    // 5 to 8, and the joined box runs from 2 to 8.
    relocation t = combined(moveby(b.lo), mirroracross(right.axis, face));
    placepiece(ed, p, t, "No mirrored copy", true, "Mirrored copy added; selected: ");
}

// The first click starts a box at the cursor, the second fixes it, and a click after that starts
// another, dropping the old selection.
void clicks(leveleditor& ed)
{
    selectionstate& s = ed.selection;
    // Refreshed before the button is looked at, so the second click fixes the box as it stands at
    // this frame's cursor.
    if(s.stage == selectionfollowing)
    {
        s.box = cellbox(s.first, ed.cursor, gridstep);
        s.held = entries_inside(*ed.themap, s.box);
    }
    if(!vkey(VKEY_MOUSE_LEFT)) return;
    if(s.stage == selectionfollowing)
    {
        s.stage = selectionfixed;
        return;
    }
    s.stage = selectionfollowing;
    s.first = ed.cursor;
    // Both corners are the cursor, so the new box begins as the one cell there.
    s.box = cellbox(s.first, ed.cursor, gridstep);
    s.held = entries_inside(*ed.themap, s.box);
}

void savepiece(leveleditor& ed)
{
    if(!needbox(ed)) return;
    // Tested before the name is asked for, so an empty box opens no prompt.
    if(ed.selection.held.empty())
    {
        ed.shell.status.show("Nothing to save: the box holds nothing");
        return;
    }
    std::string name = askfor(ed.shell, "Save Piece As: ", ed.shell.doc.ending, nameuse::save);
    auto level = std::make_unique<gamemap>();
    // The piece is put into a fresh level, so save_map writes it as a level file, which
    // insertpiece can read back with load_map.
    piece_level(lift_piece(*ed.themap, ed.selection.held, ed.selection.box), *level);
    savefile(ed.shell, name, [&](std::ostream& out) { level->save_map(out); },
             " (a piece of " + entries_text(*ed.themap, ed.selection.held) + ")");
}

// Reads into a level of its own: a file that fails to load leaves the edited level untouched, and
// the step is named only once the file was read.
void insertpiece(leveleditor& ed)
{
    std::string name = askfor(ed.shell, "Insert Piece: ", ed.shell.doc.ending, nameuse::load);
    auto level = std::make_unique<gamemap>();
    auto read = [&](const std::string& path) { return read_file(path, [&](tokenreader& in) { return level->load_map(in); }); };
    if(!loadfile(ed.shell, name, read, "; nothing inserted")) return;
    ed.shell.changes.name("insert piece");
    if(!placepiece(ed, level_piece(*level, gridstep), moveby(ed.cursor), "Not inserted", false,
                   "Inserted " + shownname(name) + ": "))
        return;
    // The call is a toggle: made while the tool is already on, it would switch it off.
    if(ed.editmode != modeselection) toggleselectiontool(ed);
}

} // namespace

bool sameselection(const selectionstate& a, const selectionstate& b)
{
    return a.stage == b.stage && samepoint(a.first, b.first) && samepoint(a.box.lo, b.box.lo) &&
           samepoint(a.box.hi, b.box.hi) && sameentries(a.held, b.held);
}

worldaxis camerarightaxis(const v3dcamera& cam)
{
    // The camera's right is (cos a, 0, sin a), as D flies.
    double a = cam.angy * pi / 180;
    double c = std::cos(a), s = std::sin(a);
    // The larger part wins: at 30 degrees cos is 0.87 and sin 0.5, giving +x; at 120 degrees cos
    // is -0.5 and sin 0.87, giving +z.
    if(std::fabs(c) >= std::fabs(s)) return worldaxis{0, c >= 0 ? 1 : -1};
    return worldaxis{2, s > 0 ? 1 : -1};
}

void toggleselectiontool(leveleditor& ed)
{
    if(ed.editmode == modeselection) ed.editmode = ed.selectionfrom;
    else
    {
        // Remembered on the way in only, so that leaving the tool returns to the mode it was
        // entered from.
        ed.selectionfrom = ed.editmode;
        ed.editmode = modeselection;
    }
}

void selectioncommands(leveleditor& ed)
{
    gridcursorsteps(ed);
    // Uses the cursor, so it follows the cursor's own steps.
    clicks(ed);
    movekeys(ed);
    if(vkey(KEY_C) && ctrlheld()) copyselection(ed);
    if(vkey(KEY_V) && ctrlheld()) pasteselection(ed);
    if(vkey(KEY_R))
    {
        if(boxfixed(ed))
        {
            const worldbox& b = ed.selection.box;
            // Turned about the box's middle in x and z: a box of x 0 to 4 and z 0 to 2 turns about
            // (2, 1) and ends at x 1 to 3, z -1 to 3. Shift turns the other way.
            placeselection(ed, quarterturn(middle(b, 0), middle(b, 2), !shiftheld()), "turn selection", "Not turned");
        }
        else needbox(ed);
    }
    if(vkey(KEY_M))
    {
        if(shiftheld()) mirroredcopy(ed);
        else if(boxfixed(ed))
        {
            // The sign does not matter here: the mirror stands in the middle, so the box lands on
            // itself.
            int axis = camerarightaxis(ed.camera).axis;
            placeselection(ed, mirroracross(axis, middle(ed.selection.box, axis)), "mirror selection", "Not mirrored");
        }
        else needbox(ed);
    }
}

// Drops held entries whose slots are no longer in use. A box still following the cursor needs none
// of this, since clicks() gathers its entries anew.
void keepselection(leveleditor& ed)
{
    if(boxfixed(ed)) ed.selection.held = entries_in_use(*ed.themap, ed.selection.held);
}

// The copied piece is kept outside the selection, so it can still be pasted afterwards.
void dropselection(leveleditor& ed) { ed.selection = selectionstate(); }

// Saving needs a fixed box; inserting works without one and turns the selection tool on itself.
void piececommands(leveleditor& ed)
{
    if(vkey(KEY_F4)) savepiece(ed);
    if(vkey(KEY_F8)) insertpiece(ed);
}
