// recovery.h: the recovery file: the unsaved work of a run, written every two minutes and when the
// editor ends, and offered by the next run ("Unsaved work from last time: F3 autosave.map").
//
// It is the editor's own file, never the user's:
// - a run replaces or removes only a recovery file that it wrote itself and that is still as it
//   left it, or one from an earlier run that the user loaded in this run;
// - such a file goes (at a clean end) only once the work it holds was saved: its content written by
//   F2 to some file, which the history tells (a save of a state that holds the file's state, with no
//   load in between); it is replaced only by work that holds its own, otherwise the new work takes a
//   name of its own beside it;
// - an earlier run's file that was not loaded is kept: this run writes its own beside it
//   (autosave.1.map, autosave.2.map, ...) and says so;
// - a name is claimed atomically (claim_file): two editors ending together in one folder never
//   write one file;
// - where the working folder cannot take it (a full disk, no free name), it goes to the user's state
//   folder ($XDG_STATE_HOME/kvl3/, else ~/.local/state/kvl3/), in a folder named after the working
//   folder, named after the document; the next run in that working folder moves it back beside the
//   others and offers it;
// - a file the user saves under such a name is theirs: it is no longer the file the run wrote;
// - it is written through the guards of every save: never onto the files the editors start from,
//   never through a link, never over anything that is not the run's own file.
#pragma once

#include "core/files.h"
#include "core/outcome.h"

#include <cstdint>
#include <string>
#include <vector>

const int maxrecoveryfiles = 10; // autosave.map, then autosave.1.map .. autosave.9.map

struct editorshell;

struct recoverystate
{
    std::vector<std::string> earlier; // left by earlier runs, not loaded in this one; newest first
    std::string written;              // the file this run wrote last, as it left it
    filestamp writtenid;
    std::uint64_t writtenstate = 0;   // the history's state it holds
    bool writtensaved = false;        // a save since held that state
    std::vector<std::string> keptwritten; // files this run wrote before, left for work not saved
    std::string loaded;               // an earlier run's file loaded in this run, as it was loaded
    filestamp loadedid;
    std::uint64_t loadedstate = 0;    // the state its load made
    bool loadedsaved = false;         // a save since held that state
    bool failuresaid = false;         // a failed timed write was said on the status line
    bool besidesaid = false;          // writing beside an earlier run's file was said
    bool endrefused = false;          // Esc could not write the unsaved work: the next Esc ends without it
};

// The names a recovery file may have: `base` ("autosave.map"), then "autosave.1.map" and on.
std::vector<std::string> recoverynames(const std::string& base);

// The folder of the user's state where the recovery files of this working folder go when the
// working folder cannot take them: $XDG_STATE_HOME/kvl3/ (else ~/.local/state/kvl3/) and a folder
// named after the working folder ("%2Fhome%2Fu%2Fwork/"); empty when there is no home.
std::string staterecoveryfolder();

// At start: the recovery files earlier runs left (those in the state folder moved back beside the
// working folder's own first), offered on the status line after what is shown there already (the
// result of the file named on the command line).
void findrecovery(editorshell& sh);

// Writes the unsaved work to this run's recovery file, by the rules above: in the working folder,
// else in the state folder. On a failure nothing of the user's changed and the outcome says why
// ("autosave.map: read-only; ~/.local/state/kvl3/...: No space left on device").
outcome writerecovery(editorshell& sh);

// The write every two minutes: a failure is said on the status line once (until a write works
// again), and so is a file written beside an earlier run's ("Unsaved work kept in autosave.1.map;
// autosave.map is kept") or in the state folder.
void timedrecovery(editorshell& sh);

// What the document's saves and loads mean to the recovery files.
void recoverysaved(editorshell& sh, const std::string& path);
void recoveryloaded(editorshell& sh, const std::string& path);

// The end of a run (Esc, the close button, a signal). Unsaved work is written to the recovery
// file first; after a clean end, this run's recovery file (or the earlier one it loaded) goes once
// its work was saved. When the work cannot be written anywhere, Esc does not end the editor but
// says so on the status line, and the next Esc ends it without the work; with `now` (a signal) it
// ends all the same. Ending without the work says on stderr what was lost and sets the run's exit
// status to 1. True when the editor ends; what happened goes to stderr.
bool endediting(editorshell& sh, bool now);
