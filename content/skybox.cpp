// skybox.cpp: sky boxes, cubes seen from inside with sky textures, drawn around the eye at scale 50.
#include "content/models.h"
#include "content/texturemap.h"

namespace {

// Half the edge of a sky box: at the level's scale of 50 its walls stand 500 units from the eye,
// its corners about 870, inside the far plane of 1000.
const float halfedge = 10.0f;

void skycube(modelbuilder& b, int side, int up, int down)
{
    const float h = halfedge;
    footprint f{-h, h, -h, h};
    int q = b.block(0, f, -h, f, h, {front, back, rightside, leftside}, tex(side), true);
    q = b.block(q, f, -h, f, h, {top}, tex(up), true);
    b.block(q, f, -h, f, h, {bottom}, tex(down), true);
}

} // namespace

std::vector<startermodel> skybox_models()
{
    return {
        {"skybox", [](modelbuilder& b) { skycube(b, TX_SKYSIDE, TX_SKYTOP, TX_SKYBOTTOM); }},
        {"sunset", [](modelbuilder& b) { skycube(b, TX_SUNSETSIDE, TX_SUNSETTOP, TX_SKYBOTTOM); }},
        {"stars", [](modelbuilder& b) { skycube(b, TX_NIGHTSKY, TX_NIGHTSKY, TX_NIGHTSKY); }},
    };
}
