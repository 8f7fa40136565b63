// shell.h: the editor shell, what both editors are built around: the status line, the name prompt
// with its held-key guard, frame timing, the start-up checks, the one way a file is saved or
// loaded, the document it edits, and a place for what is shown over the editor's picture.
//
// Each editor's record holds an editorshell. The editor's own commands stay its own; whatever both
// editors share is written here once, and reaches both through the shell's steps in their frames:
//
//     drawing ... drawoverlay(shell); presentframe(shell);
//     advancetiming(shell); ... if(shellinput(shell)) <the editor's input steps>
#pragma once

#include "shell/history.h"
#include "shell/recovery.h"
#include "core/files.h"
#include "core/outcome.h"
#include "core/program.h"
#include "shell/status.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

const double maxfofs = 0.1; // a frame never moves more than a tenth of a second's worth
const double minfofs = 1e-6; // nor less than this

// A name prompt: its text, and the files it lists under its line while it is open: those of
// `folder` (what the command puts in front of the typed name) whose names end in `ending`, without
// the names `refused` holds (for a prompt that saves, those its save would refuse).
struct nameprompt
{
    std::string prompt; // "Load Map: "
    std::string folder; // "models\\"; empty: the working folder
    std::string ending; // ".map"
    std::function<bool(const std::string& name)> refused; // empty: every file of the kind is offered
};
// Asks the user for a file name.
using nameasker = std::function<std::string(const nameprompt& p)>;
// What a prompt's name is for: a file to read, a file to write, the document's own file to write.
enum class nameuse { load, save, savedocument };

// The file an editor edits (its level, its model), as the shell drives it: saved with F2, loaded
// with F3, and whatever else works on the whole document.
struct document
{
    std::string kind;                                        // "level", "model": for messages
    std::function<void(std::ostream& out)> write;            // the whole document as its file holds it
    std::function<outcome(const std::string& file)> read;    // a whole file; a failure changes nothing
    std::string recoveryfile;                                // "autosave.map": unsaved work kept on quit
    std::string ending;                                      // ".map": the ending of its files, which its prompts list
    std::function<std::string()> summary;                    // a word on the document ("0 problems"), or none
    std::function<void()> loaded;                            // after a file was read into it (F3, the command line), or none
};

const double autosaveseconds = 120; // unsaved work is written to the recovery file this often

struct editorshell;

// Something shown over an editor's picture that takes the frame's keys while it is open (a
// browser, say): drawn after the editor's picture, given the input before the editor's commands,
// which do not run while it is open.
class overlay
{
public:
    virtual ~overlay() = default;
    // Draws it; a drawing step, called only while the shell can draw.
    virtual void draw(const editorshell& sh) const = 0;
    // Takes this frame's input; false when it closes.
    virtual bool input(editorshell& sh) = 0;
    // Esc is its own (it closes it) and does not end the editor while it is open.
    virtual bool takesescape() const { return false; }
};

// A rectangle in view coordinates: the view spans -1 .. 1 both ways, y up.
struct tilebox
{
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // lower left, upper right
};

// What a browser was opened for: the command ("face texture") and its slot (face 2), or -1.
struct picktarget
{
    std::string kind;
    int slot = -1;
};

// What a left click on a tile picked: its number, whether Shift was held, and what for. It waits
// one frame for that command (takepick), and is dropped after it.
// One line of heads-up text: its place in the view (-1 .. 1 across and up), colour and text.
struct hudline
{
    float x, y;
    int r, g, b;
    std::string text;
};

struct browserpick
{
    int number = -1;
    bool shift = false;
    picktarget target;
    bool fresh = true; // made in this frame: the commands of the next frame take it
};

class browser;
class problemlist;
// The drawing side of browsers and the problem list, which an editor's start-up gives its shell.
struct browserlook
{
    std::function<void(const browser& b)> draw;                 // the whole browser over the picture
    std::function<void(const problemlist& l)> problems;         // the whole problem list over the picture
    std::function<void(int number, const tilebox& box)> texture; // one texture as a tile
    std::function<bool(int& px, int& py)> pointer;              // the pointer in window pixels; false: not in the window
    int width = 800, height = 600;                              // the window in pixels
};

struct editorshell
{
    statusline status;      // what the last command did
    nameasker askname;      // the window's prompt (start-up sets it); without one every name is empty
    bool candraw = false;   // a GL context is current: drawing steps draw
    document doc;           // what the editor edits
    std::string docfile;    // the file the document was last saved to or loaded from; empty at first
    std::string docsummary; // what doc.summary said of the document at its last change, save or load
    std::uint64_t summaryrevision = 0; // the document's revision docsummary was taken at
    double lastsummary = -1;            // when (clock)
    std::unique_ptr<overlay> openoverlay; // shown over the picture, or none
    std::set<std::string> backupsaid; // names whose backup the status line has named once
    history changes;        // the document's steps and the other record parts that are undone
    recoverystate recovery; // the recovery files of this run and of earlier ones (recovery.h)
    bool ending = false;    // the editor ends after this frame
    int exitstatus = 0;     // of the run: 1 when it ended without unsaved work it could not write
    filestamp docstamp;     // the document's file as the last save or load left it
    filestamp docchangesaid; // the file's stamp when its change on disk was last said, or none
    filestamp docreplaceasked; // the stamp a refused F2 named: a second F2 over it replaces it
    double lastdoclook = -1; // when the document's file was last looked at (clock)
    std::function<bool()> ownsescape; // Esc is the editor's own now (walking): it does not end the run (nor while an open overlay takes it)
    std::string hint;       // shown in place of an empty status line until the first command
    std::function<double()> clock;  // seconds, for the recovery file's period (start-up sets it)
    double lastrecovery = -1;       // when the recovery file was last written or the work became unsaved
    std::optional<std::chrono::steady_clock::time_point> lastframe; // when the last frame was shown
    browserlook look;       // how browsers draw and find the pointer (start-up sets it); without it they draw nothing
    std::optional<browserpick> picked; // what a browser's click picked, for the editor's commands (browser.h)
};

// The name prompt: keys still down from the command (the F2 itself, the 0 of F6 + 0) count as
// pressed already, so the prompt does not take them for typed characters; then the window's prompt,
// listing the files of `folder` that end in `ending`. A prompt that saves offers none of the names
// its save refuses (savefile), nor the recovery files (recovery.h), which it would write over.
std::string askfor(editorshell& sh, const std::string& prompt, const std::string& ending, nameuse use,
                   const std::string& folder = std::string());

// Frame timing after the frame is shown: counts it, sets fofs from the frame counter (at most
// maxfofs, and at most the time since the last frame), releases latched keys, writes the frame file
// (core/framefile.h) and ages the status line.
void advancetiming(editorshell& sh);

// The shell's input of a frame, before the editor's own: first the end of the run (Esc or the
// window's close button as endediting says, a signal at once), then an open overlay takes the
// keys. False while the editor's commands are not to run.
bool shellinput(editorshell& sh);
// Esc and the requests to end from outside (endrequest.h): sets `ending` when the editor ends.
void endkeys(editorshell& sh);

// The end of a frame's input: what the commands changed becomes one step of the history (or
// extends the drag going on); the recovery file is written when the work has been unsaved for
// autosaveseconds; the document's summary follows its changes.
void recordframe(editorshell& sh);
// What the frame's commands changed so far becomes its step now, before something that must not
// join it (a save, a change read from disk).
void recordcommands(editorshell& sh);
// A change that comes from disk (a file read again), made by `change`: the commands' own changes
// are recorded first, then this one as a step of its own that keeps the redo steps (history's
// recordoutside).
void recordfromdisk(editorshell& sh, const std::string& label, const std::function<void()>& change);
const double summaryseconds = 1; // while the document changes, its summary is taken at most this often
// Ctrl+Z and Ctrl+Y (Ctrl without Shift): undo and redo, said on the status line ("Undone: stamp
// cube", "Nothing to undo"). The editors' own Z and Y do not run while undokeys() holds.
void undoredo(editorshell& sh);
bool undokeys();

// After start-up: the history starts from the record as it is, the hint is shown, the recovery
// files left from earlier runs are offered after the result of the file named on the command line
// ("Not found: x.map. Unsaved work from last time: F3 autosave.map") and the frame file is opened
// when KVL_FRAMEFILE names one.
void startediting(editorshell& sh, const std::string& hint);
// The file named on the command line, loaded as F3 loads it.
void opendocument(editorshell& sh, const std::string& file);
// The editor's frames until it ends (Esc, the close button, a signal: endkeys); the run's exit
// status (1 when unsaved work was lost).
int runediting(editorshell& sh, const std::function<void()>& frame);

const double documentlookseconds = 1; // how often the document's file is looked at
// About once a second: whether the document's file was changed on disk since the editor read or
// wrote it (another program, the other editor, a checkout); said once a change ("sample.map was
// changed on disk by another program: F2 asks before replacing it, F3 reads it").
void watchdocument(editorshell& sh);

// Names in messages: as the user typed them, with the folder a command puts in front, in the
// host's form ("models/sky.mdl").
std::string shownname(const std::string& path);

// Every save of both editors goes here. An empty name is refused ("No name given: nothing saved"),
// and so is a file the editors stand on ("Not saved: maintext.dat is the editor's texture file;
// choose another name") and, for every save but the document's own, the document's file ("Not
// saved: lvl.map is the level you are editing; choose another name"). A file that is replaced keeps
// its previous version as NAME.bak, which the status line names the first time per name ("Saved
// sample.map (previous version in sample.map.bak)"), or says why it could not ("Saved x.map (no
// backup: x.map.bak is a folder)"); `what` follows the name ("Saved head.mdl (Head)"). A failure
// says why ("Could not write x.map: read-only") and leaves the file as it was. True when it saved.
bool savefile(editorshell& sh, const std::string& path, const std::function<void(std::ostream&)>& write,
              const std::string& what = std::string());

// False, saying "No name given: nothing loaded", when the user typed no name; for commands that
// put a folder in front of the name before they load it.
bool loadname(editorshell& sh, const std::string& name);
// Every load of both editors goes here: an empty name, a folder ("x is a folder") and a missing
// file (`notfound` and the name: "Not found: x.map") are said and read nothing; `read` then reads
// the file, and a failure is said ("Could not read x.map:3:5: the file ends early, in quad 1, y",
// followed by `unchanged`). The outcome of the read, when there was one, for the command to say
// what it loaded.
outcome loadfile(editorshell& sh, const std::string& path, const std::function<outcome(const std::string&)>& read,
                 const std::string& unchanged = std::string(), const std::string& notfound = "Not found: ");

// The document's save and load (F2 and F3 of both editors), through savefile and loadfile: asks
// for the name (the prompt lists the files of the document's ending), and remembers it as docfile
// when it worked. A load says "Loaded x" and what it
// went on without ("Loaded x.map; 2 models missing: ...").
void savedocument(editorshell& sh, const std::string& prompt);
void loaddocument(editorshell& sh, const std::string& prompt);

// A file the editor can start without: what was wrong and what the editor does without it, on
// the status line and stderr, followed by the problems of the other start-up loads.
void optionalstartfile(editorshell& sh, const outcome& r, const std::string& without,
                       const std::vector<outcome>& problems = {});

// The file being edited, "*" after it while it has unsaved changes, and what the document's summary
// says (taken at each save and load, and again as the document changes): "sample.map *",
// "new level", "sample.map - 0 problems".
std::string filelabel(const editorshell& sh);

// What the status line shows now: the last message while it is visible, else the hint until the
// first command; empty for nothing.
std::string statustext(const editorshell& sh);
// That text broken into lines of at most `width` characters (wrappedlines), first line first, at
// most `most` of them: where the message needs more, the last line shown ends in "..." (the whole
// message is on stderr). None for an empty text.
std::vector<std::string> statuslines(const editorshell& sh, size_t width, size_t most);
