// leveleditor.h: the level editor's state record and its frame steps, in frame order.
#pragma once

#include "core/texturenumbers.h"
#include "geometry/math3d.h"
#include "leveleditor/reload.h"
#include "shell/browser.h"
#include "shell/shell.h"
#include "world/cubes.h"
#include "world/level.h"
#include "world/levelcheck.h"
#include "world/levelpiece.h"
#include "world/navgraph.h"
#include "world/objects.h"
#include "world/walker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

const char leveleditortitle[] = "KVL3 Level Editor (Ver 2.0)";

const int defaultmousestep = 30;     // mickeys of gathered movement that make one cursor step
const float gridstep = 10.0f;        // one cell; scaled by stepfactor
const double flyspeed = 10.0;        // units per second, divided by stepfactor
const double looksensitivity = 0.1;  // degrees per mickey
const float cubeexpandstep = 2.5f;   // E / K with the wheel, scaled by stepfactor
const int lastfacetexture = numofmaskflags - 1; // face textures stay inside the mask table (-1 .. 199)
const int lastmodelindex = numofmodels - 1;
const int lastnavpt = numofnavpts - 1;
const double objectturnstep = 45.0;  // R, F, V in object mode
const int modelbrowsercolumns = 10;  // the model browser's tiles are larger than the textures'
const char facetexturepick[] = "face texture"; // the browsers' picks: the texture of a face (its slot)
const char modelpick[] = "model";              // and the model of the object template

// End cycles the three editing modes; B turns the selection tool on over any of them and off again.
enum editmodes { modecubes = 0, modeobjects = 1, modenavpts = 2, numofeditmodes = 3, modeselection = numofeditmodes };

// The selection tool's box: none yet, its first corner set and the other following the grid
// cursor, or fixed by the second click.
enum selectionstages { selectionnone, selectionfollowing, selectionfixed };

// A box of the level and the entries it holds: while the box follows the cursor, what lies inside
// it; once fixed, those entries, which the selection's operations carry with the box.
struct selectionstate
{
    int stage = selectionnone;
    v3dpoint first;      // the grid cursor at the first click
    worldbox box;
    levelentries held;
};
bool sameselection(const selectionstate& a, const selectionstate& b);

// The movement of one frame that the grid cursor did not take because the right button was up:
// each mode may give it a meaning of its own. x: +1 a step right, -1 left; y: +1 a step towards
// the user, -1 away; wheel: +1 up, -1 down.
struct mousesteps
{
    int x = 0, y = 0, wheel = 0;
};

// Walking the level as a player (P): the editing mode waits while it lasts.
struct walkmode
{
    bool on = false;
    walker body;
    walkbarriers barriers;   // the level's barriers, gathered again when their revision moves
    std::uint64_t barriersrevision = 0;
    v3dpoint start;          // where the walk began: a fall through the level ends back here
    v3dpoint lastground;     // where the walker last stood
    int spawn = -1;          // the spawn barrier Alt+P last walked from
};

// What navigation mode marks (cut-off points, links a player cannot walk, unreached items), found
// again only when the revisions of the points, barriers or objects moved; a link is walked again
// only when its ends moved or the barriers changed.
struct navmarks
{
    std::optional<navfindings> found;
    std::uint64_t seen[3] = {}; // the revisions of the points, barriers and objects they were found from
    walkbarriers barriers;      // the barriers of the revision seen[1]
    linkwalks walks;            // the links walked against them
};

// The route G shows in navigation mode, from the selected point to the point nearest the cursor.
struct routeview
{
    bool shown = false;
    int from = -1, to = -1;
    navroute route;
};

// One computer player of a run (C in navigation mode): its walker, the route it follows and the
// level's figure it is drawn as.
struct botplayer
{
    int figure = -1;        // the level's figure (teskers) it is drawn as
    int character = -1;     // the roster's model it wears (a figure's body)
    walker body;
    walkleg leg;            // towards `next`
    bool entered = false;   // in the level yet: players enter one after another
    double entersat = 0;    // the run's clock when it enters
    int spawn = -1;         // the spawn barrier it enters at
    int at = -1;            // the navigation point it last reached; -1 on its way from the spawn
    int next = -1;          // the point it walks to; -1 standing (nothing it can reach)
    std::vector<int> route; // the points after next, to its goal
    int item = -1;          // the object it fetches, -1 none (it walks to a point at random)
    double waiting = 0;     // seconds until it looks for a goal again, standing
};

// Where a computer player got stuck: on the link from `from` to `to`, or from spawn barrier `spawn`
// (from -1) to its first point. Kept after the run, for F1 and navigation mode.
struct stuckmark
{
    int from = -1, to = -1, spawn = -1;
    v3dpoint at;   // where it stood, at eye height
    int times = 1;
};

// A run of computer players to watch: the level's figures walk the navigation graph with the
// walker's moves. Nothing of it is a change of the level: the figures and the mode of play are put
// back at its end, and the history watches neither.
struct botrun
{
    bool on = false;
    std::vector<botplayer> players;
    walkbarriers barriers;       // gathered again when their revision moves
    std::uint64_t barriersrevision = 0, navrevision = 0;
    double clock = 0;            // seconds since the run began
    int itemsreached = 0, stuckcount = 0;
    int followed = -1;           // the player the camera follows, -1 none
    unsigned seed = 1;           // the players' choices, the same in every run of a level
    std::vector<tesker> figures; // the level's figures as they were before the run
    int modeofplay = 0;          // and the mode of play
    std::vector<stuckmark> stuck;
};

// The camera flying to a place F1's list picked: from where it was to where it looks at the place.
struct cameraflight
{
    bool on = false;
    v3dcamera from, to;
    double done = 0; // the share of the way flown
};

// Everything the level editor knows between frames. Large (the level): make it with
// make_leveleditor().
struct leveleditor
{
    std::unique_ptr<gamemap> themap; // the level under edit
    v3dcamera camera;                // free-flying eye; angles in degrees
    v3dpoint cursor;                 // low corner of the grid cell being edited
    int editmode = modecubes;
    bool showhelp = false;
    int mousestep = defaultmousestep;
    int mousedx = 0, mousedy = 0;     // mouse movement of this frame, in mickeys
    int mouseaccx = 0, mouseaccy = 0; // movement gathered towards the next cursor step
    double stepfactor = 1.0;         // 1, 0.5 with Shift, 0.1 with Alt

    v3dcube editcube;                // the cube being shaped, at the cursor
    int selectedface = 0;            // 0..5
    v3dcube cubeclipboard[numofclipcubes];
    int texclipboard = 0;            // face texture copied by Ctrl+C
    int texclipcoords[4][2] = {};

    gameobject objtemplate;          // what a click places in object mode
    int selectednavpt = 0;           // 0..199
    int navtype = 0;                 // type given to placed navigation points
    int connectfrom = -1;            // start point of a pending link, -1 none
    routeview route;                 // G in navigation mode
    navmarks marks;

    walkmode walk;                   // P: walking instead of editing
    botrun bots;                     // C: computer players to watch instead of editing
    cameraflight flight;             // to a problem F1's list picked
    int markedquad = -1;             // the level quad a picked problem names, flashing; -1 none
    int markedbarrier = -1;          // the barrier (or spawn) it names, white in navigation mode; -1 none

    selectionstate selection;        // the selection tool's box and what it holds
    int selectionfrom = modecubes;   // the mode B returns to
    std::optional<levelpiece> copied; // what Ctrl+C copied in the selection tool
    bool showgrid = true;            // H: the grid on the cursor's horizontal plane

    editorshell shell;               // status line, prompt, the level as the document, drawing or not
    bool windowed = false;           // the display is a window: keep the pointer in it
    // This frame's pointer movement, in a window (start-up sets it: it holds the pointer in the
    // window's middle); without it, Allegro's mickeys.
    std::function<void(int& dx, int& dy)> pointermovement;
    texturesetloader loadtextures;   // makes a texture set's textures (start-up sets it); without one none are made
    texturesetloader maketextures;   // loadtextures, noting the set's file for the watch (maketextureset)
    sourcefiles sources;             // the files the models, sky box and texture set shown were read from
    std::function<void(int model, const tilebox& box)> drawmodeltile; // the model browser's tiles (start-up sets it)
};

// A new level's camera: raised and tilted down to the middle of the grid cursor's cell at the
// origin, so that the grid on the cursor's floor is seen from above.
v3dcamera newlevelcamera();
// A record at its start values: an empty level, the new level's camera, the default edit cube and
// clipboard, the default object template; the shell's document is the level.
std::unique_ptr<leveleditor> make_leveleditor();
// The level named on the command line, loaded as F3 loads it. A level it loads is seen from where
// levels open, at eye height over the origin (0, 0, 5) looking along -z; else the new level's view
// stays.
void openstartfile(leveleditor& ed, const std::string& file);
// Resets the editing state (mouse, mode, cursor, edit cube, clipboards, selections, template).
void reseteditingstate(leveleditor& ed);

// The logic steps of a frame, in frame order.
// In object mode the template stands in the middle of the cursor's cell; it is put there before
// the preview is drawn, so the preview and a click of this frame agree.
void followcursor(leveleditor& ed);
// The only step that reads the mouse: this frame's mickeys into mousedx, mousedy, from the
// record's pointermovement when it has one (in a window the pointer is put back in the middle, so
// turning goes on past the window's edge).
void readmouse(leveleditor& ed);

// Every input step after readmouse, in frame order (tests run this with set keys and mickeys).
void levelinput(leveleditor& ed);

void setstepfactor(leveleditor& ed);
void gathermouse(leveleditor& ed);   // adds this frame's movement to the gathered movement
void mouselook(leveleditor& ed);
void movecamera(leveleditor& ed);
void modekeys(leveleditor& ed);      // Space: help; End: next mode; B: the selection tool; H: the grid; Tab: the mode's browser
void modecommands(leveleditor& ed);  // the current mode's commands, grid-cursor steps first
void selectionkeys(leveleditor& ed); // Delete, then Insert
// Backspace: cube mode removes every quad, barrier and spawn inside the edit cube's box (of the
// faces on its sides, those facing the way the edit cube's faces face: box_contents); object mode the
// objects standing in the cursor's cell; navigation mode the selected point with every link to
// and from it, and the spawns in the cursor's cell; the selection tool what the selection holds.
// One step of the history; says what it removed.
void removekeys(leveleditor& ed);
void filecommands(leveleditor& ed);  // F5, F6, F7, F9, F10, F2, F3 as held keys; then F4 and F8 pressed

// The grid-cursor steps shared by the modes; returns what they left to the mode.
mousesteps gridcursorsteps(leveleditor& ed);

// The modes' commands and selections.
void cubecommands(leveleditor& ed);
void cubeselection(leveleditor& ed);
void objectcommands(leveleditor& ed);
void navcommands(leveleditor& ed);
void navselection(leveleditor& ed);

// The selection tool (selection.cpp). B: on from the mode it is in, off back to it.
void toggleselectiontool(leveleditor& ed);
// Left clicks choose the box; arrows and Page Up / Page Down move the selection, Ctrl+C / Ctrl+V
// copy and paste it, R / Shift+R turn it, M mirrors it, Shift+M adds a mirrored copy.
void selectioncommands(leveleditor& ed);
// F4: the selection saved as a piece; F8: a piece inserted at the grid cursor and selected.
void piececommands(leveleditor& ed);
// After every frame's commands the selection lets go of entries no longer in use (removed in
// another mode, say); a loaded level drops it.
void keepselection(leveleditor& ed);
void dropselection(leveleditor& ed);
// The horizontal world axis nearest the camera's right: 0 (x) or 2 (z), and its direction +1 or -1.
struct worldaxis
{
    int axis = 0, sign = 1;
};
worldaxis camerarightaxis(const v3dcamera& cam);

// Tab: the texture browser in cube mode, the model browser in object mode.
void openmodebrowser(leveleditor& ed);
// The model table's entries in use (at least one used quad), each with its file name.
std::vector<browserentry> modelentries(const gamemap& map);
// The file name a roster slot was filled from ("tree.mdl"), without its folder; empty for none.
std::string modelfilename(const gamemap& map, int slot);

// Puts the object template in the middle of the cursor's cell (weapons 1, 9 and 10 lifted).
void settemplatepos(leveleditor& ed);
// Where navigation mode places points and spawns: the cell's middle at eye height.
v3dpoint navplacingpoint(const leveleditor& ed);
// Stores the edit cube in clipboard slot n; recalls slot n into the edit cube.
void storecube(leveleditor& ed, int n);
void recallcube(leveleditor& ed, int n);

// Heads-up lines of the comic font stand this far apart (hud.cpp).
const float hudlinestep = 0.07f;
// The characters a line of the comic font holds across the view, more in a window wider than 4:3;
// and a line's width in view units, a little more than it takes.
std::string::size_type hudlinewidth();
float hudtextwidth(const std::string& text);
// The help text of the current mode, title first, the cube mode's barrier legend last.
std::vector<hudline> helplines(const leveleditor& ed);
// The height of the lowest help line above the foot of the view (the legend stands in the foot).
float helpbottom(const leveleditor& ed);
// The numbers on screen: the grid cursor's position in every mode, the edit cube's size in cube
// mode, the length of the link being made in navigation mode, the box and what it holds in the
// selection tool; in navigation mode the selected point and the route (the row under the status
// line) and the link being made ("Connect 3 to 4").
std::vector<hudline> hudlines(const leveleditor& ed);
// The foot of the view: the status line's lines at the bottom (in navigation mode above the row
// of the selected point), and above them what stands at the foot of the mode, moved up as far as
// the status line needs: the barrier legend of the cube mode's help and the selection's lines.
// The status line keeps to the lines that leave room for them under the help and the numbers;
// where it is cut, its last line ends in "...".
struct footlayout
{
    std::vector<std::string> status; // the status line's lines, first line first
    float statusy = 0;               // the last one's height
    float legendy = 0;               // the barrier legend's
    float selectiontop = 0;          // the first selection line's
};
footlayout foot(const leveleditor& ed);
// The file label at the top right, moved left as far as a long label needs.
hudline filelabelline(const leveleditor& ed);

// Walk mode (walkmode.cpp). P in an editing mode drops the camera onto the floor below it and
// walks from there; Alt+P walks from the next spawn point. Where there is no floor below, the
// status line says so and nothing changes.
void walkkeys(leveleditor& ed);
bool startwalk(leveleditor& ed);
bool startwalkatspawn(leveleditor& ed);
// The input of a walking frame: mouse look, W / A / S / D (Shift runs), Space jumps, Alt+P the next
// spawn, P or Esc back to editing with the grid cursor in the cell the walker's feet stand in.
void walkinput(leveleditor& ed);
void endwalk(leveleditor& ed);
// The heads-up lines of a walk: what it is and how it ends, the keys and where the walker stands.
std::vector<hudline> walklines(const leveleditor& ed);

// Computer players (botrun.cpp). C in navigation mode starts a run: up to eight players enter at the
// spawns one after another as the level's figures, each fetching item after item along the route
// G shows, moving with the walker. While it lasts the camera flies as in editing, F follows a
// player (the camera behind it), Tab the next one; C or Esc ends the run. A player that does not
// reach its next point in time is stuck: the place is marked (stuckmark) and it is put back on its
// last point. Where the run cannot start, the status line says why and nothing changes.
bool startbots(leveleditor& ed);
void botinput(leveleditor& ed);
void endbots(leveleditor& ed);
// One step of dt seconds of every player.
void stepbots(leveleditor& ed, double dt);
// "computer player stuck on the link from 12 to 13 near 30, 6.3, -10".
std::string stucktext(const stuckmark& s);
// The heads-up lines of a run: what it is, its keys and its counts.
std::vector<hudline> botlines(const leveleditor& ed);
const int mostbots = 8;
const float followdistance = 14;  // the camera behind a followed player
const float followheight = 5;     // and above its eye

// The level's problems (problems.cpp): what kvl3tool check says of the level in memory.
checkreport checklevel(const leveleditor& ed);
// Its count for the file label: "0 problems", "2 warnings", "1 error, 2 warnings".
std::string problemcount(const checkreport& r);
// F1: the list of the level's problems over the picture. A picked row flies the camera to look at
// its place from 20 units away, puts the grid cursor there and selects the navigation point,
// spawn or quad it names.
void openproblems(leveleditor& ed);
void gotoproblem(leveleditor& ed, const checkmessage& m);
// Where in the level a message points: its own place, or that of the entry it names; false for
// what has no place (the model table, the texture set, the level as a whole).
bool problemplace(const gamemap& m, const checkmessage& msg, v3dpoint& p);
// One frame of the camera's flight, while there is one; false when there is none.
bool flystep(leveleditor& ed);
const double flightseconds = 0.5;
const float problemdistance = 20; // the camera looks at a problem's place from this far
const float problemtilt = 20;     // and this many degrees above it

// Navigation mode's route and marks (navmode.cpp).
// N: builds the level's navigation (build_navigation), the points placed before taking part;
// Shift+N replaces every point. One step of the history; the status line says what was made.
void buildnavigation(leveleditor& ed, bool replace);
// G: shows or hides the route from the selected point to the point nearest the grid cursor.
void routekeys(leveleditor& ed);
// Finds the route again for the selection, the cursor and the links of now.
void updateroute(leveleditor& ed);
// "Route 3 -> 9: 4 links, 47.5 units", "No route from 3 to 9"; empty while no route is shown.
std::string routetext(const leveleditor& ed);
// The marks for the level as it is now.
const navfindings& navigationmarks(leveleditor& ed);
