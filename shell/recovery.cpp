// recovery.cpp: where the unsaved work is written, which recovery files a run may replace or
// remove, and the end of a run.
#include "shell/recovery.h"

#include "core/program.h"
#include "shell/shell.h"

#include <algorithm>
#include <cstdio>

namespace {

const double offerseconds = 10;
const double refusalseconds = 30; // long enough to read what to do

bool stillas(const std::string& name, const filestamp& id)
{
    return !name.empty() && file_identity(name) == id;
}

void removeif(const std::string& name, const filestamp& id)
{
    if(stillas(name, id)) std::remove(host_path(name).c_str());
}

// The names before `target` that were taken when it was chosen: "autosave.map is kept".
std::string keptnote(const editorshell& sh, const std::string& target)
{
    std::string kept;
    for(const std::string& name : recoverynames(sh.doc.recoveryfile))
    {
        if(name == target) break;
        kept += (kept.empty() ? "" : ", ") + shownname(name);
    }
    return kept.empty() ? kept : kept + (kept.find(',') == std::string::npos ? " is kept" : " are kept");
}

} // namespace

std::vector<std::string> recoverynames(const std::string& base)
{
    std::vector<std::string> names;
    if(base.empty()) return names;
    std::string::size_type dot = base.rfind('.');
    std::string::size_type slash = base.find_last_of("/\\");
    if(dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = base.size();
    names.push_back(base);
    for(int n = 1; n < maxrecoveryfiles; ++n)
        names.push_back(base.substr(0, dot) + "." + std::to_string(n) + base.substr(dot));
    return names;
}

void findrecovery(editorshell& sh)
{
    recoverystate& rs = sh.recovery;
    rs.earlier.clear();
    for(const std::string& name : recoverynames(sh.doc.recoveryfile))
        if(file_identity(name).regular) rs.earlier.push_back(name); // not a link: the editors write none
    std::stable_sort(rs.earlier.begin(), rs.earlier.end(), [](const std::string& a, const std::string& b) {
        return file_identity(a).modified > file_identity(b).modified;
    });
    if(rs.earlier.empty()) return;
    std::string offer = "Unsaved work from last time: F3 " + shownname(rs.earlier[0]);
    for(size_t k = 1; k < rs.earlier.size(); ++k) offer += (k == 1 ? " (older: " : ", ") + shownname(rs.earlier[k]);
    if(rs.earlier.size() > 1) offer += ")";
    sh.status.add(offer, offerseconds);
}

outcome writerecovery(editorshell& sh)
{
    recoverystate& rs = sh.recovery;
    const std::string& base = sh.doc.recoveryfile;
    if(base.empty() || !sh.doc.write) return failure("no recovery file");
    std::string target;
    bool keepprevious = false;
    if(stillas(rs.written, rs.writtenid)) target = rs.written;
    else if(stillas(rs.loaded, rs.loadedid))
    {
        target = rs.loaded;
        keepprevious = true; // its work may not all be in the document any more (an undone load)
    }
    else
    {
        std::vector<std::string> names = recoverynames(base);
        for(const std::string& name : names)
            if(!file_identity(name).exists)
            {
                target = name;
                break;
            }
        if(target.empty())
            return failure("every name from " + shownname(names.front()) + " to " + shownname(names.back()) +
                           " is taken");
    }
    if(std::string reason = save_forbidden_reason(target); !reason.empty()) return failure(reason, target);
    std::string backup;
    outcome r = replace_file(target, sh.doc.write, keepprevious ? &backup : nullptr);
    if(!r) return r;
    rs.written = target;
    rs.writtenid = file_identity(target);
    rs.savedsincewrite = false;
    if(target == rs.loaded) rs.loaded.clear();
    return r;
}

void recoverysaved(editorshell& sh, const std::string& path)
{
    recoverystate& rs = sh.recovery;
    rs.savedsincewrite = true;
    if(!rs.loaded.empty() && !same_file(path, rs.loaded)) rs.savedelsewhere = true;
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
            rs.savedelsewhere = false;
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
                           "; F2 saves it, the next try is in two minutes", refusalseconds);
        rs.failuresaid = true;
        return;
    }
    rs.failuresaid = false;
    if(std::string kept = keptnote(sh, rs.written); !kept.empty() && !rs.besidesaid)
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
        if(rs.savedsincewrite) removeif(rs.written, rs.writtenid);
        if(rs.savedelsewhere) removeif(rs.loaded, rs.loadedid);
        return true;
    }
    outcome r = writerecovery(sh);
    if(r)
    {
        std::string kept = keptnote(sh, rs.written);
        std::fprintf(stderr, "%s: unsaved changes written to %s/%s%s\n", programname.c_str(), working_folder().c_str(),
                     host_path(rs.written).c_str(), kept.empty() ? "" : ("; " + kept).c_str());
        return true;
    }
    if(now || rs.endrefused)
    {
        std::fprintf(stderr, "%s: unsaved changes lost: %s\n", programname.c_str(), r.message().c_str());
        return true;
    }
    rs.endrefused = true;
    sh.status.show("Unsaved work could not be written: " + r.message() +
                       ". F2 to save elsewhere, Esc again to quit without it",
                   refusalseconds);
    return false;
}
