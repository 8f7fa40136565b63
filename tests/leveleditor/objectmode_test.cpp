// objectmode_test.cpp: choosing, turning and placing the object template.
#include "tests/support/editorfixture.h"

#include <vector>

class objectmode : public leveleditortest
{
protected:
    void SetUp() override
    {
        leveleditortest::SetUp();
        ed->editmode = modeobjects;
    }
};

TEST_F(objectmode, number_keys_choose_weapons_ammunition_health_and_power_ups)
{
    struct choicecase
    {
        std::vector<int> keys;
        int model, subtype, amount;
        int runningclock; // the animation the preview starts
    };
    const choicecase cases[] = {
        {{KEY_8}, 28, 8, 12, ANI_POWERUP},                // "Sniper Rifle": ammo 25 / 2
        {{KEY_LSHIFT, KEY_8}, -1, 28, 12, ANI_ROTATE},    // its row has no ammunition model
        {{KEY_ALT, KEY_0}, 54, 40, 25, ANI_ROTATE},       // health
        {{KEY_ALT, KEY_5}, 84, 45, 15, ANI_ROTATE},       // power-up 5
        {{KEY_ALT, KEY_0_PAD}, 89, 50, 15, ANI_ROTATE},   // power-up 10
        {{KEY_0}, -1, 0, 0, ANI_POWERUP},                 // "Fists" have no model
        {{KEY_1_PAD}, 30, 11, 50, ANI_POWERUP},           // "IT Gun"
        {{KEY_RSHIFT, KEY_ALT, KEY_1}, 49, 21, 50, ANI_ROTATE}, // Shift wins over Alt
    };
    for(const choicecase& c : cases)
    {
        ed->objtemplate.anitime[ANI_ROTATE] = ed->objtemplate.anitime[ANI_POWERUP] = 0.5f;
        for(int k : c.keys) hold(k);
        frame();
        const gameobject& o = ed->objtemplate;
        EXPECT_EQ(o.model, c.model) << c.keys.back();
        EXPECT_EQ(o.kind, kinditem);
        EXPECT_EQ(o.subtype, c.subtype) << c.keys.back();
        EXPECT_EQ(o.amount, c.amount) << c.keys.back();
        int stopped = c.runningclock == ANI_ROTATE ? ANI_POWERUP : ANI_ROTATE;
        EXPECT_FLOAT_EQ(o.anitime[c.runningclock], float(fofs)) << c.keys.back();
        EXPECT_EQ(o.anitime[stopped], 0) << c.keys.back();
        for(int k : c.keys) release(k);
        frame();
        EXPECT_GE(ed->objtemplate.model, 0); // a model of -1 lasts one frame
    }
    press({KEY_ALT, KEY_1_PAD}); // back to plain scenery
    EXPECT_EQ(ed->objtemplate.kind, kindscenery);
    EXPECT_EQ(ed->objtemplate.model, 0);
    EXPECT_EQ(ed->objtemplate.extra, -1);
}

TEST_F(objectmode, wheel_chooses_the_model_within_the_roster)
{
    wheel(1);
    EXPECT_EQ(ed->objtemplate.model, 10);
    hold(KEY_LSHIFT);
    wheel(-1);
    EXPECT_EQ(ed->objtemplate.model, 5);
    release(KEY_LSHIFT);
    wheel(-1);
    EXPECT_EQ(ed->objtemplate.model, 0);
    ed->objtemplate.model = 195;
    wheel(1);
    EXPECT_EQ(ed->objtemplate.model, 199);
}

TEST_F(objectmode, turns_are_not_wrapped)
{
    for(int i = 0; i < 8; ++i) press({KEY_R});
    press({KEY_F});
    press({KEY_V});
    press({KEY_V});
    EXPECT_EQ(ed->objtemplate.angy, 360);
    EXPECT_EQ(ed->objtemplate.angx, -45);
}

TEST_F(objectmode, click_places_a_copy_in_the_middle_of_the_cell_with_lifted_weapons)
{
    ed->cursor = v3d(10, 0, 20);
    press({KEY_1}); // "Cheese Spray Gun", lifted by 1
    click();
    const gameobject& o = ed->themap->objects[0];
    EXPECT_EQ(o.model, 24);
    EXPECT_TRUE(samepoint(o.pos, v3d(15, 1, 25)));
    press({KEY_ALT, KEY_1_PAD});
    wheel(1);
    click();
    EXPECT_EQ(ed->themap->objects[1].model, 10); // scenery: the wheel chose the placed model
    EXPECT_TRUE(samepoint(ed->themap->objects[1].pos, v3d(15, 0, 25)));
    ed->objtemplate.angy = 90;
    EXPECT_EQ(ed->themap->objects[1].angy, 0); // placed objects are copies
}

TEST_F(objectmode, an_item_without_model_or_a_full_table_is_told_and_places_nothing)
{
    press({KEY_0});
    click();
    EXPECT_EQ(ed->themap->objects[0].model, -1);
    EXPECT_FALSE(ed->shell.status.text.empty());

    press({KEY_ALT, KEY_1_PAD});
    for(gameobject& o : ed->themap->objects) o.model = 3;
    click();
    EXPECT_EQ(ed->shell.status.text, "Nothing placed: 1 object needed, 0 free");
    for(const gameobject& o : ed->themap->objects) ASSERT_EQ(o.model, 3);
}

TEST_F(objectmode, the_model_browser_lists_the_models_in_use_and_a_pick_chooses_one)
{
    for(v3dmodel& m : models) clear_model(m);
    ed->themap->list_builtin_roster();
    models[15].quads[3].used = true;  // dude
    models[90].quads[0].used = true;  // football
    models[120].quads[0].used = true; // a slot no file filled
    std::vector<browserentry> entries = modelentries(*ed->themap);
    ASSERT_EQ(entries.size(), 3u) << "empty entries are not shown";
    EXPECT_EQ(entries[0].number, 15);
    EXPECT_EQ(entries[0].label, "dude.mdl");
    EXPECT_EQ(entries[1].label, "football.mdl");
    EXPECT_EQ(entries[2].label, "");
    press({KEY_TAB});
    ASSERT_TRUE(ed->shell.openoverlay);
    EXPECT_EQ(dynamic_cast<const browser&>(*ed->shell.openoverlay).grid.count, 3);
    ed->shell.openoverlay.reset();
    ed->shell.picked = browserpick{90, false, picktarget{modelpick}};
    frame();
    EXPECT_EQ(ed->objtemplate.model, 90);
    EXPECT_EQ(ed->shell.status.text, "Model 90 (football.mdl) chosen: a left click places it");
    clear_model(models[15]);
    clear_model(models[90]);
    clear_model(models[120]);
}

// A pick reaches the command that opened the browser, in the frame after the click, or nothing:
// a face texture pick is no model when the mode changed in that frame, and a pick the next frame's
// mode does not take (navigation mode) is dropped rather than kept for a later frame.
TEST_F(objectmode, a_pick_belongs_to_the_mode_and_slot_that_opened_the_browser)
{
    struct pickcase
    {
        const char* what;
        int openedin;          // the mode whose Tab opened the browser
        std::vector<int> ends; // End presses: the first in the frame after the click, with it
    };
    const pickcase cases[] = {
        {"a face texture pick taken over by object mode", modecubes, {KEY_END}},
        {"a model pick made before navigation mode", modeobjects, {KEY_END, KEY_END, KEY_END}},
        {"a face texture pick through navigation mode back to cube mode", modecubes, {KEY_END, KEY_END, KEY_END}},
    };
    for(const pickcase& c : cases)
    {
        ed->editmode = c.openedin;
        ed->editcube = default_cube();
        set_as_default(ed->objtemplate);
        std::string before = leveltext(*ed->themap);
        press({KEY_TAB});
        ASSERT_TRUE(ed->shell.openoverlay) << c.what;
        // The click: the browser leaves its pick and closes; the editor's commands wait a frame.
        browser& b = dynamic_cast<browser&>(*ed->shell.openoverlay);
        ed->shell.picked = browserpick{72, false, b.target};
        ed->shell.openoverlay.reset();
        recordframe(ed->shell);
        for(int key : c.ends) press({key});
        EXPECT_EQ(ed->objtemplate.model, 0) << c.what;
        EXPECT_TRUE(samecube(ed->editcube, default_cube())) << c.what;
        EXPECT_FALSE(ed->shell.picked) << c.what;
        EXPECT_EQ(ed->shell.status.text.find("72"), std::string::npos) << c.what << ": " << ed->shell.status.text;
    }
}

// With a weapon chosen, a model from the browser is what the next click places, and the message says so.
TEST_F(objectmode, a_model_chosen_in_the_browser_replaces_the_item_to_place)
{
    press({KEY_3});
    press({KEY_R});
    ASSERT_EQ(ed->objtemplate.kind, kinditem);
    ed->shell.picked = browserpick{15, false, picktarget{modelpick}};
    frame();
    EXPECT_EQ(ed->shell.status.text, "Model 15 () chosen in place of the item: a left click places it");
    click();
    const gameobject& placed = ed->themap->objects[0];
    EXPECT_EQ(placed.model, 15);
    EXPECT_NE(placed.kind, kinditem);
    EXPECT_EQ(placed.angy, 45.0) << "the template's turn stays";
}
