// levelhistory.cpp: the level's tables as the history watches them.
#include "leveleditor/levelhistory.h"

#include <string>
#include <utility>

namespace {

// Puts the level's tables under the undo history. Each table is watched with a comparison that
// decides whether an entry changed, a revision counter inside the level, and in some cases a hook
// to run when an entry is put back. The arrays of the level are watched in place, while the sky
// box, the texture set and the model table go through small entries that pair a flag with its
// value, so both travel in one step.
struct skyboxentry
{
    bool has = false;
    v3dmodel box;
};

struct texturesetentry
{
    bool has = false;
    std::string name;
};

using modeltableentry = std::pair<bool, std::string>;

} // namespace

bool samebarrier(const mapbarrier& a, const mapbarrier& b)
{
    // Corners are compared slot by slot, so the same four corners in another order count as a
    // change.
    if(a.type != b.type) return false;
    for(int c = 0; c < 4; ++c)
        if(!samepoint(a.corners[c], b.corners[c])) return false;
    return true;
}

bool sameobject(const gameobject& a, const gameobject& b)
{
    return a.model == b.model && a.kind == b.kind && a.subtype == b.subtype && a.extra == b.extra &&
           a.amount == b.amount && a.power == b.power && a.angy == b.angy && a.angx == b.angx &&
           samepoint(a.pos, b.pos) && samepoint(a.pos2, b.pos2);
}

bool samenavpt(const navpt& a, const navpt& b)
{
    // Links are compared by slot too: links 4, 7 and links 7, 4 differ.
    if(a.x != b.x || a.y != b.y || a.z != b.z || a.type != b.type) return false;
    for(int l = 0; l < numoflinks; ++l)
        if(a.links[l] != b.links[l]) return false;
    return true;
}

void watchlevel(history& h, gamemap& m, const texturesetloader* textures)
{
    levelrevisions& r = m.revisions;
    // Counters start at 1 because navigationmarks takes 0 to mean that changes are not being
    // counted, and then keeps nothing between calls.
    r.quads = r.barriers = r.objects = r.navpts = r.skybox = r.textureset = r.modeltable = 1;
    h.watcharray<v3dquad>(m.mapquads, numofmapquads, samequad).revision = &r.quads;
    h.watcharray<mapbarrier>(m.barriers, numofbarriers, samebarrier).revision = &r.barriers;
    auto& objects = h.watcharray<gameobject>(m.objects, numofobjects, sameobject);
    objects.revision = &r.objects;
    // The comparison leaves out the animation clocks, so an object put back has its animations
    // started anew.
    objects.restored = [&m](size_t i) { start_object_animations(m.objects[i]); };
    h.watcharray<navpt>(m.navpts, numofnavpts, samenavpt).revision = &r.navpts;
    // A table of one entry. Without a sky box on either side the models are not compared, so
    // leftover model data makes no step.
    h.watch<skyboxentry>(
        1, [&m](size_t) { return skyboxentry{m.hasskybox, m.skybox}; },
        [&m](size_t, const skyboxentry& e) {
            m.hasskybox = e.has;
            m.skybox = e.box;
        },
        [](const skyboxentry& a, const skyboxentry& b) { return a.has == b.has && (!a.has || samemodel(a.box, b.box)); })
        .revision = &r.skybox;
    auto& textureset = h.watch<texturesetentry>(
        1, [&m](size_t) { return texturesetentry{m.alttextures, m.alttexname}; },
        [&m](size_t, const texturesetentry& e) {
            m.alttextures = e.has;
            m.alttexname = e.name;
        },
        [](const texturesetentry& a, const texturesetentry& b) { return a.has == b.has && a.name == b.name; });
    textureset.revision = &r.textureset;
    // The loader is looked up through the pointer when the step is undone, so it must live as long
    // as the history; null gives an empty loader.
    textureset.restored = [&m, textures](size_t) { m.load_alternate_textures(textures ? *textures : texturesetloader()); };
    auto& modeltable = h.watch<modeltableentry>(
         numofmodels, [&m](size_t i) { return modeltableentry{m.custommodels[i], m.custommodelfiles[i]}; },
         [&m](size_t i, const modeltableentry& e) {
             m.custommodels[i] = e.first;
             m.custommodelfiles[i] = e.second;
         },
         [](const modeltableentry& a, const modeltableentry& b) { return a == b; });
    modeltable.revision = &r.modeltable;
    // Only a slot whose flag is set after the step loads a model.
    modeltable.restored = [&m](size_t i) {
        if(m.custommodels[i]) m.load_custom_model(int(i));
    };
}
