// quadedit.cpp: building quads from placed nodes, selecting, reshaping, removing and raising them.
#include "modeleditor/modeleditor.h"

#include "core/input.h"
#include "geometry/composition.h"

#include <algorithm>
#include <cctype>
#include <allegro.h>
#include <utility>

namespace {

v3dquad& selected(modeleditor& ed) { return ed.themodel.quads[ed.selectedquad]; }

// The number keys 1..4 name corners 1..4.
const int cornerkeys[4] = {KEY_1, KEY_2, KEY_3, KEY_4};

} // namespace

v3dquad newquad(const v3dpoint* corners)
{
    v3dquad q;
    q.used = true;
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
        ed.mousecontrol = false;
    }
    if(key[KEY_T])
    {
        ed.shell.changes.namedrag("move corner", KEY_T);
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
        if(ed.numofnodes < 4) ed.nodes[ed.numofnodes++] = ed.cursor;
        if(ed.numofnodes == 4)
        {
            ed.shell.changes.name("build quad");
            selected(ed) = newquad(ed.nodes);
            ed.numofnodes = 0;
        }
    }
    if(vkey(KEY_N) && ed.numofnodes > 0) --ed.numofnodes;
}

void removequad(modeleditor& ed)
{
    if(!key[KEY_R]) return;
    ed.shell.changes.name("remove quad");
    selected(ed).used = false;
}

void mirrorkey(modeleditor& ed)
{
    if(!vkey(KEY_G)) return;
    mirroring m = mirror_part(ed.themodel, ed.selectedquad);
    if(m.part < 0)
    {
        ed.shell.status.show("Quad " + std::to_string(ed.selectedquad) + " is in no body part: nothing mirrored");
        return;
    }
    auto name = [](int part) {
        std::string s = bodyparts[part].name;
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    ed.shell.changes.name("mirror " + name(m.part));
    std::string quads = std::to_string(m.written) + (m.written == 1 ? " quad" : " quads");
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
    for(v3dquad& q : ed.themodel.quads)
        for(v3dpoint& p : q.points) p.y += raisestep;
}
