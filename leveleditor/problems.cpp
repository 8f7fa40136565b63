// problems.cpp: the level's problems in the editor: what kvl3tool check says of the level in
// memory, F1's list of them, the camera's flight to a picked problem, and their count on the
// file label.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "core/timing.h"
#include "core/tokens.h"
#include "shell/problemlist.h"

#include <allegro.h>
#include <cmath>
#include <sstream>

namespace {

// The average of the corners; the pointer must lead to four of them. (0,0,0), (10,0,0), (10,0,10)
// and (0,0,10) give (5,0,5).
v3dpoint middle(const v3dpoint* corners)
{
    v3dpoint sum;
    for(int k = 0; k < 4; ++k) sum = psum(sum, corners[k]);
    return scalemult(sum, 0.25);
}

} // namespace

// The level is saved to a string, not to disk, so unsaved edits are checked too and the line
// numbers in messages refer to that text.
checkreport checklevel(const leveleditor& ed)
{
    std::ostringstream text;
    ed.themap->save_map(text);
    return check_level_text(text.str(), rootfolder());
}

std::string problemcount(const checkreport& r)
{
    std::string s;
    auto add = [&](int n, const char* one, const char* many) {
        if(n == 0) return;
        s += (s.empty() ? "" : ", ") + counted(n, one, many);
    };
    add(r.errors, "error", "errors");
    add(r.warnings, "warning", "warnings");
    add(r.notes, "note", "notes");
    return s.empty() ? "0 problems" : s;
}

// A place given by the message wins over the middle or position of its entry. On false, `p` is
// left as it was.
bool problemplace(const gamemap& m, const checkmessage& msg, v3dpoint& p)
{
    if(msg.placed)
    {
        p = v3d(msg.place[0], msg.place[1], msg.place[2]);
        return true;
    }
    // For quads, barriers and objects the range is tested before the table is read, and unused
    // entries have no place.
    int i = msg.index;
    if(msg.entry == "navigation point" && navpt_in_use(m, i)) p = navpt_position(m.navpts[i]);
    else if(msg.entry == "quad" && i >= 0 && i < numofmapquads && m.mapquads[i].used) p = middle(m.mapquads[i].points);
    else if(msg.entry == "barrier" && i >= 0 && i < numofbarriers && m.barriers[i].type >= 0) p = middle(m.barriers[i].corners);
    else if(msg.entry == "object" && i >= 0 && i < numofobjects && m.objects[i].model >= 0) p = m.objects[i].pos;
    else return false;
    return true;
}

void openproblems(leveleditor& ed)
{
    checkreport r = checklevel(ed);
    std::vector<problemrow> rows;
    for(const checkmessage& m : r.messages)
    {
        v3dpoint p;
        std::string where = "line " + std::to_string(m.line);
        if(problemplace(*ed.themap, m, p)) where += ", at " + place_text(p);
        rows.push_back(problemrow{m.level, m.text, where});
    }
    // Where the last run's computer players got stuck, after what the level's file says: rows that
    // go to the link from its start, as a link a player cannot walk does.
    std::vector<checkmessage> messages = r.messages;
    for(const stuckmark& s : ed.bots.stuck)
    {
        checkmessage m;
        m.level = severity::warning;
        m.text = stucktext(s);
        m.placed = true;
        std::copy(&s.at.x, &s.at.x + 3, m.place);
        m.entry = s.from >= 0 ? "navigation point" : "barrier";
        m.index = s.from >= 0 ? s.from : s.spawn;
        messages.push_back(m);
        rows.push_back(problemrow{m.level, m.text, "the last run of computer players, at " + place_text(s.at)});
    }
    std::string name = ed.shell.docfile.empty() ? "the new level" : shownname(ed.shell.docfile);
    std::string stuck = ed.bots.stuck.empty() ? "" : "; " + std::to_string(ed.bots.stuck.size()) + " stuck";
    leveleditor* e = &ed;
    openproblemlist(ed.shell, "Problems of " + name + ": " + summary_counts(r) + stuck, std::move(rows),
                    [e, messages](int row) { gotoproblem(*e, messages[size_t(row)]); });
}

void gotoproblem(leveleditor& ed, const checkmessage& m)
{
    const gamemap& map = *ed.themap;
    std::string said = std::string(severity_word(m.level)) + ": " + m.text;
    v3dpoint p;
    if(!problemplace(map, m, p))
    {
        ed.shell.status.show(said + " (line " + std::to_string(m.line) + "; not a place in the level)");
        return;
    }
    // Seen along the link it is about, from its start; else from where the camera is.
    v3dpoint from = v3d(ed.camera.x, ed.camera.y, ed.camera.z);
    if(m.placed && m.entry == "navigation point" && navpt_in_use(map, m.index)) from = navpt_position(map.navpts[m.index]);
    double dx = p.x - from.x, dz = p.z - from.z, length = std::sqrt(dx * dx + dz * dz);
    if(length < 0.01)
    {
        double a = ed.camera.angy * pi / 180;
        dx = std::sin(a);
        dz = -std::cos(a);
        length = 1;
    }
    dx /= length;
    dz /= length;
    // A little above it, looking down at it, so floors show too.
    double down = problemtilt * pi / 180, across = problemdistance * std::cos(down);
    v3dcamera to;
    to.x = float(p.x - dx * across);
    to.y = float(p.y + problemdistance * std::sin(down));
    to.z = float(p.z - dz * across);
    to.angy = float(std::atan2(dx, -dz) * 180 / pi);
    to.angx = float(problemtilt);
    ed.flight = cameraflight{true, ed.camera, to, 0};

    ed.cursor = cell_of(p, gridstep);
    ed.markedquad = ed.markedbarrier = -1;
    if(m.entry == "navigation point" && navpt_in_use(map, m.index))
    {
        ed.selectednavpt = m.index;
        ed.editmode = modenavpts;
    }
    else if(m.entry == "barrier")
    {
        ed.markedbarrier = m.index;
        ed.editmode = modenavpts; // where barriers and spawns show
    }
    else if(m.entry == "quad") ed.markedquad = m.index;
    ed.shell.status.show(said);
}

// Moves the camera one step and returns true while a flight is on, including the step that ends
// it; false means the camera was not touched.
bool flystep(leveleditor& ed)
{
    cameraflight& f = ed.flight;
    if(!f.on) return false;
    f.done = std::min(1.0, f.done + fofs / flightseconds);
    // Eases the progress: 0.25 becomes about 0.16, 0.5 stays 0.5, and 1 gives 1, so the flight
    // ends on its target.
    double s = f.done * f.done * (3 - 2 * f.done); // smooth at both ends
    // The shorter way round.
    double turn = std::fmod(double(f.to.angy) - f.from.angy + 540.0, 360.0) - 180.0;
    auto mix = [s](float a, float b) { return float(a + (b - a) * s); };
    ed.camera.x = mix(f.from.x, f.to.x);
    ed.camera.y = mix(f.from.y, f.to.y);
    ed.camera.z = mix(f.from.z, f.to.z);
    // From 350 to 10 the turn is +20, not -340, and the angle ends at 370, the same heading as 10.
    ed.camera.angy = float(f.from.angy + turn * s);
    ed.camera.angx = mix(f.from.angx, f.to.angx);
    if(f.done >= 1) f.on = false;
    return true;
}
