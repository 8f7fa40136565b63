// history_test.cpp: steps, drags as one step, the redo branch dropped, unsaved changes and the bound.
#include "shell/history.h"

#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A record of a few numbers, one of them watched outside the document.
struct historytest : ::testing::Test
{
    int doc[4] = {0, 0, 0, 0};
    int other = 0;
    history h;

    void SetUp() override
    {
        reset_input();
        h.watcharray<int>(doc, 4, [](int a, int b) { return a == b; });
        h.watcharray<int>(&other, 1, [](int a, int b) { return a == b; }, false);
    }
    void TearDown() override { reset_input(); }

    // One frame of a command that names itself and sets doc[i].
    void command(const std::string& label, int i, int value)
    {
        h.name(label);
        doc[i] = value;
        h.record();
    }
    std::vector<int> state() const { return {doc[0], doc[1], doc[2], doc[3]}; }
};

TEST_F(historytest, undo_and_redo_walk_the_steps_by_their_names)
{
    EXPECT_EQ(h.undo(), "");
    command("first", 0, 5);
    command("second", 1, 7);
    h.name("both");
    doc[2] = 1;
    doc[3] = 2;
    h.record();
    EXPECT_EQ(h.size(), 3u);

    EXPECT_EQ(h.undo(), "both");
    EXPECT_EQ(state(), (std::vector<int>{5, 7, 0, 0}));
    EXPECT_EQ(h.undo(), "second");
    EXPECT_EQ(h.undo(), "first");
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(h.undo(), "");
    EXPECT_EQ(h.redo(), "first");
    EXPECT_EQ(h.redo(), "second");
    EXPECT_EQ(h.redo(), "both");
    EXPECT_EQ(state(), (std::vector<int>{5, 7, 1, 2}));
    EXPECT_EQ(h.redo(), "");
}

TEST_F(historytest, a_frame_without_change_makes_no_step_and_an_unnamed_change_is_an_edit)
{
    h.name("looked around");
    EXPECT_FALSE(h.record());
    EXPECT_EQ(h.size(), 0u);
    doc[0] = 3;
    EXPECT_TRUE(h.record());
    EXPECT_EQ(h.undo(), "edit");
    EXPECT_EQ(doc[0], 0);
    // An undo is no change of its own: the next frame records nothing.
    EXPECT_FALSE(h.record());
}

TEST_F(historytest, a_drag_is_one_step_while_its_key_is_held)
{
    hold(KEY_X);
    for(int v = 1; v <= 5; ++v)
    {
        h.namedrag("move face", KEY_X);
        doc[0] = v;
        if(v == 3) doc[1] = 9; // an entry the drag reaches later joins the same step
        h.record();
        EXPECT_FALSE(h.record()) << "a frame of the drag that changes nothing keeps it open";
    }
    EXPECT_EQ(h.size(), 1u);
    release(KEY_X);
    h.record();
    // The next press is a step of its own.
    hold(KEY_X);
    h.namedrag("move face", KEY_X);
    doc[0] = 6;
    h.record();
    EXPECT_EQ(h.size(), 2u);

    EXPECT_EQ(h.undo(), "move face");
    EXPECT_EQ(state(), (std::vector<int>{5, 9, 0, 0}));
    EXPECT_EQ(h.undo(), "move face");
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(h.redo(), "move face");
    EXPECT_EQ(state(), (std::vector<int>{5, 9, 0, 0}));
}

TEST_F(historytest, a_save_or_another_command_closes_the_open_drag)
{
    hold(KEY_X);
    h.namedrag("move face", KEY_X);
    doc[0] = 1;
    h.record();
    h.marksaved();
    EXPECT_FALSE(h.unsaved());
    h.namedrag("move face", KEY_X);
    doc[0] = 2;
    h.record();
    EXPECT_TRUE(h.unsaved()) << "the drag's change after the save is unsaved work";
    EXPECT_EQ(h.size(), 2u);
    command("turn", 1, 5);
    h.namedrag("move face", KEY_X);
    doc[0] = 3;
    h.record();
    EXPECT_EQ(h.size(), 4u);
    EXPECT_EQ(h.undo(), "move face");
    EXPECT_EQ(state(), (std::vector<int>{2, 5, 0, 0}));
}

TEST_F(historytest, a_new_change_drops_the_redo_branch)
{
    command("a", 0, 1);
    command("b", 0, 2);
    h.undo();
    command("c", 1, 3);
    EXPECT_EQ(h.size(), 2u);
    EXPECT_EQ(h.redo(), "");
    EXPECT_EQ(h.undo(), "c");
    EXPECT_EQ(h.undo(), "a");
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(historytest, unsaved_follows_the_document_and_the_saved_step)
{
    EXPECT_FALSE(h.unsaved());
    other = 4; // watched, undone, but not part of the document
    h.record();
    EXPECT_FALSE(h.unsaved());
    command("a", 0, 1);
    EXPECT_TRUE(h.unsaved());
    h.marksaved();
    EXPECT_FALSE(h.unsaved());
    h.undo();
    EXPECT_TRUE(h.unsaved());
    h.redo();
    EXPECT_FALSE(h.unsaved());
    // Saved, undone and branched off: the saved state is gone for good.
    h.undo();
    command("b", 1, 1);
    h.undo();
    EXPECT_TRUE(h.unsaved());
    h.reset();
    EXPECT_FALSE(h.unsaved());
    EXPECT_EQ(h.size(), 0u);
}

TEST_F(historytest, the_bound_drops_the_oldest_steps_by_count_and_by_memory)
{
    h.maxsteps = 500;
    for(int n = 1; n <= 600; ++n) command("step " + std::to_string(n), n % 4, n);
    EXPECT_EQ(h.size(), 500u);
    std::string last;
    for(int n = 0; n < 600; ++n)
    {
        std::string undone = h.undo();
        if(undone.empty()) break;
        last = undone;
    }
    EXPECT_EQ(last, "step 101");
    EXPECT_TRUE(h.unsaved()); // the start is gone with the dropped steps

    history small;
    int big[100] = {};
    small.watcharray<int>(big, 100, [](int a, int b) { return a == b; });
    small.maxbytes = 1; // the newest step stays whatever its size
    for(int n = 1; n <= 3; ++n)
    {
        for(int& b : big) b = n;
        small.record();
    }
    EXPECT_EQ(small.size(), 1u);
    EXPECT_LE(small.bytes(), 100 * 100u);
}

} // namespace
