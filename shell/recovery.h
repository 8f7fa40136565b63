// recovery.h: the recovery file: the unsaved work of a run, written every two minutes and when the
// editor ends, and offered by the next run ("Unsaved work from last time: F3 autosave.map").
//
// It is the editor's own file, never the user's:
// - a run replaces or removes only a recovery file that it wrote itself and that is still as it
//   left it, or one from an earlier run that the user loaded in this run (removed at a clean end
//   once the work was saved under another name; replaced keeping it as NAME.bak);
// - an earlier run's file that was not loaded is kept: this run writes its own beside it
//   (autosave.1.map, autosave.2.map, ...) and says so;
// - a file the user saves under such a name is theirs: it is no longer the file the run wrote;
// - it is written through the guards of every save: never onto the files the editors start from,
//   never through a link, never over anything that is not the run's own file.
#pragma once

#include "core/files.h"
#include "core/outcome.h"

#include <string>
#include <vector>

const int maxrecoveryfiles = 10; // autosave.map, then autosave.1.map .. autosave.9.map

struct editorshell;

struct recoverystate
{
    std::vector<std::string> earlier; // left by earlier runs, not loaded in this one; newest first
    std::string written;              // the file this run wrote last, as it left it
    filestamp writtenid;
    bool savedsincewrite = false;     // the document was saved after that write
    std::string loaded;               // an earlier run's file loaded in this run, as it was loaded
    filestamp loadedid;
    bool savedelsewhere = false;      // the document was saved under another name after that load
    bool failuresaid = false;         // a failed timed write was said on the status line
    bool besidesaid = false;          // writing beside an earlier run's file was said
    bool endrefused = false;          // Esc could not write the unsaved work: the next Esc ends without it
};

// The names a recovery file may have: `base` ("autosave.map"), then "autosave.1.map" and on.
std::vector<std::string> recoverynames(const std::string& base);

// At start: the recovery files earlier runs left, offered on the status line after what is shown
// there already (the result of the file named on the command line).
void findrecovery(editorshell& sh);

// Writes the unsaved work to this run's recovery file, by the rules above. On a failure nothing
// of the user's changed and the outcome says why ("autosave.map: read-only").
outcome writerecovery(editorshell& sh);

// The write every two minutes: a failure is said on the status line once (until a write works
// again), and so is a file written beside an earlier run's ("Unsaved work kept in autosave.1.map;
// autosave.map is kept").
void timedrecovery(editorshell& sh);

// What the document's saves and loads mean to the recovery files.
void recoverysaved(editorshell& sh, const std::string& path);
void recoveryloaded(editorshell& sh, const std::string& path);

// The end of a run (Esc, the close button, a signal). Unsaved work is written to the recovery
// file first; after a clean end, this run's recovery file (or the earlier one it loaded) goes once
// its work is saved elsewhere. When the work cannot be written, Esc does not end the editor but
// says so on the status line, and the next Esc ends it without the work; with `now` (a signal)
// it ends all the same. True when the editor ends; what happened goes to stderr.
bool endediting(editorshell& sh, bool now);
