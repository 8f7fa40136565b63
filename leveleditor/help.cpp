// help.cpp: the help text of each mode: the title, the command lines and the barrier legend.
#include "leveleditor/leveleditor.h"

#include <algorithm>

namespace {

const float helpx = -0.95f;

struct helpentry
{
    float y;
    const char* text;
};

// The file commands close every mode's list, from the given height down.
const char* const filelines[] = {"(F2/F3) Save / Load Level", "(F5/F6) Load / Unload Skybox", "(F7) Load Texture Set",
                                 "(F9/F10) Save / Load Cubes"};

void add(std::vector<hudline>& lines, float y, const std::string& text)
{
    lines.push_back(hudline{helpx, y, 0, 255, 255, text});
}

// After them one line of the keys every mode shares: the mode's browser (when it has one),
// removal, undo and redo, and F1's list of the level's problems (at the foot, where the line has
// room; at the top it would run into the numbers).
void addfilelines(std::vector<hudline>& lines, float top, const char* browser = nullptr)
{
    float y = top;
    for(const char* text : filelines)
    {
        add(lines, y, text);
        y -= 0.1f;
    }
    add(lines, y, browser ? std::string("(Tab) ") + browser + ", (Bksp) Remove, (Ctrl+Z/Y) Undo, (F1) Problems"
                          : std::string("(Backspace) Remove, (Ctrl+Z/Y) Undo / Redo, (F1) Problems"));
}

void cubelines(const leveleditor& ed, std::vector<hudline>& lines)
{
    add(lines, 0.7f, "(End) Change Editing Mode (Cubes)");
    add(lines, 0.6f, "(Right Click + Mouse) Move Cursor");
    add(lines, 0.5f, "(Left Click) Place Cube");
    add(lines, 0.4f, "(X + Mouse) Move selected face");
    add(lines, 0.3f, "(Ins/Del) Change selected face (" + std::to_string(ed.selectedface) + ")");
    add(lines, 0.2f, "(R) Rotate Text, (F) Flip Text");
    add(lines, 0.1f, "(C) Change Face Barrier Type");
    add(lines, 0.0f, "(V) Flip Quad, (L) Rotate Cube");
    add(lines, -0.1f, "(Alt + Number) Recall Cube from Clipboard");
    add(lines, -0.2f, "(Number) Save Cube to Clipboard");
    addfilelines(lines, -0.3f, "Textures");
}

void objectlines(std::vector<hudline>& lines)
{
    add(lines, 0.6f, "(End) Change Editing Mode (Objects)");
    add(lines, 0.5f, "(Right Click + Mouse) Move Cursor");
    add(lines, 0.4f, "(Left Click) Place Object");
    add(lines, 0.3f, "(R) Rotate Object");
    add(lines, 0.2f, "(F/V) Rotate Object y-dir");
    add(lines, 0.1f, "(Number) Set as weapon");
    add(lines, 0.0f, "(Shift + Number) Ammo");
    add(lines, -0.1f, "(Alt + Number) Powerup");
    addfilelines(lines, -0.2f, "Models");
}

void navlines(const leveleditor& ed, std::vector<hudline>& lines)
{
    add(lines, 0.6f, "(End) Change Editing Mode (Navpts)");
    add(lines, 0.5f, "(Right Click + Mouse) Move Cursor");
    add(lines, 0.4f, "(G) Show / Hide Route to the Cursor");
    add(lines, 0.3f, "(Ins/Del) Change selected navpt (" + std::to_string(ed.selectednavpt) + ")");
    add(lines, 0.2f, "(R) Connect Nav Points");
    add(lines, 0.1f, "(L) Place Spawn");
    add(lines, 0.0f, "(N) Build Navigation, (Shift+N) Anew");
    add(lines, -0.1f, "(C) Watch Computer Players");
    addfilelines(lines, -0.2f);
}

const char* const modenames[numofeditmodes] = {"Cubes", "Objects", "Navpts"};

void selectionlines(const leveleditor& ed, std::vector<hudline>& lines)
{
    add(lines, 0.7f, std::string("(B) Leave Selection (back to ") + modenames[ed.selectionfrom] + "), (End) Next Mode");
    add(lines, 0.6f, "(Right Click + Mouse) Move Cursor");
    add(lines, 0.5f, "(Left Click) Corner of the Box (twice)");
    add(lines, 0.4f, "(Arrows, PgUp/PgDn) Move Selection");
    add(lines, 0.3f, "(Ctrl+C/Ctrl+V) Copy / Paste at Cursor");
    add(lines, 0.2f, "(R/Shift+R) Turn Right / Left");
    add(lines, 0.1f, "(M) Mirror, (Shift+M) Add Mirrored Copy");
    add(lines, 0.0f, "(F4/F8) Save Selection / Insert Piece");
    addfilelines(lines, -0.1f);
}

// The title and the mode's lines, without the legend.
std::vector<hudline> helpblock(const leveleditor& ed)
{
    std::vector<hudline> lines;
    lines.push_back(hudline{helpx, 0.95f, 255, 255, 0, leveleditortitle});
    // Short enough to end before the numbers at the top right.
    add(lines, 0.85f, "(P) Walk, (Alt+P) Walk from a Spawn");
    // Below it the selection tool's name, or in the editing modes its key and those of the grid and pieces.
    if(ed.editmode == modeselection) lines.push_back(hudline{helpx, 0.78f, 255, 255, 0, "Selection"});
    else add(lines, 0.78f, "(B) Selection, (H) Grid, (F4/F8) Pieces");
    switch(ed.editmode)
    {
    case modecubes: cubelines(ed, lines); break;
    case modeobjects: objectlines(lines); break;
    case modenavpts: navlines(ed, lines); break;
    case modeselection: selectionlines(ed, lines); break;
    }
    return lines;
}

} // namespace

std::vector<hudline> helplines(const leveleditor& ed)
{
    std::vector<hudline> lines = helpblock(ed);
    if(ed.editmode != modecubes) return lines;
    // The legend of the barrier crosses drawn on the edit cube, in their colours.
    float y = foot(ed).legendy;
    lines.push_back(hudline{-0.95f, y, 255, 255, 0, "Wall"});
    lines.push_back(hudline{-0.3f, y, 255, 0, 255, "Floor"});
    lines.push_back(hudline{0.5f, y, 0, 255, 255, "Ceiling"});
    return lines;
}

float helpbottom(const leveleditor& ed)
{
    float y = 1;
    for(const hudline& l : helpblock(ed)) y = std::min(y, l.y);
    return y;
}
