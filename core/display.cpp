// display.cpp: start-up, the OpenGL display and shared state, fonts, heads-up text and the frame
// counter in a bitmap.
#include "core/display.h"

#include "core/endrequest.h"
#include "core/files.h"
#include "core/textures.h"
#include "core/timing.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <csignal>

FONT* allegro_fnt = nullptr;
float allegro_fnt_scale = 16.0f;
FONT* comicfont = nullptr;

void startlibraries(const std::string& name)
{
    programname = name;
    // A file-size limit (ulimit -f) then makes a save fail with its reason instead of ending the
    // editor with every unsaved change.
    std::signal(SIGXFSZ, SIG_IGN);
    // The status lines also go to stderr: under "| tee" a closed pipe must not end an editor before
    // it has written its recovery file.
    std::signal(SIGPIPE, SIG_IGN);
    // AllegroGL draws through X; without a display nothing can be shown, so say so plainly.
    const char* display = std::getenv("DISPLAY");
    if(!display || !*display)
    {
        std::fprintf(stderr, "%s: no display: DISPLAY is not set (start an X server, or Xvfb :99 and DISPLAY=:99)\n",
                     name.c_str());
        std::exit(1);
    }
    // Connecting to a busy X server has been seen to fail now and then; a few tries cover that.
    int tries = 0;
    while(install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0)
    {
        if(++tries == 5)
        {
            std::fprintf(stderr, "%s: cannot start Allegro on display %s: %s\n", name.c_str(), display,
                         *allegro_error ? allegro_error : "no system driver could start");
            std::exit(1);
        }
        usleep(200000); // Allegro's own rest needs a started system
    }
    // Allegro has set its own signal handlers by now: ours take their place.
    catchendrequests();
    install_allegro_gl();
    install_keyboard();
    std::srand(unsigned(std::time(nullptr)));
    install_mouse();
    install_timer();
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr); // no editor plays sound
}

void requestglcontext()
{
    allegro_gl_set(AGL_COLOR_DEPTH, 16);
    allegro_gl_set(AGL_DOUBLEBUFFER, 1);
    allegro_gl_set(AGL_Z_DEPTH, 16);
    allegro_gl_set(AGL_RENDERMETHOD, 1);
    allegro_gl_set(AGL_SUGGEST, AGL_DOUBLEBUFFER | AGL_Z_DEPTH | AGL_RENDERMETHOD);
}

// Allegro's X mouse follows the pointer by its movements for a while after each time it places it
// (install_mouse, set_gfx_mode) and then moves the pointer to where it reckons it is: a frame that
// holds the pointer meanwhile (the level editor's mouse look) sees that move as the user's, and the
// view turns by itself on a slow start. With the hardware cursor Allegro follows the pointer where
// it is and never moves it after this once; nothing draws the cursor, which stays the window's own.
namespace {
void followpointer() { enable_hardware_cursor(); }
} // namespace

void opendisplay(const std::string& title, const displaychoice& choice)
{
    set_window_title(title.c_str());
    int desktopwidth = 0, desktopheight = 0;
    if(get_desktop_resolution(&desktopwidth, &desktopheight) != 0) desktopwidth = desktopheight = 0;
    chosensize(choice, desktopwidth, desktopheight, screenx, screeny);
    screenwin = choice.how != displaychoice::fullscreen;
    if(!screenwin)
    {
        // The desktop's own size: the monitor keeps its mode.
        if(set_gfx_mode(GFX_OPENGL_FULLSCREEN, screenx, screeny, 0, 0) == 0)
        {
            followpointer();
            return;
        }
        std::fprintf(stderr, "%s: full screen not available (%s); opening a %d x %d window instead\n",
                     programname.c_str(), allegro_error, screenx, screeny);
        screenwin = true;
    }
    if(set_gfx_mode(GFX_OPENGL_WINDOWED, screenx, screeny, 0, 0) != 0)
    {
        std::fprintf(stderr, "%s: cannot open an OpenGL display of %d x %d: %s\n", programname.c_str(), screenx,
                     screeny, allegro_error);
        std::exit(1);
    }
    set_window_title(title.c_str());
    followpointer();
}

FONT* loadglfont(const std::string& datafile, const std::string& object, float scale)
{
    DATAFILE* obj = load_datafile_object(host_path(datafile).c_str(), object.c_str());
    if(!obj) return nullptr;
    FONT* converted = allegro_gl_convert_allegro_font(static_cast<FONT*>(obj->dat), AGL_FONT_TYPE_TEXTURED, scale);
    unload_datafile_object(obj);
    return converted;
}

void allegroGLinit()
{
    // The texture storage is chosen before the first font is made, so that every texture of the
    // run is 8-bit RGBA: the driver then prepares the building of mipmaps for one format only,
    // which costs a first frame about 60 ms on a software renderer for each format. A one-colour
    // font stores the same values either way.
    setuptextureformat();
    comicfont = loadglfont("font.dat", "font_comicfont", 320.0f);
    if(!comicfont) requirestartfile(failure("holds no usable font object \"font_comicfont\"", "font.dat"));

    glEnable(GL_DEPTH_TEST);
    setupview();
    requirestartfile(load_texture_objects("maintext.dat", texturesetsize));
    setupdrawingstate();
}

void setupview()
{
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    sceneview();
}

void sceneview()
{
    viewextent e = sceneextent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-e.right, e.right, -e.top, e.top, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
}

namespace {

// The heads-up view's projection, moved by whole pixels across and up: a move in front of the
// frustum moves every point by the same share of the window, whatever the model-view matrix holds.
void hudprojection(int dx = 0, int dy = 0)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if(dx || dy) glTranslatef(2.0f * float(dx) / float(screenx), 2.0f * float(dy) / float(screeny), 0);
    glFrustum(-1, 1, -1, 1, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
}

} // namespace

hudview::hudview()
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    hudprojection();
    glPushMatrix();
}

hudview::hudview(float x, float y, float z) : hudview()
{
    hudscale s = hudtextscale();
    glTranslatef(x, y, z);
    glScalef(s.x, s.y, 1);
}

hudview::~hudview()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void setuptextureformat()
{
    allegro_gl_set_texture_format(GL_RGBA8);
    allegro_gl_use_mipmapping(TRUE);
}

void setupdrawingstate()
{
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.5f);
    glClearColor(0, 0, 0, 0);
}

void make_allegro_fnt(float scale)
{
    allegro_fnt = allegro_gl_convert_allegro_font(font, AGL_FONT_TYPE_TEXTURED, scale);
    allegro_fnt_scale = scale;
}

void hudtext(const FONT* f, float x, float y, float z, int r, int g, int b, const std::string& text)
{
    if(!f) return;
    // The font texture's empty texels would otherwise show as dark boxes around the letters.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_ALPHA_TEST);
    // Heads-up text lies on the near plane, where the level's own nearest quads can reach the same
    // depth; it passes whatever is there and still writes its depth, so it stays in front.
    glDepthFunc(GL_ALWAYS);
    hudview place(x, y, z);
    // The outline: the text in black moved by whole pixels left, right, up and down. Four copies
    // cost little more than half of eight, which would fill the corners too: text is the dearest
    // thing a frame draws.
    int reach = std::max(1, int(std::lround(hudtextscale().size)));
    const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for(const int* d : around)
    {
        hudprojection(d[0] * reach, d[1] * reach);
        allegro_gl_printf(f, 0, 0, 0, makecol(0, 0, 0), "%s", text.c_str());
    }
    hudprojection();
    allegro_gl_printf(f, 0, 0, 0, makecol(r, g, b), "%s", text.c_str());
    glPopAttrib();
}

void worldtext(const FONT* f, float x, float y, float z, int r, int g, int b, const std::string& text)
{
    if(!f) return;
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_ALPHA_TEST); // see hudtext
    allegro_gl_printf(f, x, y, z, makecol(r, g, b), "%s", text.c_str());
    glPopAttrib();
}

void hudprintf(const FONT* f, float x, float y, float z, int r, int g, int b, const char* format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    hudtext(f, x, y, z, r, g, b, buf);
}

void draw_FPS(BITMAP* bmp, int x, int y, int colour)
{
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %d", gameFPS.load());
    textout_ex(bmp, font, text, x, y, colour, _textmode);
}
