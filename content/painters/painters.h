// painters.h: the painter of each texture of a set, by family, and the building blocks they share.
#pragma once

#include "content/canvas.h"
#include "content/rng.h"

#include <cstdint>
#include <vector>

const int N = canvas::size; // a texture's side, in texels

// A colour made lighter or darker by up to `amount` at random.
inline colour vary(colour c, rng& r, double amount)
{
    double f = 1 + amount * (r.unit() * 2 - 1);
    return shade(c, f);
}

inline void fillmask(canvas& c) { c.fill(maskcolour); }

// Rounded stones in darker gaps (ground.cpp).
void stones(canvas& c, colour stone, colour gap, int n, uint32_t seed, double varyamount = 0.2);
// Ground of two colours with speckles (ground.cpp).
void ground(canvas& c, colour a, colour b, int cells_, uint32_t seed, double speck = 0.12);
// Corrugated card: fine ribs running up and down (wood.cpp).
void card(canvas& c, uint32_t seed);
// A five-pointed star as polygon corners (signs.cpp).
std::vector<double> starpoints(double cx, double cy, double r0, double r1, double turn = 0);
// A glowing zigzag running down the texture, for the lightning bolt and energy (effects.cpp).
void zigzag(canvas& c, double x, uint32_t seed, colour glow, colour core, double width);
// A vertical sky gradient from `top` at the top row to `bottom` at the bottom row, with clouds
// (skies.cpp).
void sky(canvas& c, colour top, colour bottom, colour cloud, double clouds, uint32_t seed);

// A painter paints one texture onto a fresh canvas from the texture's seed and a generator
// started from that seed. textures.cpp holds the table that gives each texture number its painter.
namespace paint {

using painter = void(canvas& c, uint32_t seed, rng& r);

// masonry.cpp
painter stoneblocks, redbrick, darkbrick, concrete, concretepanels, cobbles, sandstone, marble, checkertiles,
    bluetiles, terracotta, rooftiles, ceiling, asphalt, roadline, sidewalk, manhole, mossystone, statuestone;
// wood.cpp
painter planks, darkplanks, crate, newspaper, paper, cardboard, bark, logend, wooddoor, thatch, wallpaper,
    floralpaper, bookshelf, paperplane;
// metal.cpp
painter metalcrate, treadplate, rivetplate, rust, corrugated, controlpanel, metaldoor, gold, chrome, pipes, vent,
    circuit, screen, signback, rocketbody, fightergrey, floorgrid, techblue, techlight;
// ground.cpp
painter grass, dirt, sand, gravel, water, lava, kelp, ice, snow, moss, mud, rock, granite, obsidian, lavacrust,
    lavaflow, magma;
// cloth.cpp
painter teamcloth, skinlight, skinmedium, skindark, faceman, facewoman, facedark, facepaper, denim, redcloth,
    greencloth, leather, hairbrown, hairblond, hairblack, camo, robe, pinstripe, plaid, stripes, carpet, eyes, mouth,
    fur, scales, facebeard, facebox, facealien, faceshades, starcloth, polkadots, football;
// materials.cpp
painter cheese, whitepaint, rubber, redplastic, blueplastic, yellowplastic, greenplastic, glass, mirror,
    swisscheese;
// effects.cpp
painter cobweb, cracks, splat, bloodsplat, scorch, fire, explosion, energy, blood, smoke, sparkle, nukeglow;
// signs.cpp
painter stardecal, hazard, roadbarrier, speedsign, health, iconnododge, iconinfammo, iconinvuln, iconspeed, iconjump,
    iconmegadam, emblem, graffiti, bikesign, target, stopsign, warning, exitsign, poster, scoreboard, testgrid,
    pointer;
// masked.cpp
painter fence, foliage, grate, railing, ivy, lattice, grasstufts, flowers, ropenet, window, ladder, tree,
    picketfence, barbedwire, bush, tallgrass, palm, chain, gate, trellis;
// skies.cpp
painter skyside, skytop, skybottom, sunsetside, sunsettop, lightning, nightsky, clouds;

// The night set's own skies (skies.cpp), painted from the night seed in place of the day's.
void nightside(canvas& c, uint32_t seed, bool moon);
void nighttop(canvas& c, uint32_t seed);
void nightground(canvas& c, uint32_t seed);

} // namespace paint
