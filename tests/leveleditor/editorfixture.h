// editorfixture.h: a level editor record without a window, run frame by frame with set keys and mickeys.
#pragma once

#include "core/input.h"
#include "core/timing.h"
#include "leveleditor/leveleditor.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include "tests/support/records.h"

class leveleditortest : public ::testing::Test
{
protected:
    std::unique_ptr<leveleditor> ed = make_leveleditor();

    void SetUp() override
    {
        reset_input();
        fofs = 0.02;
        setweapons();
        ed->shell.askname = nullptr; // a file command without an answer reads and writes nothing useful
    }
    void TearDown() override { reset_input(); }

    // One frame without a window: latches of released keys go, the template follows the cursor,
    // then every input step runs with the given mickeys.
    void frame(int dx = 0, int dy = 0)
    {
        clear_vkeybuf();
        followcursor(*ed);
        ed->mousedx = dx;
        ed->mousedy = dy;
        levelframeinput(*ed);
        recordframe(ed->shell);
    }
    // Holds the keys for one frame, then releases them for one frame.
    void press(std::initializer_list<int> codes)
    {
        for(int c : codes) hold(c);
        frame();
        for(int c : codes) release(c);
        frame();
    }
    void click()
    {
        mouse_b |= 1;
        frame();
        mouse_b &= ~1;
        frame();
    }
    void rightbutton(bool down) { mouse_b = down ? (mouse_b | 2) : (mouse_b & ~2); }
    // One notch of the wheel, up (+1) or down (-1), taken in one frame.
    void wheel(int direction)
    {
        mouse_z += direction;
        frame();
    }
};

