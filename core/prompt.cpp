// prompt.cpp: the text prompt, and the files it lists under its line.
#include "core/prompt.h"

#include "core/display.h"
#include "core/screen.h"
#include "core/endrequest.h"
#include "core/filelist.h"
#include "core/framefile.h"
#include "core/input.h"
#include "core/timing.h"
#include "core/tokens.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

#include <algorithm>
#include <chrono>

namespace {

// The prompt's own units (the line's x and y before its scale, at depth 10 of the heads-up view,
// which reaches 10 to either side and up and down there): a letter of allegro_fnt as the heads-up
// view draws it, so that the list fits a window of any size and a font of any scale.
struct promptspace
{
    float halfwidth = 10, halfheight = 10;
    float letterheight = 0.5f, letterwidth = 0.5f;
};

promptspace space(float scale)
{
    promptspace s;
    // allegro_fnt is Allegro's own font made into a textured font at allegro_fnt_scale: its letters
    // are the pixels of Allegro's font divided by that scale (AllegroGL's text_height of it is not),
    // and the heads-up view draws them at the window's text scale.
    float unit = allegro_fnt_scale * scale;
    hudscale h = hudtextscale();
    if(font && unit > 0)
    {
        s.letterheight = float(text_height(font)) / unit * h.y;
        s.letterwidth = float(text_length(font, "m")) / unit * h.x;
    }
    return s;
}

// How many letters fit from x to the view's right edge, a letter's margin kept.
size_t letterstoedge(const promptspace& s, float x)
{
    float n = (s.halfwidth - x) / s.letterwidth - 1;
    return n > 0 ? size_t(n) : 0;
}

// A name cut to `width` letters, "..." showing where.
std::string cut(const std::string& text, size_t width)
{
    if(text.size() <= width) return text;
    return width > 3 ? text.substr(0, width - 3) + "..." : text.substr(0, width);
}

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void textprompt::type()
{
    std::string before = text;
    std::string typed = keyspushed();
    // Characters past the limit are refused; the rest of the line stays as typed.
    for(char c : typed)
        if(text.size() < textinlimit) text += c;
    if(vkey(KEY_BACKSPACE)) del_one2(text);
    if(!files) return;
    if(text != before) files->typed(text);
    files->keys(text);
}

void textprompt::draw() const
{
    promptspace s = space(scale);
    auto line = [&](float lx, float ly, int lr, int lg, int lb, const std::string& t) {
        hudtext(allegro_fnt, lx * scale, ly * scale, -10.0f * scale, lr, lg, lb, t);
    };
    // A text longer than the view shows its end, where the typing goes on.
    std::string shown = text + "_";
    size_t across = letterstoedge(s, x);
    if(prompt.size() + shown.size() > across && across > prompt.size() + 6)
        shown = "..." + shown.substr(shown.size() - (across - prompt.size() - 3));
    line(x, y, r, g, b, prompt + shown);
    if(!files) return;

    // The text's top is at y and its letters reach down from there.
    const float row = s.letterheight * 1.5f;
    line(x, y + row, 0, 220, 220, "Tab: complete   Up/Down: choose");
    // The names stand under the typed text, or under the prompt where its text leaves them too little room.
    float listx = x + float(prompt.size()) * s.letterwidth;
    if(letterstoedge(s, listx) < 24) listx = x;
    size_t width = letterstoedge(s, listx);
    float top = y - row;
    float room = top + s.halfheight - s.letterheight * 1.25f;
    size_t rows = room > 0 ? size_t(room / row) + 1 : 0;
    const std::vector<std::string>& names = files->matches();
    if(rows == 0) return;
    if(names.empty())
    {
        line(listx, top, 255, 170, 90, cut(files->emptyline(), width));
        return;
    }
    // The last row says how many more match when they do not all fit.
    size_t visible = names.size() > rows ? rows - 1 : rows;
    size_t first = files->firstshown(visible);
    size_t count = std::min(visible, names.size() - first);
    for(size_t k = 0; k < count; ++k)
    {
        float rowy = top - row * float(k);
        if(int(first + k) == files->chosen())
        {
            line(listx - 1.5f * s.letterwidth, rowy, 255, 255, 0, ">");
            line(listx, rowy, 255, 255, 0, cut(names[first + k], width));
        }
        else line(listx, rowy, 210, 210, 210, cut(names[first + k], width));
    }
    if(size_t after = names.size() - first - count; after > 0)
        line(listx, top - row * float(count), 150, 150, 150, "... " + std::to_string(after) + " more");
}

bool textprompt::frame()
{
    if(key[KEY_ENTER]) return true;
    if(files) files->refresh(seconds());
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
                     float scale, filelist* files)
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
    p.files = files;
    if(files) files->open(p.text, seconds());
    // A request to end the program closes the prompt with no name, so that the frame can act on it.
    while(!p.frame())
        if(endrequested()) return std::string();
    return p.text;
}
