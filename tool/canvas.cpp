// canvas.cpp: cairo surfaces by the output's extension, colours and text.
#include "tool/canvas.h"

#include "core/files.h"
#include "tool/inputs.h"
#include "tool/report.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>

// Draws a picture on a cairo surface chosen by the output's extension and saves it by way of a
// memory buffer. open() makes the surface and its context, callers draw through cr with the colour
// and text helpers, and finish() completes the bytes and hands them to replace_file. open() must
// succeed before cr is used, and a canvas destroyed without finish() writes no output.
bool picture_extension(const std::string& path)
{
    std::string ext = lower_extension(path);
    return ext == ".png" || ext == ".svg" || ext == ".pdf";
}

bool picture_output(const std::string& path, const char* usage, std::ostream& err)
{
    if(path.empty()) report_run(err, usage);
    else if(!picture_extension(path)) report_run(err, path + ": the picture's name must end in .png, .svg or .pdf");
    return !path.empty() && picture_extension(path);
}

canvas::~canvas()
{
    if(cr) cairo_destroy(cr);
    if(surface) cairo_surface_destroy(surface);
}

outcome canvas::open(const std::string& path, int w, int h)
{
    auto fail = [&](const std::string& reason) { return failure(reason, path); };
    // A width or height of 0 or less becomes 1, so cairo is asked for a picture with some area.
    width = std::max(w, 1);
    height = std::max(h, 1);
    output = path;
    bytes.clear();
    std::string ext = lower_extension(path);
    png = ext == ".png";
    // The picture is made in memory and saved whole, as the editors save.
    if(png) surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    else if(ext == ".svg") surface = cairo_svg_surface_create_for_stream(append_to_string, &bytes, width, height);
    else if(ext == ".pdf") surface = cairo_pdf_surface_create_for_stream(append_to_string, &bytes, width, height);
    else return fail("the picture's name must end in .png, .svg or .pdf");
    // cairo returns a surface in an error state rather than null, so its status has to be read
    // before a context is made on it. The destructor still releases such a surface.
    if(cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return fail(cairo_status_to_string(cairo_surface_status(surface)));
    cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return outcome();
}

outcome canvas::finish()
{
    // A cairo context keeps its first error, so this one look covers all the drawing done since
    // open().
    cairo_status_t status = cairo_status(cr);
    cairo_surface_flush(surface);
    // PNG is encoded here from the pixels, so it must come before cairo_surface_finish, after
    // which the surface can't be read.
    if(status == CAIRO_STATUS_SUCCESS && png) status = cairo_surface_write_to_png_stream(surface, append_to_string, &bytes);
    // For SVG and PDF this call sends the rest of the document to `bytes`, so the status is read
    // again and the file saved after it.
    cairo_surface_finish(surface);
    if(status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    if(status != CAIRO_STATUS_SUCCESS) return failure(cairo_status_to_string(status), output);
    return replace_file(output, [&](std::ostream& out) { out << bytes; });
}

void set_colour(cairo_t* cr, rgb c, double alpha)
{
    auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    cairo_set_source_rgba(cr, clamp(c.r), clamp(c.g), clamp(c.b), alpha);
}

rgb scaled(rgb c, double f) { return rgb{c.r * f, c.g * f, c.b * f}; }

namespace {

// Leaves the face and size set on cr, which draw_text relies on when it shows the text. The width
// is the advance to the next character's place, not the inked extent.
double text_width(cairo_t* cr, const std::string& text, double size, bool bold)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

} // namespace

double draw_text(cairo_t* cr, const std::string& text, double x, double y, double size, rgb colour, bool bold)
{
    double width = text_width(cr, text, size, bold);
    set_colour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    return width;
}

void draw_text_centred(cairo_t* cr, const std::string& text, double x, double y, double size, rgb colour, bool bold)
{
    // Text 80 wide centred on x = 100 starts at 60.
    draw_text(cr, text, x - text_width(cr, text, size, bold) / 2, y, size, colour, bold);
}
