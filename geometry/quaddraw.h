// quaddraw.h: drawing one quad near (textured, tinted, flashing) and far (flat), and the texture
// preview.
#pragma once

#include "geometry/model.h"
#include "geometry/quadlook.h"

// The preview of texture i in the upper right of the view, whatever the camera. Leaves the
// model-view matrix at the identity. A number outside AllTex shows plain white.
void draw_texture(int i);

// Draws q in the current model-view transform. flash alternates red and the quad's own colour
// every quarter second of globaltimer; numbers (with flash) labels the corners "1" to "4".
// A negative texture binds nothing and sends no texture coordinates; a texture past the end of
// AllTex is drawn untextured in its colour. The alpha test is left disabled after a masked quad.
void draw_v3dquad(const v3dquad& q, bool flash, bool numbers);

// Sends p as the next vertex of the lines or triangles being drawn (glVertex3f).
void vertex(const v3dpoint& p);

// Draws q flat in its own colour, untextured, whatever farcoloronly says.
void draw_v3dquad_far(const v3dquad& q);
