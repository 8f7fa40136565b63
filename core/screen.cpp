// screen.cpp: window sizes asked for and fitted to the desktop, the view's extent and the heads-up
// text's size at a display size.
#include "core/screen.h"

#include <algorithm>

namespace {

// The usual 4:3 sizes, smallest first.
const int usualsizes[][2] = {{800, 600},   {1024, 768},  {1152, 864},  {1280, 960},  {1400, 1050},
                             {1600, 1200}, {1920, 1440}, {2048, 1536}, {2560, 1920}, {3200, 2400}};
// Room a window leaves on the desktop: its frame at the sides, its title bar and a panel or two.
const int roomacross = 40, roomdown = 100;

// A whole number of 1 to 5 digits at the start of `text` from `at`.
bool readside(const std::string& text, size_t& at, int& value)
{
    size_t start = at;
    value = 0;
    while(at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 5) value = value * 10 + (text[at++] - '0');
    return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

} // namespace

bool parsewindowsize(const std::string& text, int& width, int& height)
{
    size_t at = 0;
    int w, h;
    if(!readside(text, at, w) || at >= text.size() || text[at] != 'x') return false;
    ++at;
    if(!readside(text, at, h) || at != text.size()) return false;
    if(w < minwindowwidth || h < minwindowheight || w > maxwindowside || h > maxwindowside) return false;
    width = w;
    height = h;
    return true;
}

void fittedwindow(int desktopwidth, int desktopheight, int& width, int& height)
{
    width = usualsizes[0][0];
    height = usualsizes[0][1];
    for(const int* s : usualsizes)
        if(s[0] + roomacross <= desktopwidth && s[1] + roomdown <= desktopheight)
        {
            width = s[0];
            height = s[1];
        }
}

void chosensize(const displaychoice& c, int desktopwidth, int desktopheight, int& width, int& height)
{
    switch(c.how)
    {
    case displaychoice::window:
        width = c.width;
        height = c.height;
        return;
    case displaychoice::fullscreen:
        if(desktopwidth > 0 && desktopheight > 0)
        {
            width = desktopwidth;
            height = desktopheight;
            return;
        }
        break;
    case displaychoice::fitted: break;
    }
    fittedwindow(desktopwidth, desktopheight, width, height);
}

viewextent sceneextent(int width, int height)
{
    viewextent e;
    if(width <= 0 || height <= 0) return e;
    // 4:3 against this display's shape: above 1 it is wider, below 1 taller.
    float wider = float(width) * 3.0f / (float(height) * 4.0f);
    if(wider >= 1) e.right = wider;
    else e.top = 1 / wider;
    return e;
}

viewextent sceneextent() { return sceneextent(screenx, screeny); }

hudscale hudtextscale(int width, int height)
{
    hudscale s;
    if(width <= 0 || height <= 0) return s;
    s.size = std::min(float(width) / 800.0f, float(height) / 600.0f);
    s.x = s.size * 800.0f / float(width);
    s.y = s.size * 600.0f / float(height);
    return s;
}

hudscale hudtextscale() { return hudtextscale(screenx, screeny); }
