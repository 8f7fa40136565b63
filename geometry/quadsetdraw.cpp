// quadsetdraw.cpp: a table of quads gathered by texture into a vertex buffer that follows it.
#include "geometry/quadsetdraw.h"

#include "core/textures.h"
#include "geometry/quaddraw.h"
#include "geometry/quadlook.h"

#include <GL/gl.h>
#include <cstring>

namespace {

// Above this many quads changed in place, the whole buffer is handed over again at once.
const size_t mostpatches = 64;

bool samecorners(const v3dquad& a, const v3dquad& b)
{
    for(int c = 0; c < 4; ++c)
        if(!samepoint(a.points[c], b.points[c])) return false;
    return true;
}

// Drawn in the same state, in the same run: the same texture slot, alpha test and texture
// coordinates sent or not.
bool samestate(const v3dquad& a, const v3dquad& b)
{
    quadlook x = quad_look(a, false, false), y = quad_look(b, false, false);
    return x.slot == y.slot && x.alphatest == y.alphatest && x.texcoords == y.texcoords;
}

void copyquad(v3dquad& to, const v3dquad& from) { std::memcpy(static_cast<void*>(&to), &from, sizeof(v3dquad)); }

} // namespace

void quadsetdrawing::gather(int sel)
{
    selected = sel;
    const int count = int(copy.size());
    const bool hidden = sel >= 0 && sel < count && copy[size_t(sel)].used;
    if(hidden) copy[size_t(sel)].used = false; // drawn after the rest
    groups.clear();
    gathered = groups.add(0, copy.data(), count, mat4{}, false, &ties.ties());
    if(gathered) groups.finish(&firstvertex);
    firstvertex.resize(copy.size(), -1);
    lastdrawn = -1;
    for(int i = 0; i < count; ++i)
        if(copy[size_t(i)].used) lastdrawn = i;
    if(hidden) copy[size_t(sel)].used = true;
    if(gathered) buffer.upload(groups, true);
    else groups.clear();
    lastfollow = gathered ? followed::regathered : followed::inturn;
}

void quadsetdrawing::follow(const v3dquad* quads, int count, int sel, std::uint64_t now)
{
    lastfollow = gathered ? followed::unchanged : followed::inturn;
    if(!made || copy.size() != size_t(count))
    {
        revision = now;
        copy.resize(size_t(count));
        for(int i = 0; i < count; ++i) copyquad(copy[size_t(i)], quads[i]);
        ties.reset(copy.data(), count);
        made = true;
        gather(sel);
        return;
    }
    bool moved = now == 0 || now != revision;
    revision = now;
    if(sel == selected && !moved) return;
    const size_t bytes = size_t(count) * sizeof(v3dquad);
    if(sel == selected && std::memcmp(copy.data(), quads, bytes) == 0) return;

    // Which quads changed, and how.
    std::vector<int> changed, reshaped;
    bool regroup = !gathered || sel != selected;
    for(int i = 0; i < count; ++i)
    {
        v3dquad& was = copy[size_t(i)];
        const v3dquad& now = quads[i];
        if(std::memcmp(&was, &now, sizeof(v3dquad)) == 0) continue;
        if(!samequad(was, now))
        {
            changed.push_back(i);
            if(was.used != now.used || (now.used && !samecorners(was, now))) reshaped.push_back(i);
            if(was.used != now.used || (now.used && !samestate(was, now))) regroup = true;
        }
        copyquad(was, now);
    }
    if(!reshaped.empty() && ties.update(copy.data(), count, reshaped)) regroup = true;
    if(regroup)
    {
        gather(sel);
        return;
    }
    if(changed.empty()) return;
    // Only corners, texture coordinates or colours: the same runs, their vertices written again.
    if(changed.size() > mostpatches)
    {
        gather(sel);
        return;
    }
    lastfollow = followed::patched;
    for(int i : changed)
    {
        const int first = firstvertex[size_t(i)];
        if(first < 0) continue; // the selected quad, drawn by itself
        groupvertex corners[4];
        quad_corners(copy[size_t(i)], mat4{}, false, corners);
        buffer.patch(first, corners, 4);
    }
}

void quadsetdrawing::draw(const v3dquad* quads, int count, int sel, std::uint64_t now)
{
    follow(quads, count, sel, now);
    if(!gathered)
    {
        for(int i = 0; i < count; ++i)
            if(quads[i].used) draw_v3dquad(quads[i], i == sel, true);
        return;
    }
    buffer.draw(groups, 1);
    const bool selshown = sel >= 0 && sel < count && quads[sel].used;
    if(selshown) draw_v3dquad(quads[sel], true, true);
    // What the last quad drawn in turn leaves, unless that is the selected one: its texture and
    // colour, and its texture coordinates (every gathered quad sends them).
    if(lastdrawn < 0 || (selshown && sel > lastdrawn)) return;
    const v3dquad& q = copy[size_t(lastdrawn)];
    quadlook look = quad_look(q, false, false);
    bind_texture(look.slot);
    glColor3f(look.r, look.g, look.b);
    glTexCoord2i(q.texcoords[3][0], q.texcoords[3][1]);
}
