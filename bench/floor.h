// floor.h: the yardstick of the frame benchmark: the geometry a level frame draws, in world
// coordinates in one vertex buffer, drawn with two calls and one texture.
#pragma once

#include "geometry/math3d.h"
#include "world/level.h"

// Quads of the sky box (round the camera), the level and the objects drawn from cam (posed at
// their current clocks, which are not advanced), and the lines of the barriers, navigation
// points and links. Text is not included.
class floorbuffer
{
public:
    floorbuffer(const gamemap& map, const v3dcamera& cam);
    ~floorbuffer();
    floorbuffer(const floorbuffer&) = delete;
    floorbuffer& operator=(const floorbuffer&) = delete;
    void draw(const v3dcamera& cam) const;
    int quads() const { return quadvertices / 4; }
    int lines() const { return linevertices / 2; }

private:
    unsigned int buffer = 0;
    int quadvertices = 0, linevertices = 0;
};
