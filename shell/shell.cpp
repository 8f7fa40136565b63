// shell.cpp: the editor shell's logic: the prompt's guard, timing, the save and load paths and the
// start-up checks.
#include "shell/shell.h"

#include "core/endrequest.h"
#include "core/files.h"
#include "core/framefile.h"
#include "core/input.h"
#include "core/program.h"
#include "core/timing.h"
#include "core/tokens.h"
#include "shell/browser.h"

#include <allegro.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Why a save refuses `path` ("maintext.dat is the editor's texture file"), or empty: the files the
// editors stand on, and for every save but the document's own the document's file.
std::string saverefusal(const editorshell& sh, const std::string& path, bool document)
{
    if(std::string reason = save_forbidden_reason(path); !reason.empty()) return reason;
    if(!document && !sh.docfile.empty() && same_file(path, sh.docfile))
        return shownname(path) + " is the " + sh.doc.kind + " you are editing";
    return std::string();
}

// The save path of savefile; the document's own save may replace the document's file.
bool save(editorshell& sh, const std::string& path, const std::function<void(std::ostream&)>& write,
          const std::string& what, bool document)
{
    if(path.empty())
    {
        sh.status.show("No name given: nothing saved");
        return false;
    }
    if(std::string reason = saverefusal(sh, path, document); !reason.empty())
    {
        sh.status.show("Not saved: " + reason + "; choose another name");
        return false;
    }
    std::string backup, nobackup;
    outcome r = replace_file(path, write, &backup, &nobackup);
    if(!r)
    {
        sh.status.show("Could not write " + r.message());
        return false;
    }
    std::string said = "Saved " + shownname(path) + what;
    if(!backup.empty() && sh.backupsaid.insert(path).second) said += " (previous version in " + backup + ")";
    if(!nobackup.empty()) said += " (no backup: " + nobackup + ")";
    sh.status.show(said);
    return true;
}

// "12:03:44, 2.1 KiB" of a file's stamp.
std::string stamptext(const filestamp& s)
{
    std::time_t t = std::time_t(s.modified / 1000000000LL);
    char when[16];
    std::strftime(when, sizeof when, "%H:%M:%S", std::localtime(&t));
    return std::string(when) + ", " + counted(long(s.size), "byte", "bytes");
}

// F2 over the document's own file after another program changed it: the first F2 names the change
// and saves nothing, a second F2 while the file is still as named replaces it (its version goes to
// NAME.bak as every replaced file's does).
bool confirmreplace(editorshell& sh, const std::string& name)
{
    if(sh.docfile.empty() || !sh.docstamp.exists || !same_file(name, sh.docfile)) return true;
    filestamp now = stamp_file(name);
    if(!now.exists || now == sh.docstamp || now == sh.docreplaceasked) return true;
    sh.docreplaceasked = now;
    sh.status.show("Not saved: " + shownname(name) + " was changed on disk since it was read (" + stamptext(now) +
                       "); F2 again replaces it, keeping that version as " + shownname(name) + ".bak",
                   10);
    return false;
}

void takesummary(editorshell& sh)
{
    if(!sh.doc.summary) return;
    sh.docsummary = sh.doc.summary();
    sh.summaryrevision = sh.changes.documentrevision();
    sh.lastsummary = sh.clock ? sh.clock() : 0;
}

// Once the document has a file (its summary was taken at a save or load), the summary follows its
// changes: taken again when its revision moved, at most once in summaryseconds and not while a
// drag goes on, so that a level being dragged about is not checked at every frame.
void followsummary(editorshell& sh)
{
    if(!sh.doc.summary || sh.docfile.empty() || sh.changes.dragging()) return;
    if(sh.changes.documentrevision() == sh.summaryrevision) return;
    if(sh.clock && sh.lastsummary >= 0 && sh.clock() - sh.lastsummary < summaryseconds) return;
    takesummary(sh);
}

} // namespace

std::string askfor(editorshell& sh, const std::string& prompt, const std::string& ending, nameuse use,
                   const std::string& folder)
{
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(key[code]) vkey(code);
    if(!sh.askname) return std::string();
    nameprompt p{prompt, folder, ending, nullptr};
    if(use != nameuse::load)
    {
        bool document = use == nameuse::savedocument;
        std::vector<std::string> recovery = folder.empty() ? recoverynames(sh.doc.recoveryfile) : std::vector<std::string>();
        p.refused = [&sh, folder, document, recovery](const std::string& name) {
            return std::find(recovery.begin(), recovery.end(), name) != recovery.end() ||
                   !saverefusal(sh, folder + name, document).empty();
        };
    }
    return sh.askname(p);
}

void advancetiming(editorshell& sh)
{
    FPS_loop();
    // The frame counter speaks for the last half second: when frames get much faster (a long
    // status line gone from the view), it would move each of them by a slow frame's time. A frame
    // never moves further than the time it took.
    auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor to measure from, so it counts as maxfofs and leaves the
    // limit to the other two values.
    double took = sh.lastframe ? std::chrono::duration<double>(now - *sh.lastframe).count() : maxfofs;
    sh.lastframe = now;
    // With 0.02 from the counter and 0.004 measured, fofs is 0.004; after a pause of 2 seconds
    // maxfofs holds it to 0.1 at most. A measured time of zero is raised to minfofs before the
    // comparison.
    fofs = std::min({FPS_to_fofs(), maxfofs, std::max(took, minfofs)});
    clear_vkeybuf();
    writeframefile(fofs);
    sh.status.advance(fofs);
}

void endkeys(editorshell& sh)
{
    endrequest request = takeendrequest();
    if(request == endrequest::signal)
    {
        // The result is ignored because a signal ends the run whether or not the work could be
        // written.
        endediting(sh, true);
        sh.ending = true;
    }
    else
    {
        bool owned = (sh.ownsescape && sh.ownsescape()) || (sh.openoverlay && sh.openoverlay->takesescape());
        // When Esc is owned, vkey is not called at all, so the press is not latched here and is
        // still there for the overlay or the editor. The close button below does not look at
        // owned.
        bool esc = !owned && vkey(KEY_ESC);
        if((esc || request == endrequest::closebutton) && endediting(sh, false)) sh.ending = true;
    }
}

int runediting(editorshell& sh, const std::function<void()>& frame)
{
    while(!sh.ending) frame();
    return sh.exitstatus;
}

bool shellinput(editorshell& sh)
{
    endkeys(sh);
    if(sh.ending) return false;
    // The hint stays until the first key or button.
    for(int code = 0; code < KEY_MAX && !sh.hint.empty(); ++code)
        if(key[code]) sh.hint.clear();
    if(mouse_b) sh.hint.clear();
    if(!sh.openoverlay)
    {
        undoredo(sh);
        return true;
    }
    // Also returns false in the frame that closes the overlay, so the key or click that closed it
    // does not reach the editor's commands as well.
    if(!sh.openoverlay->input(sh)) sh.openoverlay.reset();
    return false;
}

std::string shownname(const std::string& path) { return host_path(path); }

bool savefile(editorshell& sh, const std::string& path, const std::function<void(std::ostream&)>& write,
              const std::string& what)
{
    return save(sh, path, write, what, false);
}

bool loadname(editorshell& sh, const std::string& name)
{
    if(name.empty()) sh.status.show("No name given: nothing loaded");
    return !name.empty();
}

outcome loadfile(editorshell& sh, const std::string& path, const std::function<outcome(const std::string&)>& read,
                 const std::string& unchanged, const std::string& notfound)
{
    // loadname has already told the user, so this failure is just for the caller.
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
    std::string name = askfor(sh, prompt, sh.doc.ending, nameuse::savedocument);
    recordcommands(sh); // what the file gets is what the frame's commands made of the document
    if(!confirmreplace(sh, name)) return;
    if(!save(sh, name, sh.doc.write, std::string(), true)) return;
    sh.docfile = name;
    sh.docstamp = stamp_file(name);
    sh.docchangesaid = sh.docreplaceasked = filestamp();
    sh.changes.marksaved();
    recoverysaved(sh, name);
    takesummary(sh);
}

void loaddocument(editorshell& sh, const std::string& prompt)
{
    opendocument(sh, askfor(sh, prompt, sh.doc.ending, nameuse::load));
}

void opendocument(editorshell& sh, const std::string& name)
{
    sh.changes.namewhole("load " + shownname(name));
    // The stamp the file had when it was read: a change after that is another program's.
    filestamp docstampread;
    auto read = [&](const std::string& path) {
        docstampread = stamp_file(path);
        return sh.doc.read(path);
    };
    outcome r = loadfile(sh, name, read, "; the " + sh.doc.kind + " is unchanged");
    if(!r) return;
    sh.docfile = name;
    sh.docstamp = docstampread;
    sh.docchangesaid = sh.docreplaceasked = filestamp();
    if(sh.doc.loaded) sh.doc.loaded();
    recordcommands(sh); // the load is its step
    sh.changes.marksaved();
    recoveryloaded(sh, name);
    sh.status.show("Loaded " + shownname(name), r.problems);
    takesummary(sh);
}

void watchdocument(editorshell& sh)
{
    if(sh.docfile.empty() || !sh.docstamp.exists || !sh.clock) return;
    double now = sh.clock();
    // A clock set back (a test's) starts the period again.
    if(sh.lastdoclook >= 0 && now >= sh.lastdoclook && now - sh.lastdoclook < documentlookseconds) return;
    sh.lastdoclook = now;
    filestamp disk = stamp_file(sh.docfile);
    if(disk == sh.docstamp || disk == sh.docchangesaid) return;
    sh.docchangesaid = disk;
    std::string name = shownname(sh.docfile);
    if(!disk.exists) sh.status.show(name + " is no longer on disk (removed or renamed): F2 writes it again", 10);
    else
        sh.status.show(name + " was changed on disk by another program (" + stamptext(disk) + "): F3 " + name +
                           " reads it, F2 asks before replacing it",
                       10);
}

std::string statustext(const editorshell& sh) { return sh.status.visible() ? sh.status.text : sh.hint; }

std::vector<std::string> statuslines(const editorshell& sh, size_t width, size_t most)
{
    std::string text = statustext(sh);
    if(text.empty()) return {};
    std::vector<std::string> lines = wrappedlines(text, width);
    most = std::max<size_t>(most, 1);
    if(lines.size() <= most) return lines;
    lines.resize(most);
    std::string& last = lines.back();
    const std::string more = "...";
    if(last.size() + more.size() > width) last.resize(width > more.size() ? width - more.size() : 0);
    last += more;
    return lines;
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

void recordcommands(editorshell& sh)
{
    if(sh.changes.record()) sh.recovery.endrefused = false; // new work: Esc tries again and warns again
}

void recordfromdisk(editorshell& sh, const std::string& label, const std::function<void()>& change)
{
    recordcommands(sh);
    change();
    if(sh.changes.recordoutside(label)) sh.recovery.endrefused = false;
}

void recordframe(editorshell& sh)
{
    bool wasunsaved = sh.changes.unsaved();
    recordcommands(sh);
    agepick(sh);
    followsummary(sh);
    watchdocument(sh);
    if(!sh.clock || !sh.changes.unsaved()) return;
    double now = sh.clock();
    if(!wasunsaved || sh.lastrecovery < 0) sh.lastrecovery = now;
    if(now - sh.lastrecovery < autosaveseconds) return;
    sh.lastrecovery = now; // written or not, the next try is an interval on
    timedrecovery(sh);
}

void startediting(editorshell& sh, const std::string& hint)
{
    sh.changes.reset();
    if(!sh.recovery.loaded.empty()) sh.recovery.loadedstate = sh.changes.state(); // the load is the start now
    sh.hint = hint;
    openframefilefromenvironment();
    if(!sh.clock)
        sh.clock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    findrecovery(sh);
}

void optionalstartfile(editorshell& sh, const outcome& r, const std::string& without,
                       const std::vector<outcome>& problems)
{
    // The + binds tighter than the ?:, so `without` is added on a failure only. When r succeeded
    // but other loads had problems, the text is empty and the problems stand alone.
    if(!r || !problems.empty()) sh.status.show(r ? std::string() : startuptext(r) + "; " + without, problems);
}
