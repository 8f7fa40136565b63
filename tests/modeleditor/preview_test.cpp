// preview_test.cpp: X and a key start an animation at the frame time.
#include "tests/support/editorfixture.h"

// Presses each key alone and then with X, and reads the animation's timer: it stays 0 until a
// start puts it at the frame time, 0.02. ANI_ROTATE, which is not in the table, ends at 0.
TEST_F(editor, x_and_a_key_start_their_animation)
{
    struct previewcase
    {
        int code;
        int animation;
    };
    const previewcase cases[] = {{KEY_1, ANI_WALK}, {KEY_8, ANI_BLOCKL}, {KEY_9, ANI_CSATTACK},
                                 {KEY_0, ANI_CSATTACKL}, {KEY_MINUS, ANI_DEATH}, {KEY_EQUALS, ANI_POWERUP}};
    for(const previewcase& c : cases)
    {
        press({c.code});
        EXPECT_EQ(ed->anitimers[c.animation], 0.0f) << "without X nothing starts";
        press({KEY_X, c.code});
        EXPECT_FLOAT_EQ(ed->anitimers[c.animation], 0.02f) << c.animation;
    }
    EXPECT_EQ(ed->anitimers[ANI_ROTATE], 0.0f);
}
