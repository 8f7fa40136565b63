// textures.cpp: AllTex and the texture-set loaders.
#include "core/textures.h"

#include "core/files.h"

#include <allegro.h>
#include <alleggl.h>

unsigned int AllTex[numoftextures];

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
    for(int i = 0; i < count; ++i)
    {
        BITMAP* bmp = static_cast<BITMAP*>(data[i].dat);
        GLuint made = texture_set_masked(i) ? allegro_gl_make_masked_texture(bmp) : allegro_gl_make_texture(bmp);
        if(AllTex[i]) glDeleteTextures(1, &AllTex[i]);
        AllTex[i] = made;
    }
    unload_datafile(data);
    return outcome();
}

outcome load_alternate_texture_set(const std::string& file) { return load_texture_objects(file, texturesetsize); }
