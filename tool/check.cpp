// check.cpp: kvl3tool check: each file read once and checked by the checks of its format
// (geometry/modelcheck.h, world/levelcheck.h), its messages printed in the compilers' form.
#include "tool/check.h"

#include "core/files.h"
#include "geometry/modelcheck.h"
#include "world/levelcheck.h"

// Checks content files and prints what the checks find. check_command settles each file's kind,
// from --as or else from its name, reads the text and passes it to check_and_print, which runs
// check_text, lists the messages and adds the summary. A file of unknown kind, or one that can't
// be read, gets a report with one error made on the spot, so it has a summary too and the files
// after it are still checked.
checkreport check_text(std::string_view text, filekind kind, const rootfolder& root)
{
    switch(kind)
    {
    case filekind::level: return check_level_text(text, root);
    case filekind::model: return check_model_text(text);
    case filekind::cubeset: return check_cubeset_text(text);
    case filekind::animations: return check_animations_text(text);
    // An unknown kind gives a default report with nothing checked, so check_command deals with
    // such files before it gets here.
    case filekind::unknown: break;
    }
    return checkreport();
}

namespace {

// More messages than this for one file are counted but not listed.
const int mostlisted = 200;

// The totals come from the report and not from what was listed, so the listing limit doesn't
// change them.
void print_summary(std::ostream& out, const std::string& file, const checkreport& r, bool json)
{
    if(json)
        out << "{\"file\":" << json_string(file) << ",\"summary\":" << json_string(summary_counts(r))
            << ",\"errors\":" << r.errors << ",\"warnings\":" << r.warnings << ",\"notes\":" << r.notes << "}\n";
    else out << terminal_text(placedtext(file, textposition{0, 0}, summary_counts(r))) << "\n";
}

} // namespace

checkreport check_and_print(const std::string& file, std::string_view text, filekind kind, const checkoptions& o,
                            std::ostream& out)
{
    rootfolder root;
    root.dir = o.root;
    checkreport r = check_text(text, kind, root);
    int listed = 0;
    // `listed` goes on counting past the limit: with 250 messages 200 are printed, it ends at 250,
    // and the note below says 50 more.
    for(const checkmessage& m : r.messages)
        if(++listed <= mostlisted) report(out, file, textposition{m.line, m.column}, m.level, m.text, o.json);
    if(listed > mostlisted)
        report(out, file, textposition{0, 0}, severity::note,
               std::to_string(listed - mostlisted) + " more messages are not listed", o.json);
    print_summary(out, file, r, o.json);
    return r;
}

int check_command(const checkoptions& o, std::ostream& out, std::ostream& err)
{
    filekind forced = filekind::unknown;
    // A bad kind word is refused before any file is read, so nothing is printed for a command line
    // that makes no sense.
    if(!o.as.empty())
    {
        forced = kind_of_word(o.as);
        if(forced == filekind::unknown)
        {
            report_run(err, "--as takes level, model, cubeset or animations, not " + o.as);
            return 2;
        }
    }
    if(o.files.empty())
    {
        report_run(err, "check needs the files to check");
        return 2;
    }
    bool errors = false;
    for(const std::string& file : o.files)
    {
        checkreport r;
        filekind kind = forced != filekind::unknown ? forced : kind_of_file(file);
        std::string text;
        outcome read;
        if(kind == filekind::unknown)
        {
            r.errors = 1;
            report(out, file, textposition{0, 0}, severity::error,
                   "not a kind of file kvl3tool knows by its name (.map, .mdl, .cub, animations.dat); "
                   "give --as level|model|cubeset|animations",
                   o.json);
        }
        else if(!(read = read_file_text(file, text)))
        {
            r.errors = 1;
            report(out, file, textposition{0, 0}, severity::error, read.reason, o.json);
        }
        else
        {
            // The call stands left of the || so that it runs even when an earlier file had errors;
            // the other way round, later files would be skipped.
            errors = check_and_print(file, text, kind, o, out).errors > 0 || errors;
            continue;
        }
        // Reached by the two failures above only; check_and_print has already printed the summary
        // for a file it checked.
        print_summary(out, file, r, o.json);
        errors = errors || r.errors > 0;
    }
    return errors ? 1 : 0;
}
