// batchdraw.h: drawing gathered quads (quadgroups.h) from one vertex buffer, a draw for each group.
#pragma once

#include "geometry/quadgroups.h"

#include <vector>

// A vertex buffer of the driver holding the vertices of a quadgroups.
class quadbuffer
{
public:
    quadbuffer() = default;
    ~quadbuffer();
    quadbuffer(const quadbuffer&) = delete;
    quadbuffer& operator=(const quadbuffer&) = delete;

    // Hands the vertices of g to the driver: kept (`lasting`) until the next upload, or streamed
    // for a frame or two.
    void upload(const quadgroups& g, bool lasting);
    // Writes `count` vertices over those from vertex `first` on, in place.
    void patch(int first, const groupvertex* vertices, int count);
    // Draws the vertices runs[i] of each group i of g, as last uploaded, in the current
    // model-view matrix: each group with its texture bound and masked groups with the alpha test.
    // Leaves the alpha test off and the texture binding, colour and texture coordinates undefined.
    void draw(const quadgroups& g, const std::vector<std::vector<quadgroups::span>>& runs);
    // Draws every group whole, for owners 0 .. everyone - 1.
    void draw(const quadgroups& g, int everyone);

private:
    unsigned int buffer = 0;
    std::vector<std::vector<quadgroups::span>> runs;
    std::vector<int> first, counts; // of one multiple draw
    void drawgroup(const quadgroups::group& group, const quadgroups::span* runs, int count);
};
