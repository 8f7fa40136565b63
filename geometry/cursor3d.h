// cursor3d.h: the 3D cursor: the mouse position as cursor x and y, and the cursor cross and marks.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

// The mouse's offset from the screen centre, so that the screen width (height) spans 10 units on a
// 4:3 display, and as much more as the view reaches on a wider (taller) one (sceneextent): the
// cursor at the origin's depth of the start camera stays under the mouse. y grows upward. Read
// Allegro's mouse_x, mouse_y and screenx, screeny.
float mouse3dx();
float mouse3dy();
// The offset for a given position and screen size, the screen spanning 10 units.
float mouse3dx_at(int mousex, int width);
float mouse3dy_at(int mousey, int height);

// Sets p.x and p.y from the mouse; p.z stays.
void make_3dcursor(v3dpoint& p);
