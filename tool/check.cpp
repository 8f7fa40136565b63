// check.cpp: the checker: syntax seen field by field through the readers' observer, then the
// ranges, the files a level names, the level as an arena, and the shapes of model quads.
#include "tool/check.h"

#include "core/files.h"
#include "core/texturenumbers.h"
#include "core/tokenreader.h"
#include "core/tokens.h"
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "world/navgraph.h"
#include "tool/palette.h"
#include "tool/quadshape.h"
#include "world/cubefile.h"
#include "world/level.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace {

// More messages than this for one file are counted but not listed.
const int mostlisted = 200;
// After this many syntax errors the rest of a file is usually shifted: they are not listed.
const int mostsyntaxerrors = 20;

const float spawnreach = 20; // a spawn wants a navigation point this near
const double fullshare = 0.9;

std::string number(double v) { return float_text(v); }

// Every field the reader took, with its place, so that a check made after reading can point at it.
// Fields of one entry share their path.
struct readpath
{
    readstep steps[tokenreader::maxdepth];
    int depth = 0;
};

struct fieldplace
{
    size_t offset;
    unsigned path; // index into the paths
    const char* field;
};

class checker : public fieldobserver
{
public:
    checker(std::string_view text, const rootfolder& root) : text(text), root(root) {}

    // Only fields of this name are kept for checks made after reading (all when null).
    const char* keptfield = nullptr;

    void field(const tokenreader&, const fieldread& f) override
    {
        syntax(f);
        if(keptfield && std::strcmp(f.field, keptfield) != 0) return;
        if(paths.empty() || !samepath(paths.back(), f))
        {
            readpath p;
            p.depth = f.depth;
            std::copy(f.path, f.path + f.depth, p.steps);
            if(f.depth > 0 && (paths.empty() || !sameentry(paths.back(), p)))
                entries.emplace(entrykey(p.steps[0].what, p.steps[0].index), places.size());
            paths.push_back(p);
        }
        places.push_back(fieldplace{f.offset, unsigned(paths.size() - 1), f.field});
    }

    // The place of a field, or npos when the reader did not reach it.
    size_t at(std::initializer_list<readstep> path, const char* field) const
    {
        if(path.size() == 0) return npos;
        auto e = entries.find(entrykey(path.begin()->what, path.begin()->index));
        if(e == entries.end()) return npos;
        const readpath& entry = paths[places[e->second].path];
        for(size_t k = e->second; k < places.size(); ++k)
        {
            const readpath& p = paths[places[k].path];
            if(!sameentry(p, entry)) break;
            if(p.depth != int(path.size()) || std::strcmp(places[k].field, field) != 0) continue;
            bool same = true;
            int d = 0;
            for(const readstep& s : path)
            {
                same = same && std::strcmp(p.steps[d].what, s.what) == 0 && p.steps[d].index == s.index;
                ++d;
            }
            if(same) return places[k].offset;
        }
        return npos;
    }

    void say(size_t offset, severity level, const std::string& text)
    {
        if(offset == npos) return;
        checkmessage m;
        m.offset = offset;
        m.level = level;
        m.text = text;
        report.messages.push_back(m);
    }
    void error(size_t offset, const std::string& t) { say(offset, severity::error, t); }
    void warning(size_t offset, const std::string& t) { say(offset, severity::warning, t); }
    void note(size_t offset, const std::string& t) { say(offset, severity::note, t); }

    checkreport finish(const tokenreader& reader);

    static const size_t npos = size_t(-1);
    std::string_view text;
    const rootfolder& root;
    checkreport report;

private:
    std::vector<readpath> paths;
    std::vector<fieldplace> places;
    std::map<std::pair<std::string, int>, size_t> entries; // each top entry's first field
    int syntaxerrors = 0;
    size_t shifted = npos; // the first token cut by its reader's limit

    static std::pair<std::string, int> entrykey(const char* what, int index) { return {what, index}; }
    static bool sameentry(const readpath& a, const readpath& b)
    {
        return a.depth > 0 && b.depth > 0 && a.steps[0].index == b.steps[0].index &&
               std::strcmp(a.steps[0].what, b.steps[0].what) == 0;
    }
    static bool samepath(const readpath& a, const fieldread& f)
    {
        if(a.depth != f.depth) return false;
        for(int d = 0; d < f.depth; ++d)
            if(a.steps[d].what != f.path[d].what || a.steps[d].index != f.path[d].index) return false;
        return true;
    }

    void syntaxerror(const fieldread& f, const std::string& what)
    {
        if(++syntaxerrors > mostsyntaxerrors) return;
        error(f.offset, tokenreader::describe(f.path, f.depth, f.field) + ": " + what);
        if(syntaxerrors == mostsyntaxerrors) note(f.offset, "further syntax errors in this file are not listed");
    }

    // What the reader says of a field's token, and a flag that is read as off.
    void syntax(const fieldread& f)
    {
        std::string fault = f.fault();
        if(!fault.empty())
        {
            syntaxerror(f, fault);
            if(f.cut && shifted == npos)
            {
                shifted = f.offset;
                note(f.offset, "every value after this one is read one place off: later messages are left out");
            }
        }
        else if(f.kind == fieldkind::flag && f.intvalue != 0 && f.intvalue != 1)
            warning(f.offset, tokenreader::describe(f.path, f.depth, f.field) + ": flag \"" + std::string(f.token) +
                                  "\" is read as 0 (only 1 is on)");
    }
};

checkreport checker::finish(const tokenreader& reader)
{
    if(reader.stopped())
        error(reader.stop_offset(), reader.stop_reason());
    // After a cut token every field holds its neighbour's value: what is said of them misleads.
    if(shifted != npos)
        report.messages.erase(std::remove_if(report.messages.begin(), report.messages.end(),
                                             [&](const checkmessage& m) { return m.offset > shifted; }),
                              report.messages.end());
    for(checkmessage& m : report.messages)
    {
        textposition p = reader.position(m.offset);
        m.line = p.line;
        m.column = p.column;
    }
    std::stable_sort(report.messages.begin(), report.messages.end(),
                     [](const checkmessage& a, const checkmessage& b) { return a.offset < b.offset; });
    for(const checkmessage& m : report.messages)
    {
        if(m.level == severity::error) ++report.errors;
        else if(m.level == severity::warning) ++report.warnings;
        else ++report.notes;
    }
    return report;
}

// Rules of one quad, of a level or a model: texture, colour and, for models, its shape.
void check_quad(checker& c, const v3dquad& q, std::initializer_list<readstep> path, const std::string& name,
                bool shape)
{
    size_t texture = c.at(path, "texture");
    if(q.texture >= numoftextures)
        c.error(texture, name + ": texture " + std::to_string(q.texture) + " is beyond the texture table (0 to " +
                             std::to_string(numoftextures - 1) + ")");
    else if(q.texture >= texturesetsize && q.texture != plaintexture)
        c.warning(texture, name + ": texture " + std::to_string(q.texture) + " is not in a texture set (0 to " +
                               std::to_string(texturesetsize - 1) + "): it is drawn in plain colour");
    const float rgb[3] = {q.r, q.g, q.b};
    const char* names[3] = {"r", "g", "b"};
    for(int k = 0; k < 3; ++k)
        if(rgb[k] < 0 || rgb[k] > 1)
            c.warning(c.at(path, names[k]), name + ": colour " + names[k] + " " + number(rgb[k]) + " is outside 0 to 1");
    if(!shape) return;
    size_t first = c.at(path, "used");
    quadshape s = shape_of_quad(q.points);
    if(s.noarea) c.warning(first, name + " is degenerate: its corners enclose no area");
    else if(quad_bent(s))
        c.warning(first, name + ": its corners are not in one plane (one is " + number(s.offplane) +
                             " units off, on edges up to " + number(s.size) + ")");
}

void check_model(checker& c, const v3dmodel& m, const readstep* outer)
{
    for(int i = 0; i < numofmodelquads; ++i)
    {
        if(!m.quads[i].used) continue;
        std::string name = "quad " + std::to_string(i);
        if(outer) check_quad(c, m.quads[i], {*outer, {"quad", i}}, "sky box " + name, true);
        else check_quad(c, m.quads[i], {{"quad", i}}, name, true);
    }
}

std::string pointlist(const std::vector<int>& points)
{
    std::string s = points.size() == 1 ? "navigation point " : "navigation points ";
    for(size_t i = 0; i < points.size(); ++i) s += (i ? ", " : "") + std::to_string(points[i]);
    return s;
}

// The files a level names: texture set and models, with the editors' confinement.
void check_level_files(checker& c, const gamemap& m)
{
    bool anyquad = false;
    for(const v3dquad& q : m.mapquads) anyquad = anyquad || q.used;
    if(m.alttextures)
    {
        size_t at = c.at({{"texture set"}}, "path");
        std::string host;
        texturedata data;
        outcome opened;
        if(!c.root.locate(m.alttexname, host))
            c.error(at, "texture set \"" + m.alttexname + "\" is not a relative path inside the game's folder");
        else if(!(opened = data.open(host)) || data.count() < texturesetsize)
        {
            std::string why = opened.reason;
            if(why.empty())
                why = "holds " + std::to_string(data.count()) + " textures, needs " + std::to_string(texturesetsize);
            c.say(at, anyquad ? severity::error : severity::warning, "texture set \"" + m.alttexname + "\": " + why);
        }
    }
    bool used[numofmodels] = {};
    for(const gameobject& o : m.objects)
        if(o.model >= 0 && o.model < numofmodels) used[o.model] = true;
    auto model = std::make_unique<v3dmodel>();
    for(int i = 0; i < numofmodels; ++i)
    {
        if(!m.custommodels[i]) continue;
        size_t at = c.at({{"model table entry", i}}, "path");
        const std::string& path = m.custommodelfiles[i];
        std::string host;
        outcome read;
        std::string what = "model " + std::to_string(i) + " \"" + path + "\"";
        if(!c.root.locate(path, host)) c.error(at, what + " is not a relative path inside the game's folder");
        else if(!file_exists(host)) c.say(at, used[i] ? severity::error : severity::warning, what + ": not found" +
                                                                       (used[i] ? "" : " (no object uses it)"));
        else if(!(read = load_model_file(host, *model)))
            c.say(at, used[i] ? severity::error : severity::warning, what + ": " + read.reason);
    }
}

// The first link slot of navigation point a that holds b.
size_t link_place(const checker& c, const gamemap& m, int a, int b)
{
    for(int k = 0; k < numoflinks; ++k)
        if(m.navpts[a].links[k] == b) return c.at({{"navigation point", a}}, navlinkfields[k]);
    return checker::npos;
}

// The spawn points (as barriers); a level without one is an error.
std::vector<int> check_spawns(checker& c, const gamemap& m)
{
    std::vector<int> spawns;
    for(int i = 0; i < numofbarriers; ++i)
    {
        int t = m.barriers[i].type;
        if(t == barrierspawn || (t >= barrierteamspawn && t <= lastbarriertype)) spawns.push_back(i);
    }
    if(spawns.empty()) c.error(c.at({{"barrier", 0}}, "type"), "the level has no spawn point");
    return spawns;
}

// The navigation graph as computer players walk it: points cut off from the rest, one-way links,
// spawns with no point near by.
void check_navigation(checker& c, const gamemap& m, const navanalysis& nav, const std::vector<int>& spawns)
{
    if(nav.used == 0)
        c.warning(c.at({{"navigation point", 0}}, "link 0"),
                  "the level has no navigation points: computer players cannot find their way");
    for(const navgroup& g : nav.cutoff)
    {
        std::string what = pointlist(g.points);
        bool one = g.points.size() == 1;
        std::string text = !g.reachable && !g.reaches ? what + (one ? " is an island" : " form an island") +
                                                            ": no link leads to or from the other points"
                           : !g.reaches ? what + " cannot reach the other points"
                                        : what + " cannot be reached from the other points";
        c.warning(c.at({{"navigation point", g.points[0]}}, "link 0"), text);
    }
    for(auto [a, b] : nav.oneway)
        c.note(link_place(c, m, a, b), "the link from navigation point " + std::to_string(a) + " to " +
                                           std::to_string(b) + " runs one way only");
    if(nav.used == 0) return;
    for(int s : spawns)
    {
        v3dpoint p = m.barriers[s].corners[0];
        bool near = false;
        for(const navpt& n : m.navpts)
            near = near || (n.type >= 0 && vdist(p, v3d(n.x, n.y, n.z)) <= spawnreach);
        if(!near)
            c.warning(c.at({{"barrier", s}}, "type"), "spawn point (barrier " + std::to_string(s) +
                                                          ") has no navigation point within " + number(spawnreach) +
                                                          " units");
    }
}

// Two quads on the same four corners in the same turning order fight for the same pixels.
void check_quads_that_fight(checker& c, const gamemap& m)
{
    std::map<std::vector<float>, int> faces;
    for(int i = 0; i < numofmapquads; ++i)
    {
        const v3dquad& q = m.mapquads[i];
        if(!q.used) continue;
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
        auto [it, fresh] = faces.emplace(key, i);
        if(!fresh)
            c.warning(c.at({{"quad", i}}, "used"), "quads " + std::to_string(it->second) + " and " + std::to_string(i) +
                                                       " lie on the same four corners: they flicker");
    }
}

// Tables nearly full leave the editor little room.
void check_fullness(checker& c, const gamemap& m, const navanalysis& nav)
{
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
    std::vector<int> spawns = check_spawns(c, m);
    navanalysis nav = analyse_navigation(m);
    check_navigation(c, m, nav, spawns);
    check_quads_that_fight(c, m);
    check_fullness(c, m, nav);
}

void check_level(checker& c, const gamemap& m, bool whole)
{
    for(int i = 0; i < numofmapquads; ++i)
        if(m.mapquads[i].used) check_quad(c, m.mapquads[i], {{"quad", i}}, "quad " + std::to_string(i), false);
    for(int i = 0; i < numofbarriers; ++i)
        if(m.barriers[i].type > lastbarriertype)
            c.error(c.at({{"barrier", i}}, "type"), "barrier " + std::to_string(i) + ": type " +
                                                        std::to_string(m.barriers[i].type) +
                                                        " is not a known barrier type (0 to " +
                                                        std::to_string(lastbarriertype) + ")");
    for(int i = 0; i < numofobjects; ++i)
    {
        const gameobject& o = m.objects[i];
        if(o.model < 0) continue;
        std::string name = "object " + std::to_string(i);
        if(o.model >= numofmodels)
            c.error(c.at({{"object", i}}, "model"), name + ": model " + std::to_string(o.model) +
                                                        " is outside the model table (0 to " +
                                                        std::to_string(numofmodels - 1) + ")");
        else if(whole && !m.custommodels[o.model])
            c.error(c.at({{"object", i}}, "model"), name + ": model " + std::to_string(o.model) +
                                                        " names an empty entry of the model table");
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
    if(!whole) return;
    check_level_files(c, m);
    check_arena(c, m);
}

void check_cubes(checker& c, const v3dcube* cubes)
{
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

void check_animations(checker& c)
{
    for(int a = 0; a < numofani; ++a)
    {
        const v3danimation& an = animations[a];
        if(an.length <= 0) continue;
        for(int p = 0; p < numofaniparts; ++p)
        {
            // Keys after the last one with a time are unused: their zero times do not go back.
            int last = akeypoints - 1;
            while(last > 0 && an.keytime[p][last] == 0) --last;
            for(int k = 1; k <= last; ++k)
                if(an.keytime[p][k] < an.keytime[p][k - 1])
                    c.warning(c.at({{"animation", a}, {"group", p}, {"key", k}}, "time"),
                              "animation " + std::to_string(a) + ", group " + std::to_string(p) + ": key " +
                                  std::to_string(k) + " at time " + number(an.keytime[p][k]) + " comes before key " +
                                  std::to_string(k - 1) + " at " + number(an.keytime[p][k - 1]));
        }
    }
}

} // namespace

checkreport check_text(std::string_view text, filekind kind, const rootfolder& root)
{
    checker c(text, root);
    tokenreader reader(text, &c);
    switch(kind)
    {
    case filekind::level:
    {
        auto m = std::make_unique<gamemap>();
        bool whole = m->load_map(reader);
        check_level(c, *m, whole);
        break;
    }
    case filekind::model:
    {
        auto m = std::make_unique<v3dmodel>();
        if(load_model(*m, reader) && !reader.at_end())
            c.warning(reader.consumed(), "text after the model's values is not read");
        check_model(c, *m, nullptr);
        break;
    }
    case filekind::cubeset:
    {
        v3dcube cubes[numofclipcubes];
        for(v3dcube& cube : cubes) cube = default_cube();
        loadcubes(reader, cubes);
        check_cubes(c, cubes);
        break;
    }
    case filekind::animations:
        c.keptfield = "time"; // the only field checked after reading, of some 290,000
        load_animations(reader);
        check_animations(c);
        break;
    case filekind::unknown: break;
    }
    return c.finish(reader);
}

std::string summary_counts(const checkreport& r)
{
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string s = count(r.errors, "error", "errors") + ", " + count(r.warnings, "warning", "warnings");
    if(r.notes) s += ", " + count(r.notes, "note", "notes");
    return s;
}

namespace {

void print_summary(std::ostream& out, const std::string& file, const checkreport& r, bool json)
{
    if(json)
        out << "{\"file\":" << json_string(file) << ",\"summary\":" << json_string(summary_counts(r))
            << ",\"errors\":" << r.errors << ",\"warnings\":" << r.warnings << ",\"notes\":" << r.notes << "}\n";
    else out << terminal_text(placedtext(file, textposition{0, 0}, summary_counts(r))) << "\n";
}

} // namespace

checkreport check_and_print(const std::string& file, std::string_view text, filekind kind, const checkoptions& o,
                            std::ostream& out)
{
    rootfolder root;
    root.dir = o.root;
    checkreport r = check_text(text, kind, root);
    int listed = 0;
    for(const checkmessage& m : r.messages)
        if(++listed <= mostlisted) report(out, file, textposition{m.line, m.column}, m.level, m.text, o.json);
    if(listed > mostlisted)
        report(out, file, textposition{0, 0}, severity::note,
               std::to_string(listed - mostlisted) + " more messages are not listed", o.json);
    print_summary(out, file, r, o.json);
    return r;
}

int check_command(const checkoptions& o, std::ostream& out, std::ostream& err)
{
    filekind forced = filekind::unknown;
    if(!o.as.empty())
    {
        forced = kind_of_word(o.as);
        if(forced == filekind::unknown)
        {
            report_run(err, "--as takes level, model, cubeset or animations, not " + o.as);
            return 2;
        }
    }
    if(o.files.empty())
    {
        report_run(err, "check needs the files to check");
        return 2;
    }
    bool errors = false;
    for(const std::string& file : o.files)
    {
        checkreport r;
        filekind kind = forced != filekind::unknown ? forced : kind_of_file(file);
        std::string text;
        outcome read;
        if(kind == filekind::unknown)
        {
            r.errors = 1;
            report(out, file, textposition{0, 0}, severity::error,
                   "not a kind of file kvl3tool knows by its name (.map, .mdl, .cub, animations.dat); "
                   "give --as level|model|cubeset|animations",
                   o.json);
        }
        else if(!(read = read_file_text(file, text)))
        {
            r.errors = 1;
            report(out, file, textposition{0, 0}, severity::error, read.reason, o.json);
        }
        else
        {
            errors = check_and_print(file, text, kind, o, out).errors > 0 || errors;
            continue;
        }
        print_summary(out, file, r, o.json);
        errors = errors || r.errors > 0;
    }
    return errors ? 1 : 0;
}
