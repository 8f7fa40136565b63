// fieldreader.h: reading a format's values one by one until the stream ends.
#pragma once

#include "core/tokens.h"

#include <istream>

// Each reads one value into v and returns true, or returns false and leaves v alone when the
// stream has nothing left, so a reader of a truncated file stops with the rest as it was.
inline bool read_float(std::istream& in, float& v)
{
    if(f_at_end(in)) return false;
    v = f_float_get(in);
    return true;
}

inline bool read_int(std::istream& in, int& v)
{
    if(f_at_end(in)) return false;
    v = f_int_get(in);
    return true;
}

// A flag is set exactly when the integer read is 1.
inline bool read_flag(std::istream& in, bool& v)
{
    if(f_at_end(in)) return false;
    v = f_int_get(in) == 1;
    return true;
}

inline bool read_point(std::istream& in, v3dpoint& p)
{
    return read_float(in, p.x) && read_float(in, p.y) && read_float(in, p.z);
}
