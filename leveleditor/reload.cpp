// reload.cpp: reading the roster models, the sky box and the texture set again when their files
// change on disk.
#include "leveleditor/leveleditor.h"

#include "geometry/modelfile.h"
#include "world/roster.h"

#include <algorithm>
#include <vector>

namespace {

// Each watched file carries one of these keys. shownnow hands them out, and reloadchanged picks
// the reload by comparing them, so both must change together.
const char skykey[] = "sky box";
const char texturekey[] = "texture set";
const char modelkey[] = "model ";

// What the editor shows from files now, each with the stamp it was read with.
std::vector<watchedfile> shownnow(const leveleditor& ed)
{
    const gamemap& m = *ed.themap;
    const shownfiles& s = ed.shown;
    std::vector<watchedfile> files;
    for(int i = 0; i < numofmodels; ++i)
    {
        const std::string& path = m.custommodelfiles[i];
        // A path the level may not open is never read, so never read again.
        if(m.custommodels[i] && is_inside_working_folder(path))
            files.push_back({modelkey + std::to_string(i), path, model_read_stamp(i, path)});
    }
    // After the level's sky box becomes another model, the file no longer stands for it. Reading
    // the file again would then replace the wrong model.
    if(m.hasskybox && s.skyboxread && samemodel(m.skybox, *s.skyboxread))
        files.push_back({skykey, s.skyboxfile, s.skyboxstamp});
    // The stamp belongs to the set made last, so it is used only while the level names that same
    // file.
    if(m.alttextures && m.alttexname == s.texturesetfile)
        files.push_back({texturekey, s.texturesetfile, s.texturesetstamp});
    return files;
}

outcome reloadsky(leveleditor& ed)
{
    const std::string path = ed.shown.skyboxfile;
    // Stamped before reading: if the file is written during the read, the older stamp is noted,
    // not one for contents never read.
    filestamp stamp = stamp_file(path);
    // Reading into a separate model keeps the level's sky box whole when the load fails halfway.
    auto read = std::make_shared<v3dmodel>();
    outcome r = stamp.exists ? load_model_file(path, *read) : failure(missingreason, path);
    if(!r) return r;
    // The level file holds the sky box itself: the level changed.
    ed.shell.changes.name("reload sky box");
    // The level and the note get equal models, so samemodel in shownnow still holds and the file
    // stays watched.
    ed.themap->skybox = *read;
    ed.shown.skyboxstamp = stamp;
    ed.shown.skyboxread = read;
    return r;
}

} // namespace

outcome maketextureset(leveleditor& ed, const std::string& path)
{
    // Without a loader nothing is noted, so the file and stamp stay as they were.
    if(!ed.loadtextures) return outcome();
    filestamp stamp = stamp_file(path);
    outcome r = ed.loadtextures(path);
    // A failed load leaves the note on the set made last.
    if(!r) return r;
    ed.shown.texturesetfile = path;
    ed.shown.texturesetstamp = stamp;
    return r;
}

void notesky(leveleditor& ed, const std::string& path, const filestamp& stamp, const v3dmodel& read)
{
    ed.shown.skyboxfile = path;
    ed.shown.skyboxstamp = stamp;
    // A copy of its own, so later edits to the caller's model can't change what the level's sky
    // box is compared with.
    ed.shown.skyboxread = std::make_shared<v3dmodel>(read);
}

void reloadchanged(leveleditor& ed)
{
    // An editor without a clock never reloads anything.
    if(!ed.shell.clock || !ed.shown.watch.due(ed.shell.clock())) return;
    std::vector<std::string> changed = ed.shown.watch.changed(shownnow(ed));
    if(changed.empty()) return;
    std::vector<std::string> reloaded, notreloaded; // names, each once
    std::string failed;
    for(const std::string& key : changed)
    {
        outcome r;
        std::string path, kept;
        if(key == skykey)
        {
            path = ed.shown.skyboxfile;
            r = reloadsky(ed);
            kept = "sky box";
        }
        else if(key == texturekey)
        {
            path = ed.shown.texturesetfile;
            r = maketextureset(ed, path);
            kept = "textures";
        }
        else
        {
            // sizeof counts the closing zero, hence the minus 1: "model 12" is cut after 6
            // characters, leaving "12", slot 12.
            int slot = std::stoi(key.substr(sizeof modelkey - 1));
            path = ed.themap->custommodelfiles[slot];
            r = ed.themap->reload_custom_model(slot);
            kept = "model";
        }
        std::string name = shownname(path);
        if(!r)
        {
            // Two slots may use one file. Both are read again, but the name is told once.
            if(std::find(notreloaded.begin(), notreloaded.end(), name) != notreloaded.end()) continue;
            notreloaded.push_back(name);
            failed += (failed.empty() ? "" : "; ") + std::string("could not reload ") + r.message() + ", kept the old " + kept;
            continue;
        }
        if(std::find(reloaded.begin(), reloaded.end(), name) == reloaded.end()) reloaded.push_back(name);
    }
    std::string said;
    for(const std::string& name : reloaded) said += (said.empty() ? "Reloaded " : ", ") + name;
    if(!said.empty()) said += ": changed on disk";
    if(!failed.empty())
    {
        // With nothing reloaded the failures open the message, so "could not" becomes "Could not".
        // Otherwise they follow after "; ".
        if(said.empty()) failed[0] = 'C';
        said += (said.empty() ? "" : "; ") + failed;
    }
    ed.shell.status.show(said, failed.empty() ? 3.0 : 6.0);
}
