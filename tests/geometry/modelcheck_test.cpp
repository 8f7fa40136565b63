// modelcheck_test.cpp: the checks of a model's text and of the animation table, each message at the
// field it is about.
#include "geometry/modelcheck.h"

#include "geometry/animation.h"
#include "tests/support/checktext.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Feeds damaged text to the checks of models and animations and looks for the expected message at
// the expected place. The model cases each change one spot in the text of a sound two-quad model,
// and a marker gives the place in the damaged text where the message belongs. The animation case
// fills the shared table, saves it as text and checks that text.
struct damage
{
    const char* what;
    std::string text;
    std::string marker; // where the message stands: the spot marked "|"
    std::string want;
};

// Syntax and model rules on a two-quad model, each message at the field it is about.
TEST(modelcheck, damaged_texts_give_their_messages_at_their_places)
{
    v3dmodel cube;
    cube.quads[0] = quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0), 3, 0.5f, 0.5f, 0.5f);
    cube.quads[1] = quad(v3d(0, 0, 1), v3d(0, 1, 1), v3d(1, 1, 1), v3d(1, 0, 1), 3);
    const std::string model = modeltext(cube);
    // The cases below replace exact stretches of this line, so a change in how models are written
    // stops the test here. Each corner takes five values, x, y, z and two texture coordinates; the
    // flags, texture and colour follow.
    ASSERT_EQ(model.substr(0, model.find('\n')), "0,0,0,0,0,1,0,0,1,0,1,1,0,1,1,0,1,0,0,1,1,3,0,0,0.5,0.5,0.5");
    // Some cases rest on small sums. "ends early" keeps the first line, its newline and ten
    // characters, which is corner 0 of quad 1 with its last comma, so corner 1's x is missing.
    // "degenerate" moves corner 2 onto corner 0, and "bent" lifts corner 3 to z 0.5 while the
    // others stay at 0.
    const damage cases[] = {
        {"not a number", replaced(model, "0,1,0,0,1,1,3", "0,1,0,0,1x,1,3"), "0,0,|1x,",
         "error: quad 0, corner 3, t: \"1x\" is not a whole number"},
        {"an empty value", replaced(model, ",0.5,0.5,0.5", ",,0.5,0.5"), ",|,0.5,0.5\n",
         "error: quad 0, r: an empty value where a number is needed"},
        {"non-finite", replaced(model, "0.5,0.5,0.5", "0.5,inf,0.5"), "|inf", "error: quad 0, g: \"inf\" is not a finite number"},
        {"beyond a float", replaced(model, "0.5,0.5,0.5", "0.5,0.5,1e39"), "|1e39",
         "error: quad 0, b: \"1e39\" is not a finite number"},
        {"too long", replaced(model, "1,3,0,0", "1,12345678903,0,0"), "|1234567890",
         "error: quad 0, texture: \"1234567890\" is too long for its field (at most 9 characters); the rest is read "
         "as the next value"},
        {"ends early", model.substr(0, model.find('\n') + 11), "\n0,0,1,0,0,|", "error: the file ends early, in quad 1, corner 1, x"},
        {"texture beyond the table", replaced(model, "1,3,0,0", "1,500,0,0"), "1,|500",
         "error: quad 0: texture 500 is beyond the texture table (0 to 499)"},
        {"texture beyond a set", replaced(model, "1,3,0,0", "1,173,0,0"), "1,|173",
         "warning: quad 0: texture 173 is not in a texture set (0 to 172): it is drawn in plain colour"},
        {"colour", replaced(model, "0.5,0.5,0.5", "0.5,1.25,0.5"), "|1.25", "warning: quad 0: colour g 1.25 is outside 0 to 1"},
        {"flag", replaced(model, "1,3,0,0", "1,3,2,0"), "1,3,|2,0", "warning: quad 0, masked: flag \"2\" is read as 0 (only 1 is on)"},
        {"degenerate", replaced(model, ",1,1,0,1,1,", ",0,0,0,1,1,"), "0,1,0,0,1,|1,3",
         "warning: quad 0 is degenerate: its corners enclose no area"},
        {"bent", replaced(model, "0,1,0,0,1,1,3", "0,1,0.5,0,1,1,3"), "0,1,|1,3",
         "warning: quad 0: its corners are not in one plane"},
        {"text after a model", model + "5,", "0\n|5,", "warning: text after the model's values is not read"},
    };
    for(const damage& d : cases)
    {
        SCOPED_TRACE(d.what);
        std::string got = messages(check_model_text(d.text));
        // Searches within the messages instead of comparing them whole, since one damage may cause
        // further messages.
        EXPECT_NE(got.find(place(d.text, d.marker) + d.want), std::string::npos) << got;
    }
    // Without this, a message that the undamaged model gives anyway could pass for a result of the
    // damage.
    EXPECT_EQ(messages(check_model_text(model)), "") << "the sound model gives no message";
}

TEST(animationscheck, keys_that_go_back_in_time)
{
    clear_all_animations();
    animations[4].length = 3;
    const float times[] = {0, 1, 2, 1.5f, 3}; // key 3 goes back; the keys after 4 are unused zeros
    for(int k = 0; k < 5; ++k) animations[4].keytime[2][k] = times[k];
    std::ostringstream anitext;
    save_animations(anitext);
    checkreport r = check_animations_text(anitext.str());
    std::string got = messages(r);
    EXPECT_NE(got.find("warning: animation 4, group 2: key 3 at time 1.5 comes before key 2 at 2"), std::string::npos) << got;
    // Exactly one: the unused zero keys after key 4 must not be reported, although 0 is less than
    // 3.
    EXPECT_EQ(r.warnings, 1) << got;
    // The table is shared with other tests, so the faulty keys must not stay in it.
    clear_all_animations();
}

} // namespace
