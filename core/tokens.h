// tokens.h: the token readers and the number writer shared by every text file format, and small
// string and number helpers (most of them the game's own).
//
// A file is a run of values, each followed by "," or "\n". Writers put one value and its separator;
// readers take one value up to its separator. Both are independent of the process locale.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// The most characters each token reader takes, separator included.
const int token_limit_int = 10;
const int token_limit_float = 30;
const int token_limit_string = 100;

// Token readers. Each reads at most its limit of characters (10, 30, 100), separator included, and
// stops after a "," or "\n"; a "\r" right before a "\n" is dropped. At the end of the stream they
// give 0 or an empty string; a token cut by the limit is just the characters read.
int f_int_get(std::istream& in);
float f_float_get(std::istream& in);
std::string f_str_get(std::istream& in);
// True when no character is left to read.
bool f_at_end(std::istream& in);

// Number parsers of the formats: right to left, a '-' negates what is gathered so far.
int str_to_int(const std::string& s);
// Plain decimal as the formats write it; a token with an exponent ("1e-05") is read as such too.
float str_to_float(const std::string& s);
// The same on a token in place.
int parse_int(std::string_view s);
float parse_float(std::string_view s);

// Whether a token is a number as the formats write it, and if not, why. The parsers above give a
// value for any characters; these say when that value means nothing.
enum class numberfault : char
{
    none,       // a number
    empty,      // no characters
    notwhole,   // not a whole number (integer fields: digits after an optional '-')
    notanumber, // not a number (decimal fields: plain decimal, or with an exponent)
    notfinite,  // "inf", "nan", or beyond a float ("1e39")
};
numberfault integer_fault(std::string_view token);
numberfault decimal_fault(std::string_view token);

// Number writer. Floats are written with 6 significant digits: exactly as "%g" where "%g" uses no
// exponent, otherwise in plain decimal ("0.00001", "1250000") while that fits a float token, so
// small and large values survive a save and load. Non-finite values are written as 0.
// Integers are written within the -99999999 .. 999999999 that an integer token holds.
std::string float_text(double v);
void f_int_put(std::ostream& out, int v, char sep);
void f_flag_put(std::ostream& out, bool v, char sep);
void f_float_put(std::ostream& out, double v, char sep);
void f_str_put(std::ostream& out, const std::string& s, char sep);
// Six significant digits keep the tenths of numbers below this magnitude: a level's coordinates
// stay below it, so that what stands at eye height (6.3) above a floor keeps that height.
const float levelcoordlimit = 100000.0f;

// A count with its word, for messages: "1 quad", "12 quads".
std::string counted(long n, const std::string& one, const std::string& many);

// Drops the last character, if any (the prompt's Backspace).
std::string& del_one2(std::string& s);

// The game's own: small string and number helpers that complete the shared library's vocabulary
// for the game; neither editor calls them.
bool compare_str(const std::string& a, const std::string& b);
bool within_box(int x, int y, int bx, int by, int w, int h);
int fix(float f);
float fdist(float x1, float y1, float x2, float y2);
float floatmod(float a, float m);
std::string left(const std::string& s, int n);     // the last n characters
std::string right(const std::string& s, int n);    // the first n characters
std::string torightof(const std::string& s, int n); // without the first n characters
std::string del_one(const std::string& s);
