// textures.cpp: the painter of each of a texture set's 173 numbers, the night grade and the texture averages.
#include "content/canvas.h"
#include "content/content.h"
#include "content/painters/painters.h"
#include "content/rng.h"
#include "content/shapes.h"
#include "content/texturemap.h"
#include "geometry/farcolors.h"

#include <cstdio>
#include <iterator>

namespace {

// Paints textures by number, writes a whole set as numbered TGA files and works out average
// colours for far drawing. Both public functions go through painttexture, which looks the number
// up in one table and seeds the painter from that number. The night set starts from the same day
// picture, which nightgrade then repaints or darkens before it is saved. The averages come from
// the ungraded pictures and are kept after the first request. The table's position is the texture
// number, and two compile-time checks guard that.
uint32_t seedof(int n, int salt = 0) { return uint32_t(n) * 2654435761u + uint32_t(salt) * 40503u + 17u; }

// One row of the table below. Painting picks a row by its position alone; the number stored beside
// the painter is there for the compile-time order check.
struct texturepainter
{
    texturenumber number;
    paint::painter* painter;
};

// Indexed by texture number.
constexpr texturepainter painters[] = {
    {TX_STONEBLOCKS, paint::stoneblocks},
    {TX_REDBRICK, paint::redbrick},
    {TX_DARKBRICK, paint::darkbrick},
    {TX_CONCRETE, paint::concrete},
    {TX_CONCRETEPANELS, paint::concretepanels},
    {TX_COBBLES, paint::cobbles},
    {TX_SANDSTONE, paint::sandstone},
    {TX_MARBLE, paint::marble},
    {TX_PLANKS, paint::planks},
    {TX_DARKPLANKS, paint::darkplanks},
    {TX_CRATE, paint::crate},
    {TX_METALCRATE, paint::metalcrate},
    {TX_TREADPLATE, paint::treadplate},
    {TX_RIVETPLATE, paint::rivetplate},
    {TX_RUST, paint::rust},
    {TX_CORRUGATED, paint::corrugated},
    {TX_CHECKERTILES, paint::checkertiles},
    {TX_BLUETILES, paint::bluetiles},
    {TX_TERRACOTTA, paint::terracotta},
    {TX_GRASS, paint::grass},
    {TX_DIRT, paint::dirt},
    {TX_SAND, paint::sand},
    {TX_GRAVEL, paint::gravel},
    {TX_WATER, paint::water},
    {TX_LAVA, paint::lava},
    {TX_TEAMCLOTH, paint::teamcloth},
    {TX_SKINLIGHT, paint::skinlight},
    {TX_SKINMEDIUM, paint::skinmedium},
    {TX_SKINDARK, paint::skindark},
    {TX_FACEMAN, paint::faceman},
    {TX_FACEWOMAN, paint::facewoman},
    {TX_FACEDARK, paint::facedark},
    {TX_FACEPAPER, paint::facepaper},
    {TX_DENIM, paint::denim},
    {TX_REDCLOTH, paint::redcloth},
    {TX_GREENCLOTH, paint::greencloth},
    {TX_FENCE, paint::fence},
    {TX_LEATHER, paint::leather},
    {TX_HAIRBROWN, paint::hairbrown},
    {TX_HAIRBLOND, paint::hairblond},
    {TX_HAIRBLACK, paint::hairblack},
    {TX_NEWSPAPER, paint::newspaper},
    {TX_FOLIAGE, paint::foliage},
    {TX_PAPER, paint::paper},
    {TX_CARDBOARD, paint::cardboard},
    {TX_CHEESE, paint::cheese},
    {TX_GRATE, paint::grate},
    {TX_RAILING, paint::railing},
    {TX_IVY, paint::ivy},
    {TX_STARDECAL, paint::stardecal},
    {TX_LATTICE, paint::lattice},
    {TX_BARK, paint::bark},
    {TX_LOGEND, paint::logend},
    {TX_GRASSTUFTS, paint::grasstufts},
    {TX_FLOWERS, paint::flowers},
    {TX_KELP, paint::kelp},
    {TX_CAMO, paint::camo},
    {TX_ROBE, paint::robe},
    {TX_PINSTRIPE, paint::pinstripe},
    {TX_PLAID, paint::plaid},
    {TX_STRIPES, paint::stripes},
    {TX_ICE, paint::ice},
    {TX_COBWEB, paint::cobweb},
    {TX_CRACKS, paint::cracks},
    {TX_SNOW, paint::snow},
    {TX_SPLAT, paint::splat},
    {TX_WHITEPAINT, paint::whitepaint},
    {TX_ROPENET, paint::ropenet},
    {TX_HAZARD, paint::hazard},
    {TX_CONTROLPANEL, paint::controlpanel},
    {TX_WINDOW, paint::window},
    {TX_WOODDOOR, paint::wooddoor},
    {TX_METALDOOR, paint::metaldoor},
    {TX_ROOFTILES, paint::rooftiles},
    {TX_THATCH, paint::thatch},
    {TX_CARPET, paint::carpet},
    {TX_EYES, paint::eyes},
    {TX_MOUTH, paint::mouth},
    {TX_GOLD, paint::gold},
    {TX_CHROME, paint::chrome},
    {TX_BLOODSPLAT, paint::bloodsplat},
    {TX_SCORCH, paint::scorch},
    {TX_FIRE, paint::fire},
    {TX_EXPLOSION, paint::explosion},
    {TX_ENERGY, paint::energy},
    {TX_BLOOD, paint::blood},
    {TX_RUBBER, paint::rubber},
    {TX_REDPLASTIC, paint::redplastic},
    {TX_BLUEPLASTIC, paint::blueplastic},
    {TX_YELLOWPLASTIC, paint::yellowplastic},
    {TX_GREENPLASTIC, paint::greenplastic},
    {TX_GLASS, paint::glass},
    {TX_MIRROR, paint::mirror},
    {TX_SWISSCHEESE, paint::swisscheese},
    {TX_WALLPAPER, paint::wallpaper},
    {TX_FLORALPAPER, paint::floralpaper},
    {TX_CEILING, paint::ceiling},
    {TX_ASPHALT, paint::asphalt},
    {TX_ROADLINE, paint::roadline},
    {TX_SIDEWALK, paint::sidewalk},
    {TX_MANHOLE, paint::manhole},
    {TX_PIPES, paint::pipes},
    {TX_VENT, paint::vent},
    {TX_CIRCUIT, paint::circuit},
    {TX_SCREEN, paint::screen},
    {TX_BOOKSHELF, paint::bookshelf},
    {TX_MOSSYSTONE, paint::mossystone},
    {TX_MOSS, paint::moss},
    {TX_MUD, paint::mud},
    {TX_ROCK, paint::rock},
    {TX_GRANITE, paint::granite},
    {TX_OBSIDIAN, paint::obsidian},
    {TX_LADDER, paint::ladder},
    {TX_FUR, paint::fur},
    {TX_SCALES, paint::scales},
    {TX_FACEBEARD, paint::facebeard},
    {TX_FACEBOX, paint::facebox},
    {TX_FACEALIEN, paint::facealien},
    {TX_FACESHADES, paint::faceshades},
    {TX_STARCLOTH, paint::starcloth},
    {TX_POLKADOTS, paint::polkadots},
    {TX_SKYSIDE, paint::skyside},
    {TX_SKYTOP, paint::skytop},
    {TX_SKYBOTTOM, paint::skybottom},
    {TX_SUNSETSIDE, paint::sunsetside},
    {TX_SUNSETTOP, paint::sunsettop},
    {TX_LIGHTNING, paint::lightning},
    {TX_NIGHTSKY, paint::nightsky},
    {TX_CLOUDS, paint::clouds},
    {TX_TREE, paint::tree},
    {TX_ROADBARRIER, paint::roadbarrier},
    {TX_SPEEDSIGN, paint::speedsign},
    {TX_SIGNBACK, paint::signback},
    {TX_HEALTH, paint::health},
    {TX_ICONNODODGE, paint::iconnododge},
    {TX_ICONINFAMMO, paint::iconinfammo},
    {TX_ICONINVULN, paint::iconinvuln},
    {TX_ICONSPEED, paint::iconspeed},
    {TX_ICONJUMP, paint::iconjump},
    {TX_ICONMEGADAM, paint::iconmegadam},
    {TX_FOOTBALL, paint::football},
    {TX_ROCKETBODY, paint::rocketbody},
    {TX_FIGHTERGREY, paint::fightergrey},
    {TX_PICKETFENCE, paint::picketfence},
    {TX_BARBEDWIRE, paint::barbedwire},
    {TX_BUSH, paint::bush},
    {TX_TALLGRASS, paint::tallgrass},
    {TX_PALM, paint::palm},
    {TX_EMBLEM, paint::emblem},
    {TX_GRAFFITI, paint::graffiti},
    {TX_BIKESIGN, paint::bikesign},
    {TX_TARGET, paint::target},
    {TX_STOPSIGN, paint::stopsign},
    {TX_CHAIN, paint::chain},
    {TX_GATE, paint::gate},
    {TX_TRELLIS, paint::trellis},
    {TX_SMOKE, paint::smoke},
    {TX_SPARKLE, paint::sparkle},
    {TX_LAVACRUST, paint::lavacrust},
    {TX_LAVAFLOW, paint::lavaflow},
    {TX_MAGMA, paint::magma},
    {TX_FLOORGRID, paint::floorgrid},
    {TX_TECHBLUE, paint::techblue},
    {TX_TECHLIGHT, paint::techlight},
    {TX_WARNING, paint::warning},
    {TX_EXITSIGN, paint::exitsign},
    {TX_POSTER, paint::poster},
    {TX_SCOREBOARD, paint::scoreboard},
    {TX_NUKEGLOW, paint::nukeglow},
    {TX_STATUESTONE, paint::statuestone},
    {TX_PAPERPLANE, paint::paperplane},
    {TX_TESTGRID, paint::testgrid},
    {TX_POINTER, paint::pointer},
};
// The array takes its length from its rows, so a row left out or added twice stops the build here
// instead of leading to a read past the end.
static_assert(std::size(painters) == numofstartertextures, "one painter for each texture of a set");

// Runs at compile time. It catches what the length check cannot: two rows swapped leave the count
// right but would give both numbers the wrong picture.
constexpr bool innumberorder()
{
    for(int i = 0; i < numofstartertextures; ++i)
        if(painters[i].number != i) return false;
    return true;
}
static_assert(innumberorder(), "the painters stand in texture-number order");

// Needs n in 0..numofstartertextures - 1, since the table is indexed without a check; both callers
// loop over exactly that range.
void painttexture(int n, canvas& c)
{
    uint32_t s = seedof(n);
    // A fresh generator for each call, so a texture's random numbers do not depend on which
    // textures were painted before it. The painter also gets the bare seed.
    rng r(s);
    painters[n].painter(c, s, r);
}

// Tells which textures nightgrade leaves at their day brightness. A new texture is darkened at
// night unless it is added here or falls inside the range below.
bool emissive(int n)
{
    switch(n)
    {
    case TX_LAVA: case TX_FIRE: case TX_EXPLOSION: case TX_ENERGY: case TX_SCREEN: case TX_CONTROLPANEL:
    case TX_LIGHTNING: case TX_LAVACRUST: case TX_LAVAFLOW: case TX_MAGMA: case TX_EXITSIGN: case TX_SCOREBOARD:
    case TX_NUKEGLOW: case TX_SPARKLE: case TX_TEAMCLOTH: case TX_WHITEPAINT:
        return true;
    default:
        // The pick-up pictures are taken as a range, both ends included: seven consecutive rows of
        // the table, from TX_HEALTH to TX_ICONMEGADAM. A texture numbered in between would stay
        // bright too.
        return n >= TX_HEALTH && n <= TX_ICONMEGADAM;
    }
}

// The night set: moonlit, blue and dark, with night skies and glowing lights left bright.
void nightgrade(int n, canvas& c)
{
    // Salt 1 moves the seed by 40503 from the one the day painter used, so the night painters do
    // not start from the day's random sequence. For n = 0 the seeds are 17 by day and 40520 by
    // night.
    uint32_t s = seedof(n, 1);
    switch(n)
    {
    // The sky cases return at once, so the colours the night painters choose are not darkened
    // again by the multiply at the end. Both side pictures share one painter and differ in its
    // last argument.
    case TX_SKYSIDE: paint::nightside(c, s, true); return;
    case TX_SUNSETSIDE: paint::nightside(c, s, false); return;
    case TX_SKYTOP:
    case TX_SUNSETTOP: paint::nighttop(c, s); return;
    case TX_SKYBOTTOM: paint::nightground(c, s); return;
    default: break;
    }
    if(emissive(n)) return;
    // Red is cut most and blue least, which gives the moonlit cast: a grey of 100 in each channel
    // comes to about 42, 48, 68.
    c.multiply(colour{0.42, 0.48, 0.68});
}

} // namespace

// Writes the files in number order and stops at the first one that cannot be saved. Files written
// before that stay in the folder, so a false result can leave part of a set behind.
bool write_texture_images(const std::string& folder, textureset set)
{
    for(int n = 0; n < numofstartertextures; ++n)
    {
        canvas c;
        painttexture(n, c);
        // Grading comes after the day painting because most textures are only darkened copies of
        // the day picture.
        if(set == textureset::night) nightgrade(n, c);
        // Three digits give eight characters and the closing zero, well within 16. The name brings
        // its own slash, so number 7 becomes "/007.tga" and the folder is passed without one at
        // its end.
        char name[16];
        std::snprintf(name, sizeof name, "/%03d.tga", n);
        if(!c.save(folder + name))
        {
            std::fprintf(stderr, "kvlcontent: cannot write %s%s\n", folder.c_str(), name);
            return false;
        }
    }
    return true;
}

// The first call paints every texture of the main set, whichever number is asked for; later calls
// only read the table.
colour texture_average(int n)
{
    static colour averages[numofstartertextures];
    static bool made = false;
    if(!made)
    {
        for(int t = 0; t < numofstartertextures; ++t)
        {
            canvas c;
            painttexture(t, c);
            // The far-colour rule itself, so a stored colour is the one find_faraway_colors gives the main set.
            int rgb[3];
            average_texture_color(c.bitmap(), rgb);
            averages[t] = colour{double(rgb[0]), double(rgb[1]), double(rgb[2])};
        }
        // Set only after the loop, when every entry has been filled.
        made = true;
    }
    // Numbers outside the set get a middle grey, so the -1 that a paintjob uses for "no texture"
    // can be passed in without a check.
    return n >= 0 && n < numofstartertextures ? averages[n] : colour{128, 128, 128};
}
