// checktext.h: what the tests of the checks share: a report as the lines kvl3tool prints ("3:5:
// error: ..."), text with a value replaced, and the line and column of a marked place.
// Header only, on the basic layer.
#pragma once

#include "core/check.h"

#include <gtest/gtest.h>

#include <string>

inline std::string messages(const checkreport& r)
{
    std::string s;
    for(const checkmessage& m : r.messages)
        s += std::to_string(m.line) + ":" + std::to_string(m.column) + ": " + severity_word(m.level) + ": " + m.text + "\n";
    return s;
}

// Replaces the first `what` after `from` in text.
inline std::string replaced(std::string text, const std::string& what, const std::string& with, size_t from = 0)
{
    size_t at = text.find(what, from);
    EXPECT_NE(at, std::string::npos) << what;
    if(at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// The line and column of the place marked "|" in `marker`, found in text.
inline std::string place(const std::string& text, const std::string& marker)
{
    std::string::size_type bar = marker.find('|');
    std::string plain = marker.substr(0, bar) + marker.substr(bar + 1);
    std::string::size_type at = text.find(plain);
    EXPECT_NE(at, std::string::npos) << marker;
    at += bar;
    int line = 1, column = 1;
    for(std::string::size_type k = 0; k < at && k < text.size(); ++k)
    {
        if(text[k] == '\n') ++line, column = 1;
        else ++column;
    }
    return std::to_string(line) + ":" + std::to_string(column) + ": ";
}
