// shell.cpp: the editor shell's logic: the prompt's guard, timing, the save and load paths and the
// start-up checks.
#include "core/shell.h"

#include "core/files.h"
#include "core/input.h"
#include "core/program.h"
#include "core/timing.h"

#include <allegro.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Carries an editor's commands from the name prompt to the file and reports the result in the
// status line. savedocument and loaddocument ask for a name, pass it with the document's own write
// or read function to savefile or loadfile, and change docfile only on success. Each frame,
// advancetiming sets the frame time and releases latches before shellinput decides whether the
// editor may read input.
std::string askfor(editorshell& sh, const std::string& prompt)
{
    // Latches every key held now, so that the key that opened the prompt is not typed into it; it
    // counts again only after its release.
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(key[code]) vkey(code);
    return sh.askname ? sh.askname(prompt) : std::string();
}

void advancetiming(editorshell& sh)
{
    FPS_loop();
    // The cap keeps one slow frame from making a large jump; the status line counts down by the
    // same capped time.
    fofs = std::min(FPS_to_fofs(), maxfofs);
    clear_vkeybuf();
    sh.status.advance(fofs);
}

bool shellinput(editorshell& sh)
{
    if(!sh.openoverlay) return true;
    // An overlay whose input returns false is closed, yet this frame still returns false, so the
    // input that closed it does not also reach the editor.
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
    // Refused names are caught before replace_file runs, so the existing file is not touched.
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
    // insert reports true only for a path not yet in the set, so the backup is mentioned once per
    // path. A save that made no backup does not use up that mention.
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
    // These reasons already contain the path, so they are shown as they are; a failure of `read`
    // goes through message(), which adds file and position.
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
    if(savefile(sh, name, sh.doc.write)) sh.docfile = name;
}

void loaddocument(editorshell& sh, const std::string& prompt)
{
    std::string name = askfor(sh, prompt);
    outcome r = loadfile(sh, name, sh.doc.read, "; the " + sh.doc.kind + " is unchanged");
    if(!r) return;
    sh.docfile = name;
    // A load that succeeded may still have problems, so they are passed along with the message.
    sh.status.show("Loaded " + shownname(name), r.problems);
}

std::string startuptext(const outcome& r)
{
    if(r.ok) return std::string();
    if(!file_exists(r.file) && !folder_exists(r.file)) return shownname(r.file) + " not found";
    if(r.at.line > 0) return r.message();
    return shownname(r.file) + " cannot be used: " + r.reason;
}

void startupfailure(const std::string& message)
{
    std::fprintf(stderr, "%s: %s (working folder: %s)\n", programname.c_str(), message.c_str(),
                 working_folder().c_str());
    std::exit(1);
}

void requirestartfile(const outcome& r)
{
    if(!r) startupfailure(startuptext(r));
}

void optionalstartfile(editorshell& sh, const outcome& r, const std::string& without,
                       const std::vector<outcome>& problems)
{
    // With r ok but problems present, the message is empty and the problems alone are shown; with
    // r failed, `without` follows the reason. Neither case ends the program.
    if(!r || !problems.empty()) sh.status.show(r ? std::string() : startuptext(r) + "; " + without, problems);
}
