// nav.cpp: kvl3tool nav: reading the level, building its navigation, writing it back.
#include "tool/nav.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "tool/report.h"
#include "world/level.h"
#include "world/navbuild.h"

#include <memory>

// The level stays in memory from reading to saving, and replace_file near the end is the only
// write, so each return before it leaves the target as it was.
int nav_command(const navoptions& o, std::ostream& out, std::ostream& err)
{
    std::string target = o.output.empty() ? o.level : o.output;
    // Checked before the level is read, so a refused name costs no work.
    if(std::string why = save_forbidden_reason(target); !why.empty())
    {
        report(err, failure(why + "; not written", target));
        return 1;
    }
    auto m = std::make_unique<gamemap>();
    if(outcome r = read_file(o.level, [&](tokenreader& in) { return m->load_map(in); }); !r)
    {
        report(err, r);
        return 1;
    }
    navbuild built = build_navigation(*m, o.replace);
    if(!built.result)
    {
        report(err, failure(built.result.reason, o.level));
        return 1;
    }
    // A failed backup does not fail the save: replace_file can succeed with nobackup filled, which
    // gives a warning and still returns 0.
    std::string backup, nobackup;
    if(outcome r = replace_file(target, [&](std::ostream& s) { m->save_map(s); }, &backup, &nobackup); !r)
    {
        report(err, r);
        return 1;
    }
    report(out, target, textposition{0, 0}, severity::note, built.text());
    if(!nobackup.empty()) report(err, target, textposition{0, 0}, severity::warning, "no backup: " + nobackup);
    return 0;
}
