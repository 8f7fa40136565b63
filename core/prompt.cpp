// prompt.cpp: the text prompt.
#include "core/prompt.h"

#include "core/display.h"
#include "core/endrequest.h"
#include "core/framefile.h"
#include "core/input.h"
#include "core/timing.h"
#include "core/tokens.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

void textprompt::type()
{
    std::string typed = keyspushed();
    // Characters past the limit are refused; the rest of the line stays as typed.
    for(char c : typed)
        if(text.size() < textinlimit) text += c;
    if(vkey(KEY_BACKSPACE)) del_one2(text);
}

void textprompt::draw() const
{
    hudtext(allegro_fnt, x * scale, y * scale, -10.0f * scale, r, g, b, prompt + text + "_");
}

bool textprompt::frame()
{
    if(key[KEY_ENTER]) return true;
    draw();
    glFlush();
    allegro_gl_flip();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FPS_loop();
    clear_vkeybuf();
    writeframefile(0);
    type();
    return false;
}

std::string GLtextin(const std::string& prompt, const std::string& initial, float x, float y, int r, int g, int b,
                     float scale)
{
    textprompt p;
    p.prompt = prompt;
    p.text = initial.substr(0, textinlimit);
    p.x = x;
    p.y = y;
    p.r = r;
    p.g = g;
    p.b = b;
    p.scale = scale;
    // A request to end the program closes the prompt with no name, so that the frame can act on it.
    while(!p.frame())
        if(endrequested()) return std::string();
    return p.text;
}
