// thumbnail.cpp: models (and levels) drawn by their quads' average colours, far quads first, with cairo.
#include "tool/thumbnail.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "geometry/math3d.h"
#include "geometry/modelfile.h"
#include "tool/canvas.h"
#include "tool/inputs.h"
#include "tool/levelmodels.h"
#include "tool/quadscene.h"
#include "geometry/quadshape.h"
#include "tool/report.h"
#include "world/level.h"

#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A direction to look from: the model is turned by yaw about the vertical axis, then tilted by
// pitch about X, and seen along -z with y up. Characters face +z.
struct viewangle
{
    const char* name;
    double yaw, pitch; // degrees
};

const viewangle views[] = {
    {"front", 0, 0},
    {"side", -90, 0},
    {"top", 0, -90},
    {"angle", -35, -25},
};
const int numofviews = 4;
// A level is looked at from higher up: its angle view is from above at an angle, into its rooms.
const viewangle levelviews[numofviews] = {
    {"front", 0, 0},
    {"side", -90, 0},
    {"top", 0, -90},
    {"angle", -30, -50},
};

v3dpoint turned(v3dpoint p, const viewangle& v)
{
    return protate_x(protate_y(p, v.yaw * pi / 180), v.pitch * pi / 180);
}

// A quad turned into view space, with what is needed to draw it.
struct viewquad
{
    v3dpoint p[4];
    double depth;
    rgb colour;
};

// The quads seen from this view (their corners run counter-clockwise on screen), far ones first,
// lit from the upper left of the viewer.
std::vector<viewquad> seen_quads(const std::vector<v3dquad>& quads, const texturepalette& palette,
                                 const viewangle& v)
{
    const v3dpoint light = punit(v3d(-0.35, 0.55, 0.75));
    std::vector<viewquad> out;
    for(const v3dquad& q : quads)
    {
        viewquad w;
        double depth = 0;
        for(int c = 0; c < 4; ++c)
        {
            w.p[c] = turned(q.points[c], v);
            depth += w.p[c].z;
        }
        v3dpoint n = quad_normal(w.p);
        if(n.z <= 1e-6) continue; // seen from behind, or edge on
        w.depth = depth / 4;
        double lit = double(n.x) * light.x + double(n.y) * light.y + double(n.z) * light.z;
        w.colour = scaled(palette.quad(q), 0.5 + 0.5 * std::max(0.0, lit));
        out.push_back(w);
    }
    std::stable_sort(out.begin(), out.end(), [](const viewquad& a, const viewquad& b) { return a.depth < b.depth; });
    return out;
}

struct bounds
{
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    bool empty() const { return x0 > x1; }
    void add(double x, double y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// The extent of every corner as seen from v.
bounds view_bounds(const std::vector<v3dquad>& quads, const viewangle& v)
{
    bounds b;
    for(const v3dquad& q : quads)
        for(const v3dpoint& p : q.points)
        {
            v3dpoint t = turned(p, v);
            b.add(t.x, t.y);
        }
    return b;
}

// One model in one cell: centred, `scale` pixels per unit.
void draw_view(cairo_t* cr, const std::vector<v3dquad>& m, const texturepalette& palette, const viewangle& v, double cx,
               double cy, double scale, double cell)
{
    bounds b = view_bounds(m, v);
    if(b.empty()) return;
    double mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
    cairo_set_line_width(cr, std::max(0.25, cell / 320));
    for(const viewquad& w : seen_quads(m, palette, v))
    {
        for(int c = 0; c < 4; ++c)
        {
            double x = cx + (w.p[c].x - mx) * scale, y = cy - (w.p[c].y - my) * scale;
            if(c == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        set_colour(cr, w.colour);
        cairo_fill_preserve(cr);
        set_colour(cr, scaled(w.colour, 0.55), 0.85);
        cairo_stroke(cr);
    }
}

// Pixels per unit that fit every chosen view of the model into a cell.
double fitting_scale(const std::vector<v3dquad>& m, const viewangle* views, const std::vector<int>& chosen, double cell)
{
    double extent = 0;
    for(int v : chosen)
    {
        bounds b = view_bounds(m, views[v]);
        if(!b.empty()) extent = std::max({extent, b.x1 - b.x0, b.y1 - b.y0});
    }
    return extent > 0 ? cell * 0.88 / extent : 1.0;
}

const rgb ink{0.15, 0.15, 0.17};
const rgb faint{0.42, 0.42, 0.45};
const rgb warning{0.8, 0.1, 0.1};

// The quads in use of one file: a model's; a level's own and its objects' (without its sky box,
// which surrounds everything); the faces of any other 3D file as quads.
struct loadedmodel
{
    std::string name;
    std::vector<v3dquad> quads;
    outcome read;
    bool level = false;
    const viewangle* views = ::views;
    std::string textureset; // a level's own
};

void load_level(const std::string& path, const thumbnailoptions& o, loadedmodel& lm, std::ostream& err)
{
    auto level = std::make_unique<gamemap>();
    lm.read = read_file(path, [&](tokenreader& in) { return level->load_map(in); });
    for(const v3dquad& q : level->mapquads)
        if(q.used) lm.quads.push_back(q);
    if(!lm.read) return;
    lm.textureset = level_texture_set(*level, o.root);
    std::vector<v3dquad> objects = placed_object_quads(*level, read_object_models(*level, o.root, path, err));
    lm.quads.insert(lm.quads.end(), objects.begin(), objects.end());
}

// A file of another 3D program, its materials named as the export names them or coloured.
void load_scene(const std::string& path, loadedmodel& lm, std::ostream& err)
{
    lm.read = read_scene_quads(
        path, err, [](const aiNode& node, bool) { return std::strcmp(node.mName.C_Str(), "skybox") != 0; },
        [&](const aiNode&, const scenequad& f) {
            v3dquad q;
            q.used = true;
            give_surface(q, f.look);
            std::copy(f.points, f.points + 4, q.points);
            lm.quads.push_back(q);
        });
    if(lm.read && lm.quads.empty()) lm.read = failure("the file holds no faces", path);
}

void load_quads(const std::string& path, const thumbnailoptions& o, loadedmodel& lm, std::ostream& err)
{
    lm.name = base_name(path);
    filekind kind = kind_of_file(path);
    if(kind == filekind::level)
    {
        lm.level = true;
        lm.views = levelviews;
        load_level(path, o, lm, err);
        return;
    }
    if(kind != filekind::model && lower_extension(path) != ".mdl")
    {
        load_scene(path, lm, err);
        return;
    }
    auto m = std::make_unique<v3dmodel>();
    lm.read = load_model_file(path, *m);
    for(const v3dquad& q : m->quads)
        if(q.used) lm.quads.push_back(q);
}

// One model: its views in a square (all four in two rows). Several: a sheet, each model's views
// in a row with its name beneath, the rows and columns chosen for a landscape page. Sizes are in
// cells, a cell being one view's square.
struct sheetlayout
{
    bool sheet = false;
    int views_across = 1, views_down = 1;
    double label = 0; // the name's or view's line, as a share of a view's height
    int columns = 1, rows = 1;
    double unitw = 1, unith = 1;
    double cell = 1; // pixels

    sheetlayout(size_t models, size_t views, int size)
    {
        sheet = models > 1;
        views_across = sheet ? int(views) : (views > 1 ? 2 : 1);
        views_down = sheet ? 1 : (views > 1 ? 2 : 1);
        label = sheet ? 0.16 : (views > 1 ? 0.1 : 0.0);
        double best = 1e30;
        for(int c = 1; sheet && c <= int(models); ++c)
        {
            int r = int((models + c - 1) / c);
            double off = std::fabs(std::log((c * views_across) / (r * (1 + label)) / 1.4));
            if(off < best)
            {
                best = off;
                columns = c;
            }
        }
        rows = int((models + columns - 1) / columns);
        unitw = columns * views_across + (sheet ? 0.1 * (columns - 1) : 0);
        unith = rows * views_down * (1 + label);
        int longer = size > 0 ? size : (sheet ? 2400 : 512);
        cell = longer / std::max(unitw, unith);
    }
    int width() const { return int(std::lround(unitw * cell)); }
    int height() const { return int(std::lround(unith * cell)); }
};

// The chosen views of the i-th model in its place, with the view names or the model's name.
void draw_model(cairo_t* cr, const sheetlayout& l, size_t i, const loadedmodel& lm, const std::vector<int>& chosen,
                const texturepalette& palette)
{
    double cell = l.cell;
    int col = int(i) % l.columns, row = int(i) / l.columns;
    double left = col * (l.views_across + (l.sheet ? 0.1 : 0)) * cell;
    double top = row * l.views_down * (1 + l.label) * cell;
    double scale = fitting_scale(lm.quads, lm.views, chosen, cell);
    for(size_t k = 0; k < chosen.size(); ++k)
    {
        int across = l.sheet ? int(k) : int(k) % l.views_across, down = l.sheet ? 0 : int(k) / l.views_across;
        double x = left + (across + 0.5) * cell, y = top + (down * (1 + l.label) + 0.5) * cell;
        if(lm.read) draw_view(cr, lm.quads, palette, lm.views[chosen[k]], x, y, scale, cell);
        if(!l.sheet && chosen.size() > 1)
            draw_text_centred(cr, views[chosen[k]].name, x, y + cell * (0.5 + l.label * 0.7), cell * 0.065, faint);
    }
    if(l.sheet)
    {
        double x = left + l.views_across * cell / 2, y = top + cell * (1 + l.label * 0.62);
        draw_text_centred(cr, lm.read ? lm.name : lm.name + ": " + lm.read.reason, x, y, cell * 0.1,
                          lm.read ? ink : warning, true);
    }
}

// The colours of the textures: a lone level's own texture set when it has one, else --textures
// or maintext.dat under the root.
texturepalette picture_palette(const thumbnailoptions& o, const std::vector<loadedmodel>& models, std::ostream& err)
{
    texturepalette palette;
    if(o.textures.empty() && models.size() == 1 && !models[0].textureset.empty() && palette.load(models[0].textureset))
        return palette;
    std::string note;
    palette = find_palette(o.textures, o.root, note);
    if(!note.empty()) report_run(err, note);
    return palette;
}

} // namespace

std::vector<int> thumbnail_views(const std::string& word)
{
    if(word == "all") return {0, 1, 2, 3};
    for(int v = 0; v < numofviews; ++v)
        if(word == views[v].name) return {v};
    return {};
}

int thumbnail_command(const thumbnailoptions& o, std::ostream& err)
{
    std::vector<int> chosen = thumbnail_views(o.view);
    if(chosen.empty())
    {
        report_run(err, "unknown view " + o.view + " (all, front, side, top or angle)");
        return 2;
    }
    if(!picture_output(o.models.empty() ? std::string() : o.output, "thumbnail needs model files and -o OUT", err))
        return 2;
    int status = 0;
    bool anyread = false;
    std::vector<loadedmodel> models(o.models.size());
    for(size_t i = 0; i < o.models.size(); ++i)
    {
        load_quads(o.models[i], o, models[i], err);
        anyread = anyread || models[i].read;
        if(!models[i].read)
        {
            report(err, models[i].read);
            status = 1;
        }
    }
    // A sheet shows which files failed beside the others; nothing read is no picture.
    if(!anyread) return 1;
    texturepalette palette = picture_palette(o, models, err);

    sheetlayout layout(models.size(), chosen.size(), o.size);
    canvas pic;
    outcome drawn = pic.open(o.output, layout.width(), layout.height());
    if(drawn)
    {
        if(layout.sheet)
        {
            cairo_set_source_rgb(pic.cr, 0.94, 0.94, 0.93);
            cairo_paint(pic.cr);
        }
        for(size_t i = 0; i < models.size(); ++i) draw_model(pic.cr, layout, i, models[i], chosen, palette);
        drawn = pic.finish();
    }
    if(!drawn)
    {
        report(err, drawn);
        return 1;
    }
    return status;
}
