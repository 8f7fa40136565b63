// modeleditor.cpp: the model editor's record and its input steps in order.
#include "modeleditor/modeleditor.h"

#include "geometry/modelfile.h"

// Builds the editor's record and runs its input steps. The shell's document and undo history reach
// the model only through callbacks set here, which hold the record's raw address, so the record
// must stay where it was allocated: a copy's callbacks would still act on the first one. The input
// steps share the cursor, the selection and the quads, so each sees what earlier steps changed in
// the same frame.
std::unique_ptr<modeleditor> make_modeleditor()
{
    auto ed = std::make_unique<modeleditor>();
    clear_model(ed->themodel);
    clear_model(ed->partmodel);
    ed->camera.z = 5;
    modeleditor* e = ed.get();
    ed->shell.doc.kind = "model";
    ed->shell.doc.write = [e](std::ostream& out) { save_model(e->themodel, out); };
    // Read into a scratch model, so that a damaged file leaves the model on screen as it was.
    ed->shell.doc.read = [e](const std::string& file) {
        auto read = std::make_unique<v3dmodel>();
        outcome r = load_model_file(file, *read);
        if(r) e->themodel = *read;
        return r;
    };
    ed->shell.doc.recoveryfile = "autosave.mdl";
    ed->shell.doc.ending = ".mdl";
    history& h = ed->shell.changes;
    h.watcharray<v3dquad>(e->themodel.quads, numofmodelquads, samequad);
    struct placement
    {
        float x, y, z, angy, angx;
    };
    // The five placement numbers are watched as one item, hence the count of 1 and the ignored
    // index.
    h.watch<placement>(
        1, [e](size_t) { return placement{e->themodel.x, e->themodel.y, e->themodel.z, e->themodel.angy, e->themodel.angx}; },
        [e](size_t, const placement& p) {
            e->themodel.x = p.x;
            e->themodel.y = p.y;
            e->themodel.z = p.z;
            e->themodel.angy = p.angy;
            e->themodel.angx = p.angx;
        },
        [](const placement& a, const placement& b) {
            return a.x == b.x && a.y == b.y && a.z == b.z && a.angy == b.angy && a.angx == b.angx;
        });
    return ed;
}

void modelinput(modeleditor& ed)
{
    orbitcamera(ed);
    cursorkeys(ed);
    mousetoggle(ed);
    cameradistance(ed);
    cursordepth(ed);
    mousecursor(ed);
    snapkeys(ed);
    quadselection(ed);
    texturekeys(ed);
    reversequad(ed);
    applytexture(ed);
    texcoordkeys(ed);
    vertexkeys(ed);
    // Runs after the cursor and corner steps, so the part follows this frame's cursor, and a
    // corner moved by vertexkeys restarts the drag at once.
    partmovekeys(ed);
    maskedtoggle(ed);
    nodekeys(ed);
    boxkey(ed);
    removequad(ed);
    mirrorkey(ed);
    groundtoggle(ed);
    colorpanel(ed);
    raisemodel(ed);
    filecommands(ed);
    animationkeys(ed);
}
