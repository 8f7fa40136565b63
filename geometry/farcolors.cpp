// farcolors.cpp: the average colour of each texture, for drawing models far away.
#include "geometry/farcolors.h"

#include <allegro.h>
#include <algorithm>

int farawaycolors[numoffarcolors][3];

namespace {

const int sampledsize = 128;   // the upper-left square of a texture that is averaged
const int farcolortextures = 170;

} // namespace

void average_texture_color(BITMAP* bmp, int rgbout[3])
{
    long sum[3] = {0, 0, 0};
    long count = 0;
    int depth = bitmap_color_depth(bmp);
    int w = std::min(bmp->w, sampledsize), h = std::min(bmp->h, sampledsize);
    for(int y = 0; y < h; ++y)
    {
        for(int x = 0; x < w; ++x)
        {
            int c = getpixel(bmp, x, y);
            int r = getr_depth(depth, c), g = getg_depth(depth, c), b = getb_depth(depth, c);
            if(r == 255 && g == 0 && b == 255) continue;
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
            ++count;
        }
    }
    // A texture that is all mask colour has nothing to average: it stays black.
    for(int i = 0; i < 3; ++i) rgbout[i] = count ? int(sum[i] / count) : 0;
}

bool find_faraway_colors(const std::string& datafile)
{
    DATAFILE* data = load_datafile(datafile.c_str());
    if(!data) return false;
    int objects = 0;
    while(objects < farcolortextures && data[objects].type == DAT_BITMAP) ++objects;
    if(objects < farcolortextures)
    {
        unload_datafile(data);
        return false;
    }
    for(int t = 0; t < farcolortextures; ++t) average_texture_color((BITMAP*)data[t].dat, farawaycolors[t]);
    unload_datafile(data);
    return true;
}

void set_model_faraway_colors(v3dmodel& m)
{
    for(v3dquad& q : m.quads)
    {
        if(!q.used || !q.farcoloronly || q.texture < 0 || q.texture >= numoffarcolors) continue;
        q.r = float(farawaycolors[q.texture][0] / 255.0);
        q.g = float(farawaycolors[q.texture][1] / 255.0);
        q.b = float(farawaycolors[q.texture][2] / 255.0);
    }
}
