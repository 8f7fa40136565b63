// recovery.cpp: where the unsaved work is written, which recovery files a run may replace or
// remove, and the end of a run.
#include "shell/recovery.h"

#include "core/paths.h"
#include "core/program.h"
#include "core/tokens.h"
#include "shell/shell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

const double offerseconds = 10;
const double refusalseconds = 30; // long enough to read what to do

using writer = std::function<void(std::ostream&)>;

bool stillas(const std::string& name, const filestamp& id)
{
    return !name.empty() && file_identity(name) == id;
}

void removeif(const std::string& name, const filestamp& id)
{
    if(stillas(name, id)) std::remove(host_path(name).c_str());
}

// "sample" of "sample.map" or "levels/sample.map"; empty for no file.
std::string stem(const std::string& path)
{
    std::string name = base_name(path);
    return name.substr(0, name.size() - name_extension(name).size());
}

// The names of the state folder's recovery files for this document: "sample-autosave.map", then
// "sample-autosave.1.map" and on; none where there is no state folder.
std::vector<std::string> statenames(const editorshell& sh)
{
    std::string folder = staterecoveryfolder();
    if(folder.empty()) return {};
    std::string doc = stem(sh.docfile);
    std::vector<std::string> names = recoverynames((doc.empty() ? std::string() : doc + "-") + sh.doc.recoveryfile);
    for(std::string& n : names) n = folder + n;
    return names;
}

bool instatefolder(const std::string& path)
{
    std::string folder = staterecoveryfolder();
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

// The names before `target` that were taken when it was chosen: "autosave.map is kept".
std::string keptnote(const editorshell& sh, const std::string& target)
{
    // Walks the names in the order writerecovery tries them. With autosave.2.map as target the
    // result is "autosave.map, autosave.1.map are kept"; with the base name as target the loop
    // stops at once and the note is empty.
    std::string kept;
    for(const std::string& name : recoverynames(sh.doc.recoveryfile))
    {
        if(name == target) break;
        kept += (kept.empty() ? "" : ", ") + shownname(name);
    }
    return kept.empty() ? kept : kept + (kept.find(',') == std::string::npos ? " is kept" : " are kept");
}

// The first of `names` that nothing holds, claimed with what `write` writes (claim_file: a name
// another program takes meanwhile is passed by); its name in `target`.
outcome claimfirst(const std::vector<std::string>& names, const writer& write, std::string& target)
{
    if(names.empty()) return failure("no name to write to");
    for(const std::string& name : names)
    {
        if(file_identity(name).exists || !save_forbidden_reason(name).empty()) continue;
        bool taken = false;
        outcome r = claim_file(name, write, taken);
        if(r)
        {
            target = name;
            return r;
        }
        if(!taken) return r; // the write failed (a full disk): the next name fares no better
    }
    return failure("every name from " + shownname(names.front()) + " to " + shownname(names.back()) + " is taken");
}

// The state folder's recovery files of this working folder, moved back beside the working folder's
// own under the first free names, each keeping its time; what the working folder cannot take stays
// where it is and is returned.
std::vector<std::string> movebackfromstate(const editorshell& sh)
{
    std::vector<std::string> stay;
    std::string folder = staterecoveryfolder();
    if(folder.empty()) return stay;
    std::error_code e;
    std::vector<std::string> found;
    for(const auto& entry : std::filesystem::directory_iterator(host_path(folder), e))
    {
        std::string name = entry.path().filename().string();
        if(entry.is_regular_file(e) && !entry.is_symlink(e) && name_extension(name) == name_extension(sh.doc.recoveryfile))
            found.push_back(folder + name);
    }
    std::sort(found.begin(), found.end());
    for(const std::string& path : found)
    {
        std::string text, target;
        std::error_code te;
        auto when = std::filesystem::last_write_time(host_path(path), te);
        outcome r = read_file_text(path, text);
        if(r) r = claimfirst(recoverynames(sh.doc.recoveryfile), [&](std::ostream& out) { out << text; }, target);
        if(!r)
        {
            stay.push_back(path);
            continue;
        }
        if(!te) std::filesystem::last_write_time(host_path(target), when, te);
        std::remove(host_path(path).c_str());
    }
    return stay;
}

// Which of this run's files hold work no save holds, at a clean end: said on stderr, left in place.
void saykept(const editorshell& sh)
{
    const recoverystate& rs = sh.recovery;
    std::vector<std::string> kept = rs.keptwritten;
    if(stillas(rs.written, rs.writtenid) && !rs.writtensaved) kept.push_back(rs.written);
    if(stillas(rs.loaded, rs.loadedid) && !rs.loadedsaved) kept.push_back(rs.loaded);
    for(const std::string& name : kept)
        if(file_identity(name).exists)
            std::fprintf(stderr, "%s: %s is kept: it holds work that no save holds (F3 loads it)\n", programname.c_str(),
                         shownname(name).c_str());
}

// What ending without the recovery file loses, for stderr.
std::string lostwork(const editorshell& sh)
{
    std::vector<std::string> steps = sh.changes.unsavedsteps();
    std::string what = sh.docfile.empty() ? "the new " + sh.doc.kind : shownname(sh.docfile);
    std::string since = sh.docfile.empty() ? "" : " since it was last saved or loaded";
    std::string text = counted(long(steps.size()), "change", "changes") + " to " + what + since;
    if(steps.empty()) return text;
    text += " (";
    const size_t shown = 8;
    for(size_t k = 0; k < steps.size() && k < shown; ++k) text += (k ? ", " : "") + steps[k];
    if(steps.size() > shown) text += ", ...";
    return text + ")";
}

} // namespace

std::vector<std::string> recoverynames(const std::string& base)
{
    std::vector<std::string> names;
    if(base.empty()) return names;
    std::string::size_type dot = base.rfind('.');
    std::string::size_type slash = base.find_last_of("/\\");
    // A dot in a folder name is no extension: in "a.b/save" the dot at 1 lies before the slash at
    // 3, so the number goes at the end, "a.b/save.1". A base without any dot is handled the same
    // way.
    if(dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = base.size();
    names.push_back(base);
    // Starts at 1 because the base itself is the first of the maxrecoveryfiles names.
    for(int n = 1; n < maxrecoveryfiles; ++n)
        names.push_back(base.substr(0, dot) + "." + std::to_string(n) + base.substr(dot));
    return names;
}

std::string staterecoveryfolder()
{
    std::string state;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if(xdg && xdg[0] == '/') state = xdg;
    else if(home && home[0] == '/') state = std::string(home) + "/.local/state";
    else return std::string();
    // The working folder's path as one name: "%" and "/" written as "%25" and "%2F".
    std::string named;
    for(char c : working_folder())
        named += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
    return state + "/kvl3/" + named + "/";
}

void findrecovery(editorshell& sh)
{
    recoverystate& rs = sh.recovery;
    std::vector<std::string> stay = movebackfromstate(sh);
    rs.earlier.clear();
    for(const std::string& name : recoverynames(sh.doc.recoveryfile))
        if(file_identity(name).regular) rs.earlier.push_back(name); // not a link: the editors write none
    std::stable_sort(rs.earlier.begin(), rs.earlier.end(), [](const std::string& a, const std::string& b) {
        return file_identity(a).modified > file_identity(b).modified;
    });
    std::string offer;
    if(!rs.earlier.empty())
    {
        offer = "Unsaved work from last time: F3 " + shownname(rs.earlier[0]);
        for(size_t k = 1; k < rs.earlier.size(); ++k) offer += (k == 1 ? " (older: " : ", ") + shownname(rs.earlier[k]);
        if(rs.earlier.size() > 1) offer += ")";
    }
    for(const std::string& path : stay)
        offer += (offer.empty() ? "Unsaved work from last time is kept in " : "; more in ") + path +
                 " (start the editor with it to open it)";
    if(!offer.empty()) sh.status.add(offer, offerseconds);
}

outcome writerecovery(editorshell& sh)
{
    recoverystate& rs = sh.recovery;
    if(sh.doc.recoveryfile.empty() || !sh.doc.write) return failure("no recovery file");
    // The run's own file, or the earlier one it loaded, is replaced only by work that holds what it
    // holds (or whose work a save holds already); other work takes a name of its own.
    bool ownwritten = stillas(rs.written, rs.writtenid);
    bool ownholds = ownwritten && (rs.writtensaved || sh.changes.holds(rs.writtenstate));
    std::string target;
    outcome r;
    if(ownholds)
    {
        target = rs.written;
        r = replace_file(target, sh.doc.write);
    }
    else if(stillas(rs.loaded, rs.loadedid) && (rs.loadedsaved || sh.changes.holds(rs.loadedstate)))
    {
        target = rs.loaded;
        std::string backup;
        r = replace_file(target, sh.doc.write, &backup);
    }
    else r = claimfirst(recoverynames(sh.doc.recoveryfile), sh.doc.write, target);
    if(!r && !instatefolder(target))
    {
        // The working folder cannot take it: the user's state folder.
        outcome working = r;
        std::string folder = staterecoveryfolder();
        if(folder.empty()) return failure(working.message() + "; no state folder (HOME is not set)");
        std::error_code e;
        std::filesystem::create_directories(host_path(folder), e);
        r = claimfirst(statenames(sh), sh.doc.write, target);
        if(!r)
        {
            // No empty folders left behind: the working folder's and, when it is empty, kvl3's.
            std::error_code none;
            std::filesystem::remove(host_path(folder), none);
            std::filesystem::remove(std::filesystem::path(host_path(folder)).parent_path().parent_path(), none);
            return failure(working.message() + "; " + (e ? folder + ": " + e.message() : r.message()));
        }
    }
    if(!r) return r;
    if(ownwritten && target != rs.written)
    {
        // The file written before: gone when the new one holds its work, else kept for it.
        if(ownholds) removeif(rs.written, rs.writtenid);
        else rs.keptwritten.push_back(rs.written);
    }
    rs.written = target;
    rs.writtenid = file_identity(target);
    rs.writtenstate = sh.changes.state();
    rs.writtensaved = false;
    if(target == rs.loaded) rs.loaded.clear();
    return r;
}

void recoverysaved(editorshell& sh, const std::string& path)
{
    recoverystate& rs = sh.recovery;
    if(!rs.written.empty() && sh.changes.holds(rs.writtenstate)) rs.writtensaved = true;
    if(!rs.loaded.empty() && sh.changes.holds(rs.loadedstate)) rs.loadedsaved = true;
    // An earlier run's file saved over is the user's now (its previous text is in NAME.bak).
    rs.earlier.erase(std::remove_if(rs.earlier.begin(), rs.earlier.end(),
                                    [&](const std::string& e) { return same_file(path, e); }),
                     rs.earlier.end());
}

void recoveryloaded(editorshell& sh, const std::string& path)
{
    recoverystate& rs = sh.recovery;
    for(auto e = rs.earlier.begin(); e != rs.earlier.end(); ++e)
        if(same_file(path, *e))
        {
            rs.loaded = *e;
            rs.loadedid = file_identity(*e);
            rs.loadedstate = sh.changes.state();
            rs.loadedsaved = false;
            rs.earlier.erase(e);
            return;
        }
}

void timedrecovery(editorshell& sh)
{
    recoverystate& rs = sh.recovery;
    outcome r = writerecovery(sh);
    if(!r)
    {
        if(!rs.failuresaid)
            sh.status.show("Unsaved work could not be written to the recovery file: " + r.message() +
                               "; F2 saves it, the next try is in two minutes",
                           refusalseconds);
        rs.failuresaid = true;
        return;
    }
    rs.failuresaid = false;
    if(rs.besidesaid) return;
    if(instatefolder(rs.written))
    {
        sh.status.show("Unsaved work kept in " + rs.written + ": the working folder could not take it");
        rs.besidesaid = true;
    }
    else if(std::string kept = keptnote(sh, rs.written); !kept.empty())
    {
        sh.status.show("Unsaved work kept in " + shownname(rs.written) + "; " + kept);
        rs.besidesaid = true;
    }
}

bool endediting(editorshell& sh, bool now)
{
    recoverystate& rs = sh.recovery;
    if(sh.doc.recoveryfile.empty()) return true;
    if(!sh.changes.unsaved())
    {
        if(rs.writtensaved) removeif(rs.written, rs.writtenid);
        if(rs.loadedsaved) removeif(rs.loaded, rs.loadedid);
        saykept(sh);
        return true;
    }
    outcome r = writerecovery(sh);
    if(r)
    {
        std::string where = instatefolder(rs.written) ? rs.written : working_folder() + "/" + host_path(rs.written);
        std::string kept = instatefolder(rs.written) ? std::string("; the working folder could not take them")
                                                     : keptnote(sh, rs.written);
        std::fprintf(stderr, "%s: unsaved changes written to %s%s\n", programname.c_str(), where.c_str(),
                     kept.empty() || kept[0] == ';' ? kept.c_str() : ("; " + kept).c_str());
        return true;
    }
    if(now || rs.endrefused)
    {
        std::fprintf(stderr, "%s: unsaved changes lost: %s. Lost: %s\n", programname.c_str(), r.message().c_str(),
                     lostwork(sh).c_str());
        sh.exitstatus = 1;
        return true;
    }
    rs.endrefused = true;
    sh.status.show("Unsaved work could not be written: " + r.message() +
                       ". F2 to save elsewhere, Esc again to quit without it",
                   refusalseconds);
    return false;
}
