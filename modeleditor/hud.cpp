// hud.cpp: the model editor's words on screen: where the selected quad is (its slot, the body part
// whose range holds it, what is in it), the body parts' slot ranges the help lists, and where the
// status line, the cursor readout and the file label stand at the foot of the view.
#include "modeleditor/modeleditor.h"

#include "core/screen.h"
#include "geometry/composition.h"

#include <algorithm>

namespace {

std::string range(const bodypart& p) { return std::to_string(p.first) + "-" + std::to_string(p.last); }

const float statusy = -0.95f;   // the bottom line of the view
const float readouty = -0.9f;   // the cursor readout above it
const float labelabove = 0.1f;  // the file label over the readout
const float lineheight = 0.05f; // a line of allegro_fnt's letters
// The lowest help line the file label's column meets while the help shows (the line beside the
// label is short and ends before it).
const float helpceiling = -0.7f;
const float hudceiling = 0.7f; // the selected slot's line, under "Model Editor"
// allegro_fnt's characters across the view at 800 x 600 (44 ran past the window's right edge).
const std::string::size_type widthat800 = 42;

} // namespace

std::string slotline(const v3dmodel& m, int quad)
{
    const v3dquad& q = m.quads[quad];
    std::string line = "Quad " + std::to_string(quad) + " - ";
    int part = partholding(quad);
    if(part < 0) line += q.used ? "no part" : "free (no part)";
    else line += lowername(bodyparts[part]) + " (" + range(bodyparts[part]) + ")";
    if(!q.used) return part < 0 ? line : line + " - unused";
    return line + " - " + (q.texture < 0 ? std::string("no texture") : "texture " + std::to_string(q.texture));
}

std::vector<std::string> partranges()
{
    std::vector<std::string> lines;
    for(const bodypart& p : bodyparts) lines.push_back(range(p) + " " + p.name);
    lines.push_back(range(slotrange(firstsecondweaponquad)) + " no part");
    return lines;
}

modelfoot footof(const modeleditor& ed, bool help)
{
    modelfoot f;
    f.statusy = statusy;
    // The status line's lines that leave the readout and the label room under the ceiling.
    float ceiling = help ? helpceiling : hudceiling;
    float roomtop = ceiling - lineheight - labelabove - lineheight; // the highest the status's top line may stand
    int room = int((roomtop - statusy) / modellinestep + 0.001f) + 1;
    auto width = std::string::size_type(float(widthat800) / hudtextscale().x);
    f.status = statuslines(ed.shell, width, size_t(std::max(1, room)));
    float top = statusy + modellinestep * float(f.status.empty() ? 0 : f.status.size() - 1);
    f.readouty = std::max(readouty, top + lineheight);
    f.filelabely = f.readouty + labelabove;
    return f;
}
