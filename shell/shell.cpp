// shell.cpp: the editor shell's logic: the prompt's guard, timing, the save and load paths and the
// start-up checks.
#include "shell/shell.h"

#include "core/files.h"
#include "core/framefile.h"
#include "core/input.h"
#include "core/program.h"
#include "core/timing.h"

#include <allegro.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

const double recoveryofferseconds = 10;

} // namespace

std::string askfor(editorshell& sh, const std::string& prompt)
{
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(key[code]) vkey(code);
    return sh.askname ? sh.askname(prompt) : std::string();
}

void advancetiming(editorshell& sh)
{
    FPS_loop();
    // The frame counter speaks for the last half second: when frames get much faster (a long
    // status line gone from the view), it would move each of them by a slow frame's time. A frame
    // never moves further than the time it took.
    auto now = std::chrono::steady_clock::now();
    double took = sh.lastframe ? std::chrono::duration<double>(now - *sh.lastframe).count() : maxfofs;
    sh.lastframe = now;
    fofs = std::min({FPS_to_fofs(), maxfofs, std::max(took, minfofs)});
    clear_vkeybuf();
    writeframefile(fofs);
    sh.status.advance(fofs);
}

bool shellinput(editorshell& sh)
{
    // The hint stays until the first key or button.
    for(int code = 0; code < KEY_MAX && !sh.hint.empty(); ++code)
        if(key[code]) sh.hint.clear();
    if(mouse_b) sh.hint.clear();
    if(!sh.openoverlay)
    {
        undoredo(sh);
        return true;
    }
    if(!sh.openoverlay->input(sh)) sh.openoverlay.reset();
    return false;
}

std::string shownname(const std::string& path) { return host_path(path); }

bool savefile(editorshell& sh, const std::string& path, const std::function<void(std::ostream&)>& write,
              const std::string& what)
{
    if(path.empty())
    {
        sh.status.show("No name given: nothing saved");
        return false;
    }
    if(std::string reason = save_forbidden_reason(path); !reason.empty())
    {
        sh.status.show("Not saved: " + reason + "; choose another name");
        return false;
    }
    std::string backup;
    outcome r = replace_file(path, write, &backup);
    if(!r)
    {
        sh.status.show("Could not write " + r.message());
        return false;
    }
    std::string said = "Saved " + shownname(path) + what;
    if(!backup.empty() && sh.backupsaid.insert(path).second) said += " (previous version in " + backup + ")";
    sh.status.show(said);
    return true;
}

bool loadname(editorshell& sh, const std::string& name)
{
    if(name.empty()) sh.status.show("No name given: nothing loaded");
    return !name.empty();
}

outcome loadfile(editorshell& sh, const std::string& path, const std::function<outcome(const std::string&)>& read,
                 const std::string& unchanged, const std::string& notfound)
{
    if(!loadname(sh, path)) return failure("no name");
    outcome r;
    if(folder_exists(path)) r = failure(shownname(path) + " is a folder");
    else if(!file_exists(path)) r = failure(notfound + shownname(path));
    if(!r)
    {
        sh.status.show(r.reason);
        return r;
    }
    r = read(path);
    if(!r) sh.status.show("Could not read " + r.message() + unchanged);
    return r;
}

void savedocument(editorshell& sh, const std::string& prompt)
{
    std::string name = askfor(sh, prompt);
    if(!savefile(sh, name, sh.doc.write)) return;
    sh.docfile = name;
    sh.fileevent = sh.savedonce = true;
    if(sh.doc.summary) sh.docsummary = sh.doc.summary();
}

void loaddocument(editorshell& sh, const std::string& prompt) { opendocument(sh, askfor(sh, prompt)); }

void opendocument(editorshell& sh, const std::string& name)
{
    sh.changes.name("load " + shownname(name));
    outcome r = loadfile(sh, name, sh.doc.read, "; the " + sh.doc.kind + " is unchanged");
    if(!r) return;
    sh.docfile = name;
    sh.fileevent = true;
    sh.status.show("Loaded " + shownname(name), r.problems);
    if(sh.doc.summary) sh.docsummary = sh.doc.summary();
}

std::string filelabel(const editorshell& sh)
{
    std::string name = sh.docfile.empty() ? "new " + sh.doc.kind : shownname(sh.docfile);
    if(sh.changes.unsaved()) name += " *";
    return sh.docsummary.empty() ? name : name + " - " + sh.docsummary;
}

bool undokeys() { return ctrlheld() && !shiftheld(); }

void undoredo(editorshell& sh)
{
    if(!undokeys()) return;
    if(vkey(KEY_Z))
    {
        std::string label = sh.changes.undo();
        sh.status.show(label.empty() ? "Nothing to undo" : "Undone: " + label);
    }
    if(vkey(KEY_Y))
    {
        std::string label = sh.changes.redo();
        sh.status.show(label.empty() ? "Nothing to redo" : "Redone: " + label);
    }
}

void recordframe(editorshell& sh)
{
    bool wasunsaved = sh.changes.unsaved();
    sh.changes.record();
    if(sh.fileevent) sh.changes.marksaved();
    sh.fileevent = false;
    if(!sh.clock || !sh.changes.unsaved()) return;
    double now = sh.clock();
    if(!wasunsaved || sh.lastrecovery < 0) sh.lastrecovery = now;
    if(now - sh.lastrecovery >= autosaveseconds && writerecovery(sh)) sh.lastrecovery = now;
}

bool writerecovery(editorshell& sh)
{
    if(sh.doc.recoveryfile.empty() || !sh.doc.write) return false;
    outcome r = replace_file(sh.doc.recoveryfile, sh.doc.write);
    if(!r) std::fprintf(stderr, "%s: could not write the unsaved work to %s\n", programname.c_str(), r.message().c_str());
    return bool(r);
}

void startediting(editorshell& sh, const std::string& hint)
{
    sh.changes.reset();
    sh.hint = hint;
    openframefilefromenvironment();
    if(!sh.clock)
        sh.clock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    if(!sh.doc.recoveryfile.empty() && file_exists(sh.doc.recoveryfile))
        sh.status.show("Unsaved work from last time: F3 " + sh.doc.recoveryfile, recoveryofferseconds);
}

void quitediting(editorshell& sh)
{
    if(sh.doc.recoveryfile.empty()) return;
    if(sh.changes.unsaved())
    {
        if(writerecovery(sh))
            std::fprintf(stderr, "%s: unsaved changes written to %s/%s\n", programname.c_str(),
                         working_folder().c_str(), sh.doc.recoveryfile.c_str());
    }
    else if(sh.savedonce) std::remove(host_path(sh.doc.recoveryfile).c_str());
}

void optionalstartfile(editorshell& sh, const outcome& r, const std::string& without,
                       const std::vector<outcome>& problems)
{
    if(!r || !problems.empty()) sh.status.show(r ? std::string() : startuptext(r) + "; " + without, problems);
}
