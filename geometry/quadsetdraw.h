// quadsetdraw.h: a table of quads drawn in slot order (a level's quads), gathered by texture into a
// vertex buffer that follows the table by itself.
#pragma once

#include "geometry/batchdraw.h"
#include "geometry/model.h"
#include "geometry/quadgroups.h"

#include <cstdint>
#include <vector>

// Draws a table of quads as drawing each used one in turn with draw_v3dquad(q, i == sel, true)
// would, from a vertex buffer gathered by texture (quadgroups), the selected quad flashing after
// the rest. Each draw first compares the table with the copy the buffer was made from, so that a
// change shows in the next frame whatever made it (an editing command, undo, a load, a file
// reloaded): a quad whose corners, texture coordinates or colour changed is written again in place;
// a quad coming into or going out of use, changing its texture or alpha test, or coming to meet
// another at one depth, gathers the whole table again. A table holding a quad that takes what the
// quad before it left (no texture, or one past the texture table) is drawn in turn.
class quadsetdrawing
{
public:
    // Quads whose planes are closer than `tiegap` keep their order (find_ties).
    explicit quadsetdrawing(float tiegap) : ties(tiegap) {}
    quadsetdrawing(const quadsetdrawing&) = delete;
    quadsetdrawing& operator=(const quadsetdrawing&) = delete;

    // Draws quads[0..count) in the current model-view matrix. Leaves the texture binding, colour,
    // texture coordinates and alpha test as drawing them in turn leaves them. `revision` is the
    // table's revision (history.h), 0 where none is kept: while it stays what it was at the last
    // draw, the table is taken as unchanged without comparing it.
    void draw(const v3dquad* quads, int count, int sel, std::uint64_t revision = 0);

    // How the last draw followed the table.
    enum class followed
    {
        unchanged,  // drawn from the buffer as it was
        patched,    // some quads written again in place
        regathered, // the whole table gathered again
        inturn,     // drawn one quad at a time
    };
    followed last() const { return lastfollow; }

private:
    quadtiekeeper ties;
    std::vector<v3dquad> copy;  // the table as the buffer shows it (the selected quad too)
    std::vector<int> firstvertex; // of each quad in the buffer, or -1
    quadgroups groups;
    quadbuffer buffer;
    bool made = false, gathered = false;
    int selected = -1;
    std::uint64_t revision = 0; // of the table as the buffer shows it
    int lastdrawn = -1; // the last used quad but the selected one
    followed lastfollow = followed::unchanged;

    void follow(const v3dquad* quads, int count, int sel, std::uint64_t now);
    void gather(int sel);
};
