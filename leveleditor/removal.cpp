// removal.cpp: Backspace: removing what the grid cursor's cell holds, in the mode's terms.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "world/levelbox.h"

#include <allegro.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The box of the edit cube at the cursor.
worldbox editcubebox(const leveleditor& ed)
{
    // One place more than the cube has vertices: the last is for the cursor itself.
    v3dpoint corners[numofcubecorners + 1];
    for(int k = 0; k < numofcubecorners; ++k)
    {
        const v3dpoint& v = ed.editcube.vertices[k];
        // The cube's vertices are offsets from the cursor: with the cursor at x 3, a vertex at x 1
        // stands at x 4.
        corners[k] = v3d(ed.cursor.x + v.x, ed.cursor.y + v.y, ed.cursor.z + v.z);
    }
    // Taken as a corner too, so the box reaches the cursor even when no vertex has offset zero.
    corners[numofcubecorners] = ed.cursor;
    return box_around(corners, numofcubecorners + 1);
}

// The edit cube is a room when most of its faces would be stamped facing into its box: then the
// quads on the box's sides that face in are the ones it removes.
boxfacing editcubefacing(const leveleditor& ed, const worldbox& b)
{
    const v3dcube& c = ed.editcube;
    int out = 0, in = 0;
    for(int f = 0; f < numofcubefaces; ++f)
    {
        // A face with a negative texture has no vote, nor has one that box_holds_quad finds facing
        // neither way.
        if(c.texture[f] < 0) continue;
        v3dquad q = cube_face_quad(ed.cursor, c.vertices, c.texture, c.texcoords, c.flip, f);
        if(box_holds_quad(b, q.points, boxfacing::out)) ++out;
        else if(box_holds_quad(b, q.points, boxfacing::in)) ++in;
    }
    // A tie counts as out: 3 faces each way, or no textured face at all, gives boxfacing::out.
    return in > out ? boxfacing::in : boxfacing::out;
}

// What stands in the cursor's cell.
bool incell(const leveleditor& ed, v3dpoint p) { return stands_in(cellbox(ed.cursor, ed.cursor, gridstep), p); }


// The box's contents are gathered as slot numbers first and the slots reset afterwards. Nothing is
// shifted down, so the numbers still to be cleared stay right.
void removecubes(leveleditor& ed, std::vector<std::string>& said)
{
    gamemap& m = *ed.themap;
    worldbox b = editcubebox(ed);
    boxcontents in = box_contents(m, b, editcubefacing(ed, b));
    for(int q : in.quads) clear_quad(m.mapquads[q]);
    for(int r : in.barriers) m.barriers[r] = mapbarrier();
    // Spawns live in the barrier array as well; they come as a list of their own so that the
    // status line can count them apart.
    for(int r : in.spawns) m.barriers[r] = mapbarrier();
    if(!in.quads.empty()) said.push_back(counted(int(in.quads.size()), "quad", "quads"));
    if(!in.barriers.empty()) said.push_back(counted(int(in.barriers.size()), "barrier", "barriers"));
    if(!in.spawns.empty()) said.push_back(counted(int(in.spawns.size()), "spawn", "spawns"));
}

// Resets the slots whose model is not negative and whose position is in the cursor's cell; the
// other slots keep their numbers.
void removeobjects(leveleditor& ed, std::vector<std::string>& said)
{
    int n = 0;
    for(gameobject& o : ed.themap->objects)
        if(o.model >= 0 && incell(ed, o.pos))
        {
            o = gameobject();
            ++n;
        }
    if(n) said.push_back(counted(n, "object", "objects"));
}

// Two separate removals: the selected navigation point, wherever the cursor is, and then the
// spawns in the cursor's cell. Either alone is enough for a message.
void removenavpoint(leveleditor& ed, std::vector<std::string>& said)
{
    gamemap& m = *ed.themap;
    int i = ed.selectednavpt;
    if(!slotfree(m.navpts[i]))
    {
        int links = remove_navpts(m, {i});
        said.push_back("navigation point " + std::to_string(i) + (links ? " with " + counted(links, "link", "links") : ""));
        // A connection begun at this point must not go on from a slot that is now free.
        if(ed.connectfrom == i) ed.connectfrom = -1;
    }
    int spawns = 0;
    for(mapbarrier& b : m.barriers)
        if(is_spawn_type(b.type) && incell(ed, b.corners[0]))
        {
            b = mapbarrier();
            ++spawns;
        }
    if(spawns) said.push_back(counted(spawns, "spawn", "spawns"));
}

// The selection tool: everything it holds, with the links to its points.
void removeselected(leveleditor& ed, std::vector<std::string>& said)
{
    gamemap& m = *ed.themap;
    levelentries& e = ed.selection.held;
    // Counted while the barriers still have their types, so before remove_entries. With 5 barriers
    // held, 2 of them spawns, the table below gets 3 barriers and 2 spawns.
    int spawns = int(std::count_if(e.barriers.begin(), e.barriers.end(), [&](int i) { return is_spawn_type(m.barriers[i].type); }));
    const struct
    {
        int n;
        const char *one, *many;
    } kinds[] = {{int(e.quads.size()), "quad", "quads"},
                 {int(e.barriers.size()) - spawns, "barrier", "barriers"},
                 {int(e.objects.size()), "object", "objects"},
                 {int(e.navpts.size()), "navigation point", "navigation points"},
                 {spawns, "spawn", "spawns"}};
    for(const auto& k : kinds)
        if(k.n) said.push_back(counted(k.n, k.one, k.many));
    remove_entries(m, e);
    // Needs the held list, so it comes before the list is emptied.
    if(std::count(e.navpts.begin(), e.navpts.end(), ed.connectfrom)) ed.connectfrom = -1;
    // Only the entries are let go: the box and its stage stay as they were.
    e = levelentries();
}

} // namespace

// Each helper adds one phrase to `said` for each kind it removed, and an empty list means that
// nothing was. A mode without a case ends there too.
void removekeys(leveleditor& ed)
{
    if(!vkey(KEY_BACKSPACE)) return;
    std::vector<std::string> said;
    switch(ed.editmode)
    {
    case modecubes: removecubes(ed, said); break;
    case modeobjects: removeobjects(ed, said); break;
    case modenavpts: removenavpoint(ed, said); break;
    case modeselection: removeselected(ed, said); break;
    }
    if(said.empty())
    {
        ed.shell.status.show("Nothing here to remove");
        return;
    }
    std::string what = said[0];
    for(size_t k = 1; k < said.size(); ++k) what += ", " + said[k];
    // Reached only when something went, so a press over an empty cell names no step.
    ed.shell.changes.name("remove " + what);
    ed.shell.status.show("Removed " + what);
}
