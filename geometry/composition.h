// composition.h: the character model's body parts by quad index, and cutting and overlaying models.
#pragma once

#include "geometry/model.h"

#include <string>

struct bodypart
{
    const char* name;
    int first, last; // quad indices, inclusive
};

const int numofbodyparts = 12;
// Head, Right Foot, Left Foot, Legs, Midsection, Chest, Neck, Arms, Right Hand, Left Hand, Decals,
// Weapon, in index order.
extern const bodypart bodyparts[numofbodyparts];

// The body part whose slots hold quad (an index of bodyparts), or -1 (slots 161..199).
int partholding(int quad);
// The slots that quad lies in: its body part, or the second weapon's slots 161..199 (which no part
// save writes: the game fills them).
const bodypart& slotrange(int quad);
// A part's name as a sentence uses it: "right foot".
std::string lowername(const bodypart& part);

const int firstweaponquad = 121;
const int lastweaponquad = 160;
const int firstsecondweaponquad = 161;
const double secondweaponshift = 1.6; // added to x of a weapon quad moved to the second-weapon range

// dst becomes a model holding only quads first..last of src, at the same indices, with a zero
// placement. The range is clipped to the model; dst may be src.
void set_model_as_part(v3dmodel& dst, const v3dmodel& src, int first, int last);

// Copies every used quad of src over the quad of dst at the same index; dst's placement stays.
void splice_models(v3dmodel& dst, const v3dmodel& src);

// The reflection of q across the plane x = 0: every x negated and the corners in a mirrored quad's
// order (mirror_corner_order), so that it still faces outwards along the same diagonal; texture
// coordinates go with their corners (the texture shows mirrored, as in a mirror), texture,
// colours and flags stay.
v3dquad mirrored_quad(const v3dquad& q);

// What mirror_part did: the part mirrored and the part written into (the same part when it holds
// both sides; -1: the quad lies in no part), the quads written and those that found no free slot.
struct mirroring
{
    int part = -1, into = -1;
    int written = 0, unplaced = 0;
};
// Mirrors the body part that holds quad `quad`. A foot or hand is written, reflected, into the
// other one's slots in the same order, replacing what was there. Any other part gains, for each
// used quad whose centre lies on the +x side, its reflection in the part's next free slot, unless
// the part holds that reflection already (mirroring twice adds nothing).
mirroring mirror_part(v3dmodel& m, int quad);

// Copies the used quads 121..159 of src over quads 161..199 of dst, moved 1.6 along x.
void splice_models_special(v3dmodel& dst, const v3dmodel& src);
