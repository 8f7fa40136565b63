// levelpiece.cpp: boxes of a level, what lies inside them, moving, turning and mirroring entries,
// and lifting and placing pieces.
#include "world/levelpiece.h"

#include "core/tokens.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Axis 0 is x, 1 is y and any other number z; level_piece uses this to treat the three axes in one
// loop.
float coord(v3dpoint p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// "1 quad", "12 quads".
std::string counted(size_t n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool holdable(v3dpoint p, float& beyond)
{
    for(float v : {p.x, p.y, p.z})
        if(!(std::fabs(v) < levelcoordlimit))
        {
            beyond = v;
            return false;
        }
    return true;
}

// Gathers points and says the first that the file cannot hold.
struct reach
{
    bool ok = true;
    float beyond = 0;
    void take(v3dpoint p)
    {
        // After the first refusal later points are skipped, so beyond still holds the value that
        // refusal() reports.
        if(ok) ok = holdable(p, beyond);
    }
    outcome refusal(const std::string& refused) const
    {
        return failure(refused + ": a coordinate would be " + float_text(beyond) +
                       ", beyond what the level file holds (less than " + float_text(levelcoordlimit) + " either way)");
    }
};

// Corner order 0, 3, 2, 1: a mirrored quad keeps its diagonal and faces out again.
template <typename T> void reverseorder(T* four)
{
    std::swap(four[1], four[3]);
}

v3dquad placedquad(const placement& t, v3dquad q)
{
    for(v3dpoint& p : q.points) p = t.apply(p);
    // Mirroring reverses the winding. Corners and texture coordinates must be reordered together,
    // or corner 1 would take the texture position of corner 3.
    if(t.mirrors())
    {
        reverseorder(q.points);
        reverseorder(q.texcoords);
    }
    return q;
}

mapbarrier placedbarrier(const placement& t, mapbarrier b)
{
    for(v3dpoint& p : b.corners) p = t.apply(p);
    // Corner 0 stays first in the reversed order, which matters for spawns: their position is read
    // from corners[0].
    if(t.mirrors()) reverseorder(b.corners);
    return b;
}

gameobject placedobject(const placement& t, gameobject o)
{
    o.pos = t.apply(o.pos);
    // Only a bolt has an end point; the others keep theirs at the origin as the file holds it.
    if(o.kind == kindlightning) o.pos2 = t.apply(o.pos2);
    // Only angy changes, because a placement turns and mirrors in x and z and merely shifts y.
    o.angy = t.turnangle(o.angy);
    return o;
}

// Moves the position only. Links stay as they are, so a caller that also changes slots, as
// lift_piece and place_piece do, has to renumber them itself.
navpt placednavpt(const placement& t, navpt n)
{
    v3dpoint p = t.apply(v3d(n.x, n.y, n.z));
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    return n;
}

void takequad(reach& r, const v3dquad& q)
{
    for(const v3dpoint& p : q.points) r.take(p);
}
void takebarrier(reach& r, const mapbarrier& b)
{
    for(const v3dpoint& p : b.corners) r.take(p);
}
void takeobject(reach& r, const gameobject& o)
{
    r.take(o.pos);
    // Tests the same points that placedobject moves; an end point that stays put must not cause a
    // refusal.
    if(o.kind == kindlightning) r.take(o.pos2);
}
void takenavpt(reach& r, const navpt& n) { r.take(v3d(n.x, n.y, n.z)); }

// Paths as the level file stores them, with backslashes, so that either spelling is one file.
std::string storedpath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// An object can use a model number whose table entry names no custom file. place_piece asks here
// before giving such an entry a file, which would otherwise change the look of objects already in
// the level.
bool modelused(const gamemap& m, int slot)
{
    return std::any_of(std::begin(m.objects), std::end(m.objects), [slot](const gameobject& o) { return o.model == slot; });
}

// Navigation point slots a piece may take: not in use, and no point in use links to them.
std::vector<int> freenavpts(const gamemap& m)
{
    // A free slot may still be the target of an old link. Filling it would connect that old point
    // to the new one, so such slots are marked here and left out below.
    bool linked[numofnavpts] = {};
    for(const navpt& n : m.navpts)
        if(n.type >= 0)
            for(int l : n.links)
                if(l >= 0 && l < numofnavpts) linked[l] = true;
    std::vector<int> free;
    for(int i = 0; i < numofnavpts; ++i)
        if(m.navpts[i].type < 0 && !linked[i]) free.push_back(i);
    return free;
}

template <typename T, int N, typename Free> std::vector<int> freeslots(const T (&table)[N], Free isfree)
{
    std::vector<int> free;
    for(int i = 0; i < N; ++i)
        if(isfree(table[i])) free.push_back(i);
    return free;
}

// The model table entry for each model path of a piece: the object's own slot where the level's
// table names the same file there, else the first entry naming it, else a free entry.
struct modelmatch
{
    std::map<std::string, int> slotof; // path -> table entry
    std::vector<std::string> missing;  // paths the table lacks, in the order first met
};

modelmatch matchmodels(const gamemap& m, const levelpiece& p)
{
    modelmatch r;
    for(size_t k = 0; k < p.objects.size(); ++k)
    {
        std::string path = storedpath(p.modelpaths[k]);
        // Each path is settled once, by the first object that has it. Objects with an empty path
        // use no custom model and are passed over.
        if(path.empty() || r.slotof.count(path) ||
           std::find(r.missing.begin(), r.missing.end(), path) != r.missing.end())
            continue;
        int own = p.objects[k].model;
        int found = -1;
        // Trying the object's own slot first keeps its number when a file is listed twice. If
        // entries 2 and 5 both name the file, an object with model 5 stays at 5; if entry 5 names
        // another file, the search below finds 2.
        if(own >= 0 && own < numofmodels && m.custommodels[own] && storedpath(m.custommodelfiles[own]) == path) found = own;
        for(int i = 0; i < numofmodels && found < 0; ++i)
            if(m.custommodels[i] && storedpath(m.custommodelfiles[i]) == path) found = i;
        if(found >= 0) r.slotof[path] = found;
        else r.missing.push_back(path);
    }
    return r;
}

void shortage(std::vector<std::string>& said, size_t needed, size_t free, const std::string& one, const std::string& many)
{
    // With 12 quads needed and 7 slots free this adds "12 quads needed, 7 free"; when the slots
    // suffice it adds nothing.
    if(needed > free) said.push_back(counted(needed, one, many) + " needed, " + std::to_string(free) + " free");
}

} // namespace

// Both points are low corners of cells, given in any order, and the box covers both cells whole.
// With cell 4, a.x = 8 and b.x = 0 give x from 0 to 12, three cells.
worldbox cellbox(v3dpoint a, v3dpoint b, float cell)
{
    worldbox r;
    r.lo = v3d(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    r.hi = v3d(std::max(a.x, b.x) + double(cell), std::max(a.y, b.y) + double(cell), std::max(a.z, b.z) + double(cell));
    return r;
}

v3dpoint boxsize(const worldbox& b)
{
    return v3d(double(b.hi.x) - b.lo.x, double(b.hi.y) - b.lo.y, double(b.hi.z) - b.lo.z);
}

bool boxholds(const worldbox& b, v3dpoint p)
{
    // The lower face belongs to the box and the upper one does not. The slack shifts both limits
    // alike, so of two boxes sharing a face only one claims a point near it.
    auto inside = [](float v, float lo, float hi) { return v >= lo - boxslack && v < hi - boxslack; };
    return inside(p.x, b.lo.x, b.hi.x) && inside(p.y, b.lo.y, b.hi.y) && inside(p.z, b.lo.z, b.hi.z);
}

// The lists are compared in order, so the same slots listed differently count as different.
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
        if(is_spawn_type(m.barriers[i].type) && boxholds(b, m.barriers[i].corners[0])) e.barriers.push_back(i);
    // The spawns were appended behind the other barriers; sorting restores slot order, which
    // sameentries depends on.
    std::sort(e.barriers.begin(), e.barriers.end());
    for(int i = 0; i < numofobjects; ++i)
        if(m.objects[i].model >= 0 && boxholds(b, m.objects[i].pos)) e.objects.push_back(i);
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = m.navpts[i];
        if(n.type >= 0 && boxholds(b, v3d(n.x, n.y, n.z))) e.navpts.push_back(i);
    }
    return e;
}

// Drops slots that are free by now from a list that may have been made earlier, keeping the order
// of the rest. The slot numbers themselves must be within the tables.
levelentries entries_in_use(const gamemap& m, const levelentries& e)
{
    levelentries r;
    std::copy_if(e.quads.begin(), e.quads.end(), std::back_inserter(r.quads), [&](int i) { return m.mapquads[i].used; });
    std::copy_if(e.barriers.begin(), e.barriers.end(), std::back_inserter(r.barriers),
                 [&](int i) { return m.barriers[i].type >= 0; });
    std::copy_if(e.objects.begin(), e.objects.end(), std::back_inserter(r.objects),
                 [&](int i) { return m.objects[i].model >= 0; });
    std::copy_if(e.navpts.begin(), e.navpts.end(), std::back_inserter(r.navpts),
                 [&](int i) { return m.navpts[i].type >= 0; });
    return r;
}

std::string entries_text(const gamemap& m, const levelentries& e)
{
    // Spawns are stored among the barriers, so they are subtracted there: five entries with two
    // spawns read as 3 barriers and 2 spawns.
    size_t spawns = size_t(std::count_if(e.barriers.begin(), e.barriers.end(), [&](int i) { return is_spawn_type(m.barriers[i].type); }));
    return counted(e.quads.size(), "quad", "quads") + ", " + counted(e.barriers.size() - spawns, "barrier", "barriers") +
           ", " + counted(e.objects.size(), "object", "objects") + ", " + counted(e.navpts.size(), "point", "points") + ", " +
           counted(spawns, "spawn", "spawns");
}

v3dpoint placement::apply(v3dpoint p) const
{
    return v3d(xx * double(p.x) + xz * double(p.z) + dx, double(p.y) + dy, zx * double(p.x) + zz * double(p.z) + dz);
}

double placement::turnangle(double angy) const
{
    // The turn this placement makes after undoing its mirror of x: a turn by phi has xx = cos phi
    // and xz = sin phi, both whole here, so phi is found exactly.
    bool mirror = mirrors();
    // A mirror of x negates xx but leaves xz alone, so only xx needs its sign restored. A
    // clockwise quarter turn has phi -90 and takes 30 to 300; a mirror across x has phi 0 and
    // takes 30 to 330; one across z has phi 180 and takes 30 to 150.
    int c = mirror ? -xx : xx;
    double phi = c == 1 ? 0 : c == -1 ? 180 : xz > 0 ? 90 : -90;
    // A plain move returns the angle untouched, even one outside 0 to 360.
    if(!mirror && phi == 0) return angy;
    // fmod keeps the sign of its first argument, hence the correction for negative results below.
    double a = std::fmod((mirror ? phi - angy : angy + phi), 360.0);
    if(a < 0) a += 360.0;
    return a == 0 ? 0.0 : a; // no -0 in the file
}

placement moveby(v3dpoint d)
{
    placement t;
    t.dx = d.x;
    t.dy = d.y;
    t.dz = d.z;
    return t;
}

placement quarterturn(double cx, double cz, bool clockwise)
{
    // Seen from above with forward (-z) up the page: clockwise takes forward to the right (+x).
    placement t;
    t.xx = t.zz = 0;
    t.xz = clockwise ? -1 : 1;
    t.zx = -t.xz;
    // The shift is chosen so that the centre maps to itself. Clockwise about (10, 20) gives dx =
    // 30 and dz = 10; a point 8 ahead at (10, 12) then lands at (18, 20), 8 to the right.
    t.dx = cx - t.xz * cz;
    t.dz = cz - t.zx * cx;
    return t;
}

placement mirroracross(int axis, double at)
{
    placement t;
    if(axis == 0)
    {
        t.xx = -1;
        // Twice the plane's position keeps the plane in place: with at = 10, x = 12 becomes -12 +
        // 20 = 8.
        t.dx = 2 * at;
    }
    else
    {
        t.zz = -1;
        t.dz = 2 * at;
    }
    return t;
}

// Gives one placement equal to applying first and then second. The order matters, since the shift
// of first also goes through the turn or mirror of second: moving x by 5 and then mirroring at 0
// gives dx = -5, the other way round gives 5.
placement combined(const placement& first, const placement& second)
{
    const placement &a = first, &b = second;
    placement t;
    t.xx = b.xx * a.xx + b.xz * a.zx;
    t.xz = b.xx * a.xz + b.xz * a.zz;
    t.zx = b.zx * a.xx + b.zz * a.zx;
    t.zz = b.zx * a.xz + b.zz * a.zz;
    t.dx = b.xx * a.dx + b.xz * a.dz + b.dx;
    t.dz = b.zx * a.dx + b.zz * a.dz + b.dz;
    t.dy = a.dy + b.dy;
    return t;
}

worldbox placedbox(const placement& t, const worldbox& b)
{
    // Quarter turns and mirrors keep a box aligned to the axes, so two opposite corners are
    // enough, but they may trade places. Mirrored at 0, x from 2 to 6 becomes -2 and -6, which the
    // minimum and maximum put back in order.
    v3dpoint a = t.apply(b.lo), c = t.apply(b.hi);
    worldbox r;
    r.lo = v3d(std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z));
    r.hi = v3d(std::max(a.x, c.x), std::max(a.y, c.y), std::max(a.z, c.z));
    return r;
}

// Works out each new position first and returns before changing anything if one cannot be held.
// Entries keep their slots, so links and model numbers stay valid. A slot listed twice would be
// moved twice.
outcome place_entries(gamemap& m, const levelentries& e, const placement& t, const std::string& refused)
{
    reach r;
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
    for(int i : e.navpts) m.navpts[i] = navpt();
    // Points that stay may link to removed ones. Without this, such a link would lead to whatever
    // point takes the slot next.
    for(navpt& n : m.navpts)
        for(int& l : n.links)
            if(std::find(e.navpts.begin(), e.navpts.end(), l) != e.navpts.end()) l = -1;
}

levelpiece lift_piece(const gamemap& m, const levelentries& e, const worldbox& b)
{
    levelpiece p;
    p.size = boxsize(b);
    // Moves the box's low corner to the origin, so the piece's coordinates no longer depend on
    // where it was lifted.
    placement t = moveby(v3d(-double(b.lo.x), -double(b.lo.y), -double(b.lo.z)));
    for(int i : e.quads) p.quads.push_back(placedquad(t, m.mapquads[i]));
    for(int i : e.barriers) p.barriers.push_back(placedbarrier(t, m.barriers[i]));
    for(int i : e.objects)
    {
        const gameobject& o = m.objects[i];
        p.objects.push_back(placedobject(t, o));
        bool named = o.model >= 0 && o.model < numofmodels && m.custommodels[o.model];
        // One path is added per object, empty where no custom file is named, because place_piece
        // pairs the two lists by index.
        p.modelpaths.push_back(named ? m.custommodelfiles[o.model] : std::string());
    }
    std::map<int, int> index; // slot -> place in the piece
    // The right side is evaluated before index[i] adds its entry, so numbering starts at 0 and
    // follows the order of p.navpts.
    for(int i : e.navpts) index[i] = int(index.size());
    for(int i : e.navpts)
    {
        navpt n = placednavpt(t, m.navpts[i]);
        // Links become places within the piece, and links leading out of it are cut. With slots 12
        // and 40 lifted, a link to 40 becomes 1 and a link to 7 becomes -1.
        for(int& l : n.links) l = index.count(l) ? index[l] : -1;
        p.navpts.push_back(n);
    }
    return p;
}

// Checks coordinates, then free slots, and touches the level only when both suffice; a refusal
// leaves the level and *placed as they were.
outcome place_piece(gamemap& m, const levelpiece& p, const placement& t, const std::string& refused, levelentries* placed)
{
    reach r;
    for(const v3dquad& q : p.quads) takequad(r, placedquad(t, q));
    for(const mapbarrier& b : p.barriers) takebarrier(r, placedbarrier(t, b));
    for(const gameobject& o : p.objects) takeobject(r, placedobject(t, o));
    for(const navpt& n : p.navpts) takenavpt(r, placednavpt(t, n));
    if(!r.ok) return r.refusal(refused);

    std::vector<int> quads = freeslots(m.mapquads, [](const v3dquad& q) { return !q.used; });
    std::vector<int> barriers = freeslots(m.barriers, [](const mapbarrier& b) { return b.type < 0; });
    std::vector<int> objects = freeslots(m.objects, [](const gameobject& o) { return o.model < 0; });
    std::vector<int> navpts = freenavpts(m);
    std::vector<int> tableentries;
    for(int i = 0; i < numofmodels; ++i)
        if(!m.custommodels[i] && !modelused(m, i)) tableentries.push_back(i);
    modelmatch models = matchmodels(m, p);

    std::vector<std::string> said;
    // All shortages are collected before refusing, so one message names everything that is
    // lacking.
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
    // The new table entries come first because the objects below look up their model slot in
    // slotof, under the uncut path.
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
        // Each path that is not empty has its slot by now; an object without one keeps the model
        // number it had.
        if(!p.modelpaths[k].empty()) o.model = models.slotof[storedpath(p.modelpaths[k])];
        // Must follow the change of model, as the animations belong to the model the object will
        // have in this level.
        start_object_animations(o);
        m.objects[objects[k]] = o;
        made.objects.push_back(objects[k]);
    }
    for(size_t k = 0; k < p.navpts.size(); ++k)
    {
        navpt n = placednavpt(t, p.navpts[k]);
        // Turns a place in the piece back into a slot: with free slots 3 and 8, link 1 becomes 8.
        // Numbers outside the piece become -1.
        for(int& l : n.links) l = l >= 0 && size_t(l) < p.navpts.size() ? navpts[size_t(l)] : -1;
        m.navpts[navpts[k]] = n;
        made.navpts.push_back(navpts[k]);
    }
    outcome done;
    // Only newly added entries are loaded, and a failure does not undo the placement; it is
    // reported among the problems.
    for(size_t k = 0; k < models.missing.size(); ++k)
        if(outcome loaded = m.load_custom_model(tableentries[k]); !loaded) done.problems.push_back(loaded);
    if(placed) *placed = made;
    return done;
}

// Entry k goes to slot k, so the piece's links are valid slot numbers without renumbering. The
// copies check no sizes: the piece must fit the tables. Slots beyond it keep what out already
// held.
void piece_level(const levelpiece& p, gamemap& out)
{
    std::copy(p.quads.begin(), p.quads.end(), out.mapquads);
    std::copy(p.barriers.begin(), p.barriers.end(), out.barriers);
    std::copy(p.objects.begin(), p.objects.end(), out.objects);
    std::copy(p.navpts.begin(), p.navpts.end(), out.navpts);
    for(size_t k = 0; k < p.objects.size(); ++k)
    {
        int model = p.objects[k].model;
        if(p.modelpaths[k].empty() || model < 0 || model >= numofmodels) continue;
        out.custommodels[model] = true;
        out.custommodelfiles[model] = p.modelpaths[k];
    }
}

levelpiece level_piece(const gamemap& m, float cell)
{
    levelentries all;
    for(int i = 0; i < numofmapquads; ++i)
        if(m.mapquads[i].used) all.quads.push_back(i);
    for(int i = 0; i < numofbarriers; ++i)
        if(m.barriers[i].type >= 0) all.barriers.push_back(i);
    for(int i = 0; i < numofobjects; ++i)
        if(m.objects[i].model >= 0) all.objects.push_back(i);
    for(int i = 0; i < numofnavpts; ++i)
        if(m.navpts[i].type >= 0) all.navpts.push_back(i);

    // Corners reach the box's upper faces; positions stand below them, in their cells.
    double lo[3] = {0, 0, 0}, hi[3] = {cell, cell, cell}; // whole cells from the origin
    auto corner = [&](v3dpoint p) {
        for(int a = 0; a < 3; ++a)
        {
            lo[a] = std::min(lo[a], std::floor(double(coord(p, a)) / cell) * cell);
            // With cell 4, a corner at 8 lies on the upper face of its cell and leaves the limit
            // at 8, while a position at 8 stands in the next cell and needs 12. This agrees with
            // boxholds, which leaves the upper face out.
            hi[a] = std::max(hi[a], std::ceil(double(coord(p, a)) / cell) * cell);
        }
    };
    auto position = [&](v3dpoint p) {
        for(int a = 0; a < 3; ++a)
        {
            lo[a] = std::min(lo[a], std::floor(double(coord(p, a)) / cell) * cell);
            hi[a] = std::max(hi[a], (std::floor(double(coord(p, a)) / cell) + 1) * cell);
        }
    };
    for(int i : all.quads)
        for(v3dpoint p : m.mapquads[i].points) corner(p);
    for(int i : all.barriers)
    {
        const mapbarrier& b = m.barriers[i];
        // Only the first corner of a spawn is its position, so its other corners must not stretch
        // the box.
        if(is_spawn_type(b.type)) position(b.corners[0]);
        else
            for(v3dpoint p : b.corners) corner(p);
    }
    for(int i : all.objects) position(m.objects[i].pos);
    for(int i : all.navpts) position(v3d(m.navpts[i].x, m.navpts[i].y, m.navpts[i].z));
    worldbox box{v3d(lo[0], lo[1], lo[2]), v3d(hi[0], hi[1], hi[2])};
    return lift_piece(m, all, box);
}
