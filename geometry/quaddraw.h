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

// What drawing q sends, the rules that draw_v3dquad (red: in the red phase of flashing) and
// draw_v3dquad_far follow and that grouped drawing repeats: the texture bound (none for a negative
// number near by), the colour, whether the corners carry q's texture coordinates, and whether the
// alpha test is on. Far, a quad is flat in its own colour on the plain-colour slot. Near, it binds
// AllTex[texture] (the plain-colour slot past the table's end), is tinted by its colour (white when
// that serves far drawing only), carries its texture coordinates while its texture lies in the
// table, and is alpha-tested when masked.
struct quadlook
{
    bool binds = false;
    unsigned int texture = 0;
    float r = 1, g = 1, b = 1;
    bool texcoords = false;
    bool alphatest = false;
};
quadlook quad_look(const v3dquad& q, bool far, bool red);
