// browser.cpp: the browsers' grid, hit test, scrolling and input.
#include "shell/browser.h"

#include "core/input.h"

#include <allegro.h>
#include <algorithm>
#include <cmath>

// Lays numbered tiles out in a scrolling grid and turns a click into a pick. openbrowser installs
// a browser as the shell's overlay; its input finds the tile under the pointer, scrolls, and
// returns false when browsing is over. A click leaves its result in the shell's picked field,
// where takepick collects it by kind and agepick lets it expire. Positions are view coordinates,
// -1 to 1 with y upwards, while rows count downwards from the top.
int tilegrid::visiblerows() const
{
    return std::max(1, int((area.y1 - area.y0) / tileheight()));
}

// 0 when every row fits; 10 rows with 4 visible give 6.
int tilegrid::lastfirstrow() const { return std::max(0, rows() - visiblerows()); }

void tilegrid::scroll(int n) { firstrow = std::clamp(firstrow + n, 0, lastfirstrow()); }

// Scrolls no further than needed: with 4 visible rows from row 0, a tile in row 9 makes row 6 the
// first. An index outside the list, such as -1 for no current tile, changes nothing.
void tilegrid::reveal(int i)
{
    if(i < 0 || i >= count) return;
    int row = i / columns;
    if(row < firstrow) firstrow = row;
    if(row >= firstrow + visiblerows()) firstrow = row - visiblerows() + 1;
    scroll(0);
}

std::optional<tilebox> tilegrid::box(int i) const
{
    if(i < 0 || i >= count) return std::nullopt;
    int row = i / columns - firstrow;
    if(row < 0 || row >= visiblerows()) return std::nullopt;
    float x0 = area.x0 + float(i % columns) * tilewidth();
    float y1 = area.y1 - float(row) * tileheight();
    return tilebox{x0, y1 - tileheight(), x0 + tilewidth(), y1};
}

int tilegrid::tileat(float x, float y) const
{
    // Points left of or above the grid must go first, since int() cuts towards zero and would put
    // them in column or row 0. Points below it fail the row test.
    if(x < area.x0 || x >= area.x1 || y > area.y1) return -1;
    int column = int((x - area.x0) / tilewidth());
    int row = int((area.y1 - y) / tileheight());
    if(column >= columns || row >= visiblerows()) return -1;
    int i = (firstrow + row) * columns + column;
    // The last row may be partly filled, so a cell there can have no tile.
    return i < count ? i : -1;
}

void viewpoint(int px, int py, int width, int height, float& x, float& y)
{
    // The half addresses the pixel's centre: at width 800, pixel 0 gives -0.99875 and pixel 799
    // gives 0.99875.
    x = 2.0f * (float(px) + 0.5f) / float(width) - 1.0f;
    y = 1.0f - 2.0f * (float(py) + 0.5f) / float(height);
}

browser::browser(const editorshell& sh, std::string title, std::vector<browserentry> entries,
                 std::function<void(int number, const tilebox& box)> drawtile, int current, picktarget target,
                 int columns)
    : title(std::move(title)), entries(std::move(entries)), drawtile(std::move(drawtile)), current(-1),
      target(std::move(target))
{
    // The parameter entries was moved from above, so this-> is needed to read the member that now
    // holds the list.
    grid.count = int(this->entries.size());
    grid.columns = columns;
    grid.aspect = float(sh.look.width) / float(sh.look.height);
    // The caller passes an entry's number, but the member keeps its index; it stays -1 when no
    // entry matches.
    for(size_t i = 0; i < this->entries.size(); ++i)
        if(this->entries[i].number == current) this->current = int(i);
    grid.reveal(this->current);
}

void browser::draw(const editorshell& sh) const
{
    if(sh.look.draw) sh.look.draw(*this);
}

bool pointerview(const editorshell& sh, float& x, float& y)
{
    int px, py;
    if(!sh.look.pointer || !sh.look.pointer(px, py)) return false;
    viewpoint(px, py, sh.look.width, sh.look.height, x, y);
    return true;
}

bool browser::input(editorshell& sh)
{
    float x, y;
    // Found before scrolling, so a click in the same frame as a wheel step picks by the earlier
    // row position.
    hovered = pointerview(sh, x, y) ? grid.tileat(x, y) : -1;
    if(vkey(KEY_TAB) || vkey(VKEY_MOUSE_RIGHT)) return false;
    if(vkey(VKEY_WHEEL_UP)) grid.scroll(-1);
    if(vkey(VKEY_WHEEL_DOWN)) grid.scroll(1);
    if(vkey(KEY_PGUP)) grid.scroll(-grid.visiblerows());
    if(vkey(KEY_PGDN)) grid.scroll(grid.visiblerows());
    if(vkey(VKEY_MOUSE_LEFT) && hovered >= 0)
    {
        sh.picked = browserpick{entries[size_t(hovered)].number, shiftheld(), target};
        return false;
    }
    return true;
}

void openbrowser(editorshell& sh, const std::string& title, std::vector<browserentry> entries,
                 std::function<void(int number, const tilebox& box)> drawtile, int current, const picktarget& target,
                 int columns)
{
    // A pick left from an earlier browser must not be taken as this one's answer.
    sh.picked.reset();
    sh.openoverlay =
        std::make_unique<browser>(sh, title, std::move(entries), std::move(drawtile), current, target, columns);
}

void opentexturebrowser(editorshell& sh, int count, int current, const std::string& title, const picktarget& target)
{
    std::vector<browserentry> entries;
    for(int n = 0; n < count; ++n) entries.push_back(browserentry{n, std::string()});
    openbrowser(sh, title, std::move(entries), sh.look.texture, current, target);
}

std::optional<browserpick> takepick(editorshell& sh, const std::string& kind)
{
    std::optional<browserpick> p = sh.picked;
    // Cleared whatever its kind, so asking for another kind also uses the pick up.
    sh.picked.reset();
    if(p && p->target.kind != kind) p.reset();
    return p;
}

void agepick(editorshell& sh)
{
    if(!sh.picked) return;
    // A fresh pick survives this call and is dropped by the next, unless taken in between.
    if(sh.picked->fresh) sh.picked->fresh = false;
    else sh.picked.reset();
}
