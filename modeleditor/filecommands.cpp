// filecommands.cpp: saving and loading the model, saving body parts and splicing part files, each
// through the shell's save and load paths.
#include "modeleditor/modeleditor.h"

#include "geometry/composition.h"
#include "geometry/modelfile.h"

#include <allegro.h>
#include <memory>

namespace {

// The key held with F6 for each body part, in the order of the body-part table.
const int partkeys[numofbodyparts] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5,
                                      KEY_6, KEY_7, KEY_8, KEY_9, KEY_EQUALS, KEY_MINUS};

void partcommand(modeleditor& ed, const bodypart& part)
{
    set_model_as_part(ed.partmodel, ed.themodel, part.first, part.last);
    std::string name = askfor(ed.shell, std::string("Save (") + part.name + ") As: ", ed.shell.doc.ending, nameuse::save);
    savefile(ed.shell, name, [&](std::ostream& out) { save_model(ed.partmodel, out); },
             std::string(" (") + part.name + ")");
}

void splicecommand(modeleditor& ed)
{
    std::string name = askfor(ed.shell, "Splice Model: ", ed.shell.doc.ending, nameuse::load);
    // Read into a scratch model, so that a damaged file never changes the model on screen.
    auto read = std::make_unique<v3dmodel>();
    if(!loadfile(ed.shell, name, [&](const std::string& path) { return load_model_file(path, *read); })) return;
    ed.partmodel = *read;
    ed.shell.changes.name("splice " + shownname(name));
    splice_models(ed.themodel, ed.partmodel);
    ed.shell.status.show("Spliced " + shownname(name));
}

} // namespace

void filecommands(modeleditor& ed)
{
    if(key[KEY_F2]) savedocument(ed.shell, "Save As: ");
    if(key[KEY_F3]) loaddocument(ed.shell, "Load: ");
    if(key[KEY_F6])
        for(int i = 0; i < numofbodyparts; ++i)
            if(key[partkeys[i]]) partcommand(ed, bodyparts[i]);
    if(key[KEY_F7]) splicecommand(ed);
}
