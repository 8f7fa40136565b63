// barewindow.cpp: the yardstick of start-up: the libraries started and an OpenGL display opened as
// both editors open theirs (the largest usual window that fits the desktop), one frame cleared to grey
// and shown; nothing read, no texture or font made. Ends with Esc or when killed.
#include "core/display.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

int main()
{
    startlibraries("kvlbench_barewindow");
    requestglcontext();
    opendisplay("KVL bare window", displaychoice{});
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    while(!key[KEY_ESC])
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        allegro_gl_flip();
        rest(10);
    }
    return 0;
}
END_OF_MAIN()
