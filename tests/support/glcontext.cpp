// glcontext.cpp: the GL test window.
#include "tests/support/glcontext.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#ifndef KVL_CONTENT_DIR
// Without a definition from the build, the content folder is the working folder.
#define KVL_CONTENT_DIR "."
#endif

bool open_test_window()
{
    // The first call decides for the whole program. The state is set to -1 before anything is
    // tried, so each early return leaves the failure remembered and later calls answer at once
    // without a second try.
    static int state = 0; // 0 not tried, 1 open, -1 failed
    if(state) return state > 0;
    state = -1;
    const char* display = std::getenv("DISPLAY");
    if(!display || !*display) return false;
    if(install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return false;
    install_allegro_gl();
    install_timer();
    requestglcontext();
    screenwin = true;
    if(set_gfx_mode(GFX_OPENGL_WINDOWED, screenx, screeny, 0, 0) != 0) return false;

    glEnable(GL_DEPTH_TEST);
    setupview();
    setuptextureformat();
    std::string content = KVL_CONTENT_DIR;
    if(access((content + "/maintext.dat").c_str(), R_OK) == 0)
    {
        load_texture_objects(content + "/maintext.dat", texturesetsize);
        make_waiting_textures(numoftextures); // tests change and read AllTex's entries directly
    }
    if(access((content + "/font.dat").c_str(), R_OK) == 0)
        comicfont = loadglfont(content + "/font.dat", "font_comicfont", 320.0f);
    make_allegro_fnt(16.0f);
    setupdrawingstate();
    state = 1;
    return true;
}

void clear_frame()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
}

rgb pixel_at(int x, int y)
{
    glFinish();
    unsigned char p[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom, the caller from the top: y = 0 reads row screeny - 1.
    glReadPixels(x, screeny - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return rgb{p[0], p[1], p[2]};
}

std::vector<unsigned char> read_frame()
{
    glFinish();
    std::vector<unsigned char> data(size_t(screenx) * screeny * 3);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding. With the default alignment of 4, a width whose three-byte
    // pixels do not fill a multiple of 4 would make the rows longer than the buffer allows for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screenx, screeny, GL_RGB, GL_UNSIGNED_BYTE, data.data());
    return data;
}

void save_frame(const std::string& path)
{
    std::vector<unsigned char> data = read_frame();
    FILE* f = std::fopen(path.c_str(), "wb");
    if(!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", screenx, screeny);
    // A PPM starts with the top row, while read_frame gives the bottom row first, so the rows are
    // written last to first.
    for(int y = screeny - 1; y >= 0; --y) std::fwrite(&data[size_t(y) * screenx * 3], 1, size_t(screenx) * 3, f);
    std::fclose(f);
}
