// quaddraw.h: drawing one quad near (textured, tinted, flashing) and far (flat), and the texture
// preview.
#pragma once

#include "geometry/model.h"

// The preview of texture i in the upper right of the view, whatever the camera. Leaves the
// model-view matrix at the identity. A number outside AllTex shows plain white.
void draw_texture(int i);

// Draws q in the current model-view transform. flash alternates red and the quad's own colour
// every quarter second of globaltimer; numbers (with flash) labels the corners "1" to "4".
// A negative texture binds nothing and sends no texture coordinates; a texture past the end of
// AllTex is drawn untextured in its colour. The alpha test is left disabled after a masked quad.
void draw_v3dquad(const v3dquad& q, bool flash, bool numbers);

// Draws q flat in its own colour, untextured, whatever farcoloronly says.
void draw_v3dquad_far(const v3dquad& q);

// The primitive alone of draw_v3dquad (red: the red phase of flashing) and of draw_v3dquad_far:
// colour, texture coordinates and corners, with no texture binding and no alpha test change.
void emit_v3dquad(const v3dquad& q, bool red);
void emit_v3dquad_far(const v3dquad& q);
// The texture that draw_v3dquad binds for texture number i: AllTex[i] inside the table, the
// plain-colour slot past its end. Negative numbers bind nothing (false).
bool quad_binding(int i, unsigned int* name);
