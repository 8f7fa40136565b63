// leveleditor.cpp: the record's start values, the input steps in order and the mode keys.
#include "leveleditor/leveleditor.h"

#include "core/input.h"
#include "leveleditor/levelhistory.h"
#include "shell/problemlist.h"

#include <allegro.h>

std::unique_ptr<leveleditor> make_leveleditor()
{
    auto ed = std::make_unique<leveleditor>();
    ed->themap = std::make_unique<gamemap>();
    ed->camera = v3dcamera{0, 0, 5, 0, 0};
    reseteditingstate(*ed);
    leveleditor* e = ed.get();
    ed->shell.doc.kind = "level";
    ed->shell.doc.write = [e](std::ostream& out) { e->themap->save_map(out); };
    // A damaged file leaves the level on screen as it was.
    ed->shell.doc.read = [e](const std::string& file) { return e->themap->load_map(file, e->loadtextures); };
    ed->shell.doc.recoveryfile = "autosave.map";
    ed->shell.doc.summary = [e]() { return problemcount(checklevel(*e)); };
    // The level, then the edit cube and the clipboard, which are undone but not saved with the level.
    watchlevel(ed->shell.changes, *ed->themap, &ed->loadtextures);
    ed->shell.changes.watcharray<v3dcube>(&ed->editcube, 1, samecube, false);
    ed->shell.changes.watcharray<v3dcube>(ed->cubeclipboard, numofclipcubes, samecube, false);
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
    for(int n = 0; n < numofclipcubes; ++n) storecube(ed, n);
}

void levelinput(leveleditor& ed)
{
    if(ed.walk.on)
    {
        walkinput(ed);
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
}

void modekeys(leveleditor& ed)
{
    if(vkey(KEY_SPACE)) ed.showhelp = !ed.showhelp;
    if(vkey(KEY_END)) ed.editmode = (ed.editmode + 1) % numofeditmodes;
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
                           "Face textures: a click gives face " + std::to_string(ed.selectedface) + " its texture");
    else if(ed.editmode == modeobjects)
        openbrowser(ed.shell, "Models: a click chooses the model to place", modelentries(*ed.themap),
                      ed.drawmodeltile, ed.objtemplate.model, modelbrowsercolumns);
    else ed.shell.status.show("Tab browses textures in cube mode and models in object mode");
}

void levelframeinput(leveleditor& ed)
{
    bool listed = dynamic_cast<const problemlist*>(ed.shell.openoverlay.get()) != nullptr;
    if(shellinput(ed.shell)) levelinput(ed);
    // Esc closed the problem list: the press is taken, and quits only when made again.
    else if(listed && key[KEY_ESC]) ed.escheld = true;
}

bool escapequits(leveleditor& ed)
{
    if(!key[KEY_ESC])
    {
        ed.escheld = false;
        return false;
    }
    if(ed.escheld) return false;
    // Esc ends a walk and closes the problem list (the frame's input does that): the press is
    // taken, and quits only when made again.
    if(ed.walk.on || dynamic_cast<const problemlist*>(ed.shell.openoverlay.get()))
    {
        ed.escheld = true;
        return false;
    }
    return true;
}
