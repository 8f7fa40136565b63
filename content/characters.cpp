// characters.cpp: the 20 starter characters, built on the body-part slot layout.
#include "content/figure.h"
#include "content/models.h"
#include "content/texturemap.h"

namespace {

// Builds the starter characters as textured quads from recipes of paints and body measures.
// recipes() lists them, and build() turns one into a figure by writing body parts into fixed slot
// ranges of a modelbuilder, then hair and headgear, then the recipe's own extras. Placing the
// figure comes last and covers the slots up to slot::last, so whatever belongs to the body has to
// be added before it. build_character builds one by name at once, while character_models returns
// closures that build later. Parts that share a slot range must agree on their offsets, as these
// are plain numbers.
const colour white{255, 255, 255};

// build() has one case for each of these styles and no default, so a new style draws nothing until
// it gets a case there.
enum class hair { none, cap, longhair, spiky, afro, bun };
enum class hat { none, boxhat, wizard, hardhat, helmet, paperhat, bandana, leaves, monitor, beak, cheesewedge, hood };

// Lengths are model units, mostly half sizes measured from the centre line, so the figure comes
// out symmetric. Fields a recipe leaves alone keep the defaults given here.
struct charrecipe
{
    std::string name;
    paintjob face, skin;
    // Used only by the hair styles; with hair::none it has no effect.
    paintjob hairpaint;
    hair hairstyle = hair::cap;
    hat hatstyle = hat::none;
    // Used by most hats, but hat::leaves paints its panels with foliage and ignores this.
    paintjob hatpaint;
    // shirtfront is optional: build() applies it only when it names a texture or its tint has red
    // below 255. The other paints here are used as they stand.
    paintjob shirt, shirtfront, sleeves, pants, shoes, belt;
    // Sets the other head measures too: the depth is 0.9 and the height 2.1 times it, so 0.3 gives
    // a head 0.6 wide, 0.54 deep and 0.63 tall. Hair and hats are sized from it as well.
    float headsize = 0.3f;  // half width of the head
    // Widens the chest alone. The arms hang from the fixed joint position, so a large value brings
    // the chest closer to them or into them.
    float shoulder = 0.5f;  // half width of the chest at the shoulders
    float waist = 0.4f;     // half width of the chest at the waist
    // Shared by chest and pelvis, and the reference for anything laid on the front or back, such
    // as the belt, tie, emblem and cape.
    float depth = 0.25f;    // half depth of the chest
    float leg = 0.15f;      // half thickness of a leg
    float arm = 0.11f;      // half thickness of an arm
    float pelvis = 0.42f;   // half width of the pelvis
    // Turns the pelvis block into a flared one that reaches further down; no separate part is
    // added.
    bool skirt = false;
    // Called after the standard parts and before the figure is placed. It gets the recipe as well,
    // so its pieces can follow the body measures.
    std::function<void(modelbuilder&, const charrecipe&)> extras;
};

// Parts are laid out with y up, z forward and the left side at positive x. The integer given to
// box, block or panel is the first slot it fills, and its faces follow in the order of the face
// list, so changing a list shifts what later offsets and repaints refer to.
void build(modelbuilder& b, const charrecipe& s)
{
    using namespace joint;
    // Feet.
    for(int side = 0; side < 2; ++side)
    {
        // side 1 is the left at positive x, side 0 the right. The foot is 0.02 wider than the leg
        // on both sides and reaches 0.42 forward but only 0.15 back, which gives it toes.
        float cx = side ? hipx : -hipx;
        b.box(side ? slot::leftfoot : slot::rightfoot, v3d(cx - s.leg - 0.02, groundy, -0.15),
              v3d(cx + s.leg + 0.02, groundy + 0.24, 0.42), s.shoes);
    }
    // Legs: thigh and shin, four sides each.
    for(int side = 0; side < 2; ++side)
    {
        float cx = side ? hipx : -hipx;
        int q = side ? slot::leftleg : slot::rightleg;
        // box returns the slot to go on from, so the shin follows the thigh in the same leg range
        // without a counted offset.
        q = b.box(q, v3d(cx - s.leg, -1.1, -s.leg), v3d(cx + s.leg, hipy, s.leg), {front, back, rightside, leftside},
                  s.pants);
        // The shin is 15% thinner than the thigh: 0.15 becomes 0.1275. It starts at groundy + 0.2
        // while the foot's top is at groundy + 0.24, so its open lower end is hidden inside the
        // foot.
        float shin = s.leg * 0.85f;
        b.box(q, v3d(cx - shin, groundy + 0.2, -shin), v3d(cx + shin, -1.1, shin), {front, back, rightside, leftside},
              s.pants);
    }
    // Pelvis (or a skirt) and belt.
    float py0 = s.skirt ? -1.0f : -0.45f;
    // A footprint holds x from and to, then z from and to. A skirt drops the lower edge from -0.45
    // to -1.0 and widens it by 0.2 at the sides and 0.15 front and back: a pelvis of 0.34 becomes
    // 0.54 at the hem.
    footprint plow = s.skirt ? footprint{-s.pelvis - 0.2f, s.pelvis + 0.2f, -s.depth - 0.15f, s.depth + 0.15f}
                             : footprint{-s.pelvis, s.pelvis, -s.depth, s.depth};
    // The upper edge is the same with or without a skirt, so the belt fits both.
    footprint phigh{-s.pelvis, s.pelvis, -s.depth, s.depth};
    // One block is written in two calls because its four sides and its two caps live in different
    // slot ranges. The sides fill midsection 0 to 3, which is why the belt starts at 4 and the
    // buckle at 8.
    b.block(slot::midsection, plow, py0, phigh, 0.1f, {front, back, rightside, leftside}, s.pants);
    b.block(slot::hips, plow, py0, phigh, 0.1f, {bottom, top}, s.pants);
    // The belt stands 0.02 proud of the pelvis and runs from -0.02 to 0.12, across the seam at 0.1
    // where the pelvis ends and the chest begins.
    b.box(slot::midsection + 4, v3d(-s.pelvis - 0.02, -0.02, -s.depth - 0.02), v3d(s.pelvis + 0.02, 0.12, s.depth + 0.02),
          {front, back, rightside, leftside}, s.belt);
    // Just the front face is needed. It lies 0.02 ahead of the belt, since quads in the same plane
    // would flicker.
    b.box(slot::midsection + 8, v3d(-0.08, -0.03, s.depth + 0.02), v3d(0.08, 0.13, s.depth + 0.04), {front}, tex(TX_GOLD));
    // Chest: wider at the shoulders.
    b.block(slot::chest, footprint{-s.waist, s.waist, -s.depth, s.depth}, 0.1f,
                    footprint{-s.shoulder, s.shoulder, -s.depth, s.depth}, 1.05f,
                    {front, back, rightside, leftside, top, bottom}, s.shirt);
    // The front comes first in the chest's face list, so slot::chest is that quad and the other
    // five keep the shirt paint. A recipe that changes only green or blue of the tint, with no
    // texture, does not count as having a front.
    if(s.shirtfront.texture >= 0 || s.shirtfront.tint.r < 255) b.repaint(slot::chest, s.shirtfront);
    // Neck.
    b.box(slot::neck, v3d(-0.11, 0.98, -0.1), v3d(0.11, heady + 0.05, 0.1), {front, back, rightside, leftside}, s.skin);
    // Arms: upper arm hanging from the shoulder, forearm reaching forward to the hand.
    for(int side = 0; side < 2; ++side)
    {
        float sx = side ? 1.0f : -1.0f;
        // The arm overlaps the shoulder joint by a tenth of its half thickness: with 0.11 its
        // inner face lies 0.011 inside shoulderx, so no gap opens there.
        float ax = sx * (shoulderx + s.arm * 0.9f);
        int a = side ? slot::leftarm : slot::rightarm;
        a = b.box(a, v3d(ax - s.arm, elbowy - s.arm, -s.arm), v3d(ax + s.arm, shouldery + 0.08, s.arm),
                  {front, back, rightside, leftside}, s.sleeves);
        // The forearm runs from the elbow in to the hand, in front of the chest; a square prism,
        // so its faces stay upright.
        float fx = sx * handx, fa = s.arm * 0.85f;
        // 1.4142 is the square root of 2, the ratio of a square's half diagonal to its half side:
        // for an arm of 0.11, fa is 0.0935 and the radius 0.1322. The end lies 0.08 short of
        // handz, just inside the hand, which begins at 0.1 short.
        b.prism(a, v3d(ax, handy, -s.arm), v3d(fx, handy, handz - 0.08), fa * 1.4142f, fa * 1.4142f, 4, s.sleeves);
        // This pad closes the open top of the upper arm: the arm ends at shouldery + 0.08 and the
        // pad at + 0.12. Only the top and the outer face are made.
        b.box(side ? slot::leftshoulder : slot::rightshoulder, v3d(ax - s.arm - 0.03, shouldery - 0.12, -s.arm - 0.03),
              v3d(ax + s.arm + 0.03, shouldery + 0.12, s.arm + 0.03), {top, side ? leftside : rightside}, s.sleeves);
        b.box(side ? slot::lefthand : slot::righthand, v3d(fx - 0.1, handy - 0.11, handz - 0.1),
              v3d(fx + 0.1, handy + 0.11, handz + 0.1), s.skin);
    }
    // Head: the face looks forward; hair covers the top and back.
    float h = s.headsize, hy0 = heady, hy1 = heady + h * 2.1f;
    b.box(slot::head, v3d(-h, hy0, -h * 0.9f), v3d(h, hy1, h * 0.9f), s.skin);
    // Relies on the front being the first quad of a box made without a face list; the other five
    // stay in skin paint.
    b.repaint(slot::head, s.face);
    // The head box fills six slots, so hair begins at 6. Headgear begins at 12, which leaves hair
    // six slots.
    int hq = slot::head + 6;
    switch(s.hairstyle)
    {
    case hair::none: break;
    case hair::cap:
        // There is no front face, and the sides stop 0.04 behind the face plane, so the face stays
        // clear. The cap covers only the top 0.35 h of the head.
        b.box(hq, v3d(-h - 0.02, hy1 - h * 0.35f, -h * 0.9f - 0.03), v3d(h + 0.02, hy1 + 0.05, h * 0.9f - 0.04),
              {back, rightside, leftside, top}, s.hairpaint);
        break;
    case hair::longhair:
        b.box(hq, v3d(-h - 0.04, hy0 - 0.45, -h * 0.9f - 0.05), v3d(h + 0.04, hy1 + 0.06, h * 0.9f - 0.1),
              {back, rightside, leftside, top}, s.hairpaint);
        break;
    case hair::spiky:
        // Four spikes of two quads each take eight slots, which reach into the first two headgear
        // slots, so this style has to go without a hat. With h at 0.3 the spikes stand at x
        // -0.225, -0.075, 0.075 and 0.225, and every second one is 0.08 taller.
        for(int k = 0; k < 4; ++k)
        {
            float x = -h + h * 0.5f * (k + 0.5f);
            b.block(hq + k * 2, footprint{x - 0.1f, x + 0.1f, -0.12f, 0.12f}, hy1 - 0.02f,
                    footprint{x - 0.01f, x + 0.01f, -0.01f, 0.01f}, hy1 + 0.3f + 0.08f * (k & 1), {front, back}, s.hairpaint);
        }
        break;
    case hair::afro:
        b.box(hq, v3d(-h - 0.15, hy1 - h * 0.9f, -h - 0.2), v3d(h + 0.15, hy1 + 0.3, h * 0.9f - 0.02),
              {back, rightside, leftside, top, front}, s.hairpaint);
        // The front face of the afro sits above the face only.
        b.model().quads[hq + 4].points[0].y = hy1 - 0.02f;
        // Points 0 and 1 are the lower edge of the front quad, the fifth in the list and so at hq
        // + 4. Without the lift it would hang 0.9 h down over the face.
        b.model().quads[hq + 4].points[1].y = hy1 - 0.02f;
        break;
    case hair::bun:
        b.box(hq, v3d(-h - 0.02, hy1 - h * 0.35f, -h * 0.9f - 0.03), v3d(h + 0.02, hy1 + 0.05, h * 0.9f - 0.04),
              {back, rightside, leftside, top}, s.hairpaint);
        // The hair cap above used four slots and the knot takes the last two before the headgear.
        b.box(hq + 4, v3d(-0.13, hy1 - 0.05, -h - 0.3), v3d(0.13, hy1 + 0.2, -h + 0.02), {back, top}, s.hairpaint);
        break;
    }
    // Hats and other headgear in the last head slots.
    int t = slot::head + 12;
    // Headgear may fill up to eight slots here, as the hard hat, helmet and beak do. Second pieces
    // start at a fixed offset equal to the number of faces in the first one.
    switch(s.hatstyle)
    {
    case hat::none: break;
    case hat::boxhat:
        b.box(t, v3d(-h * 0.8f, hy1, -h * 0.8f), v3d(h * 0.8f, hy1 + 0.35, h * 0.8f), {front, back, rightside, leftside, top},
              s.hatpaint);
        // The crown has five faces, so the brim starts at t + 5. It needs both top and bottom, as
        // it juts 0.15 beyond the head and is seen from below.
        b.box(t + 5, v3d(-h - 0.15, hy1, -h - 0.15), v3d(h + 0.15, hy1 + 0.03, h + 0.15), {top, bottom}, s.hatpaint);
        break;
    case hat::wizard:
        // The upper footprint shrinks to 0.04 a side, which makes a near point, and its z range of
        // -0.12 to -0.08 tips the point backwards.
        b.block(t, footprint{-h - 0.12f, h + 0.12f, -h - 0.12f, h + 0.12f}, hy1 - 0.05f, footprint{-0.02f, 0.02f, -0.12f, -0.08f},
                hy1 + 1.0f, {front, back, rightside, leftside, bottom}, s.hatpaint);
        break;
    case hat::hardhat:
        b.block(t, footprint{-h - 0.04f, h + 0.04f, -h - 0.04f, h + 0.04f}, hy1 - 0.08f,
                footprint{-h * 0.7f, h * 0.7f, -h * 0.7f, h * 0.7f}, hy1 + 0.28f, {front, back, rightside, leftside, top}, s.hatpaint);
        b.box(t + 5, v3d(-h - 0.04, hy1 - 0.1, h), v3d(h + 0.04, hy1 - 0.04, h + 0.22), {top, bottom, front}, s.hatpaint);
        break;
    case hat::helmet:
        b.box(t, v3d(-h - 0.06, hy0 - 0.05, -h - 0.06), v3d(h + 0.06, hy1 + 0.08, h * 0.9f + 0.06),
              {back, rightside, leftside, top}, s.hatpaint);
        // The visor starts 0.9 h above the chin and leaves the lower face open: with h at 0.3 that
        // is 0.27 of a head 0.63 tall.
        b.box(t + 4, v3d(-h - 0.06, hy0 + h * 0.9f, h * 0.9f + 0.06), v3d(h + 0.06, hy1 + 0.08, h * 0.9f + 0.1),
              {front, top, bottom}, s.hatpaint);
        b.box(t + 7, v3d(-0.04, hy1 + 0.08, -h * 0.8f), v3d(0.04, hy1 + 0.3, h * 0.6f), {rightside}, tex(TX_REDCLOTH));
        break;
    case hat::paperhat:
        b.block(t, footprint{-h - 0.08f, h + 0.08f, -0.12f, 0.12f}, hy1 - 0.02f, footprint{-0.02f, 0.02f, -0.1f, 0.1f},
                hy1 + 0.45f, {front, back, rightside, leftside}, s.hatpaint);
        break;
    case hat::bandana:
        b.box(t, v3d(-h - 0.03, hy1 - h * 0.5f, -h * 0.9f - 0.03), v3d(h + 0.03, hy1 + 0.04, h * 0.9f + 0.02),
              {front, back, rightside, leftside, top}, s.hatpaint);
        b.model().quads[t].points[2].y = hy1 + 0.04f;
        // The loose end hangs from the back of the head and flares from 0.1 wide at the knot to
        // 0.3 at the tip.
        b.panel(t + 5, v3d(0.05, hy1 - 0.1, -h * 0.9f - 0.03), v3d(-0.05, hy1 - 0.1, -h * 0.9f - 0.03),
                v3d(-0.15, hy1 - 0.5, -h - 0.15), v3d(0.15, hy1 - 0.5, -h - 0.15), s.hatpaint);
        break;
    case hat::leaves:
        // The panels stand upright and cross at the middle: the ends run from z -0.3 to 0.3 for k
        // = 0, stay at 0 for k = 1 and run the other way for k = 2. A panel is given two slots,
        // hence k * 2.
        for(int k = 0; k < 3; ++k)
            b.panel(t + k * 2, v3d(-0.5 + k * 0.1, hy1 - 0.1, -0.3 + k * 0.3), v3d(0.5 - k * 0.1, hy1 - 0.1, 0.3 - k * 0.3),
                    v3d(0.5 - k * 0.1, hy1 + 0.6, 0.3 - k * 0.3), v3d(-0.5 + k * 0.1, hy1 + 0.6, -0.3 + k * 0.3), tex(TX_FOLIAGE));
        break;
    case hat::monitor:
        // A monitor for a head: the face is the screen, with a bezel around it.
        b.box(t, v3d(-h - 0.06, hy0 - 0.05, -h - 0.25), v3d(h + 0.06, hy1 + 0.06, -h * 0.9f + 0.01),
              {back, rightside, leftside, top, bottom}, s.hatpaint);
        b.box(t + 5, v3d(-h - 0.06, hy0 - 0.05, h * 0.9f), v3d(h + 0.06, hy1 + 0.06, h * 0.9f + 0.04), {top, bottom}, s.hatpaint);
        break;
    case hat::beak:
        b.block(t, footprint{-0.15f, 0.15f, h * 0.9f, h * 0.9f + 0.7f}, hy0 + 0.15f,
                footprint{-0.15f, 0.15f, h * 0.9f, h * 0.9f + 0.7f}, hy0 + 0.3f, {top, bottom, rightside, leftside, front},
                s.hatpaint);
        // The lower half is 0.1 shorter than the upper one and ends where that begins, at hy0 +
        // 0.15, so its top would not be seen and is left out.
        b.block(t + 5, footprint{-0.13f, 0.13f, h * 0.9f, h * 0.9f + 0.6f}, hy0 - 0.05f,
                footprint{-0.13f, 0.13f, h * 0.9f, h * 0.9f + 0.6f}, hy0 + 0.15f, {rightside, leftside, front}, tex(TX_YELLOWPLASTIC, rgbc(255, 170, 120)));
        break;
    case hat::cheesewedge:
        // The upper footprint collapses to a strip 0.02 deep at the back, so the front face
        // becomes the slope of the wedge and the back stays upright.
        b.block(t, footprint{-h, h, -h, h}, hy1, footprint{-h, h, -h, -h + 0.02f}, hy1 + 0.35f,
                {front, back, rightside, leftside}, s.hatpaint);
        break;
    case hat::hood:
        b.box(t, v3d(-h - 0.05, hy0 - 0.05, -h * 0.9f - 0.05), v3d(h + 0.05, hy1 + 0.06, h * 0.9f + 0.02),
              {back, rightside, leftside, top}, s.hatpaint);
        // Covers the face from just under the chin up to 0.75 h and leaves the rest open; with h
        // at 0.27 that is about 0.2 of 0.57.
        b.box(t + 4, v3d(-h - 0.05, hy0 - 0.05, h * 0.9f + 0.01), v3d(h + 0.05, hy0 + h * 0.75f, h * 0.9f + 0.03), {front, top},
              s.hatpaint);
        break;
    }
    // Most recipes may leave this empty, and calling an empty std::function throws, hence the
    // test.
    if(s.extras) s.extras(b, s);
    // Quads added after this call would stay in the layout position while the body is placed.
    joint::placefigure(b, 0, slot::last);
}

// Extra pieces: a cape, a tie, a backpack, an emblem on the chest.
void cape(modelbuilder& b, const charrecipe& s, const paintjob& p)
{
    float z = -s.depth - 0.05f;
    // The chest fills six slots, so the cape starts at 6. Its hem hangs 0.4 further back and 0.15
    // wider on both sides than its top edge, which keeps it clear of the legs.
    b.panel(slot::chest + 6, v3d(s.shoulder + 0.15, joint::groundy + 0.4, z - 0.4), v3d(-s.shoulder - 0.15, joint::groundy + 0.4, z - 0.4),
            v3d(-s.shoulder, 1.05, z), v3d(s.shoulder, 1.05, z), p);
}
void tie(modelbuilder& b, const charrecipe& s, const paintjob& p)
{
    // A hair in front of the chest, so that the two surfaces do not share a plane. Slot 8 comes
    // after the two that a cape would use.
    float z = s.depth + 0.01f;
    b.quad(slot::chest + 8, v3d(0, 0.15, z), v3d(0.09, 0.3, z), v3d(0.05, 1.0, z), v3d(-0.05, 1.0, z), p);
}
void emblem(modelbuilder& b, const charrecipe& s, int texture, float size = 0.28f)
{
    float z = s.depth + 0.015f;
    // The centre is at 0.75, so the default size spans 0.47 to 1.03 and stays within the chest,
    // which runs from 0.1 to 1.05. It takes the first decal slot, so a second emblem would need
    // another one.
    b.quad(slot::decals, v3d(-size, 0.75 - size, z), v3d(size, 0.75 - size, z), v3d(size, 0.75 + size, z), v3d(-size, 0.75 + size, z),
           tex(texture));
}
void backpack(modelbuilder& b, const charrecipe& s, const paintjob& p)
{
    // The front face is left out because it rests against the chest. The five others fill chest
    // slots 6 to 10, so a backpack cannot be combined with the cape or tie above.
    b.box(slot::chest + 6, v3d(-0.32, 0.2, -s.depth - 0.3), v3d(0.32, 0.95, -s.depth), {back, rightside, leftside, top, bottom}, p);
}

std::vector<charrecipe> recipes()
{
    std::vector<charrecipe> v;
    // Takes the recipe by value, so s is intact after the call and can be used for the next one.
    auto add = [&](charrecipe s) { v.push_back(std::move(s)); };
    paintjob skin = tex(TX_SKINLIGHT), skinm = tex(TX_SKINMEDIUM), skind = tex(TX_SKINDARK);
    paintjob jeans = tex(TX_DENIM), boots = tex(TX_LEATHER, rgbc(120, 100, 90)), sneakers = tex(TX_TEAMCLOTH);
    paintjob leather = tex(TX_LEATHER);

    charrecipe s;
    s.name = "boxman";
    s.face = tex(TX_FACEBOX); s.skin = tex(TX_CARDBOARD); s.hairstyle = hair::none;
    s.shirt = tex(TX_CARDBOARD); s.sleeves = tex(TX_CARDBOARD, rgbc(230, 220, 200)); s.pants = tex(TX_CARDBOARD, rgbc(200, 190, 170));
    s.shoes = tex(TX_CARDBOARD, rgbc(150, 130, 110)); s.belt = tex(TX_CARDBOARD, rgbc(120, 100, 80));
    // Equal shoulder and waist make the chest a straight box instead of a tapered one.
    s.headsize = 0.42f; s.shoulder = 0.55f; s.waist = 0.55f; s.depth = 0.45f; s.leg = 0.17f; s.arm = 0.12f; s.pelvis = 0.5f;
    add(s);

    // s is reused for the whole list. Without this reset, extras, a skirt or a hat from the recipe
    // before would carry over.
    s = charrecipe{};
    s.name = "newspman";
    s.face = tex(TX_FACEMAN); s.skin = skin; s.hairpaint = tex(TX_HAIRBROWN); s.hatstyle = hat::paperhat; s.hatpaint = tex(TX_NEWSPAPER);
    s.shirt = tex(TX_NEWSPAPER, rgbc(235, 235, 225)); s.shirtfront = tex(TX_NEWSPAPER); s.sleeves = tex(TX_NEWSPAPER, rgbc(220, 220, 210));
    s.pants = jeans; s.shoes = boots; s.belt = leather;
    s.extras = [](modelbuilder& b, const charrecipe& c) { tie(b, c, tex(TX_REDCLOTH)); };
    add(s);

    s = charrecipe{};
    s.name = "ppwoman";
    s.face = tex(TX_FACEWOMAN); s.skin = skin; s.hairstyle = hair::longhair; s.hairpaint = tex(TX_HAIRBLOND);
    s.shirt = tex(TX_PAPER); s.sleeves = tex(TX_PAPER); s.pants = tex(TX_PAPER, rgbc(235, 200, 220)); s.skirt = true;
    s.shoes = tex(TX_REDPLASTIC); s.belt = tex(TX_REDPLASTIC);
    s.headsize = 0.28f; s.shoulder = 0.42f; s.waist = 0.3f; s.depth = 0.2f; s.leg = 0.11f; s.arm = 0.085f; s.pelvis = 0.34f;
    add(s);

    s = charrecipe{};
    s.name = "ppman";
    s.face = tex(TX_FACEPAPER); s.skin = tex(TX_PAPER, rgbc(245, 245, 240)); s.hairstyle = hair::none; s.hatstyle = hat::paperhat;
    s.hatpaint = tex(TX_PAPER);
    s.shirt = tex(TX_PAPER); s.sleeves = tex(TX_PAPER); s.pants = tex(TX_PAPER, rgbc(200, 215, 240)); s.shoes = tex(TX_PAPER, rgbc(150, 150, 160));
    s.belt = tex(TX_PAPER, rgbc(120, 120, 140));
    // Half the default depth or so makes a flat figure: the chest is 0.24 from front to back.
    s.depth = 0.12f; s.leg = 0.13f; s.arm = 0.09f;
    add(s);

    s = charrecipe{};
    s.name = "utpman";
    s.face = tex(TX_FACEBEARD); s.skin = skin; s.hairpaint = tex(TX_HAIRBROWN); s.hatstyle = hat::hardhat; s.hatpaint = tex(TX_YELLOWPLASTIC);
    s.shirt = tex(TX_HAZARD); s.sleeves = tex(TX_PLAID); s.pants = jeans; s.shoes = boots; s.belt = tex(TX_LEATHER, rgbc(200, 160, 90));
    s.shoulder = 0.58f; s.waist = 0.5f; s.depth = 0.32f; s.leg = 0.17f; s.arm = 0.13f; s.pelvis = 0.46f;
    add(s);

    s = charrecipe{};
    s.name = "shrpman";
    s.face = tex(TX_FACESHADES); s.skin = skinm; s.hairstyle = hair::spiky; s.hairpaint = tex(TX_HAIRBLOND);
    s.shirt = tex(TX_CHROME); s.sleeves = tex(TX_RUBBER); s.pants = tex(TX_RUBBER); s.shoes = tex(TX_CHROME); s.belt = tex(TX_REDPLASTIC);
    s.shoulder = 0.55f; s.waist = 0.3f;
    s.extras = [](modelbuilder& b, const charrecipe&) {
        // Spiked shoulder pads.
        for(int side = 0; side < 2; ++side)
        {
            float x = side ? 0.75f : -0.75f;
            // A pad takes four slots, so the two fill chest slots 6 to 9 and 10 to 13.
            b.block(slot::chest + 6 + side * 4, footprint{x - 0.16f, x + 0.16f, -0.16f, 0.16f}, 1.0f,
                    footprint{x - 0.01f, x + 0.01f, -0.01f, 0.01f}, 1.45f, {front, back, rightside, leftside}, tex(TX_CHROME));
        }
    };
    add(s);

    s = charrecipe{};
    s.name = "tpwoman";
    s.face = tex(TX_FACEWOMAN, rgbc(255, 235, 220)); s.skin = skin; s.hairstyle = hair::bun; s.hairpaint = tex(TX_HAIRBLACK);
    s.shirt = tex(TX_LEATHER, rgbc(180, 80, 60)); s.sleeves = tex(TX_LEATHER, rgbc(180, 80, 60)); s.pants = tex(TX_PINSTRIPE);
    s.shoes = tex(TX_RUBBER); s.belt = tex(TX_GOLD);
    s.headsize = 0.26f; s.shoulder = 0.38f; s.waist = 0.26f; s.depth = 0.17f; s.leg = 0.09f; s.arm = 0.07f; s.pelvis = 0.3f;
    add(s);

    s = charrecipe{};
    s.name = "cpman";
    s.face = tex(TX_FACEMAN, rgbc(255, 240, 170)); s.skin = tex(TX_SKINLIGHT, rgbc(255, 240, 170)); s.hairstyle = hair::none;
    s.hatstyle = hat::cheesewedge; s.hatpaint = tex(TX_CHEESE);
    s.shirt = tex(TX_CHEESE); s.sleeves = tex(TX_CHEESE); s.pants = tex(TX_YELLOWPLASTIC, rgbc(230, 160, 40)); s.shoes = tex(TX_REDPLASTIC);
    s.belt = tex(TX_REDPLASTIC);
    // The waist is wider than the shoulders here, so the same chest block tapers upwards.
    s.shoulder = 0.5f; s.waist = 0.58f; s.depth = 0.42f; s.pelvis = 0.5f;
    add(s);

    s = charrecipe{};
    s.name = "lpwoman";
    s.face = tex(TX_FACEWOMAN, rgbc(240, 220, 200)); s.skin = skin; s.hairstyle = hair::longhair; s.hairpaint = tex(TX_HAIRBROWN, rgbc(230, 140, 90));
    s.shirt = tex(TX_PLAID); s.sleeves = tex(TX_PLAID); s.pants = jeans; s.shoes = boots; s.belt = leather;
    s.headsize = 0.28f; s.shoulder = 0.45f; s.waist = 0.33f; s.depth = 0.22f; s.leg = 0.13f; s.arm = 0.095f; s.pelvis = 0.36f;
    add(s);

    s = charrecipe{};
    s.name = "npwoman";
    s.face = tex(TX_FACEWOMAN, rgbc(230, 220, 210)); s.skin = tex(TX_RUBBER); s.hairstyle = hair::none; s.hatstyle = hat::hood;
    s.hatpaint = tex(TX_RUBBER);
    s.shirt = tex(TX_RUBBER); s.sleeves = tex(TX_RUBBER); s.pants = tex(TX_RUBBER); s.shoes = tex(TX_RUBBER, rgbc(180, 180, 180));
    s.belt = tex(TX_REDCLOTH);
    s.headsize = 0.27f; s.shoulder = 0.42f; s.waist = 0.28f; s.depth = 0.19f; s.leg = 0.12f; s.arm = 0.085f; s.pelvis = 0.33f;
    s.extras = [](modelbuilder& b, const charrecipe& c) {
        b.box(slot::chest + 6, v3d(-c.waist - 0.02, 0.05, -c.depth - 0.02), v3d(c.waist + 0.02, 0.2, c.depth + 0.02),
              {front, back, rightside, leftside}, tex(TX_REDCLOTH));
    };
    add(s);

    s = charrecipe{};
    s.name = "mova";
    s.face = tex(TX_FACEMAN); s.skin = skin; s.hairpaint = tex(TX_HAIRBLACK);
    s.shirt = tex(TX_BLUEPLASTIC); s.sleeves = tex(TX_BLUEPLASTIC); s.pants = tex(TX_BLUEPLASTIC, rgbc(200, 210, 255));
    s.shoes = tex(TX_REDPLASTIC); s.belt = tex(TX_YELLOWPLASTIC);
    s.shoulder = 0.62f; s.waist = 0.36f; s.depth = 0.27f; s.arm = 0.13f; s.pelvis = 0.38f;
    // Both fit together because the cape lies in the chest slots and the emblem in the decals.
    s.extras = [](modelbuilder& b, const charrecipe& c) {
        cape(b, c, tex(TX_REDCLOTH));
        emblem(b, c, TX_STARDECAL);
    };
    add(s);

    s = charrecipe{};
    s.name = "mcwoman";
    s.face = tex(TX_FACEDARK); s.skin = skind; s.hairstyle = hair::afro; s.hairpaint = tex(TX_HAIRBLACK);
    // Sleeves in skin paint give bare arms; the arm geometry is the same.
    s.shirt = tex(TX_POLKADOTS); s.sleeves = skind; s.pants = tex(TX_POLKADOTS); s.skirt = true; s.shoes = tex(TX_GOLD);
    s.belt = tex(TX_GOLD);
    s.headsize = 0.28f; s.shoulder = 0.44f; s.waist = 0.3f; s.depth = 0.2f; s.leg = 0.11f; s.arm = 0.085f; s.pelvis = 0.34f;
    add(s);

    s = charrecipe{};
    s.name = "logman";
    s.face = tex(TX_FACEMAN, rgbc(220, 170, 120)); s.skin = tex(TX_BARK); s.hairstyle = hair::none; s.hatstyle = hat::leaves;
    s.shirt = tex(TX_BARK); s.sleeves = tex(TX_BARK); s.pants = tex(TX_BARK, rgbc(200, 180, 160)); s.shoes = tex(TX_LOGEND);
    s.belt = tex(TX_IVY);
    s.headsize = 0.32f; s.shoulder = 0.48f; s.waist = 0.48f; s.depth = 0.45f; s.leg = 0.18f; s.arm = 0.14f; s.pelvis = 0.46f;
    s.extras = [](modelbuilder& b, const charrecipe&) {
        // A single face 0.02 above the chest's top at 1.05, so the end grain covers the shirt
        // paint there.
        b.box(slot::chest + 6, v3d(-0.35, 1.05, -0.35), v3d(0.35, 1.07, 0.35), {top}, tex(TX_LOGEND));
    };
    add(s);

    s = charrecipe{};
    s.name = "ptman";
    s.face = tex(TX_FACEBEARD, rgbc(240, 210, 190)); s.skin = skinm; s.hairstyle = hair::none; s.hatstyle = hat::bandana;
    s.hatpaint = tex(TX_REDCLOTH);
    s.shirt = tex(TX_STRIPES); s.sleeves = tex(TX_STRIPES); s.pants = tex(TX_DARKPLANKS, rgbc(180, 160, 140)); s.shoes = tex(TX_RUBBER);
    s.belt = leather;
    s.shoulder = 0.52f; s.waist = 0.46f; s.depth = 0.3f;
    add(s);

    s = charrecipe{};
    s.name = "tarn";
    s.face = tex(TX_FACEMAN, rgbc(220, 220, 230)); s.skin = tex(TX_CHROME); s.hairstyle = hair::none; s.hatstyle = hat::helmet;
    s.hatpaint = tex(TX_CHROME);
    s.shirt = tex(TX_RIVETPLATE); s.sleeves = tex(TX_CHROME); s.pants = tex(TX_RIVETPLATE, rgbc(200, 200, 210)); s.shoes = tex(TX_CHROME);
    s.belt = tex(TX_GOLD);
    s.shoulder = 0.6f; s.waist = 0.46f; s.depth = 0.33f; s.leg = 0.17f; s.arm = 0.14f; s.pelvis = 0.45f;
    s.extras = [](modelbuilder& b, const charrecipe& c) { emblem(b, c, TX_STARDECAL, 0.2f); };
    add(s);

    s = charrecipe{};
    s.name = "dude";
    s.face = tex(TX_FACESHADES); s.skin = skinm; s.hairpaint = tex(TX_HAIRBLOND);
    s.shirt = tex(TX_GREENCLOTH); s.sleeves = skinm; s.pants = tex(TX_DENIM, rgbc(200, 220, 255)); s.shoes = sneakers;
    s.belt = leather;
    s.extras = [](modelbuilder& b, const charrecipe& c) { backpack(b, c, tex(TX_CAMO)); };
    add(s);

    s = charrecipe{};
    s.name = "seaweed";
    s.face = tex(TX_FACEALIEN); s.skin = tex(TX_KELP); s.hairstyle = hair::none;
    s.shirt = tex(TX_KELP); s.sleeves = tex(TX_KELP); s.pants = tex(TX_KELP, rgbc(170, 220, 170)); s.shoes = tex(TX_SCALES);
    s.belt = tex(TX_SCALES);
    s.headsize = 0.33f; s.shoulder = 0.4f; s.waist = 0.34f; s.depth = 0.18f; s.leg = 0.1f; s.arm = 0.08f; s.pelvis = 0.3f;
    s.extras = [](modelbuilder& b, const charrecipe& c) {
        // Has to match hy1 in build(), or the fronds would float above the head or sink into it.
        // They use the headgear slots, so this recipe must not have a hat.
        float hy1 = joint::heady + c.headsize * 2.1f;
        for(int k = 0; k < 3; ++k)
        {
            float x = -0.2f + k * 0.2f;
            b.panel(slot::head + 12 + k * 2, v3d(x - 0.12, hy1 - 0.05, 0), v3d(x + 0.12, hy1 - 0.05, 0),
                    v3d(x + 0.2, hy1 + 0.7, -0.3), v3d(x + 0.02, hy1 + 0.75, -0.3), tex(TX_KELP, rgbc(180, 255, 180)));
        }
    };
    add(s);

    s = charrecipe{};
    s.name = "pelio";
    s.face = tex(TX_SNOW); s.skin = tex(TX_SNOW); s.hairstyle = hair::none; s.hatstyle = hat::beak;
    s.hatpaint = tex(TX_YELLOWPLASTIC, rgbc(255, 190, 110));
    s.shirt = tex(TX_SNOW); s.sleeves = tex(TX_SNOW, rgbc(220, 225, 235)); s.pants = tex(TX_SNOW, rgbc(230, 230, 240));
    s.shoes = tex(TX_YELLOWPLASTIC, rgbc(255, 170, 90)); s.belt = tex(TX_SNOW, rgbc(200, 200, 210));
    s.headsize = 0.3f; s.shoulder = 0.46f; s.waist = 0.52f; s.depth = 0.38f; s.leg = 0.09f; s.arm = 0.1f; s.pelvis = 0.46f;
    s.extras = [](modelbuilder& b, const charrecipe& c) {
        // z is 0.01 ahead of the face plane, which build() puts at 0.9 of headsize. With 0.3 the
        // eyes lie at z 0.28, centred 0.39 above heady.
        float z = c.headsize * 0.9f + 0.01f, y = joint::heady + c.headsize * 1.3f;
        b.quad(slot::decals, v3d(-0.27, y - 0.13, z), v3d(0.27, y - 0.13, z), v3d(0.27, y + 0.13, z), v3d(-0.27, y + 0.13, z),
               tex(TX_EYES));
    };
    add(s);

    s = charrecipe{};
    s.name = "geewiz";
    s.face = tex(TX_FACEBEARD, rgbc(255, 250, 250)); s.skin = skin; s.hairstyle = hair::longhair;
    s.hairpaint = tex(TX_HAIRBLOND, rgbc(255, 255, 255)); s.hatstyle = hat::wizard; s.hatpaint = tex(TX_STARCLOTH);
    s.shirt = tex(TX_ROBE); s.sleeves = tex(TX_ROBE); s.pants = tex(TX_ROBE); s.skirt = true; s.shoes = tex(TX_LEATHER);
    s.belt = tex(TX_GOLD);
    s.shoulder = 0.46f; s.waist = 0.4f; s.pelvis = 0.42f;
    s.extras = [](modelbuilder& b, const charrecipe& c) {
        // The robe reaches the ground.
        b.block(slot::chest + 6, footprint{-c.pelvis - 0.35f, c.pelvis + 0.35f, -c.depth - 0.3f, c.depth + 0.3f}, joint::groundy + 0.25f,
                footprint{-c.pelvis - 0.2f, c.pelvis + 0.2f, -c.depth - 0.15f, c.depth + 0.15f}, -1.0f,
                {front, back, rightside, leftside}, tex(TX_ROBE));
    };
    add(s);

    s = charrecipe{};
    s.name = "IT";
    s.face = tex(TX_SCREEN); s.skin = tex(TX_CIRCUIT); s.hairstyle = hair::none; s.hatstyle = hat::monitor;
    s.hatpaint = tex(TX_CONCRETEPANELS, rgbc(220, 220, 210));
    s.shirt = tex(TX_CIRCUIT); s.sleeves = tex(TX_ENERGY); s.pants = tex(TX_ENERGY); s.shoes = tex(TX_CHROME); s.belt = tex(TX_CHROME);
    s.headsize = 0.38f; s.shoulder = 0.52f; s.waist = 0.4f;
    add(s);
    return v;
}

} // namespace

// The match is exact and case matters. An unknown name adds nothing to b and reports nothing, and
// there is no stop at the first match, so names have to be unique.
void build_character(modelbuilder& b, const std::string& name)
{
    for(const charrecipe& s : recipes())
        if(s.name == name) build(b, s);
}

std::vector<startermodel> character_models()
{
    std::vector<startermodel> v;
    // The closure holds its own copy of the recipe, because the list from recipes() is gone once
    // the loop ends while the closure may run much later.
    for(const charrecipe& s : recipes()) v.push_back({s.name, [s](modelbuilder& b) { build(b, s); }});
    return v;
}
