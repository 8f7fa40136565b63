// filecommands.cpp: saving and loading the model, saving body parts and splicing part files.
#include "modeleditor/modeleditor.h"

#include "core/files.h"
#include "core/input.h"
#include "geometry/composition.h"
#include "geometry/modelfile.h"

#include <allegro.h>
#include <memory>

namespace {

// The key held with F6 for each body part, in the order of the body-part table.
const int partkeys[numofbodyparts] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5,
                                      KEY_6, KEY_7, KEY_8, KEY_9, KEY_EQUALS, KEY_MINUS};

std::string ask(modeleditor& ed, const std::string& prompt)
{
    // Keys still down from the command (the 0 of F6 + 0) count as pressed already, so the
    // prompt does not take them for typed characters.
    for(int code = 0; code < VKEY_MOUSE_LEFT; ++code)
        if(key[code]) vkey(code);
    return ed.askname ? ed.askname(prompt) : std::string();
}

void savemodel(modeleditor& ed, const v3dmodel& m, const std::string& name, const std::string& what)
{
    if(name.empty())
    {
        ed.status.show("No name given: nothing saved");
        return;
    }
    if(outcome r = save_model_file(name, m)) ed.status.show("Saved " + name + what);
    else ed.status.show("Could not write " + name + ": " + r.reason);
}

// Reads a model file into `into`. A file that is missing, or cannot be read to its end, changes
// nothing, so a wrong name never costs the user the model on screen.
bool readmodel(modeleditor& ed, const std::string& name, v3dmodel& into)
{
    if(name.empty())
    {
        ed.status.show("No name given: nothing loaded");
        return false;
    }
    if(!file_exists(name))
    {
        ed.status.show("Not found: " + name);
        return false;
    }
    auto read = std::make_unique<v3dmodel>();
    if(outcome r = load_model_file(name, *read); !r)
    {
        ed.status.show("Could not read " + r.message());
        return false;
    }
    into = *read;
    return true;
}

void savecommand(modeleditor& ed) { savemodel(ed, ed.themodel, ask(ed, "Save As: "), ""); }

void loadcommand(modeleditor& ed)
{
    std::string name = ask(ed, "Load: ");
    if(readmodel(ed, name, ed.themodel)) ed.status.show("Loaded " + name);
}

void partcommand(modeleditor& ed, const bodypart& part)
{
    set_model_as_part(ed.partmodel, ed.themodel, part.first, part.last);
    std::string name = ask(ed, std::string("Save (") + part.name + ") As: ");
    savemodel(ed, ed.partmodel, name, std::string(" (") + part.name + ")");
}

void splicecommand(modeleditor& ed)
{
    std::string name = ask(ed, "Splice Model: ");
    if(!readmodel(ed, name, ed.partmodel)) return;
    splice_models(ed.themodel, ed.partmodel);
    ed.status.show("Spliced " + name);
}

} // namespace

void filecommands(modeleditor& ed)
{
    if(key[KEY_F2]) savecommand(ed);
    if(key[KEY_F3]) loadcommand(ed);
    if(key[KEY_F6])
        for(int i = 0; i < numofbodyparts; ++i)
            if(key[partkeys[i]]) partcommand(ed, bodyparts[i]);
    if(key[KEY_F7]) splicecommand(ed);
}
