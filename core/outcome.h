// outcome.h: what an operation that can fail did, in the one form every caller reads: the
// editors' status line, stderr and the command-line tool.
//
// An operation that can fail returns an outcome: ok, or the reason it failed, the file the reason
// is about and, when the file's text was being read, the line and column where it stopped
// ("sample.map:1204:57: the file ends early, in quad 1203, corner 3, y"). A load that goes on
// without some of what a file names (a level whose models are missing) succeeds and lists those
// parts as problems, each an outcome of its own.
#pragma once

#include <string>
#include <vector>

// Line and column (both from 1; the column counts bytes) of a place in a text.
struct textposition
{
    int line = 1;
    int column = 1;
};

struct outcome
{
    bool ok = true;
    std::string reason;        // why it failed: "read-only", "the file ends early, in quad 3, y"
    std::string file;          // the file the reason is about, as named to the operation; may be empty
    textposition at = {0, 0};  // where in `file` it stopped; line 0 for the file as a whole
    std::string what;          // what the file is to a load that went on without it: "model"
    std::vector<outcome> problems; // parts that failed while the operation went on

    explicit operator bool() const { return ok; }

    // "file:line:column: reason", "file: reason" or the reason alone, the file in the host's form.
    std::string message() const;
};

// The reason of a file a load looked for and did not find.
extern const char missingreason[];

// A failed outcome with its reason (and the file it is about).
outcome failure(const std::string& reason, const std::string& file = std::string());

// A problem of a load with its kind: "model models/foo.mdl: missing".
std::string problemline(const outcome& p);
// The problems of a load in a line: the missing files of each kind counted and named, the first
// `named` of them ("2 models missing: models/foo.mdl, models/bar.mdl"), then every other problem
// with its kind and message ("texture set textures/set.dat: not an Allegro datafile"), joined by
// "; ". `complete` is set false when a name was left out.
std::string problemsummary(const std::vector<outcome>& problems, bool* complete = nullptr, size_t named = 3);

// "file:line:column: text" (the form of compilers, which editors jump to), "file: text" without a
// line, or the text alone without a file; the file in the host's form.
std::string placedtext(const std::string& file, textposition at, const std::string& text);
