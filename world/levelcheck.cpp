// levelcheck.cpp: the rules of a level's tables, the files it names, the level as an arena, and
// the rules of a cube set.
#include "world/levelcheck.h"

#include "core/texturenumbers.h"
#include "geometry/modelcheck.h"
#include "geometry/modelfile.h"
#include "geometry/texturedata.h"
#include "world/cubefile.h"
#include "world/level.h"
#include "world/navgraph.h"
#include "world/walker.h"

#include <map>
#include <memory>
#include <tuple>

namespace {

// Judges a level or a cube set from its text. A token reader tied to a checker loads the tables,
// the rules then run over the loaded tables, and the checker turns what it gathered into the
// report. Each finding is placed by table row and field name, so it points back at the text. Rules
// for single entries run even on a level that loaded in part; the files it names and its worth as
// an arena are judged after a complete load. The navigation analysis is made once and shared by
// the graph checks and the fullness check.
const double fullshare = 0.9;

// Points 4 and 7 give "navigation points 4, 7"; a single point takes the singular heading.
std::string pointlist(const std::vector<int>& points)
{
    std::string s = points.size() == 1 ? "navigation point " : "navigation points ";
    for(size_t i = 0; i < points.size(); ++i) s += (i ? ", " : "") + std::to_string(points[i]);
    return s;
}

// The files a level names: texture set and models, with the editors' confinement.
void check_level_files(checker& c, const gamemap& m, const rootfolder& root)
{
    // A texture set that fails to open or is too small is an error when some quad is in use, and a
    // warning otherwise. A path that cannot be located is an error either way.
    bool anyquad = false;
    for(const v3dquad& q : m.mapquads) anyquad = anyquad || q.used;
    if(m.alttextures)
    {
        size_t at = c.at({{"texture set"}}, "path");
        std::string host;
        texturedata data;
        outcome opened;
        if(!root.locate(m.alttexname, host))
            c.error(at, "texture set \"" + m.alttexname + "\" is not a relative path inside the game's folder");
        else if(!(opened = data.open(host)) || data.count() < texturesetsize)
        {
            // An empty reason here means that the file opened but holds too few textures, so the
            // text is made from the two counts.
            std::string why = opened.reason;
            if(why.empty())
                why = "holds " + std::to_string(data.count()) + " textures, needs " + std::to_string(texturesetsize);
            c.say(at, anyquad ? severity::error : severity::warning, "texture set \"" + m.alttexname + "\": " + why);
        }
    }
    // An object's model number may lie outside the table, which check_level reports but does not
    // correct, so the range is tested before it serves as an index.
    bool used[numofmodels] = {};
    for(const gameobject& o : m.objects)
        if(o.model >= 0 && o.model < numofmodels) used[o.model] = true;
    // One model serves as the target of every load; its contents are not looked at, since the
    // outcome of the load is all that matters here.
    auto model = std::make_unique<v3dmodel>();
    for(int i = 0; i < numofmodels; ++i)
    {
        if(!m.custommodels[i]) continue;
        size_t at = c.at({{"model table entry", i}}, "path");
        const std::string& path = m.custommodelfiles[i];
        std::string host;
        outcome read;
        std::string what = "model " + std::to_string(i) + " \"" + path + "\"";
        if(!root.locate(path, host)) c.error(at, what + " is not a relative path inside the game's folder");
        else if(!file_exists(host)) c.say(at, used[i] ? severity::error : severity::warning, what + ": not found" +
                                                                       (used[i] ? "" : " (no object uses it)"));
        else if(!(read = load_model_file(host, *model)))
            c.say(at, used[i] ? severity::error : severity::warning, what + ": " + read.reason);
    }
}

// The first link slot of navigation point a that holds b.
size_t link_place(const checker& c, const gamemap& m, int a, int b)
{
    // Where several slots of a hold b, the first is the place reported. Without such a slot the
    // result is npos, a finding with no place in the text.
    for(int k = 0; k < numoflinks; ++k)
        if(m.navpts[a].links[k] == b) return c.at({{"navigation point", a}}, navlinkfields[k]);
    return checker::npos;
}

// The spawn points (as barriers); a level without one is an error.
std::vector<int> check_spawns(checker& c, const gamemap& m)
{
    std::vector<int> spawns;
    for(int i = 0; i < numofbarriers; ++i)
        if(is_spawn_type(m.barriers[i].type)) spawns.push_back(i);
    // There is no offending row to point at, so the error is put on the first barrier's type.
    if(spawns.empty()) c.error(c.at({{"barrier", 0}}, "type"), "the level has no spawn point");
    return spawns;
}

// The navigation graph as computer players walk it: points cut off from the rest, one-way links,
// links a player cannot walk, items and spawns with no point near by.
void check_navigation(checker& c, const gamemap& m, const navanalysis& nav, const std::vector<int>& spawns)
{
    if(nav.used == 0)
        c.warning(c.at({{"navigation point", 0}}, "link 0"),
                  "the level has no navigation points: computer players cannot find their way");
    for(const navgroup& g : nav.cutoff)
    {
        std::string what = pointlist(g.points);
        bool one = g.points.size() == 1;
        // The order of the tests matters: a group with no link in either direction is an island,
        // and must be caught before the test for a group that merely cannot reach the others. What
        // remains is a group that cannot be reached.
        std::string text = !g.reachable && !g.reaches ? what + (one ? " is an island" : " form an island") +
                                                            ": no link leads to or from the other points"
                           : !g.reaches ? what + " cannot reach the other points"
                                        : what + " cannot be reached from the other points";
        c.warning(c.at({{"navigation point", g.points[0]}}, "link 0"), text);
    }
    for(auto [a, b] : nav.oneway)
        c.note(link_place(c, m, a, b), "the link from navigation point " + std::to_string(a) + " to " +
                                           std::to_string(b) + " runs one way only");
    // With no points in use, the warning above has said it all. Going on would add one for each
    // spawn point.
    if(nav.used == 0) return;
    walkbarriers walls = gather_walk_barriers(m);
    std::vector<failedlink> failed = failed_links(m, walls);
    if(!walls.anyfloor && !failed.empty())
    {
        // Every link fails alike: said once.
        c.warning(link_place(c, m, failed[0].from, failed[0].to),
                  "the level has no floor: computer players cannot walk its links");
        // Emptying the list keeps the loop below from repeating, link by link, what the missing
        // floor already explains.
        failed.clear();
    }
    for(const failedlink& f : failed)
    {
        // The world position where the walk failed goes along with the place in the text, so the
        // finding can be located in the level as well.
        const v3dpoint& p = f.walk.at;
        const float at[3] = {p.x, p.y, p.z};
        c.say(link_place(c, m, f.from, f.to), severity::warning, link_failure_text(f.from, f.to, f.walk), at);
    }
    for(int i : unreached_items(m))
    {
        const gameobject& o = m.objects[i];
        const float at[3] = {o.pos.x, o.pos.y, o.pos.z};
        c.say(c.at({{"object", i}}, "model"), severity::warning,
              "object " + std::to_string(i) + " (" + item_kind_word(item_kind(o)) + ") has no navigation point within " +
                  check_number(navpointreach) + " units: computer players will not fetch it",
              at);
    }
    for(int s : spawns)
    {
        // A spawn point is a barrier of which the first corner is the position.
        v3dpoint p = m.barriers[s].corners[0];
        if(!navpt_near(m, p))
            c.warning(c.at({{"barrier", s}}, "type"), "spawn point (barrier " + std::to_string(s) +
                                                          ") has no navigation point within " +
                                                          check_number(navpointreach) + " units");
    }
}

// Two quads on the same four corners in the same turning order fight for the same pixels.
void check_quads_that_fight(checker& c, const gamemap& m)
{
    // The key is the twelve coordinates of a quad's corners in a fixed starting order; the value
    // is the first quad found with that key.
    std::map<std::vector<float>, int> faces;
    for(int i = 0; i < numofmapquads; ++i)
    {
        const v3dquad& q = m.mapquads[i];
        if(!q.used) continue;
        // Starting from the lowest corner by x, then y, then z makes the key independent of where
        // the quad's list begins. With A lowest, A B C D and C D A B both give A B C D. The
        // direction is kept, so D C B A gives A D C B and does not count as the same face.
        int start = 0;
        for(int k = 1; k < 4; ++k)
        {
            const v3dpoint &a = q.points[k], &b = q.points[start];
            if(std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z)) start = k;
        }
        std::vector<float> key;
        for(int k = 0; k < 4; ++k)
        {
            const v3dpoint& p = q.points[(start + k) % 4];
            key.insert(key.end(), {p.x, p.y, p.z});
        }
        // emplace leaves an existing entry alone, so later quads are paired with the first one: if
        // 2, 5 and 9 coincide, the warnings name 2 and 5, then 2 and 9.
        auto [it, fresh] = faces.emplace(key, i);
        if(!fresh)
            c.warning(c.at({{"quad", i}}, "used"), "quads " + std::to_string(it->second) + " and " + std::to_string(i) +
                                                       " lie on the same four corners: they flicker");
    }
}

// Tables nearly full leave the editor little room.
void check_fullness(checker& c, const gamemap& m, const navanalysis& nav)
{
    // Exactly 90 % is not reported: of 100 slots, 90 pass and 91 give a note. The percentage in
    // the text is written out, so it has to change together with fullshare.
    auto full = [&](int inuse, int size, const char* what, size_t at) {
        if(inuse > fullshare * size)
            c.note(at, std::string(what) + ": " + std::to_string(inuse) + " of " + std::to_string(size) +
                           " in use (over 90 %)");
    };
    int quads = 0, barriers = 0, objects = 0;
    for(const v3dquad& q : m.mapquads) quads += q.used;
    for(const mapbarrier& b : m.barriers) barriers += b.type >= 0;
    for(const gameobject& o : m.objects) objects += o.model >= 0;
    full(quads, numofmapquads, "quads", c.at({{"quad", 0}}, "used"));
    full(barriers, numofbarriers, "barriers", c.at({{"barrier", 0}}, "type"));
    full(objects, numofobjects, "objects", c.at({{"object", 0}}, "model"));
    full(nav.used, numofnavpts, "navigation points", c.at({{"navigation point", 0}}, "link 0"));
}

// The level as a place to play: spawns, the navigation graph, quads that fight, full tables.
void check_arena(checker& c, const gamemap& m)
{
    // The spawns and the analysis come first because check_navigation needs both.
    std::vector<int> spawns = check_spawns(c, m);
    navanalysis nav = analyse_navigation(m);
    check_navigation(c, m, nav, spawns);
    check_quads_that_fight(c, m);
    check_fullness(c, m, nav);
}

// `whole` tells whether the level loaded completely. Without it, an object that names an empty
// model entry or a link to an unused point is not reported, since the entry it refers to may
// simply not have been read. Range checks hold for whatever was read and do not depend on it.
void check_level(checker& c, const gamemap& m, bool whole, const rootfolder& root)
{
    for(int i = 0; i < numofmapquads; ++i)
        if(m.mapquads[i].used) check_quad(c, m.mapquads[i], {{"quad", i}}, "quad " + std::to_string(i), false);
    // Negative types pass, because they mark a barrier that is not in use.
    for(int i = 0; i < numofbarriers; ++i)
        if(m.barriers[i].type > lastbarriertype)
            c.error(c.at({{"barrier", i}}, "type"), "barrier " + std::to_string(i) + ": type " +
                                                        std::to_string(m.barriers[i].type) +
                                                        " is not a known barrier type (0 to " +
                                                        std::to_string(lastbarriertype) + ")");
    for(int i = 0; i < numofobjects; ++i)
    {
        const gameobject& o = m.objects[i];
        // A negative model marks an unused slot, so its other fields are not judged.
        if(o.model < 0) continue;
        std::string name = "object " + std::to_string(i);
        if(o.model >= numofmodels)
            c.error(c.at({{"object", i}}, "model"), name + ": model " + std::to_string(o.model) +
                                                        " is outside the model table (0 to " +
                                                        std::to_string(numofmodels - 1) + ")");
        else if(whole && !m.custommodels[o.model])
            c.error(c.at({{"object", i}}, "model"), name + ": model " + std::to_string(o.model) +
                                                        " names an empty entry of the model table");
        // Kind 2 is refused although it lies between known ones. For an item, item_model is given
        // -2 as a second argument, and getting -2 back counts as an unknown subtype.
        if(o.kind != kindscenery && o.kind != kinditem && o.kind != kindeffect && o.kind != kindlightning)
            c.error(c.at({{"object", i}}, "kind"), name + ": kind " + std::to_string(o.kind) +
                                                       " is not a known kind (0 scenery, 1 item, 3 effect, 4 lightning)");
        else if(o.kind == kinditem && (item_model(o.subtype, -2) == -2 || o.subtype > lastflagitem))
            c.error(c.at({{"object", i}}, "subtype"),
                    name + ": item " + std::to_string(o.subtype) + " is not a known item (0 to 50, 60 to 66)");
    }
    for(int i = 0; i < numofnavpts; ++i)
    {
        const navpt& n = m.navpts[i];
        std::string name = "navigation point " + std::to_string(i);
        if(n.type > 18)
            c.error(c.at({{"navigation point", i}}, "type"),
                    name + ": type " + std::to_string(n.type) + " is not a known type (-1 to 18)");
        for(int k = 0; k < numoflinks; ++k)
        {
            // A negative target means no link and passes. A link to an unused point is an error
            // just when the point that holds it is in use itself.
            int t = n.links[k];
            size_t at = c.at({{"navigation point", i}}, navlinkfields[k]);
            if(t >= numofnavpts)
                c.error(at, name + ": link to " + std::to_string(t) + " is outside the navigation points (0 to " +
                                std::to_string(numofnavpts - 1) + ")");
            else if(whole && t >= 0 && n.type >= 0 && m.navpts[t].type < 0)
                c.error(at, name + ": link to navigation point " + std::to_string(t) + ", which is not in use");
        }
    }
    if(m.hasskybox)
    {
        const readstep sky{"sky box", -1};
        check_model(c, m.skybox, &sky);
    }
    if(m.alttextures && m.alttexname.size() >= size_t(maxpathlength))
        c.warning(c.at({{"texture set"}}, "path"), "the texture set's path is kept to " +
                                                       std::to_string(maxpathlength) + " characters");
    // On a level read in part, the checks below would blame it for what was not read, for example
    // by reporting that it has no spawn point.
    if(!whole) return;
    check_level_files(c, m, root);
    check_arena(c, m);
}

void check_cubes(checker& c, const v3dcube* cubes)
{
    // A cube face has a texture but is no quad, so it is wrapped in a temporary one to go through
    // the same check_quad rules as the level's quads. The colour is set to 1 because this check
    // takes none from the face.
    for(int i = 0; i < numofclipcubes; ++i)
        for(int f = 0; f < numofcubefaces; ++f)
        {
            std::string name = "cube " + std::to_string(i) + ", face " + std::to_string(f);
            v3dquad asquad;
            asquad.texture = cubes[i].texture[f];
            asquad.r = asquad.g = asquad.b = 1;
            check_quad(c, asquad, {{"cube", i}, {"face", f}}, name, false);
            if(cubes[i].barrier[f] > lastbarriertype)
                c.error(c.at({{"cube", i}, {"face", f}}, "barrier"),
                        name + ": barrier type " + std::to_string(cubes[i].barrier[f]) + " is not a known type");
        }
}

} // namespace

checkreport check_level_text(std::string_view text, const rootfolder& root)
{
    checker c(text);
    tokenreader reader(text, &c);
    auto m = std::make_unique<gamemap>();
    // A failed load does not end the check: the tables are still judged as far as they were
    // filled, and the result decides which rules apply.
    bool whole = m->load_map(reader);
    check_level(c, *m, whole, root);
    return c.finish(reader);
}

checkreport check_cubeset_text(std::string_view text)
{
    checker c(text);
    tokenreader reader(text, &c);
    v3dcube cubes[numofclipcubes];
    // Every cube starts from the default, so that faces the text does not set hold defined values
    // when check_cubes goes through the whole array.
    for(v3dcube& cube : cubes) cube = default_cube();
    loadcubes(reader, cubes);
    check_cubes(c, cubes);
    return c.finish(reader);
}
