// leveleditor.cpp: the record's start values, the input steps in order and the mode keys.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "leveleditor/levelhistory.h"

#include <allegro.h>
#include <cmath>

v3dcamera newlevelcamera()
{
    // Looking at the middle of the cursor's cell from above and behind, so that the grid on its
    // floor is seen from above and the edit cube stands in the middle of the view.
    const float up = 15, back = 20;
    v3dcamera c;
    c.x = gridstep / 2;
    c.y = float(gridstep / 2 + up);
    c.z = float(gridstep / 2 + back);
    c.angx = float(std::atan2(up, back) * 180 / pi);
    return c;
}

void openstartfile(leveleditor& ed, const std::string& file)
{
    if(file.empty()) return;
    opendocument(ed.shell, file);
    if(ed.shell.docfile == file) ed.camera = v3dcamera{0, 0, 5, 0, 0};
}

std::unique_ptr<leveleditor> make_leveleditor()
{
    auto ed = std::make_unique<leveleditor>();
    ed->themap = std::make_unique<gamemap>();
    ed->camera = newlevelcamera();
    reseteditingstate(*ed);
    leveleditor* e = ed.get();
    ed->shell.doc.kind = "level";
    ed->shell.doc.write = [e](std::ostream& out) { e->themap->save_map(out); };
    // A damaged file leaves the level on screen as it was.
    ed->maketextures = [e](const std::string& file) { return maketextureset(*e, file); };
    ed->shell.doc.read = [e](const std::string& file) { return e->themap->load_map(file, e->maketextures); };
    ed->shell.doc.recoveryfile = "autosave.map";
    ed->shell.doc.ending = ".map";
    ed->shell.doc.summary = [e]() { return problemcount(checklevel(*e)); };
    // A level loaded drops the selection, which named the slots of the level before, and the marks
    // of the computer players stuck in it.
    ed->shell.doc.loaded = [e] {
        dropselection(*e);
        e->bots.stuck.clear();
    };
    ed->shell.ownsescape = [e] { return e->walk.on || e->bots.on; }; // Esc ends a walk or a run, not the editor
    // The level, then the edit cube and the clipboard, which are undone but not saved with the level,
    // and the selection, which goes back with the changes it went with.
    watchlevel(ed->shell.changes, *ed->themap, &ed->maketextures);
    ed->shell.changes.watcharray<v3dcube>(&ed->editcube, 1, samecube, false);
    ed->shell.changes.watcharray<v3dcube>(ed->cubeclipboard, numofclipcubes, samecube, false);
    ed->shell.changes.watcharray<selectionstate>(&ed->selection, 1, sameselection, false).follows = true;
    return ed;
}

void reseteditingstate(leveleditor& ed)
{
    ed.mousedx = ed.mousedy = 0;
    ed.mousestep = defaultmousestep;
    ed.editmode = modecubes;
    ed.cursor = v3dpoint();
    ed.editcube = default_cube();
    ed.texclipboard = 0;
    const int startcoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for(int v = 0; v < 4; ++v)
        for(int k = 0; k < 2; ++k) ed.texclipcoords[v][k] = startcoords[v][k];
    ed.selectednavpt = 0;
    ed.navtype = 0;
    ed.connectfrom = -1;
    ed.showhelp = false;
    set_as_default(ed.objtemplate);
    ed.mouseaccx = ed.mouseaccy = 0;
    ed.selectedface = 0;
    ed.selection = selectionstate();
    ed.selectionfrom = modecubes;
    ed.copied.reset();
    ed.showgrid = true;
    for(int n = 0; n < numofclipcubes; ++n) storecube(ed, n);
}

void levelinput(leveleditor& ed)
{
    if(ed.walk.on)
    {
        walkinput(ed);
        return;
    }
    if(ed.bots.on)
    {
        botinput(ed);
        return;
    }
    setstepfactor(ed);
    gathermouse(ed);
    if(!flystep(ed))
    {
        mouselook(ed);
        movecamera(ed);
    }
    modekeys(ed);
    modecommands(ed);
    selectionkeys(ed);
    removekeys(ed);
    filecommands(ed);
    keepselection(ed);
}

void modekeys(leveleditor& ed)
{
    if(vkey(KEY_SPACE)) ed.showhelp = !ed.showhelp;
    // From the selection tool End goes on from the mode the tool was turned on over.
    if(vkey(KEY_END)) ed.editmode = ((ed.editmode == modeselection ? ed.selectionfrom : ed.editmode) + 1) % numofeditmodes;
    if(vkey(KEY_B)) toggleselectiontool(ed);
    if(vkey(KEY_H)) ed.showgrid = !ed.showgrid;
    if(vkey(KEY_TAB)) openmodebrowser(ed);
    walkkeys(ed);
    if(vkey(KEY_F1)) openproblems(ed);
}

void modecommands(leveleditor& ed)
{
    switch(ed.editmode)
    {
    case modecubes: cubecommands(ed); break;
    case modeobjects: objectcommands(ed); break;
    case modenavpts: navcommands(ed); break;
    case modeselection: selectioncommands(ed); break;
    }
}

void selectionkeys(leveleditor& ed)
{
    if(ed.editmode == modecubes) cubeselection(ed);
    else if(ed.editmode == modenavpts) navselection(ed);
}

void openmodebrowser(leveleditor& ed)
{
    if(ed.editmode == modecubes)
        opentexturebrowser(ed.shell, lastfacetexture + 1, ed.editcube.texture[ed.selectedface],
                           "Face textures: a click gives face " + std::to_string(ed.selectedface) + " its texture",
                           picktarget{facetexturepick, ed.selectedface});
    else if(ed.editmode == modeobjects)
        openbrowser(ed.shell, "Models: a click chooses the model to place", modelentries(*ed.themap),
                    ed.drawmodeltile, ed.objtemplate.model, picktarget{modelpick}, modelbrowsercolumns);
    else ed.shell.status.show("Tab browses textures in cube mode and models in object mode");
}
