// editorfixture.h: a model editor record without a window, run frame by frame with set keys.
#pragma once

#include "core/input.h"
#include "core/timing.h"
#include "modeleditor/modeleditor.h"
#include "tests/support/inputstate.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include "tests/support/records.h"

class editor : public ::testing::Test
{
protected:
    std::unique_ptr<modeleditor> ed = make_modeleditor();

    void SetUp() override
    {
        reset_input();
        fofs = 0.02;
        ed->shell.askname = nullptr; // a file command without an answer saves and loads nothing
        mouse_x = 400;
        mouse_y = 300;
    }
    void TearDown() override { reset_input(); }

    // One frame's input: latches of released keys go, then every input step in order.
    void frame()
    {
        clear_vkeybuf();
        modelinput(*ed);
    }
    // Holds the keys for one frame, then releases them for one frame.
    void press(std::initializer_list<int> codes)
    {
        for(int c : codes) hold(c);
        frame();
        for(int c : codes) release(c);
        frame();
    }
    v3dquad& quad(int i) { return ed->themodel.quads[i]; }
};

