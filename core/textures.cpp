// textures.cpp: AllTex and the texture-set loaders; a set's textures are made when first drawn,
// or a few at a time after each frame.
#include "core/textures.h"

#include "core/files.h"

#include <allegro.h>
#include <alleggl.h>

#include <bitset>

unsigned int AllTex[numoftextures];

namespace {

// The bitmaps of the last texture set loaded, kept until every texture of it was made.
struct waitingset
{
    DATAFILE* data = nullptr;
    std::bitset<numoftextures> waiting;
    int remaining = 0;

    void release()
    {
        if(data) unload_datafile(data);
        data = nullptr;
        waiting.reset();
        remaining = 0;
    }
};

waitingset pending;

void make_texture(int i)
{
    BITMAP* bmp = static_cast<BITMAP*>(pending.data[i].dat);
    AllTex[i] = texture_set_masked(i) ? allegro_gl_make_masked_texture(bmp) : allegro_gl_make_texture(bmp);
    pending.waiting.reset(size_t(i));
    if(--pending.remaining == 0) pending.release();
}

} // namespace

outcome load_texture_objects(const std::string& file, int count)
{
    auto fail = [&](const std::string& reason) { return failure(reason, file); };
    if(count < 0 || count > plaintexture) return fail("bad texture count");
    std::string host = host_path(file);
    if(!file_exists(file)) return fail(folder_exists(file) ? "is a folder" : "file not found");
    // Keep the datafile's truecolour bitmaps as they are whatever the screen's depth.
    int conversion = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    DATAFILE* data = load_datafile(host.c_str());
    set_color_conversion(conversion);
    if(!data) return fail("not an Allegro datafile");
    int bitmaps = 0;
    while(data[bitmaps].type == DAT_BITMAP) ++bitmaps;
    if(bitmaps < count)
    {
        unload_datafile(data);
        return fail("holds " + std::to_string(bitmaps) + " bitmaps, needs " + std::to_string(count));
    }
    // Textures of the set before that this one leaves in place are made before its bitmaps go.
    for(int i = count; i < numoftextures && pending.remaining > 0; ++i)
        if(pending.waiting.test(size_t(i))) make_texture(i);
    pending.release();
    for(int i = 0; i < count; ++i)
    {
        if(AllTex[i]) glDeleteTextures(1, &AllTex[i]);
        AllTex[i] = 0;
        pending.waiting.set(size_t(i));
    }
    pending.remaining = count;
    if(count > 0) pending.data = data;
    else unload_datafile(data);
    return outcome();
}

outcome load_alternate_texture_set(const std::string& file) { return load_texture_objects(file, texturesetsize); }

void bind_texture(int i)
{
    if(texture_in_table(i) && pending.waiting.test(size_t(i))) make_texture(i);
    glBindTexture(GL_TEXTURE_2D, texture_in_table(i) ? AllTex[i] : 0);
}

bool texture_filled(int i) { return texture_in_table(i) && (AllTex[i] != 0 || pending.waiting.test(size_t(i))); }

int make_waiting_textures(int most)
{
    GLint bound = 0;
    if(pending.remaining > 0) glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    for(int i = 0; i < numoftextures && most > 0 && pending.remaining > 0; ++i)
        if(pending.waiting.test(size_t(i)))
        {
            make_texture(i);
            --most;
        }
    if(bound) glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return pending.remaining;
}
