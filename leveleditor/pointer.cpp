// pointer.cpp: holding the X pointer in the middle of the editor's window, so that turning with
// the mouse goes on past the window's edge.
#include "leveleditor/leveleditordraw.h"

#include <allegro.h>
#include <xalleg.h>

namespace {

bool held = false;         // the pointer was in the middle at the last measurement
bool cursorhidden = false;

bool haspointer(int& wx, int& wy)
{
    Window root, child, focus;
    int rx, ry, revert;
    unsigned int buttons;
    XGetInputFocus(_xwin.display, &focus, &revert);
    if(!XQueryPointer(_xwin.display, _xwin.window, &root, &child, &rx, &ry, &wx, &wy, &buttons)) return false;
    bool inside = wx >= 0 && wy >= 0 && wx < _xwin.window_width && wy < _xwin.window_height;
    // Without a window manager the focus follows the pointer; never take the pointer from
    // another program that has the focus.
    return focus == _xwin.window || (focus == PointerRoot && inside);
}

void hidecursor()
{
    static char blank[1] = {0};
    Pixmap p = XCreateBitmapFromData(_xwin.display, _xwin.window, blank, 1, 1);
    XColor black = {};
    Cursor c = XCreatePixmapCursor(_xwin.display, p, p, &black, &black, 0, 0);
    XDefineCursor(_xwin.display, _xwin.window, c);
    XFreePixmap(_xwin.display, p);
    cursorhidden = true;
}

} // namespace

bool centredpointer(int& dx, int& dy)
{
    dx = dy = 0;
    if(!_xwin.display || !_xwin.window) return false;
    XLOCK();
    if(!cursorhidden) hidecursor();
    int wx, wy;
    bool has = haspointer(wx, wy);
    int cx = _xwin.window_width / 2, cy = _xwin.window_height / 2;
    if(has)
    {
        // The first measurement after the pointer came back only centres it.
        if(held)
        {
            dx = wx - cx;
            dy = wy - cy;
        }
        // A relative warp keeps any movement made since the query for the next measurement.
        if(wx != cx || wy != cy)
        {
            XWarpPointer(_xwin.display, None, None, 0, 0, 0, 0, cx - wx, cy - wy);
            XSync(_xwin.display, False);
        }
    }
    held = has;
    XUNLOCK();
    return has;
}

bool windowpointer(int& px, int& py)
{
    px = py = -1;
    if(!_xwin.display || !_xwin.window) return false;
    XLOCK();
    if(cursorhidden)
    {
        XUndefineCursor(_xwin.display, _xwin.window);
        cursorhidden = false;
    }
    bool has = haspointer(px, py);
    held = false;
    XUNLOCK();
    return has;
}

void releasepointer() { held = false; }
