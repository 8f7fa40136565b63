// filecommands.cpp: the function keys that save and load levels and cube sets, the sky box and
// the texture set, each through the shell's save and load paths.
#include "leveleditor/leveleditor.h"

#include "core/files.h"
#include "geometry/modelfile.h"
#include "world/cubefile.h"

#include <allegro.h>
#include <algorithm>

namespace {

const char modelfolder[] = "models\\";
const char texturefolder[] = "textures\\";
const char cubesetending[] = ".cub"; // what the cube-set prompts list, as the starter sample.cub

void loadskybox(leveleditor& ed)
{
    std::string name = askfor(ed.shell, "Load Skybox: ", ".mdl", nameuse::load, modelfolder);
    // Read into a scratch model so that a damaged file leaves the sky box as it was.
    auto read = std::make_unique<v3dmodel>();
    filestamp stamp;
    auto readsky = [&](const std::string& path) {
        stamp = stamp_file(path);
        return load_model_file(path, *read);
    };
    if(!loadname(ed.shell, name) || !loadfile(ed.shell, modelfolder + name, readsky)) return;
    ed.shell.changes.name("load sky box");
    notesky(ed, modelfolder + name, stamp, *read);
    ed.themap->skybox = *read;
    ed.themap->hasskybox = true;
    ed.shell.status.show("Sky box loaded");
}

void unloadskybox(leveleditor& ed)
{
    ed.shell.changes.name("unload sky box");
    bool had = ed.themap->hasskybox;
    ed.themap->hasskybox = false;
    if(had) ed.shell.status.show("Sky box unloaded");
}

void loadtextureset(leveleditor& ed)
{
    std::string name = askfor(ed.shell, "Load Texture Set: ", ".dat", nameuse::load, texturefolder);
    if(!loadname(ed.shell, name)) return;
    ed.shell.changes.name("load texture set");
    // The name stays with the level whatever happens; the set is stored with it only when it loads.
    // A set that does not load leaves the textures loaded last in use.
    gamemap& m = *ed.themap;
    m.alttexname = cut_path(texturefolder + name);
    m.alttextures = false;
    if(!loadfile(ed.shell, m.alttexname, ed.maketextures, "", "Texture set not found: ")) return;
    m.alttextures = true;
    ed.shell.status.show("Loaded " + shownname(m.alttexname));
}

void savecubeset(leveleditor& ed)
{
    savefile(ed.shell, askfor(ed.shell, "Save Cubes As: ", cubesetending, nameuse::save), [&](std::ostream& out) { savecubes(out, ed.cubeclipboard); });
}

void loadcubeset(leveleditor& ed)
{
    std::string name = askfor(ed.shell, "Load Cubes: ", cubesetending, nameuse::load);
    // A damaged file leaves the clipboard as it was.
    v3dcube read[numofclipcubes];
    std::copy(ed.cubeclipboard, ed.cubeclipboard + numofclipcubes, read);
    if(!loadfile(ed.shell, name, [&](const std::string& path) { return loadcubes(path, read); })) return;
    ed.shell.changes.name("load cube set");
    std::copy(read, read + numofclipcubes, ed.cubeclipboard);
    ed.shell.status.show("Loaded " + shownname(name));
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
    if(key[KEY_F2]) savedocument(ed.shell, "Save As: ");
    if(key[KEY_F3]) loaddocument(ed.shell, "Load Map: ");
    piececommands(ed);
}
