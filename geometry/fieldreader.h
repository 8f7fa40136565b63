// fieldreader.h: reading a format's points, and running a format's reader on a stream.
#pragma once

#include "core/tokenreader.h"
#include "geometry/math3d.h"

#include <istream>
#include <string>

// The three coordinates of a point as fields "x", "y", "z"; false when the text ends first.
inline bool read_point(tokenreader& in, v3dpoint& p)
{
    return in.read_float(p.x, "x") && in.read_float(p.y, "y") && in.read_float(p.z, "z");
}

// Runs `read` (a reader taking a tokenreader&) on the rest of the stream, read into memory, and
// leaves the stream just after the characters the reader took (at its end when the stream cannot
// be set back). A stream that fails to read ends there, as a file's end does.
template <typename Read> bool read_stream(std::istream& in, Read read)
{
    std::string text;
    std::streambuf* sb = in.rdbuf();
    std::streampos start = -1;
    if(sb)
    {
        try
        {
            start = sb->pubseekoff(0, std::ios::cur, std::ios::in);
            char chunk[1 << 14];
            std::streamsize n;
            while((n = sb->sgetn(chunk, sizeof chunk)) > 0) text.append(chunk, size_t(n));
        }
        catch(...)
        {
            in.setstate(std::ios::badbit);
        }
    }
    tokenreader reader(text);
    bool complete = read(reader);
    if(reader.consumed() < text.size())
    {
        if(start != std::streampos(-1)) sb->pubseekpos(start + std::streamoff(reader.consumed()), std::ios::in);
    }
    else if(reader.stopped() || (!text.empty() && text.back() != ',' && text.back() != '\n'))
        in.setstate(std::ios::eofbit); // the last token ran into the end of the text
    return complete;
}
