// outcome.cpp: outcomes and the one form in which a place in a file is named.
#include "core/outcome.h"

#include "core/paths.h"

#include <algorithm>

// Builds the texts that tell a user what failed. A failed outcome carries its reason, file and
// position, and placedtext joins them into one message, leaving out the parts that are not set.
// problemsummary works on the list of problems of a load that went on, folding missing files
// together and passing the others through problemline.
const char missingreason[] = "missing";

std::string outcome::message() const { return placedtext(file, at, reason); }

outcome failure(const std::string& reason, const std::string& file)
{
    outcome r;
    r.ok = false;
    r.reason = reason;
    r.file = file;
    return r;
}

std::string placedtext(const std::string& file, textposition at, const std::string& text)
{
    if(file.empty()) return text;
    std::string place = host_path(file);
    if(at.line > 0) place += ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
    return place + ": " + text;
}

std::string problemline(const outcome& p) { return p.what.empty() ? p.message() : p.what + " " + p.message(); }

std::string problemsummary(const std::vector<outcome>& problems, bool* complete, size_t named)
{
    if(complete) *complete = true;
    std::vector<std::string> parts;
    std::vector<std::string> kinds; // of missing files, in the order first met
    for(const outcome& p : problems)
        if(p.reason == missingreason && std::find(kinds.begin(), kinds.end(), p.what) == kinds.end())
            kinds.push_back(p.what);
    for(const std::string& kind : kinds)
    {
        size_t count = 0;
        std::string names;
        for(const outcome& p : problems)
        {
            if(p.reason != missingreason || p.what != kind) continue;
            // Counting goes on past the limit while naming stops: four missing models with `named`
            // 3 give "4 models missing: a, b, c, ..." and set `complete` to false.
            if(++count <= named) names += (count > 1 ? ", " : "") + host_path(p.file);
        }
        if(count > named)
        {
            names += ", ...";
            if(complete) *complete = false;
        }
        std::string noun = kind.empty() ? std::string("file") : kind;
        parts.push_back(std::to_string(count) + " " + noun + (count > 1 ? "s" : "") + " missing: " + names);
    }
    for(const outcome& p : problems)
        if(p.reason != missingreason) parts.push_back(problemline(p));
    std::string line;
    for(const std::string& part : parts) line += (line.empty() ? "" : "; ") + part;
    return line;
}
