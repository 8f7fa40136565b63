// cursor3d.cpp: the mouse position as the 3D cursor's x and y.
#include "geometry/cursor3d.h"

#include "core/screen.h"

#include <allegro.h>

float mouse3dx_at(int mousex, int width)
{
    if(width <= 0) return 0;
    return float((mousex - width / 2) * 10.0 / width);
}

float mouse3dy_at(int mousey, int height)
{
    if(height <= 0) return 0;
    return float((height / 2 - mousey) * 10.0 / height);
}

// On a display wider (taller) than 4:3 the view reaches further to the sides (up and down): so
// does the cursor, which stays under the mouse.
float mouse3dx() { return mouse3dx_at(mouse_x, screenx) * sceneextent().right; }
float mouse3dy() { return mouse3dy_at(mouse_y, screeny) * sceneextent().top; }

void make_3dcursor(v3dpoint& p)
{
    p.x = mouse3dx();
    p.y = mouse3dy();
}
