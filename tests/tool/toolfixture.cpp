// toolfixture.cpp: running kvl3tool in-process, model fixtures and PNG pixels.
#include "tests/tool/toolfixture.h"

#include "geometry/modelfile.h"
#include "tool/commandline.h"

#include <cairo.h>

#include <filesystem>
#include <sstream>

::testing::AssertionResult same_quad(const v3dquad& p, const v3dquad& q)
{
    // Both values arrive as double, so one lambda serves flags, numbers and coordinates; a flag
    // shows in the message as 0 or 1.
    auto differ = [](const char* what, double a, double b) {
        return ::testing::AssertionFailure() << what << ": " << a << " and " << b;
    };
    if(p.used != q.used) return differ("used", p.used, q.used);
    // The use flags are equal by now, so both quads are unused here. Whatever their corners and
    // colours still hold is not compared, and they count as the same.
    if(!p.used) return ::testing::AssertionSuccess();
    // Comparison is exact, with no tolerance, and stops at the first difference. The message names
    // the field but not the corner.
    for(int c = 0; c < 4; ++c)
    {
        if(p.points[c].x != q.points[c].x) return differ("x", p.points[c].x, q.points[c].x);
        if(p.points[c].y != q.points[c].y) return differ("y", p.points[c].y, q.points[c].y);
        if(p.points[c].z != q.points[c].z) return differ("z", p.points[c].z, q.points[c].z);
        if(p.texcoords[c][0] != q.texcoords[c][0]) return differ("s", p.texcoords[c][0], q.texcoords[c][0]);
        if(p.texcoords[c][1] != q.texcoords[c][1]) return differ("t", p.texcoords[c][1], q.texcoords[c][1]);
    }
    if(p.texture != q.texture) return differ("texture", p.texture, q.texture);
    if(p.masked != q.masked) return differ("masked", p.masked, q.masked);
    if(p.farcoloronly != q.farcoloronly) return differ("far colour only", p.farcoloronly, q.farcoloronly);
    if(p.r != q.r) return differ("red", p.r, q.r);
    if(p.g != q.g) return differ("green", p.g, q.g);
    if(p.b != q.b) return differ("blue", p.b, q.b);
    return ::testing::AssertionSuccess();
}

toolrun run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    toolrun r;
    r.status = run_tool(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

picture readpng(const std::string& path)
{
    picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not a null pointer, so the status
    // decides. An unreadable file then gives a picture of 0 by 0 with no pixels, and a caller must
    // check the size before asking for one.
    if(cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
    {
        // A PNG may load in another pixel format, so it is repainted onto an ARGB32 surface, whose
        // pixels are 32-bit words.
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                           cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        // SOURCE copies colour and alpha as they are instead of blending them over the new
        // surface.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Pending drawing must be flushed before the pixel memory is read directly.
        cairo_surface_flush(argb);
        p.width = cairo_image_surface_get_width(argb);
        p.height = cairo_image_surface_get_height(argb);
        int stride = cairo_image_surface_get_stride(argb);
        const unsigned char* data = cairo_image_surface_get_data(argb);
        // The stride is in bytes and may exceed four times the width, so each row's start is found
        // from it. The pixels are stored without that padding, as picture::at expects: in a
        // picture 100 wide, (50, 12) is element 1250.
        for(int y = 0; y < p.height; ++y)
            for(int x = 0; x < p.width; ++x) p.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
        cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(s);
    return p;
}

std::string contentdir()
{
    std::string dir = KVL_CONTENT_DIR;
    // One known file stands for the whole content; the empty string lets a test skip itself when
    // it is absent.
    return std::filesystem::exists(dir + "/sample.map") ? dir : std::string();
}
