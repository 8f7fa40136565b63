// cubemode.cpp: cube mode: shaping and dressing the edit cube, the clipboard, stamping.
#include "leveleditor/leveleditor.h"

#include "core/input.h"

#include <allegro.h>
#include <algorithm>
#include <string>

namespace {

// Changes the edit cube from mouse steps, browser picks and key presses, mostly on the selected
// face. cubecommands applies mouse steps first, then a pick and the texture limit, then the keys;
// stamping comes after the shaping keys, so a stamp carries that frame's changes. The number keys
// come last and copy whole cubes to or from the clipboard, while a face's texture and its
// coordinates have a clipboard of their own. Edits give the shell's history a name, and
// cubeselection chooses the face that later commands act on.
const int numberkeys[numofclipcubes] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};

// Texture coordinates of one face: corner v, component k (0 s, 1 t).
void stretch(int (*coords)[2], int k, int direction)
{
    for(int v = 0; v < 4; ++v)
    {
        int& c = coords[v][k];
        // Zeros stay put and positive values stop at 1 on the way down, so the picture keeps at
        // least one repeat. Coordinates 0, 1, 1, 0 grow to 0, 2, 2, 0 and shrink back again.
        if(direction > 0 && c > 0) ++c;
        if(direction < 0 && c > 1) --c;
    }
}

// The mouse moved a step sideways (x) or towards / away from the user (y) with the right button up.
void mousestep(leveleditor& ed, int x, int y)
{
    v3dcube& c = ed.editcube;
    int f = ed.selectedface;
    float d = float(gridstep * ed.stepfactor);
    history& h = ed.shell.changes;
    if(key[KEY_X])
    {
        h.namedrag("move face", KEY_X);
        movevertices(c.vertices, f, x * d, -y * d, 0);
    }
    else if(key[KEY_E])
    {
        h.namedrag("stretch face", KEY_E);
        // The caller passes one nonzero step at a time, so a sideways step changes s and the other
        // changes t.
        stretch(c.texcoords[f], x ? 0 : 1, x ? x : y);
    }
}

void wheelstep(leveleditor& ed, int direction)
{
    v3dcube& c = ed.editcube;
    int f = ed.selectedface;
    history& h = ed.shell.changes;
    if(key[KEY_X])
    {
        h.namedrag("move face", KEY_X);
        movevertices(c.vertices, f, 0, 0, direction * gridstep * ed.stepfactor);
    }
    else if(key[KEY_E])
    {
        h.namedrag("stretch face", KEY_E);
        expandvertices(c.vertices, f, direction * cubeexpandstep * ed.stepfactor);
    }
    else if(key[KEY_K])
    {
        h.namedrag("stretch face sideways", KEY_K);
        expandvertices2(c.vertices, f, direction * cubeexpandstep * ed.stepfactor);
    }
    else
    {
        h.name("face texture");
        // The step is cut to a whole number, and the result may leave the valid range until
        // cubecommands clamps it later in the same call.
        c.texture[f] += direction * int(gridstep * ed.stepfactor);
    }
}

void rotatetexcoords(int (*coords)[2])
{
    // The loop overwrites corner 0 first, so its pair is saved for corner 3. Four turns bring back
    // the starting coordinates.
    int first[2] = {coords[0][0], coords[0][1]};
    for(int v = 0; v < 3; ++v)
    {
        coords[v][0] = coords[v + 1][0];
        coords[v][1] = coords[v + 1][1];
    }
    coords[3][0] = first[0];
    coords[3][1] = first[1];
}

int nextbarrier(int type)
{
    switch(type)
    {
    case barrierwall: return barrierfloor;
    case barrierfloor: return barrierceiling;
    case barrierceiling: return barriernone;
    case barriernone: return barrierwall;
    default: return type; // a type from a loaded cube set stays as it is
    }
}

void copycoords(const int (*from)[2], int (*to)[2])
{
    for(int v = 0; v < 4; ++v)
    {
        to[v][0] = from[v][0];
        to[v][1] = from[v][1];
    }
}

} // namespace

void storecube(leveleditor& ed, int n)
{
    const v3dcube& c = ed.editcube;
    setcube(ed.cubeclipboard[n], c.vertices, c.texture, c.texcoords, c.flip, c.barrier);
}

void recallcube(leveleditor& ed, int n) { ed.editcube = ed.cubeclipboard[n]; }

void cubecommands(leveleditor& ed)
{
    mousesteps m = gridcursorsteps(ed);
    if(m.x) mousestep(ed, m.x, 0);
    if(m.y) mousestep(ed, 0, m.y);
    if(m.wheel) wheelstep(ed, m.wheel);

    v3dcube& c = ed.editcube;
    int f = ed.selectedface;
    if(std::optional<browserpick> p = takepick(ed.shell, facetexturepick))
    {
        // The selection may have moved since the browser was opened, so the pick carries its own
        // face, limited here before it indexes the texture array.
        int face = std::clamp(p->target.slot, 0, numofcubefaces - 1); // the face the browser was opened for
        c.texture[face] = std::clamp(p->number, -1, lastfacetexture);
        ed.shell.changes.name("pick face texture");
        ed.shell.status.show("Face " + std::to_string(face) + " texture: " + std::to_string(p->number));
    }
    // -1 is "no face"; the upper end keeps the number inside the texture and mask tables.
    c.texture[f] = std::clamp(c.texture[f], -1, lastfacetexture);

    history& h = ed.shell.changes;
    if(vkey(KEY_R))
    {
        h.name("turn face texture");
        rotatetexcoords(c.texcoords[f]);
    }
    if(vkey(KEY_F))
    {
        h.name("flip face texture");
        // Exchanging corners 0 and 2 mirrors the picture across the diagonal through corners 1 and
        // 3. A second press undoes it.
        std::swap(c.texcoords[f][0], c.texcoords[f][2]);
    }
    if(vkey(KEY_C))
    {
        if(ctrlheld())
        {
            // Copying leaves the cube unchanged, so no name is given to the history here.
            ed.texclipboard = c.texture[f];
            copycoords(c.texcoords[f], ed.texclipcoords);
        }
        else
        {
            h.name("barrier type");
            c.barrier[f] = nextbarrier(c.barrier[f]);
        }
    }
    if(vkey(KEY_V))
    {
        if(ctrlheld())
        {
            h.name("paste face texture");
            c.texture[f] = ed.texclipboard;
            copycoords(ed.texclipcoords, c.texcoords[f]);
        }
        else
        {
            h.name("flip face");
            c.flip[f] = 1 - c.flip[f];
        }
    }
    if(vkey(KEY_L))
    {
        h.name("turn cube");
        // A quarter turn about the vertical axis through the cube's origin: (1, 2, 0) becomes (0,
        // 2, -1). Only the corners move; textures, flips and barriers stay with their face numbers
        // and so turn along.
        for(v3dpoint& p : c.vertices) p = v3d(p.z, p.y, -p.x);
    }
    if(vkey(VKEY_MOUSE_LEFT))
    {
        h.name("stamp cube");
        outcome r = ed.themap->stamp_cube(ed.cursor, c);
        if(!r) ed.shell.status.show(r.reason);
    }
    for(int n = 0; n < numofclipcubes; ++n)
        if(vkey(numberkeys[n]))
        {
            // Alt recalls from slots 1 to 9 only; Alt+0 stores into slot 0, just as 0 alone does.
            bool recall = altheld() && n >= 1;
            h.name((recall ? "recall cube " : "store cube ") + std::to_string(n));
            if(recall) recallcube(ed, n);
            else storecube(ed, n);
        }
}

void cubeselection(leveleditor& ed)
{
    if(vkey(KEY_DEL)) ed.selectedface = (ed.selectedface + 1) % numofcubefaces;
    // Face 0 needs its own case because the remainder of -1 is negative in C++ and would not wrap
    // to the last face.
    if(vkey(KEY_INSERT)) ed.selectedface = ed.selectedface == 0 ? numofcubefaces - 1 : ed.selectedface - 1;
}
