// filecommands.cpp: the function keys that save and load levels and cube sets, the sky box and
// the texture set.
#include "leveleditor/leveleditor.h"

#include "core/files.h"
#include "core/input.h"
#include "geometry/modelfile.h"
#include "leveleditor/pointer.h"
#include "world/cubefile.h"

#include <allegro.h>
#include <algorithm>

namespace {

const char modelfolder[] = "models\\";
const char texturefolder[] = "textures\\";

std::string ask(leveleditor& ed, const std::string& prompt)
{
    // The function key and anything else still down count as pressed already, so the prompt does
    // not take them for typed characters.
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(key[code]) vkey(code);
    std::string name = ed.askname ? ed.askname(prompt) : std::string();
    releasepointer(); // the pointer was free while the prompt was open
    return name;
}

// A name as the user sees it: the host's separator, and something visible for an empty one.
std::string shown(const std::string& name) { return name.empty() ? "(no name)" : host_path(name); }

void loadskybox(leveleditor& ed)
{
    std::string path = modelfolder + ask(ed, "Load Skybox: ");
    if(!file_exists(path))
    {
        ed.status.show("Not found: " + shown(path));
        return;
    }
    // Read into a scratch model so that a damaged file leaves the sky box as it was.
    auto read = std::make_unique<v3dmodel>();
    if(outcome r = load_model_file(path, *read); !r)
    {
        ed.status.show("Could not read " + r.message());
        return;
    }
    ed.themap->skybox = *read;
    ed.themap->hasskybox = true;
    ed.status.show("Sky box loaded");
}

void unloadskybox(leveleditor& ed)
{
    bool had = ed.themap->hasskybox;
    ed.themap->hasskybox = false;
    if(had) ed.status.show("Sky box unloaded");
}

void loadtextureset(leveleditor& ed)
{
    gamemap& m = *ed.themap;
    m.alttexname = cut_path(texturefolder + ask(ed, "Load Texture Set: "));
    m.alttextures = file_exists(m.alttexname);
    if(!m.alttextures)
    {
        // The textures shown stay those loaded last; the next save stores no set of its own.
        ed.status.show("Texture set not found: " + shown(m.alttexname));
        return;
    }
    if(outcome r = ed.loadtextures ? ed.loadtextures(m.alttexname) : outcome(); !r)
    {
        // A file that is no texture set is not stored with the level either.
        m.alttextures = false;
        ed.status.show("Could not read " + r.message());
        return;
    }
    ed.status.show("Loaded " + shown(m.alttexname));
}

void savecubeset(leveleditor& ed)
{
    std::string name = ask(ed, "Save Cubes As: ");
    if(outcome r = savecubes(name, ed.cubeclipboard)) ed.status.show("Saved " + shown(name));
    else ed.status.show("Could not write " + shown(name) + ": " + r.reason);
}

void loadcubeset(leveleditor& ed)
{
    std::string name = ask(ed, "Load Cubes: ");
    if(!file_exists(name))
    {
        ed.status.show("Not found: " + shown(name));
        return;
    }
    // A damaged file leaves the clipboard as it was.
    v3dcube read[numofclipcubes];
    std::copy(ed.cubeclipboard, ed.cubeclipboard + numofclipcubes, read);
    if(outcome r = loadcubes(name, read); !r)
    {
        ed.status.show("Could not read " + r.message());
        return;
    }
    std::copy(read, read + numofclipcubes, ed.cubeclipboard);
    ed.status.show("Loaded " + shown(name));
}

void savelevel(leveleditor& ed)
{
    std::string name = ask(ed, "Save As: ");
    outcome r = ed.themap->save_map(name);
    if(r) ed.status.show("Saved " + shown(name));
    else ed.status.show("Could not write " + shown(name) + ": " + r.reason);
}

void loadlevel(leveleditor& ed)
{
    std::string name = ask(ed, "Load Map: ");
    if(!file_exists(name))
    {
        ed.status.show("Not found: " + shown(name));
        return;
    }
    // A damaged file leaves the level on screen as it was.
    outcome r = ed.themap->load_map(name, ed.loadtextures);
    if(!r)
    {
        ed.status.show("Could not read " + r.message() + "; the level is unchanged");
        return;
    }
    ed.status.show("Loaded " + shown(name), r.problems);
}

} // namespace

void filecommands(leveleditor& ed)
{
    // Held keys, not presses: a key still held after its command runs it again next frame.
    if(key[KEY_F5]) loadskybox(ed);
    if(key[KEY_F6]) unloadskybox(ed);
    if(key[KEY_F7]) loadtextureset(ed);
    if(key[KEY_F9]) savecubeset(ed);
    if(key[KEY_F10]) loadcubeset(ed);
    if(key[KEY_F2]) savelevel(ed);
    if(key[KEY_F3]) loadlevel(ed);
}
