// shelldraw.cpp: the editor shell's drawing: the name prompt in the view, the status line, the
// open overlay and presenting the frame.
#include "shell/shelldraw.h"

#include "core/display.h"
#include "core/filelist.h"
#include "core/prompt.h"
#include "core/textures.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

namespace {

// allegro_fnt shows its letters at the same size on the screen where the depth times the scale it
// was made at is 160: the level editor makes it at 16 and asks at depth 10, the model editor at
// 160 and depth 1. GLtextin draws at depth 10 times its scale argument.
const float promptfontdepth = 16.0f;

} // namespace

std::string promptname(const nameprompt& p)
{
    filelist files;
    files.read = [&p] { return readfolderfiles(p.folder, p.ending); };
    files.changed = [&p] { return folderchanged(p.folder); };
    files.refused = p.refused;
    files.ending = p.ending;
    files.folder = p.folder;
    glLoadIdentity();
    return GLtextin(p.prompt, "", -9.0f, 0.0f, 255, 255, 255, promptfontdepth / allegro_fnt_scale, &files);
}

void drawstatus(const editorshell& sh, const FONT* font, float x, float y, const std::vector<std::string>& lines,
                float spacing)
{
    if(!sh.candraw || lines.empty()) return;
    glLoadIdentity();
    float top = y + spacing * float(lines.size() - 1);
    for(const std::string& line : lines)
    {
        hudtext(font, x, top, hudz, 255, 255, 255, line);
        top -= spacing;
    }
}

void drawfilelabel(const editorshell& sh, const FONT* font, float x, float y)
{
    if(!sh.candraw) return;
    glLoadIdentity();
    hudtext(font, x, y, hudz, 255, 255, 160, filelabel(sh));
}

void drawoverlay(const editorshell& sh)
{
    if(sh.candraw && sh.openoverlay) sh.openoverlay->draw(sh);
}

void presentframe(const editorshell& sh)
{
    if(!sh.candraw) return;
    glFlush();
    allegro_gl_flip();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The texture set's textures that no frame drew yet are made once the frame that did without
    // them is shown: the first frame waits for none it does not draw, and the set's bitmaps go at once.
    make_waiting_textures(numoftextures);
}
