// plan.cpp: the top-down drawing of a level with cairo.
#include "tool/plan.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "geometry/posing.h"
#include "tool/canvas.h"
#include "tool/inputs.h"
#include "tool/levelmodels.h"
#include "world/navgraph.h"
#include "geometry/quadshape.h"
#include "tool/report.h"
#include "world/level.h"
#include "world/objects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The editor's colours for barriers, spawns and navigation points, and the plan's own.
const rgb background{0.11, 0.12, 0.14};
const rgb wallcolour{0, 1, 1};
const rgb redbarrier{1, 0, 0};
const rgb spawncolour{0.5, 1, 0.5};
const rgb navcolour{1, 0, 1};
const rgb linkcolour{1, 0.5, 1};
// For points of a cut-off group, and for links with such a point at either end.
const rgb islandcolour{1, 0.55, 0};
const rgb blockedcolour{1, 0.1, 0.1};
const rgb unreachedcolour{1, 0.9, 0};
const rgb textcolour{0.92, 0.92, 0.92};
const rgb dimtext{0.65, 0.66, 0.7};

// The kinds of object marks, with their letter and colour.
struct markkind
{
    const char* name;
    const char* letter;
    rgb colour;
};
// Rows are in the order of the enum below, because mark_of's result indexes this table; the legend
// lists them in the same order.
const markkind marks[] = {
    {"weapon", "W", {0.95, 0.3, 0.2}},   {"ammunition", "A", {0.95, 0.8, 0.2}}, {"health", "+", {0.25, 0.85, 0.3}},
    {"power-up", "P", {0.3, 0.55, 1.0}}, {"ball or flag", "F", {1, 1, 1}},      {"scenery", "S", {0.7, 0.7, 0.72}},
};
enum { markweapon, markammo, markhealth, markpowerup, markflag, markscenery };

// Whatever item_kind answers none for counts as scenery, so each object drawn gets a mark.
int mark_of(const gameobject& o)
{
    switch(item_kind(o))
    {
    case itemkind::weapon: return markweapon;
    case itemkind::ammunition: return markammo;
    case itemkind::health: return markhealth;
    case itemkind::powerup: return markpowerup;
    case itemkind::ball:
    case itemkind::flag: return markflag;
    case itemkind::none: break;
    }
    return markscenery;
}

// What an object's label says: the weapon's name, or the model's file name.
std::string label_of(const gameobject& o, const gamemap& m)
{
    // Weapons come first and their ammunition from firstammoitem on, so the remainder finds the
    // weapon for both: were firstammoitem 10, subtype 12 would take row 2 and read as that name
    // plus " ammo". A row without a name falls through to the tests below.
    if(o.kind == kinditem && o.subtype >= 0 && o.subtype < numofweapons * 2 && o.subtype < healthitem)
    {
        const weaponrow& w = theweapons[o.subtype % firstammoitem];
        if(!w.name.empty()) return o.subtype < firstammoitem ? w.name : w.name + " ammo";
    }
    if(o.kind == kinditem && o.subtype == healthitem) return "health";
    // Counted from healthitem, so subtype healthitem + 1 reads "power-up 1".
    if(o.kind == kinditem && o.subtype >= firstpowerupitem && o.subtype <= lastpowerupitem)
        return "power-up " + std::to_string(o.subtype - healthitem);
    // The range is tested before the number is used as an index; a model that fails any of these
    // tests is labelled by its number.
    if(o.model >= 0 && o.model < numofmodels && m.custommodels[o.model])
    {
        std::string name = base_name(m.custommodelfiles[o.model]);
        // Only the last extension goes: "crate.v2.obj" becomes "crate.v2".
        std::string::size_type dot = name.rfind('.');
        return dot == std::string::npos ? name : name.substr(0, dot);
    }
    return "model " + std::to_string(o.model);
}

// The level's extent from above (x across, z down the picture).
struct area
{
    // The limits start inside out, so the first point added sets all four, and x0 > x1 holds only
    // while nothing has been added.
    double x0 = 1e30, z0 = 1e30, x1 = -1e30, z1 = -1e30;
    void add(double x, double z)
    {
        x0 = std::min(x0, x);
        z0 = std::min(z0, z);
        x1 = std::max(x1, x);
        z1 = std::max(z1, z);
    }
    bool empty() const { return x0 > x1; }
};

// Takes in only the slots in use: quads by their flag, the rest by a type or model that is not
// negative. Spawns are kept among the barriers, so they widen the area too.
area level_area(const gamemap& m)
{
    area a;
    for(const v3dquad& q : m.mapquads)
        if(q.used)
            for(const v3dpoint& p : q.points) a.add(p.x, p.z);
    for(const mapbarrier& b : m.barriers)
        if(b.type >= 0)
            for(const v3dpoint& p : b.corners) a.add(p.x, p.z);
    for(const gameobject& o : m.objects)
        if(o.model >= 0) a.add(o.pos.x, o.pos.z);
    for(const navpt& n : m.navpts)
        if(n.type >= 0) a.add(n.x, n.z);
    // An empty level gets 20 by 20 units around the origin, which keeps the sizes lay_out divides
    // by above zero.
    if(a.empty())
    {
        a.add(-10, -10);
        a.add(10, 10);
    }
    // A level that is a line from above (one wall) still gets a picture with room to see it:
    // each side at least a quarter of the other, and 20 units.
    double w = a.x1 - a.x0, h = a.z1 - a.z0;
    // Half of what is missing goes on each side. A wall 100 wide and 0 deep needs max(20, 100 / 4)
    // = 25 units of depth, so padz is 12.5.
    double padx = std::max(0.0, std::max({20.0, h / 4}) - w) / 2, padz = std::max(0.0, std::max({20.0, w / 4}) - h) / 2;
    a.add(a.x0 - padx, a.z0 - padz);
    // The first add moved only x0 and z0, so x1 and z1 are still the unpadded limits here.
    a.add(a.x1 + padx, a.z1 + padz);
    return a;
}

// Level units to picture pixels.
struct view
{
    // The level point (x0, z0) lands on the pixel (left, top). With scale 2, left 10 and x0 -5,
    // level x 0 falls on pixel 10 + 5 * 2 = 20.
    double scale = 1, left = 0, top = 0, x0 = 0, z0 = 0;
    double x(double lx) const { return left + (lx - x0) * scale; }
    double y(double lz) const { return top + (lz - z0) * scale; }
};

// A length for the scale bar near `want` units: 1, 2 or 5 times a power of ten.
double nice_length(double want)
{
    // The largest power of ten not above want: 37 gives 10. The lower bound keeps the logarithm
    // away from zero and negative lengths.
    double p = std::pow(10.0, std::floor(std::log10(std::max(want, 1e-6))));
    // Largest factor first, so the first that fits is the longest bar: for 37, 50 is too long and
    // 20 is taken.
    for(double f : {5.0, 2.0, 1.0})
        if(f * p <= want) return f * p;
    // Reached when no factor fits, as for a want of 0.
    return p;
}

// Draws the line and then a filled triangle with its tip at (x1, y1), in the caller's colour and
// line width. The back corners lie 1.6 heads behind the tip and one head to each side: pointing
// right with head 10, they are at x1 - 16 and y1 - 10 or y1 + 10.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head)
{
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // Ends that coincide give no direction, and the division below would be by zero.
    if(len < 1e-6) return;
    dx /= len;
    dy /= len;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - head * (dx * 1.6 - dy), y1 - head * (dy * 1.6 + dx));
    cairo_line_to(cr, x1 - head * (dx * 1.6 + dy), y1 - head * (dy * 1.6 - dx));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// An upright cross with arms of length r, in the colour and line width the caller has set.
void cross(cairo_t* cr, double x, double y, double r)
{
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x, y + r);
    cairo_stroke(cr);
}

// Leaves its own colour and line width set on cr, so whoever strokes next must set them again, as
// objects() and legend() do.
void object_mark(cairo_t* cr, double x, double y, double r, const markkind& k, double unit)
{
    cairo_new_path(cr); // text leaves a current point that an arc would join with a line
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    set_colour(cr, k.colour);
    // The path is kept so that the same circle can be outlined in the background colour, which
    // sets overlapping marks apart.
    cairo_fill_preserve(cr);
    set_colour(cr, background);
    cairo_set_line_width(cr, unit * 0.8);
    cairo_stroke(cr);
    draw_text_centred(cr, k.letter, x, y + r * 0.45, r * 1.25, background, true);
}

// Paints the map in layers, one method for each. Later calls cover earlier ones, so the order in
// plan_command decides what stays visible. It holds references only: the level, palette and
// findings must outlive it.
struct planpicture
{
    const gamemap& m;
    const texturepalette& palette;
    const navfindings& found;
    const navanalysis& nav;
    cairo_t* cr;
    view v;
    double unit; // one "pixel" of line width at this picture's size

    void floors()
    {
        // Faces turned up, lowest first, so upper floors cover lower ones; shaded by height.
        std::vector<int> order;
        double ylow = 1e30, yhigh = -1e30;
        for(int i = 0; i < numofmapquads; ++i)
        {
            const v3dquad& q = m.mapquads[i];
            // Walls, steep faces and faces turned down are left out; 0.05 rather than 0 also drops
            // quads that are all but vertical.
            if(!q.used || quad_normal(q.points).y <= 0.05f) continue;
            order.push_back(i);
            double y = avgpoint(q.points).y;
            ylow = std::min(ylow, y);
            yhigh = std::max(yhigh, y);
        }
        auto height = [&](int i) { return avgpoint(m.mapquads[i].points).y; };
        // Quads of equal height keep their slot order, so of two that overlap the later slot ends
        // on top.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return height(a) < height(b); });
        cairo_set_line_width(cr, unit * 0.5);
        for(int i : order)
        {
            const v3dquad& q = m.mapquads[i];
            // Runs from 0.55 at the lowest floor to 1 at the highest: with floors at 0, 5 and 10
            // the middle one gets 0.775. When all are level the range is zero and cannot be
            // divided by, so a fixed 0.85 is used.
            double shade = yhigh > ylow ? 0.55 + 0.45 * (height(i) - ylow) / (yhigh - ylow) : 0.85;
            rgb c = scaled(palette.quad(q), shade);
            for(int k = 0; k < 4; ++k)
            {
                if(k == 0) cairo_move_to(cr, v.x(q.points[k].x), v.y(q.points[k].z));
                else cairo_line_to(cr, v.x(q.points[k].x), v.y(q.points[k].z));
            }
            cairo_close_path(cr);
            set_colour(cr, c);
            cairo_fill_preserve(cr);
            // A slightly darker edge keeps neighbouring quads of one texture apart.
            set_colour(cr, scaled(c, 0.8));
            cairo_stroke(cr);
        }
    }

    void barriers()
    {
        // Walls are lines from above; floors and ceilings show as faint outlines of their area.
        for(const mapbarrier& b : m.barriers)
        {
            // Spawns share this array but are drawn by spawns(), above the navigation.
            if(b.type < 0 || is_spawn_type(b.type) || b.type > lastbarriertype) continue;
            bool wall = is_wall_barrier(b.type);
            set_colour(cr, b.type == barrierred ? redbarrier : wallcolour, wall ? 0.95 : 0.22);
            cairo_set_line_width(cr, unit * (wall ? 2.2 : 0.8));
            // Dashes tell a ceiling from a floor, whose outline is otherwise the same.
            if(b.type == barrierceiling)
            {
                double dash = unit * 3;
                cairo_set_dash(cr, &dash, 1, 0);
            }
            // All four corners are drawn whatever the type; an upright wall's corners fall on one
            // line once the height is dropped.
            for(int k = 0; k < 4; ++k)
            {
                if(k == 0) cairo_move_to(cr, v.x(b.corners[k].x), v.y(b.corners[k].z));
                else cairo_line_to(cr, v.x(b.corners[k].x), v.y(b.corners[k].z));
            }
            cairo_close_path(cr);
            cairo_stroke(cr);
            // Dashes stay set on the context, so without this every later stroke would be dashed
            // too.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }

    // Goes over the points twice, links first and then the points with their numbers, so that no
    // arrow covers a point.
    void navigation()
    {
        cairo_set_line_width(cr, unit * 1.2);
        for(int i = 0; i < numofnavpts; ++i)
        {
            const navpt& n = m.navpts[i];
            if(n.type < 0) continue;
            for(int t : n.links)
            {
                // The range test must come before t is used as an index. A link to an unused point
                // or to the point itself has nothing to draw.
                if(t < 0 || t >= numofnavpts || m.navpts[t].type < 0 || t == i) continue;
                const navpt& e = m.navpts[t];
                double x0 = v.x(n.x), y0 = v.y(n.z), x1 = v.x(e.x), y1 = v.y(e.z);
                // Each arrow stops r short of both centres, which keeps its head clear of the dot.
                // With unit 1, points 30 pixels apart get an arrow 18 long, and points 12 or less
                // apart get none.
                double len = std::hypot(x1 - x0, y1 - y0), r = unit * 6;
                if(len <= 2 * r) continue;
                // Both ends must match in order, so when only one direction of a two-way link
                // fails, the other keeps its usual colour.
                bool blocked = std::any_of(found.failed.begin(), found.failed.end(),
                                           [&](const failedlink& b) { return b.from == i && b.to == t; });
                // A failed walk takes precedence over a cut-off group when a link is both.
                if(blocked) set_colour(cr, blockedcolour);
                else set_colour(cr, nav.cutoffpoint[i] || nav.cutoffpoint[t] ? islandcolour : linkcolour, 0.8);
                arrow(cr, x0 + (x1 - x0) * r / len, y0 + (y1 - y0) * r / len, x1 - (x1 - x0) * r / len,
                      y1 - (y1 - y0) * r / len, unit * 3.5);
            }
        }
        // Where the walk along a link failed.
        set_colour(cr, blockedcolour);
        cairo_set_line_width(cr, unit * 2);
        for(const failedlink& b : found.failed) cross(cr, v.x(b.walk.at.x), v.y(b.walk.at.z), unit * 5);
        cairo_set_line_width(cr, unit * 1.2);
        for(int i = 0; i < numofnavpts; ++i)
        {
            const navpt& n = m.navpts[i];
            if(n.type < 0) continue;
            double x = v.x(n.x), y = v.y(n.z);
            // The number drawn for the previous point leaves a current point, which the arc would
            // otherwise be joined to.
            cairo_new_path(cr);
            cairo_arc(cr, x, y, unit * 4, 0, 2 * pi);
            set_colour(cr, nav.cutoffpoint[i] ? islandcolour : navcolour);
            cairo_fill(cr);
            // A second ring in the same colour marks the cut-off point, so it does not stand out
            // by colour alone.
            if(nav.cutoffpoint[i])
            {
                cairo_new_path(cr);
                cairo_arc(cr, x, y, unit * 8, 0, 2 * pi);
                cairo_set_line_width(cr, unit * 1.5);
                cairo_stroke(cr);
            }
            draw_text(cr, std::to_string(i), x + unit * 5, y - unit * 5, unit * 10, textcolour, true);
        }
    }

    void spawns()
    {
        cairo_set_line_width(cr, unit * 2.5);
        for(const mapbarrier& b : m.barriers)
        {
            if(!is_spawn_type(b.type)) continue;
            // Team spawn types count up from barrierteamspawn, so the difference is the index into
            // teamcolors; a spawn type below it gives a negative number and takes spawncolour.
            int team = b.type - barrierteamspawn;
            rgb c = team >= 0 ? rgb{teamcolors[team][0], teamcolors[team][1], teamcolors[team][2]} : spawncolour;
            // A spawn is placed by its first corner alone.
            double x = v.x(b.corners[0].x), y = v.y(b.corners[0].z);
            set_colour(cr, c);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, unit * 7, 0, 2 * pi);
            cairo_stroke(cr);
            cross(cr, x, y, unit * 10);
        }
    }

    void objects()
    {
        for(const gameobject& o : m.objects)
        {
            if(o.model < 0) continue;
            double x = v.x(o.pos.x), y = v.y(o.pos.z);
            object_mark(cr, x, y, unit * 6.5, marks[mark_of(o)], unit);
            draw_text(cr, label_of(o, m), x + unit * 8.5, y + unit * 9, unit * 9.5, textcolour);
        }
        // Items no navigation point leads to: ringed.
        set_colour(cr, unreachedcolour);
        cairo_set_line_width(cr, unit * 2);
        // The entries are indices into m.objects. The rings come after all marks and labels so
        // none covers them, and their radius of 11 clears the mark's 6.5.
        for(int i : found.unreached)
        {
            cairo_new_path(cr);
            cairo_arc(cr, v.x(m.objects[i].pos.x), v.y(m.objects[i].pos.z), unit * 11, 0, 2 * pi);
            cairo_stroke(cr);
        }
    }
};

// Works down the column with y as the centre of the current row. Each sample is drawn first and
// its entry() call last, since entry() writes the text and moves y to the next row.
void legend(cairo_t* cr, double x, double y, double unit, bool neutral)
{
    double line = unit * 17, size = unit * 11;
    draw_text(cr, "Legend", x, y, unit * 13, textcolour, true);
    y += line * 1.3;
    auto entry = [&](const std::string& text) {
        draw_text(cr, text, x + unit * 22, y + size * 0.35, size, textcolour);
        // Drops the current point the text leaves, so the next sample's arc starts without a
        // joining line.
        cairo_new_path(cr);
        y += line;
    };
    for(const markkind& k : marks)
    {
        object_mark(cr, x + unit * 8, y, unit * 6.5, k, unit);
        entry(k.name);
    }
    cairo_set_line_width(cr, unit * 2.5);
    set_colour(cr, spawncolour);
    cairo_arc(cr, x + unit * 8, y, unit * 6, 0, 2 * pi);
    cairo_stroke(cr);
    cross(cr, x + unit * 8, y, unit * 8);
    entry("spawn");
    cairo_arc(cr, x + unit * 8, y, unit * 4, 0, 2 * pi);
    set_colour(cr, navcolour);
    cairo_fill(cr);
    entry("navigation point");
    set_colour(cr, linkcolour);
    cairo_set_line_width(cr, unit * 1.2);
    arrow(cr, x, y, x + unit * 16, y, unit * 3.5);
    entry("link (arrow: its way)");
    // The fill empties the path, so the ring that follows is a circle of its own.
    cairo_arc(cr, x + unit * 8, y, unit * 4, 0, 2 * pi);
    set_colour(cr, islandcolour);
    cairo_fill(cr);
    cairo_arc(cr, x + unit * 8, y, unit * 8, 0, 2 * pi);
    cairo_set_line_width(cr, unit * 1.5);
    cairo_stroke(cr);
    entry("cut off from the rest");
    set_colour(cr, blockedcolour);
    cairo_set_line_width(cr, unit * 1.2);
    arrow(cr, x, y, x + unit * 16, y, unit * 3.5);
    entry("link a player cannot walk");
    set_colour(cr, unreachedcolour);
    cairo_set_line_width(cr, unit * 2);
    cairo_arc(cr, x + unit * 8, y, unit * 7, 0, 2 * pi);
    cairo_stroke(cr);
    entry("item no point leads to");
    set_colour(cr, wallcolour);
    cairo_set_line_width(cr, unit * 2.2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + unit * 16, y);
    cairo_stroke(cr);
    entry("wall");
    set_colour(cr, wallcolour, 0.35);
    cairo_set_line_width(cr, unit * 0.8);
    cairo_rectangle(cr, x, y - unit * 5, unit * 16, unit * 10);
    cairo_stroke(cr);
    entry("floor, ceiling barrier");
    // The ramp goes from dark on the left to light on the right, standing for the shading by
    // height in floors().
    cairo_pattern_t* ramp = cairo_pattern_create_linear(x, 0, x + unit * 16, 0);
    cairo_pattern_add_color_stop_rgb(ramp, 0, 0.3, 0.3, 0.3);
    cairo_pattern_add_color_stop_rgb(ramp, 1, 0.85, 0.85, 0.85);
    cairo_set_source(cr, ramp);
    cairo_rectangle(cr, x, y - unit * 5, unit * 16, unit * 10);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this gives up only the one held
    // here.
    cairo_pattern_destroy(ramp);
    entry(neutral ? "floor (grey: no textures)" : "floor, in its texture's colour");
    // Moves the next row up by a third of a line, so that it reads as the second line of the floor
    // entry.
    y -= line * 0.35;
    entry("darker when lower");
}

// The picture's layout: the map on the left, the legend in a column on the right, the title
// above, the scale bar below.
struct page
{
    area a;
    double mapw = 0, maph = 0; // level units
    int width = 0, height = 0; // pixels
    double unit = 1;
    view v;
};

// Scales the page so that its longer side is `size` pixels. A map of 100 by 100 units makes a page
// of 140 by 122; at size 1400 the scale is 10 and the picture 1400 by 1220.
page lay_out(const gamemap& m, int size)
{
    page p;
    p.a = level_area(m);
    p.mapw = p.a.x1 - p.a.x0;
    p.maph = p.a.z1 - p.a.z0;
    const double legendshare = 0.3;
    // Across: the map, 30% of its width for the legend and 10% for margins. Down: the map and 22%
    // of its height for the title and scale bar.
    double pagew = p.mapw * (1 + legendshare) + 0.1 * p.mapw, pageh = p.maph * 1.22;
    double scale = size / std::max(pagew, pageh);
    p.width = int(std::lround(pagew * scale));
    p.height = int(std::lround(pageh * scale));
    // Line widths and text grow with the shorter side, 1 at 900 pixels, but never go below 0.6, so
    // small pictures stay legible.
    p.unit = std::max(0.6, std::min(p.width, p.height) / 900.0);
    p.v.scale = scale;
    p.v.x0 = p.a.x0;
    p.v.z0 = p.a.z0;
    p.v.left = 0.05 * p.mapw * scale;
    // Of the 22% to spare in height, 12% goes above the map for the title, which leaves 10% below
    // for the scale bar.
    p.v.top = 0.12 * p.maph * scale;
    return p;
}

// The file's name and what the level holds, above the map.
void title(cairo_t* cr, const page& p, const gamemap& m, const navanalysis& nav, const std::string& name)
{
    // At least 12 pixels, however small the picture.
    double size = std::max(p.unit * 18, 12.0);
    draw_text(cr, name, p.v.left, p.v.top * 0.45, size, textcolour, true);
    int objects = 0, quads = 0;
    for(const gameobject& ob : m.objects) objects += ob.model >= 0;
    for(const v3dquad& q : m.mapquads) quads += q.used;
    draw_text(cr, std::to_string(quads) + " quads, " + std::to_string(objects) + " objects, " +
                      std::to_string(nav.used) + " navigation points; seen from above",
              p.v.left, p.v.top * 0.45 + size * 1.2, size * 0.6, dimtext);
}

// A bar of a round length in level units, below the map.
void scale_bar(cairo_t* cr, const page& p)
{
    // The bar is at most about a fifth of the map's width: 130 units across asks for 26 and gets
    // 20.
    double bar = nice_length(p.mapw / 5), scale = p.v.scale, unit = p.unit;
    // Halfway down the 10% that lay_out leaves under the map.
    double bx = p.v.left, by = p.v.top + p.maph * scale + 0.05 * p.maph * scale;
    set_colour(cr, textcolour);
    cairo_set_line_width(cr, unit * 2);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + bar * scale, by);
    for(double tx : {bx, bx + bar * scale})
    {
        cairo_move_to(cr, tx, by - unit * 5);
        cairo_line_to(cr, tx, by + unit * 5);
    }
    cairo_stroke(cr);
    draw_text(cr, float_text(bar) + " units", bx + bar * scale + unit * 8, by + unit * 4, unit * 12, textcolour);
}

// The level's own texture set when it has one that reads, else the main textures.
texturepalette level_palette(const planoptions& o, const gamemap& m, std::ostream& err)
{
    texturepalette palette;
    // Textures named on the command line win: the level's own set is then not looked for.
    std::string set = o.textures.empty() ? level_texture_set(m, o.root) : std::string(), note;
    // A set that fails to load is passed over without a message, and the main textures are tried
    // next.
    if(!set.empty() && palette.load(set)) return palette;
    palette = find_palette(o.textures, o.root, note);
    if(!note.empty()) report_run(err, note);
    return palette;
}

} // namespace

// Reads the level, finds its navigation problems, lays out the page and paints it layer by layer.
// Returns 2 for unusable arguments, and 1 when the level did not read whole or the picture failed,
// else 0.
int plan_command(const planoptions& o, std::ostream& err)
{
    // A missing level is passed on as an empty output name, so one check and one message serve for
    // both.
    if(!picture_output(o.level.empty() ? std::string() : o.output, "plan needs a level file and -o OUT", err))
        return 2;
    auto m = std::make_unique<gamemap>();
    outcome read = read_file(o.level, [&](tokenreader& in) { return m->load_map(in); });
    if(!read)
    {
        // A level cut short is drawn as far as it was read.
        if(read.at.line > 0) read.reason += "; what was read is drawn";
        report(err, read);
        if(read.at.line == 0) return 1;
    }
    // Comes before the drawing because label_of takes weapon names from theweapons.
    setweapons();
    texturepalette palette = level_palette(o, *m, err);
    navfindings found = find_navigation_problems(*m, gather_walk_barriers(*m));
    // Refers into found, which therefore has to live until the drawing is done.
    const navanalysis& nav = found.graph;

    page p = lay_out(*m, o.size);
    canvas pic;
    outcome drawn = pic.open(o.output, p.width, p.height);
    if(drawn)
    {
        cairo_t* cr = pic.cr;
        set_colour(cr, background);
        cairo_paint(cr);
        planpicture map{*m, palette, found, nav, cr, p.v, p.unit};
        map.floors();
        map.barriers();
        map.navigation();
        map.spawns();
        map.objects();
        title(cr, p, *m, nav, base_name(o.level));
        scale_bar(cr, p);
        // The legend starts 5% of the map's width to the right of the map, in the share lay_out
        // set aside for it.
        legend(cr, p.v.left + p.mapw * p.v.scale + 0.05 * p.mapw * p.v.scale, p.v.top + p.unit * 10, p.unit,
               palette.neutral());
        // The outcome of finishing replaces that of opening, so a picture that fails at the end is
        // reported as well.
        drawn = pic.finish();
    }
    if(!drawn) report(err, drawn);
    // A level read only in part still gives 1, even when its picture was written.
    return !drawn || !read ? 1 : 0;
}
