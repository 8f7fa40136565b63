// levelpiece.cpp: boxes of a level, what lies inside them, moving, turning and mirroring entries,
// and lifting and placing pieces.
#include "world/levelpiece.h"

#include "core/tokens.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Gathers the points of what would enter the level and says the first coordinate that the
// level file cannot keep to a tenth.
struct coordcheck
{
    // Once ok is false, later coordinates are passed over, so beyond keeps the first one that
    // failed.
    bool ok = true;
    float beyond = 0;
    void take(v3dpoint p)
    {
        // The test is written as "not less than" rather than "greater or equal" so that NaN, which
        // fails every comparison, is refused too.
        for(float v : {p.x, p.y, p.z})
            if(ok && !(std::fabs(v) < levelcoordlimit))
            {
                ok = false;
                beyond = v;
            }
    }
    // Meaningful once ok is false; before that, beyond is still 0.
    outcome refusal(const std::string& refused) const
    {
        return failure(refused + ": a coordinate would be " + float_text(beyond) +
                       ", beyond what the level file holds (less than " + float_text(levelcoordlimit) + " either way)");
    }
};

// A mirror reverses the direction in which the corners run round the quad, and with it the side
// the quad faces. Putting the corners in mirrored order makes up for that. Turns and moves keep
// the direction and need no such step.
v3dquad placedquad(const relocation& t, v3dquad q)
{
    for(v3dpoint& p : q.points) p = t.apply(p);
    if(t.mirrors()) mirror_corner_order(q);
    return q;
}

mapbarrier placedbarrier(const relocation& t, mapbarrier b)
{
    for(v3dpoint& p : b.corners) p = t.apply(p);
    if(t.mirrors()) mirror_corner_order(b.corners);
    return b;
}

// The heading follows the turn or mirror, while the pitch stays as it is, because a relocation
// acts in the ground plane and shifts height.
gameobject placedobject(const relocation& t, gameobject o)
{
    o.pos = t.apply(o.pos);
    // Only a bolt has an end point; the others keep theirs at the origin as the file holds it.
    if(o.kind == kindlightning) o.pos2 = t.apply(o.pos2);
    o.angy = t.turnangle(o.angy);
    return o;
}

// Links are left untouched. They stay right when points move within their own slots; lift_piece
// and place_piece renumber them when the slots change.
navpt placednavpt(const relocation& t, navpt n)
{
    v3dpoint p = t.apply(navpt_position(n));
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    return n;
}

void takequad(coordcheck& r, const v3dquad& q)
{
    for(const v3dpoint& p : q.points) r.take(p);
}
void takebarrier(coordcheck& r, const mapbarrier& b)
{
    for(const v3dpoint& p : b.corners) r.take(p);
}
// Takes the same points that placedobject moves: the unused end point of other kinds does not
// enter the check.
void takeobject(coordcheck& r, const gameobject& o)
{
    r.take(o.pos);
    if(o.kind == kindlightning) r.take(o.pos2);
}
void takenavpt(coordcheck& r, const navpt& n) { r.take(navpt_position(n)); }

// Paths as the level file stores them, with backslashes, so that either spelling is one file.
std::string storedpath(std::string path)
{
    // Only the separators are made alike; upper and lower case still count as different paths.
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Looks at the objects and not at the table, so it also finds an object that names an empty entry.
// place_piece avoids such entries, because filling one would give that object a model it did not
// have.
bool modelused(const gamemap& m, int slot)
{
    return std::any_of(std::begin(m.objects), std::end(m.objects), [slot](const gameobject& o) { return o.model == slot; });
}

} // namespace

// An unused slot can still be the target of a link from a point in use. A new point put there
// would be linked by accident, so such slots are left out. Links held by unused points do not
// count.
std::vector<int> free_navpt_slots(const gamemap& m)
{
    bool linked[numofnavpts] = {};
    for(const navpt& n : m.navpts)
        if(n.type >= 0)
            for(int l : n.links)
                if(l >= 0 && l < numofnavpts) linked[l] = true;
    std::vector<int> free;
    for(int i = 0; i < numofnavpts; ++i)
        if(slotfree(m.navpts[i]) && !linked[i]) free.push_back(i);
    return free;
}

namespace {

// The model table entry for each model path of a piece: the object's own slot where the level's
// table names the same file there, else the first entry naming it, else a free entry.
struct modelmatch
{
    std::map<std::string, int> slotof; // path -> table entry
    std::vector<std::string> missing;  // paths the table lacks, in the order first met
};

// Handles each distinct path once; the first object that carries it decides which entry is
// preferred. Objects without a path are skipped.
modelmatch matchmodels(const gamemap& m, const levelpiece& p)
{
    modelmatch r;
    for(size_t k = 0; k < p.objects.size(); ++k)
    {
        std::string path = storedpath(p.modelpaths[k]);
        if(path.empty() || r.slotof.count(path) ||
           std::find(r.missing.begin(), r.missing.end(), path) != r.missing.end())
            continue;
        int own = p.objects[k].model;
        int found = -1;
        // The object's own number is tried before the search, so a file listed in entries 3 and 7
        // stays at 7 for an object that uses 7. The loop after it does not run once a match is
        // found.
        if(own >= 0 && own < numofmodels && m.custommodels[own] && storedpath(m.custommodelfiles[own]) == path) found = own;
        for(int i = 0; i < numofmodels && found < 0; ++i)
            if(m.custommodels[i] && storedpath(m.custommodelfiles[i]) == path) found = i;
        if(found >= 0) r.slotof[path] = found;
        else r.missing.push_back(path);
    }
    return r;
}

// Adds a line such as "3 quads needed, 1 free", and nothing when the slots suffice. The caller can
// thus name all shortages in one refusal.
void shortage(std::vector<std::string>& said, size_t needed, size_t free, const std::string& one, const std::string& many)
{
    if(needed > free) said.push_back(counted(long(needed), one, many) + " needed, " + std::to_string(free) + " free");
}

} // namespace

// The lists are compared element by element, so the same slots in another order count as
// different.
bool sameentries(const levelentries& a, const levelentries& b)
{
    return a.quads == b.quads && a.barriers == b.barriers && a.objects == b.objects && a.navpts == b.navpts;
}

levelentries entries_inside(const gamemap& m, const worldbox& b)
{
    levelentries e;
    boxcontents in = box_contents(m, b);
    e.quads = in.quads;
    e.barriers = in.barriers;
    // Spawns stand in cells as objects and points do: one on the box's top stands in the cell above.
    for(int i = 0; i < numofbarriers; ++i)
        if(is_spawn_type(m.barriers[i].type) && stands_in(b, m.barriers[i].corners[0])) e.barriers.push_back(i);
    // The spawns were appended after the other barriers; sorting brings the slots back into
    // ascending order, on which a comparison by sameentries depends.
    std::sort(e.barriers.begin(), e.barriers.end());
    for(int i = 0; i < numofobjects; ++i)
        if(!slotfree(m.objects[i]) && stands_in(b, m.objects[i].pos)) e.objects.push_back(i);
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = m.navpts[i];
        if(!slotfree(n) && stands_in(b, navpt_position(n))) e.navpts.push_back(i);
    }
    return e;
}

// Drops the slots that are empty by now from a list made earlier, and keeps the order of the rest.
levelentries entries_in_use(const gamemap& m, const levelentries& e)
{
    levelentries r;
    auto keep = [](std::vector<int>& into, const std::vector<int>& from, auto& table) {
        std::copy_if(from.begin(), from.end(), std::back_inserter(into), [&](int i) { return !slotfree(table[i]); });
    };
    keep(r.quads, e.quads, m.mapquads);
    keep(r.barriers, e.barriers, m.barriers);
    keep(r.objects, e.objects, m.objects);
    keep(r.navpts, e.navpts, m.navpts);
    return r;
}

std::string entries_text(const gamemap& m, const levelentries& e)
{
    // Spawns are stored among the barriers but named apart: five barrier entries with two spawns
    // read as three barriers and two spawns.
    size_t spawns = size_t(std::count_if(e.barriers.begin(), e.barriers.end(), [&](int i) { return is_spawn_type(m.barriers[i].type); }));
    auto n = [](size_t k) { return long(k); };
    return counted(n(e.quads.size()), "quad", "quads") + ", " + counted(n(e.barriers.size() - spawns), "barrier", "barriers") +
           ", " + counted(n(e.objects.size()), "object", "objects") + ", " + counted(n(e.navpts.size()), "point", "points") +
           ", " + counted(n(spawns), "spawn", "spawns");
}

// x and z are mixed by the 2 by 2 matrix and then shifted; height is shifted alone. The sums are
// done in double precision before the point is made.
v3dpoint relocation::apply(v3dpoint p) const
{
    return v3d(xx * double(p.x) + xz * double(p.z) + dx, double(p.y) + dy, zx * double(p.x) + zz * double(p.z) + dz);
}

double relocation::turnangle(double angy) const
{
    // The turn this relocation makes after undoing its mirror of x: a turn by phi has xx = cos phi
    // and xz = sin phi, both whole here, so phi is found exactly.
    bool mirror = mirrors();
    // Negating xx takes the mirror of x out of the matrix, which leaves a plain turn. A mirror
    // across x leaves phi 0, so heading 90 becomes -90 and then 270. A mirror across z leaves phi
    // 180, so 30 becomes 150.
    int c = mirror ? -xx : xx;
    double phi = c == 1 ? 0 : c == -1 ? 180 : xz > 0 ? 90 : -90;
    // A plain move returns the angle exactly as stored, even when it lies outside 0 to 360, so
    // moving an object does not alter its heading.
    if(!mirror && phi == 0) return angy;
    double a = std::fmod((mirror ? phi - angy : angy + phi), 360.0);
    if(a < 0) a += 360.0;
    return a == 0 ? 0.0 : a; // no -0 in the file
}

// Relies on a new relocation leaving points where they are.
relocation moveby(v3dpoint d)
{
    relocation t;
    t.dx = d.x;
    t.dy = d.y;
    t.dz = d.z;
    return t;
}

// The shift is chosen so that the centre maps to itself. Clockwise about (2, 5) gives dx = 2 + 5 =
// 7 and dz = 5 - 2 = 3, and the centre goes to x = -5 + 7 = 2 and z = 2 + 3 = 5.
relocation quarterturn(double cx, double cz, bool clockwise)
{
    // Seen from above with forward (-z) up the page: clockwise takes forward to the right (+x).
    relocation t;
    t.xx = t.zz = 0;
    t.xz = clockwise ? -1 : 1;
    t.zx = -t.xz;
    t.dx = cx - t.xz * cz;
    t.dz = cz - t.zx * cx;
    return t;
}

// Axis 0 mirrors x and any other value mirrors z. With the mirror at 4, a point at 1 goes to -1 +
// 8 = 7.
relocation mirroracross(int axis, double at)
{
    relocation t;
    if(axis == 0)
    {
        t.xx = -1;
        t.dx = 2 * at;
    }
    else
    {
        t.zz = -1;
        t.dz = 2 * at;
    }
    return t;
}

// The matrix product applies first, then second, so first's shift passes through second's matrix.
// Moving x by 3 and then mirroring at 0 gives dx = -3, which takes 1 to -4; the other order would
// take 1 to 2.
relocation combined(const relocation& first, const relocation& second)
{
    const relocation &a = first, &b = second;
    relocation t;
    t.xx = b.xx * a.xx + b.xz * a.zx;
    t.xz = b.xx * a.xz + b.xz * a.zz;
    t.zx = b.zx * a.xx + b.zz * a.zx;
    t.zz = b.zx * a.xz + b.zz * a.zz;
    t.dx = b.xx * a.dx + b.xz * a.dz + b.dx;
    t.dz = b.zx * a.dx + b.zz * a.dz + b.dz;
    t.dy = a.dy + b.dy;
    return t;
}

// Two opposite corners are enough, because quarter turns and mirrors keep the box parallel to the
// axes. They may change places, though: x from 1 to 3 mirrored at 0 gives -1 and -3, so low and
// high are sorted out afresh.
worldbox placedbox(const relocation& t, const worldbox& b)
{
    v3dpoint a = t.apply(b.lo), c = t.apply(b.hi);
    return worldbox{lowest(a, c), highest(a, c)};
}

// All the new positions are tested before the first entry is written, so a refusal leaves the
// level as it was. Each slot may be listed once: a repeated one would be relocated twice.
outcome place_entries(gamemap& m, const levelentries& e, const relocation& t, const std::string& refused)
{
    coordcheck r;
    for(int i : e.quads) takequad(r, placedquad(t, m.mapquads[i]));
    for(int i : e.barriers) takebarrier(r, placedbarrier(t, m.barriers[i]));
    for(int i : e.objects) takeobject(r, placedobject(t, m.objects[i]));
    for(int i : e.navpts) takenavpt(r, placednavpt(t, m.navpts[i]));
    if(!r.ok) return r.refusal(refused);

    for(int i : e.quads) m.mapquads[i] = placedquad(t, m.mapquads[i]);
    for(int i : e.barriers) m.barriers[i] = placedbarrier(t, m.barriers[i]);
    for(int i : e.objects) m.objects[i] = placedobject(t, m.objects[i]);
    for(int i : e.navpts) m.navpts[i] = placednavpt(t, m.navpts[i]);
    return outcome();
}

void remove_entries(gamemap& m, const levelentries& e)
{
    for(int i : e.quads) clear_quad(m.mapquads[i]);
    for(int i : e.barriers) m.barriers[i] = mapbarrier();
    for(int i : e.objects) m.objects[i] = gameobject();
    remove_navpts(m, e.navpts);
}

// Stores everything relative to the box's low corner, which becomes the origin. The piece stands
// on its own: links are numbered within it and models are named by path.
levelpiece lift_piece(const gamemap& m, const levelentries& e, const worldbox& b)
{
    levelpiece p;
    p.size = b.size();
    relocation t = moveby(v3d(-double(b.lo.x), -double(b.lo.y), -double(b.lo.z)));
    for(int i : e.quads) p.quads.push_back(placedquad(t, m.mapquads[i]));
    for(int i : e.barriers) p.barriers.push_back(placedbarrier(t, m.barriers[i]));
    for(int i : e.objects)
    {
        const gameobject& o = m.objects[i];
        p.objects.push_back(placedobject(t, o));
        // A path is stored for every object, empty when its model has no table entry, so that
        // modelpaths and objects share their index.
        bool named = o.model >= 0 && o.model < numofmodels && m.custommodels[o.model];
        p.modelpaths.push_back(named ? m.custommodelfiles[o.model] : std::string());
    }
    std::map<int, int> index; // slot -> place in the piece
    // The right side of an assignment is evaluated first since C++17, so the size is taken before
    // the new key goes in: slots 4, 9 and 12 become 0, 1 and 2.
    for(int i : e.navpts) index[i] = int(index.size());
    for(int i : e.navpts)
    {
        navpt n = placednavpt(t, m.navpts[i]);
        // Links to points that are not lifted are cut to -1. With slots 4 and 9 lifted, a link to
        // 9 becomes 1 and a link to 12 becomes -1.
        for(int& l : n.links) l = index.count(l) ? index[l] : -1;
        p.navpts.push_back(n);
    }
    return p;
}

// Works in two stages: coordinates, free slots and model entries are all checked first, and the
// level is changed once nothing can be refused any more. The relocation leads from the piece's own
// coordinates to those of the level.
outcome place_piece(gamemap& m, const levelpiece& p, const relocation& t, const std::string& refused, levelentries* placed)
{
    coordcheck r;
    for(const v3dquad& q : p.quads) takequad(r, placedquad(t, q));
    for(const mapbarrier& b : p.barriers) takebarrier(r, placedbarrier(t, b));
    for(const gameobject& o : p.objects) takeobject(r, placedobject(t, o));
    for(const navpt& n : p.navpts) takenavpt(r, placednavpt(t, n));
    if(!r.ok) return r.refusal(refused);

    std::vector<int> quads = free_slots(m.mapquads);
    std::vector<int> barriers = free_slots(m.barriers);
    std::vector<int> objects = free_slots(m.objects);
    std::vector<int> navpts = free_navpt_slots(m);
    // An entry qualifies when it is empty and no object names it.
    std::vector<int> tableentries;
    for(int i = 0; i < numofmodels; ++i)
        if(!m.custommodels[i] && !modelused(m, i)) tableentries.push_back(i);
    modelmatch models = matchmodels(m, p);

    std::vector<std::string> said;
    shortage(said, p.quads.size(), quads.size(), "quad", "quads");
    shortage(said, p.barriers.size(), barriers.size(), "barrier", "barriers");
    shortage(said, p.objects.size(), objects.size(), "object", "objects");
    shortage(said, p.navpts.size(), navpts.size(), "navigation point", "navigation points");
    shortage(said, models.missing.size(), tableentries.size(), "model table entry", "model table entries");
    if(!said.empty())
    {
        std::string text = refused + ": " + said[0];
        for(size_t k = 1; k < said.size(); ++k) text += "; " + said[k];
        return failure(text);
    }

    levelentries made;
    // The missing models get their entries before the objects are placed, because the objects look
    // up their slots in slotof.
    for(size_t k = 0; k < models.missing.size(); ++k)
    {
        int slot = tableentries[k];
        m.custommodels[slot] = true;
        m.custommodelfiles[slot] = cut_path(models.missing[k]);
        models.slotof[models.missing[k]] = slot;
    }
    for(size_t k = 0; k < p.quads.size(); ++k)
    {
        m.mapquads[quads[k]] = placedquad(t, p.quads[k]);
        made.quads.push_back(quads[k]);
    }
    for(size_t k = 0; k < p.barriers.size(); ++k)
    {
        m.barriers[barriers[k]] = placedbarrier(t, p.barriers[k]);
        made.barriers.push_back(barriers[k]);
    }
    for(size_t k = 0; k < p.objects.size(); ++k)
    {
        gameobject o = placedobject(t, p.objects[k]);
        // By now each path that is not empty is in slotof, either matched or just added, so the
        // lookup finds it. An object without a path keeps its model number.
        if(!p.modelpaths[k].empty()) o.model = models.slotof[storedpath(p.modelpaths[k])];
        start_object_animations(o);
        m.objects[objects[k]] = o;
        made.objects.push_back(objects[k]);
    }
    for(size_t k = 0; k < p.navpts.size(); ++k)
    {
        navpt n = placednavpt(t, p.navpts[k]);
        // Links go from places in the piece to level slots: with slots 6 and 8 assigned, link 1
        // becomes 8. All the slots are known beforehand, so a link may lead to a point that is
        // placed later.
        for(int& l : n.links) l = l >= 0 && size_t(l) < p.navpts.size() ? navpts[size_t(l)] : -1;
        m.navpts[navpts[k]] = n;
        made.navpts.push_back(navpts[k]);
    }
    outcome done;
    // A model that fails to load does not undo the placement: the entries stay, and the failure is
    // handed back among the problems of the outcome.
    for(size_t k = 0; k < models.missing.size(); ++k)
        if(outcome loaded = m.load_custom_model(tableentries[k]); !loaded) done.problems.push_back(loaded);
    if(placed) *placed = made;
    return done;
}

// Point k of the piece lands in slot k, so its links hold without renumbering. The level should be
// a fresh one, since slots beyond the piece are not cleared, and the piece must fit its tables.
void piece_level(const levelpiece& p, gamemap& out)
{
    std::copy(p.quads.begin(), p.quads.end(), out.mapquads);
    std::copy(p.barriers.begin(), p.barriers.end(), out.barriers);
    std::copy(p.objects.begin(), p.objects.end(), out.objects);
    std::copy(p.navpts.begin(), p.navpts.end(), out.navpts);
    for(size_t k = 0; k < p.objects.size(); ++k)
    {
        // The objects keep their model numbers, so each path is entered under the number its
        // object carries. If two objects share a number, the later path stands.
        int model = p.objects[k].model;
        if(p.modelpaths[k].empty() || model < 0 || model >= numofmodels) continue;
        out.custommodels[model] = true;
        out.custommodelfiles[model] = p.modelpaths[k];
    }
}

levelpiece level_piece(const gamemap& m, float cell)
{
    levelentries all;
    all.quads = used_slots(m.mapquads);
    all.barriers = used_slots(m.barriers);
    all.objects = used_slots(m.objects);
    all.navpts = used_slots(m.navpts);

    // Corners reach the box's upper faces; positions stand below them, in their cells.
    worldbox box{v3dpoint(), v3d(cell, cell, cell)}; // whole cells from the origin
    // Widens the box to the cell borders on both sides of a corner. With cells of 5, a coordinate
    // of 12 takes in 10 and 15, whereas exactly 10 takes in just 10 and adds no cell.
    auto corner = [&](v3dpoint p) {
        for(int a = 0; a < 3; ++a)
        {
            double v = component(p, a) / cell;
            box.take(along(a, std::floor(v) * cell));
            box.take(along(a, std::ceil(v) * cell));
        }
    };
    // Takes in the whole cell the position stands in, so a position exactly on a border claims the
    // cell above it.
    auto position = [&](v3dpoint p) {
        v3dpoint low = cell_of(p, cell);
        box.take(low);
        box.take(psum(low, v3d(cell, cell, cell)));
    };
    for(int i : all.quads)
        for(v3dpoint p : m.mapquads[i].points) corner(p);
    for(int i : all.barriers)
    {
        const mapbarrier& b = m.barriers[i];
        if(is_spawn_type(b.type)) position(b.corners[0]);
        else
            for(v3dpoint p : b.corners) corner(p);
    }
    for(int i : all.objects) position(m.objects[i].pos);
    for(int i : all.navpts) position(navpt_position(m.navpts[i]));
    // The box's low corner becomes the piece's origin: if the box begins at x = -10, an entry at
    // -8 ends up at 2.
    return lift_piece(m, all, box);
}
