// main.cpp: the level editor's entry: start-up, then frames until Esc.
#include "core/display.h"
#include "core/input.h"
#include "core/timing.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

int main()
{
    screenwin = false;
    startlibraries("kvl3lev_v2");
    install_FPS_counter();
    requestglcontext();
    opendisplay("KVL3 Level Editor (Ver 2.0)");
    allegroGLinit();
    make_allegro_fnt(16.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    while(!key[KEY_ESC])
    {
        glLoadIdentity();
        glFlush();
        allegro_gl_flip();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        FPS_loop();
        fofs = FPS_to_fofs();
        clear_vkeybuf();
        if(fofs > 0.1) fofs = 0.1;
        run_globaltimer();
    }
    return 0;
}
END_OF_MAIN()
