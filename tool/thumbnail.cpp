// thumbnail.cpp: models (and levels) drawn by their quads' average colours, far quads first, with cairo.
#include "tool/thumbnail.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "geometry/math3d.h"
#include "geometry/modelfile.h"
#include "tool/canvas.h"
#include "tool/inputs.h"
#include "tool/quadshape.h"
#include "world/level.h"

#include <algorithm>
#include <cmath>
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
double fitting_scale(const std::vector<v3dquad>& m, const std::vector<int>& chosen, double cell)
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

// The quads in use of one file: a model's, or a level's own quads (without its sky box).
struct loadedmodel
{
    std::string name;
    std::vector<v3dquad> quads;
    bool ok = false;
    std::string why;
};

void load_quads(const std::string& path, loadedmodel& lm)
{
    if(kind_of_file(path) != filekind::level)
    {
        auto m = std::make_unique<v3dmodel>();
        outcome r = load_model_file(path, *m);
        lm.ok = r.ok;
        lm.why = r.reason;
        for(const v3dquad& q : m->quads)
            if(q.used) lm.quads.push_back(q);
        return;
    }
    auto level = std::make_unique<gamemap>();
    outcome r = read_file(path, [&](tokenreader& in) { return level->load_map(in); });
    lm.ok = r.ok;
    lm.why = r.reason;
    for(const v3dquad& q : level->mapquads)
        if(q.used) lm.quads.push_back(q);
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
        err << "kvl3tool: unknown view " << o.view << " (all, front, side, top or angle)\n";
        return 2;
    }
    if(!picture_output(o.models.empty() ? std::string() : o.output, "thumbnail needs model files and -o OUT", err))
        return 2;
    std::string note;
    texturepalette palette = find_palette(o.textures, o.root, note);
    if(!note.empty()) err << "kvl3tool: " << note << "\n";

    int status = 0;
    std::vector<loadedmodel> models(o.models.size());
    for(size_t i = 0; i < o.models.size(); ++i)
    {
        loadedmodel& lm = models[i];
        lm.name = base_name(o.models[i]);
        load_quads(o.models[i], lm);
        if(!lm.ok)
        {
            err << o.models[i] << ": error: " << lm.why << "\n";
            status = 1;
        }
    }

    // One model: its views in a square (all four in two rows). Several: a sheet, each model's
    // views in a row with its name beneath, the rows and columns chosen for a landscape page.
    bool sheet = models.size() > 1;
    int views_across = sheet ? int(chosen.size()) : (chosen.size() > 1 ? 2 : 1);
    int views_down = sheet ? 1 : (chosen.size() > 1 ? 2 : 1);
    double label = sheet ? 0.16 : (chosen.size() > 1 ? 0.1 : 0.0); // of a view's height
    int columns = 1;
    if(sheet)
    {
        double best = 1e30;
        for(int c = 1; c <= int(models.size()); ++c)
        {
            int rows = int((models.size() + c - 1) / c);
            double aspect = (c * views_across) / (rows * (1 + label));
            double off = std::fabs(std::log(aspect / 1.4));
            if(off < best)
            {
                best = off;
                columns = c;
            }
        }
    }
    int rows = int((models.size() + columns - 1) / columns);
    double unitw = columns * views_across + (sheet ? 0.1 * (columns - 1) : 0);
    double unith = rows * views_down * (1 + label);
    int longer = o.size > 0 ? o.size : (sheet ? 2400 : 512);
    double cell = longer / std::max(unitw, unith);

    canvas pic;
    if(outcome r = pic.open(o.output, int(std::lround(unitw * cell)), int(std::lround(unith * cell))); !r)
    {
        err << "kvl3tool: " << r.message() << "\n";
        return 1;
    }
    cairo_t* cr = pic.cr;
    if(sheet)
    {
        cairo_set_source_rgb(cr, 0.94, 0.94, 0.93);
        cairo_paint(cr);
    }
    for(size_t i = 0; i < models.size(); ++i)
    {
        const loadedmodel& lm = models[i];
        int col = int(i) % columns, row = int(i) / columns;
        double left = col * (views_across + (sheet ? 0.1 : 0)) * cell;
        double top = row * views_down * (1 + label) * cell;
        double scale = fitting_scale(lm.quads, chosen, cell);
        for(size_t k = 0; k < chosen.size(); ++k)
        {
            int across = sheet ? int(k) : int(k) % views_across, down = sheet ? 0 : int(k) / views_across;
            double x = left + (across + 0.5) * cell, y = top + (down * (1 + label) + 0.5) * cell;
            if(lm.ok) draw_view(cr, lm.quads, palette, views[chosen[k]], x, y, scale, cell);
            if(!sheet && chosen.size() > 1)
                draw_text_centred(cr, views[chosen[k]].name, x, y + cell * (0.5 + label * 0.7), cell * 0.065, faint);
        }
        if(sheet)
        {
            double x = left + views_across * cell / 2, y = top + cell * (1 + label * 0.62);
            draw_text_centred(cr, lm.ok ? lm.name : lm.name + ": " + lm.why, x, y, cell * 0.1, lm.ok ? ink : warning,
                              true);
        }
    }
    if(outcome r = pic.finish(); !r)
    {
        err << "kvl3tool: " << r.message() << "\n";
        return 1;
    }
    return status;
}
