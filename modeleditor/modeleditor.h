// modeleditor.h: the model editor's state record and its frame steps, in frame order.
#pragma once

#include "shell/shell.h"
#include "core/texturenumbers.h"
#include "geometry/animation.h"
#include "geometry/math3d.h"
#include "geometry/model.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

const int lastquad = numofmodelquads - 1;
const int lasttexture = numoftextures - 1; // P stops here: numbers past the texture table are never used
const float cursorstep = 0.25f;    // Shift + arrow, Shift + A / Z
const float cursorfinestep = 0.05f; // the same with Ctrl
const float colorstep = 0.05f;     // one press in the colour panel
const float raisestep = 0.1f;      // J + 1

// While K is held: the quads that follow the cursor, fixed when K went down. The quads are placed
// from what they were then, moved by the cursor's motion since and turned and scaled by the K
// steps about it, so that a part moved back and forth lands where it was to the last digit.
struct partdrag
{
    bool active = false;  // K is held
    bool moving = false;  // ... and it has quads to move
    int first = 0, last = -1;
    std::string name;     // "right hand"; "model" for the whole model
    v3dpoint anchor;      // the cursor at the start
    mat4 turned;          // the turns and scales so far, about the anchor
    std::vector<v3dquad> base;    // quads first..last at the start
    std::vector<v3dquad> written; // ... as the drag last left them: anything else changed them, and the drag starts over from there
};

struct modeleditor;
// Draws the colour panel of the record's selected quad.
using paneldrawer = std::function<void(const modeleditor& ed)>;

// Everything the model editor knows between frames. Large (two models): make it with
// make_modeleditor().
struct modeleditor
{
    v3dmodel themodel;        // the model under edit
    v3dmodel partmodel;       // scratch for body-part saves and splices; never drawn
    v3dcamera camera;         // orbit camera, always facing the origin
    v3dpoint cursor;          // the 3D cursor in model coordinates
    bool mousecontrol = true; // the cursor's x and y follow the mouse
    int selectedquad = 0;     // 0..199: the quad that editing commands act on
    int selectedtexture = 0;  // applied by Q, shown in the preview; W can make it -1
    int numofnodes = 0;       // corners placed so far for the next quad (0..3 between frames)
    v3dpoint nodes[4];
    float colorclipboard[3] = {0, 0, 0};
    bool colorkeylatch = false;   // a colour panel key acted and is not yet released
    bool showground = true;       // the ground grid and the axes behind the model (L)
    partdrag drag;                // K held
    float anitimers[numofani] = {}; // running time per animation; 0: not playing
    editorshell shell;        // status line, prompt, the model as the document, drawing or not
    paneldrawer drawpanel;    // the colour panel, drawn while U is held (start-up sets it); without one nothing is drawn
};

// A record at its start values: camera at (0, 0, 5), cleared model, mouse control on; the shell's
// document is the model.
std::unique_ptr<modeleditor> make_modeleditor();
// The quad that editing commands act on.
inline v3dquad& selected(modeleditor& ed) { return ed.themodel.quads[ed.selectedquad]; }

// All input steps of a frame in their order, from the camera keys to the animation keys.
void modelinput(modeleditor& ed);

// Input steps, in frame order.
void orbitcamera(modeleditor& ed);    // arrows without Shift: tilt and turn, then re-place the camera
void cursorkeys(modeleditor& ed);     // Shift + arrows: cursor x and y by steps
void mousetoggle(modeleditor& ed);    // C
void cameradistance(modeleditor& ed); // comma / full stop
void cursordepth(modeleditor& ed);    // A / Z
void mousecursor(modeleditor& ed);    // the mouse to the cursor while mouse control is on
void quadselection(modeleditor& ed);  // Insert / Delete
void texturekeys(modeleditor& ed);    // Tab: the texture browser and what it picked; O / P
void reversequad(modeleditor& ed);    // S
void applytexture(modeleditor& ed);   // Q, then W
void texcoordkeys(modeleditor& ed);   // H, V, Y
void snapkeys(modeleditor& ed);       // D, Shift + D: the cursor to the nearest corner, to the quad's centre
void vertexkeys(modeleditor& ed);     // E + number, T + number, I
void partmovekeys(modeleditor& ed);   // K held (Shift: the whole model), with arrows, comma, full stop
void maskedtoggle(modeleditor& ed);   // M
void nodekeys(modeleditor& ed);       // B, N
void boxkey(modeleditor& ed);         // F: a box from the last placed node to the cursor
void removequad(modeleditor& ed);     // R
void mirrorkey(modeleditor& ed);      // G: mirrors the body part of the selected quad
void groundtoggle(modeleditor& ed);   // L: the ground grid and the axes
void colorpanel(modeleditor& ed);     // U and its number keys
void raisemodel(modeleditor& ed);     // J + 1
void filecommands(modeleditor& ed);   // F2, F3, F6 + key, F7
void animationkeys(modeleditor& ed);  // X + key

// The HUD's line on the selected slot (hud.cpp): "Quad 22 - right foot (20-25) - texture 45", "Quad 23 -
// right foot (20-25) - unused", "Quad 170 - free (no part)", "Quad 170 - no part - texture 3".
std::string slotline(const v3dmodel& m, int quad);
// The help's list of the body parts' slots, in slot order: "0-19 Head", ..., "161-199 no part".
std::vector<std::string> partranges();
// The foot of the view (hud.cpp): the status line's lines at the bottom, and above them the cursor
// readout and over it the file label, moved up as far as the status line needs. While the help
// shows (`help`), the status line keeps to the lines under it; where it is cut, its last line ends
// in "...".
struct modelfoot
{
    std::vector<std::string> status; // first line first
    float statusy = 0;               // the last status line's height
    float readouty = 0;              // the cursor readout's
    float filelabely = 0;            // the file label's
};
modelfoot footof(const modeleditor& ed, bool help);
const float modellinestep = 0.07f; // between the status line's lines

// The new quad that four placed nodes build.
v3dquad newquad(const v3dpoint* corners);
// K is held: the arrows, comma and full stop move the part, not the camera or the cursor.
bool partkeysheld();
// The camera's position in the model's own coordinates.
v3dpoint eyeinmodel(const modeleditor& ed);
// Places the camera on its orbit at distance d from the origin, from its angles.
void placecamera(v3dcamera& cam, float d);
