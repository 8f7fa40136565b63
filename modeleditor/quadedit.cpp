// quadedit.cpp: building quads from placed nodes, selecting, reshaping, removing and raising them.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "geometry/composition.h"
#include "geometry/shaping.h"

#include <algorithm>
#include <cctype>
#include <allegro.h>
#include <utility>
#include <vector>

namespace {

// The number keys 1..4 name corners 1..4.
const int cornerkeys[4] = {KEY_1, KEY_2, KEY_3, KEY_4};

} // namespace

v3dquad newquad(const v3dpoint* corners)
{
    v3dquad q;
    q.used = true;
    // Corners 1 to 4 run round the edge of the image, so the positions must also be given in order
    // round the quad, or it crosses itself.
    const int texcoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for(int c = 0; c < 4; ++c)
    {
        q.points[c] = corners[c];
        q.texcoords[c][0] = texcoords[c][0];
        q.texcoords[c][1] = texcoords[c][1];
    }
    q.texture = 0;
    q.r = q.g = q.b = 1.0f;
    q.masked = false;
    q.farcoloronly = true;
    return q;
}

void quadselection(modeleditor& ed)
{
    // Steps stop at the ends instead of wrapping: with Shift, quad 10 goes to 0 and quad 190 to
    // 199.
    int step = shiftheld() ? 25 : 1;
    if(vkey(KEY_INSERT)) ed.selectedquad = std::max(0, ed.selectedquad - step);
    if(vkey(KEY_DEL)) ed.selectedquad = std::min(lastquad, ed.selectedquad + step);
}

void reversequad(modeleditor& ed)
{
    if(!vkey(KEY_S)) return;
    // Texture coordinates stay with the corner numbers; only the positions turn round.
    v3dpoint* p = selected(ed).points;
    ed.shell.changes.name("reverse quad");
    // The two swaps turn corner order 1, 2, 3, 4 into 4, 3, 2, 1, which reverses the winding and
    // so the side the quad faces.
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}

void vertexkeys(modeleditor& ed)
{
    v3dquad& q = selected(ed);
    if(key[KEY_E])
    {
        for(int c = 0; c < 4; ++c)
            if(key[cornerkeys[c]]) ed.cursor = q.points[c];
        // Mouse control goes off even when no number is held, since mousecursor would otherwise
        // move the cursor off the corner in the next frame.
        ed.mousecontrol = false;
    }
    if(key[KEY_T])
    {
        ed.shell.changes.namedrag("move corner", KEY_T);
        // With several number keys held, each of those corners lands on the cursor, so they
        // coincide.
        for(int c = 0; c < 4; ++c)
            if(key[cornerkeys[c]]) q.points[c] = ed.cursor;
    }
    if(key[KEY_I])
    {
        ed.cursor = v3dpoint{};
        ed.mousecontrol = false;
    }
}

void nodekeys(modeleditor& ed)
{
    if(vkey(KEY_B))
    {
        // The fourth press builds the quad and resets the count in the same call, so between
        // frames the count is 0 to 3 and the index stays inside nodes.
        if(ed.numofnodes < 4) ed.nodes[ed.numofnodes++] = ed.cursor;
        if(ed.numofnodes == 4)
        {
            ed.shell.changes.name("build quad");
            // Replaces whatever the selected slot held, used or not.
            selected(ed) = newquad(ed.nodes);
            ed.numofnodes = 0;
        }
    }
    if(vkey(KEY_N) && ed.numofnodes > 0) --ed.numofnodes;
}

namespace {

// Slot numbers as ranges: "20-25", "20, 22-26".
std::string slotlist(const std::vector<int>& slots)
{
    std::string s;
    // Each pass writes one run of consecutive numbers and jumps past it: 20, 22, 23, 24 gives
    // "20", then "22-24". A number that is not one above the last starts a new run, so unordered
    // slots are still listed correctly.
    for(size_t i = 0; i < slots.size();)
    {
        size_t j = i;
        while(j + 1 < slots.size() && slots[j + 1] == slots[j] + 1) ++j;
        s += (s.empty() ? "" : ", ") + std::to_string(slots[i]);
        if(j > i) s += "-" + std::to_string(slots[j]);
        i = j + 1;
    }
    return s;
}

} // namespace

void boxkey(modeleditor& ed)
{
    if(!vkey(KEY_F)) return;
    if(ed.numofnodes == 0)
    {
        ed.shell.status.show("Place a corner with B first: F builds a box from it to the cursor");
        return;
    }
    // The box's quads look like a quad B builds, with the selected texture.
    v3dquad look = newquad(ed.nodes);
    look.texture = ed.selectedtexture;
    // The last placed node and the cursor span the box; earlier nodes play no part in its shape.
    std::vector<v3dquad> quads = box_quads(ed.nodes[ed.numofnodes - 1], ed.cursor, eyeinmodel(ed), shiftheld(), look);
    if(quads.empty())
    {
        ed.shell.status.show("No box: the cursor must lie away from the corner in two directions at least");
        return;
    }
    const bodypart& part = slotrange(ed.selectedquad);
    std::vector<int> slots = free_slots(ed.themodel, part.first, part.last, ed.selectedquad);
    // Checked before anything is written, so a box that does not fit leaves the model and the
    // placed nodes as they were. If 6 quads are needed and 4 slots are free, none is built.
    if(slots.size() < quads.size())
    {
        ed.shell.status.show("Not enough free slots in the " + lowername(part) + " (" + std::to_string(part.first) + "-" +
                             std::to_string(part.last) + "): " + std::to_string(quads.size()) + " needed, " +
                             std::to_string(slots.size()) + " free");
        return;
    }
    // Cut to one slot per quad, so that slots[k] pairs with quads[k] and the message lists only
    // the slots filled.
    slots.resize(quads.size());
    ed.shell.changes.name("box");
    for(size_t k = 0; k < quads.size(); ++k) ed.themodel.quads[slots[k]] = quads[k];
    // Drops all placed nodes, not just the one the box started from.
    ed.numofnodes = 0;
    std::string count = std::to_string(quads.size()) + (quads.size() == 1 ? " quad" : " quads");
    ed.shell.status.show("Box: " + count + " in " + (slots.size() == 1 ? "slot " : "slots ") + slotlist(slots));
}

void removequad(modeleditor& ed)
{
    // Reads the key's state, not a press, so while R is held each newly selected quad is removed
    // too.
    if(!key[KEY_R]) return;
    ed.shell.changes.name("remove quad");
    // Only the flag is cleared; the corners, texture and colours remain in the slot.
    selected(ed).used = false;
}

void mirrorkey(modeleditor& ed)
{
    if(!vkey(KEY_G)) return;
    mirroring m = mirror_part(ed.themodel, ed.selectedquad);
    // A negative part means the selected slot lies outside the body-part ranges, so there is
    // nothing to name or report as mirrored.
    if(m.part < 0)
    {
        ed.shell.status.show("Quad " + std::to_string(ed.selectedquad) + " is in no body part: nothing mirrored");
        return;
    }
    auto name = [](int part) { return lowername(bodyparts[part]); };
    ed.shell.changes.name("mirror " + name(m.part));
    std::string quads = std::to_string(m.written) + (m.written == 1 ? " quad" : " quads");
    // Different parts mean the copy went into another part's slots; otherwise the mirrored quads
    // were added to the same part, where they can run out of room.
    if(m.into != m.part)
    {
        ed.shell.status.show("Mirrored " + name(m.part) + " into " + name(m.into) + ": " + quads);
        return;
    }
    std::string said = "Mirrored " + name(m.part) + ": " + quads + " added";
    if(m.unplaced > 0)
        said += "; " + std::to_string(m.unplaced) + " could not be placed, slots " +
                std::to_string(bodyparts[m.part].first) + "-" + std::to_string(bodyparts[m.part].last) + " are full";
    ed.shell.status.show(said);
}

void raisemodel(modeleditor& ed)
{
    // The press of J is taken whether or not 1 is held, so 1 pressed later does not raise.
    if(!vkey(KEY_J) || !key[KEY_1]) return;
    ed.shell.changes.name("raise model");
    // Goes over all slots without checking used, so the corners left in removed quads rise as
    // well. A corner at y 0.5 goes to 0.6 with each press.
    for(v3dquad& q : ed.themodel.quads)
        for(v3dpoint& p : q.points) p.y += raisestep;
}
