// reload.cpp: reading the roster models, the sky box and the texture set again when their files
// change on disk.
#include "leveleditor/leveleditor.h"

#include "geometry/modelfile.h"
#include "world/roster.h"

#include <algorithm>
#include <vector>

namespace {

// What the level editor watches, as the watch tells them apart.
enum watchedkind { watchedmodel, watchedsky, watchedtextures };

// What the editor shows from files now, each with the stamp it was read with.
std::vector<watchedfile> sourcesnow(const leveleditor& ed)
{
    const gamemap& m = *ed.themap;
    const sourcefiles& s = ed.sources;
    std::vector<watchedfile> files;
    for(int i = 0; i < numofmodels; ++i)
    {
        const std::string& path = m.custommodelfiles[i];
        // A path the level may not open is never read, so never read again.
        if(m.custommodels[i] && is_inside_working_folder(path))
            files.push_back({watchedmodel, i, path, model_read_stamp(i, path)});
    }
    if(m.hasskybox && s.skyboxread && samemodel(m.skybox, *s.skyboxread))
        files.push_back({watchedsky, 0, s.skyboxfile, s.skyboxstamp});
    if(m.alttextures && m.alttexname == s.texturesetfile)
        files.push_back({watchedtextures, 0, s.texturesetfile, s.texturesetstamp});
    return files;
}

outcome reloadsky(leveleditor& ed)
{
    const std::string path = ed.sources.skyboxfile;
    filestamp stamp = stamp_file(path);
    auto read = std::make_shared<v3dmodel>();
    outcome r = stamp.exists ? load_model_file(path, *read) : failure(missingreason, path);
    if(!r) return r;
    // The level file holds the sky box itself: the level changed, a step of its own.
    recordfromdisk(ed.shell, "reload sky box", [&] { ed.themap->skybox = *read; });
    ed.sources.skyboxstamp = stamp;
    ed.sources.skyboxread = read;
    return r;
}

} // namespace

outcome maketextureset(leveleditor& ed, const std::string& path)
{
    if(!ed.loadtextures) return outcome();
    filestamp stamp = stamp_file(path);
    outcome r = ed.loadtextures(path);
    if(!r) return r;
    ed.sources.texturesetfile = path;
    ed.sources.texturesetstamp = stamp;
    return r;
}

void notesky(leveleditor& ed, const std::string& path, const filestamp& stamp, const v3dmodel& read)
{
    ed.sources.skyboxfile = path;
    ed.sources.skyboxstamp = stamp;
    ed.sources.skyboxread = std::make_shared<v3dmodel>(read);
}

void reloadchanged(leveleditor& ed)
{
    if(!ed.shell.clock || !ed.sources.watch.due(ed.shell.clock())) return;
    std::vector<watchedfile> changed = ed.sources.watch.changed(sourcesnow(ed));
    if(changed.empty()) return;
    std::vector<std::string> reloaded, notreloaded; // names, each once
    std::string failed;
    for(const watchedfile& f : changed)
    {
        outcome r;
        std::string path = f.path, whatstays;
        switch(f.kind)
        {
        case watchedsky:
            r = reloadsky(ed);
            whatstays = "sky box";
            break;
        case watchedtextures:
            r = maketextureset(ed, path);
            whatstays = "textures";
            break;
        default:
            r = ed.themap->reload_custom_model(f.slot);
            whatstays = "model";
        }
        std::string name = shownname(path);
        if(!r)
        {
            if(std::find(notreloaded.begin(), notreloaded.end(), name) != notreloaded.end()) continue;
            notreloaded.push_back(name);
            failed += (failed.empty() ? "" : "; ") + std::string("could not reload ") + r.message() + ", kept the old " + whatstays;
            continue;
        }
        if(std::find(reloaded.begin(), reloaded.end(), name) == reloaded.end()) reloaded.push_back(name);
    }
    std::string said;
    for(const std::string& name : reloaded) said += (said.empty() ? "Reloaded " : ", ") + name;
    if(!said.empty()) said += ": changed on disk";
    if(!failed.empty())
    {
        if(said.empty()) failed[0] = 'C';
        said += (said.empty() ? "" : "; ") + failed;
    }
    ed.shell.status.show(said, failed.empty() ? 3.0 : 6.0);
}
