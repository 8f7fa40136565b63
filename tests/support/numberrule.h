// numberrule.h: the number parsers' rule written out digit by digit, powers of ten from pow(),
// for tests and fuzz targets to hold the parsers' shortcuts to: the same value, bit for bit.
#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

// Right to left, each character weighed by 10^p truncated, a '-' negating what is gathered so far;
// saturated at the int range.
inline int int_by_the_rule(const std::string& s)
{
    double r = 0;
    int p = 0;
    for(auto it = s.rbegin(); it != s.rend(); ++it, ++p)
    {
        if(*it == '-') r = -r;
        else r += double((unsigned char)*it - 48) * std::trunc(std::pow(10.0, p));
    }
    if(std::isnan(r)) return 0;
    if(r >= double(INT_MAX)) return INT_MAX;
    if(r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}

// Right to left in single precision from the last full stop's place, each character weighed by
// 10^e rounded to single precision; a full stop skipped, a '-' negating what is gathered so far.
// Tokens with an exponent ("1e-05") are read otherwise.
inline float float_by_the_rule(const std::string& s)
{
    int n = int(s.size());
    auto point = s.rfind('.');
    int e = (point == std::string::npos ? n - 1 : int(point)) - n + 1;
    float r = 0;
    for(int i = n - 1; i >= 0; --i)
    {
        if(s[i] == '.') continue;
        if(s[i] == '-') r = -r;
        else
        {
            double power = std::pow(10.0, e);
            r += float((unsigned char)s[i] - 48) * (power > FLT_MAX ? HUGE_VALF : float(power));
        }
        ++e;
    }
    return r;
}
