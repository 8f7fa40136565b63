// reload.h: what the level editor shows from files besides the level (the roster models, the sky
// box, the texture set), read again when a file changes on disk.
#pragma once

#include "core/files.h"
#include "core/outcome.h"
#include "geometry/model.h"
#include "shell/filewatch.h"

#include <memory>
#include <string>

struct leveleditor;

struct sourcefiles
{
    filewatch watch;
    // The file F5 read the sky box from, its stamp then and what it held: the sky box is watched
    // while the level's is still that model.
    std::string skyboxfile;
    filestamp skyboxstamp;
    std::shared_ptr<const v3dmodel> skyboxread;
    // The texture set made last, and its stamp then.
    std::string texturesetfile;
    filestamp texturesetstamp;
};

// About once a second (by the shell's clock): every roster model, the sky box and the texture set
// whose file changed is read again and shown, and the status line says so ("Reloaded
// models/dude.mdl: changed on disk"). Models and the texture set are not the level's (its file
// names them): reading them again is no step of the history. The sky box is the level's own (its
// file holds the model): reading it again is a step, "reload sky box". A file that cannot be read
// keeps what was shown and the status line says why.
void reloadchanged(leveleditor& ed);

// Makes a texture set with the editor's loader and notes its file for the watch.
outcome maketextureset(leveleditor& ed, const std::string& path);
// The sky box was read from `path`, which had stamp `stamp` then.
void notesky(leveleditor& ed, const std::string& path, const filestamp& stamp, const v3dmodel& read);
