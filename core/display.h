// display.h: library start-up, the OpenGL display and shared state, the two heads-up fonts and
// heads-up text drawing.
#pragma once

#include "core/screen.h"

#include <string>

struct FONT;

extern FONT* allegro_fnt;       // Allegro's built-in 8 x 8 font as a textured OpenGL font
extern float allegro_fnt_scale; // the scale it was made at
extern FONT* comicfont;         // "font_comicfont" of "font.dat" as a textured OpenGL font

const float hudz = -1.0f; // the depth of heads-up text, where the view spans -1 to 1

// Steps shared by both programs before the display: Allegro, AllegroGL, keyboard, the random seed,
// mouse, timer and sound (a sound failure is ignored). Without an X display it prints one line and
// ends the program with status 1.
void startlibraries(const std::string& name);
// The OpenGL context request: double buffering, a 16-bit depth buffer and hardware rendering are
// suggested; the colour depth of 16 is asked for but not insisted on.
void requestglcontext();
// Opens the display the choice asks for and sets screenx, screeny and screenwin to what it is: a
// window (its size asked for, or the largest usual one that fits the desktop), or the full screen
// at the desktop's own size, falling back to a window of that size when the full screen cannot be
// had (said on stderr); the window title is `title`. Never changes the desktop's mode. Ends the
// program with status 1 when no display can be opened.
void opendisplay(const std::string& title, const displaychoice& choice);
// The level editor's OpenGL set-up: comicfont from "font.dat" at scale 320, depth test, back-face
// culling, the frustum, RGBA8 mipmapped textures, the main texture set "maintext.dat", 2D texturing,
// the alpha test function and the clear colour. A missing font or texture file ends the program
// with status 1 and a message that names the file and the working folder (requirestartfile).
void allegroGLinit();
// The view both editors share: back faces culled (counter-clockwise is the front) and the 3D
// view's projection (sceneview); leaves the model-view matrix selected.
void setupview();
// The 3D view's projection: the frustum of sceneextent() at depth 1 (-1 to 1 both ways on a 4:3
// display), far plane 1000. Leaves the model-view matrix selected.
void sceneview();
// While one lives, the projection is the heads-up view: the frustum from -1 to 1 both ways at
// depth 1, which spans the whole window whatever its shape. What is drawn from its eye point
// (x, y, z) keeps the shape and the share of the window's height it has in an 800 x 600 window
// (hudtextscale). The model-view matrix is kept and given back as it was.
class hudview
{
public:
    hudview();
    hudview(float x, float y, float z);
    ~hudview();
    hudview(const hudview&) = delete;
    hudview& operator=(const hudview&) = delete;
};
// Textures made from now on: 8-bit RGBA, mipmapped.
void setuptextureformat();
// 2D texturing on for the whole run, the alpha test function (passes alpha above 0.5; switched on
// per quad) and a black clear colour.
void setupdrawingstate();
// Converts Allegro's built-in font into allegro_fnt at `scale`.
void make_allegro_fnt(float scale);

// Draws one line of heads-up text with allegro_gl_printf at eye position (x, y, z) of the heads-up
// view (hudview), in front of whatever is drawn there, with a dark outline that keeps it readable
// on any picture (a pixel wide at 800 x 600, growing with the text); the text is printed as it
// stands (never used as a format).
void hudtext(const FONT* f, float x, float y, float z, int r, int g, int b, const std::string& text);
// The same for text placed in the scene (labels beside points and corners): hidden behind what is
// nearer to the eye, like the scene itself.
void worldtext(const FONT* f, float x, float y, float z, int r, int g, int b, const std::string& text);

// Loads the named font object of a datafile and converts it at `scale`; nullptr when it fails.
FONT* loadglfont(const std::string& datafile, const std::string& object, float scale);

// The same with a printf format made in the program (never one typed by the user).
void hudprintf(const FONT* f, float x, float y, float z, int r, int g, int b, const char* format, ...)
    __attribute__((format(printf, 8, 9)));

// The game's own: writes "FPS: n" with gameFPS (the frames of the last half second) into bmp at
// (x, y) in Allegro's built-in font and the given colour, as textout writes (its background
// follows text_mode). Neither editor calls it.
struct BITMAP;
void draw_FPS(BITMAP* bmp, int x, int y, int colour);
