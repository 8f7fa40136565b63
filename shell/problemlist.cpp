// problemlist.cpp: the problem list's rows, hit test, scrolling and input.
#include "shell/problemlist.h"

#include "core/input.h"
#include "shell/browser.h"

#include <allegro.h>
#include <algorithm>

namespace {

const int wheelrows = 3; // rows one notch of the wheel scrolls

} // namespace

problemlist::problemlist(const editorshell&, std::string title, std::vector<problemrow> rows,
                         std::function<void(int row)> pick)
    : title(std::move(title)), rows(std::move(rows)), pick(std::move(pick))
{
}

// A row that fits only in part isn't counted, and the result is at least 1, so paging always
// moves.
int problemlist::visiblerows() const { return std::max(1, int((top - bottom) / rowheight)); }

int problemlist::rowat(float x, float y) const
{
    // View y grows upward: the top edge belongs to the first row, the bottom edge to none.
    if(x < left || x >= right || y > top || y <= bottom) return -1;
    int k = int((top - y) / rowheight);
    // The strip left under the last whole row hits nothing.
    if(k >= visiblerows()) return -1;
    int i = firstrow + k;
    return i < int(rows.size()) ? i : -1;
}

void problemlist::select(int i)
{
    if(rows.empty()) return;
    // Clamping lets the arrow and page keys overshoot: they stop at the first or last row.
    selected = std::clamp(i, 0, int(rows.size()) - 1);
    if(selected < firstrow) firstrow = selected;
    // Scrolls just far enough: with 10 rows showing from 0, selecting 12 makes firstrow 3.
    if(selected >= firstrow + visiblerows()) firstrow = selected - visiblerows() + 1;
}

void problemlist::scroll(int n)
{
    int last = std::max(0, int(rows.size()) - visiblerows());
    firstrow = std::clamp(firstrow + n, 0, last);
    // The selection is pulled along to stay among the rows shown, since drawproblemlist prints its
    // whole text below them.
    selected = std::clamp(selected, firstrow, std::max(firstrow, firstrow + visiblerows() - 1));
    if(!rows.empty()) selected = std::min(selected, int(rows.size()) - 1);
}

void problemlist::draw(const editorshell& sh) const
{
    if(sh.look.problems) sh.look.problems(*this);
}

bool problemlist::input(editorshell& sh)
{
    float x, y;
    // Found before any scrolling below, so a click in the same frame takes the row that was under
    // the pointer beforehand.
    hovered = pointerview(sh, x, y) ? rowat(x, y) : -1;
    if(vkey(KEY_F1) || vkey(KEY_ESC) || vkey(VKEY_MOUSE_RIGHT)) return false;
    if(vkey(KEY_UP)) select(selected - 1);
    if(vkey(KEY_DOWN)) select(selected + 1);
    if(vkey(KEY_PGUP)) select(selected - visiblerows());
    if(vkey(KEY_PGDN)) select(selected + visiblerows());
    if(vkey(VKEY_WHEEL_UP)) scroll(-wheelrows);
    if(vkey(VKEY_WHEEL_DOWN)) scroll(wheelrows);
    int picked = -1;
    if(vkey(KEY_ENTER) || vkey(KEY_ENTER_PAD))
    {
        if(rows.empty()) return false;
        picked = selected;
    }
    // A click on a row wins over Enter in the same frame; one outside the rows leaves the list
    // open.
    if(vkey(VKEY_MOUSE_LEFT) && hovered >= 0) picked = hovered;
    if(picked < 0) return true;
    selected = picked;
    if(pick) pick(picked);
    return false;
}

void openproblemlist(editorshell& sh, std::string title, std::vector<problemrow> rows,
                     std::function<void(int row)> pick)
{
    sh.openoverlay = std::make_unique<problemlist>(sh, std::move(title), std::move(rows), std::move(pick));
}
