// main.cpp: the model editor's entry: start-up, then frames until Esc.
#include "core/display.h"
#include "core/input.h"
#include "core/textures.h"
#include "core/timing.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

int main()
{
    startlibraries("kvl3mod");
    install_FPS_counter();
    requestglcontext();
    screenwin = true;
    screenx = 800;
    screeny = 600;
    opendisplay("KVL 3 Model Editor");

    glEnable(GL_DEPTH_TEST);
    make_allegro_fnt(160.0f);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1, 1, -1, 1, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    allegro_gl_set_texture_format(GL_RGBA8);
    allegro_gl_use_mipmapping(TRUE);
    std::string error;
    if(!load_texture_objects("maintext.dat", 121, &error)) startupfailure("maintext.dat cannot be used: " + error);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.5f);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    while(!key[KEY_ESC])
    {
        glLoadIdentity();
        glFlush();
        allegro_gl_flip();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        FPS_loop();
        fofs = FPS_to_fofs();
        if(fofs > 0.1) fofs = 0.1;
        clear_vkeybuf();
        run_globaltimer();
    }
    return 0;
}
END_OF_MAIN()
