// hud.cpp: the model editor's words on screen: where the selected quad is (its slot, the body part
// whose range holds it, what is in it) and the body parts' slot ranges the help lists.
#include "modeleditor/modeleditor.h"

#include "geometry/composition.h"

namespace {

std::string range(const bodypart& p) { return std::to_string(p.first) + "-" + std::to_string(p.last); }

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
