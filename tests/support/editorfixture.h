// editorfixture.h: the editors' records without a window, run frame by frame with set keys,
// buttons, wheel and mickeys, the way their frames run their input: `leveleditortest` for the level
// editor, `editor` for the model editor. Header only: a test links the editor it uses.
#pragma once

#include "core/input.h"
#include "core/timing.h"
#include "leveleditor/leveleditor.h"
#include "modeleditor/modeleditor.h"
#include "shell/shell.h"
#include "tests/support/inputstate.h"
#include "tests/support/records.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// Editor: a record with an `editorshell shell`. Each editor's fixture below makes the record and
// gives the editor's input steps (`input`) and what its frame does before them (`beforeinput`).
template<typename Editor>
class editorfixture : public ::testing::Test
{
protected:
    std::unique_ptr<Editor> ed;

    explicit editorfixture(std::unique_ptr<Editor> record) : ed(std::move(record)) {}

    void SetUp() override
    {
        reset_input();
        fofs = 0.02;
        ed->shell.askname = nullptr; // a file command without an answer saves and loads nothing
    }
    void TearDown() override { reset_input(); }

    virtual void beforeinput() {}
    virtual void input() = 0;

    // One frame's input: latches of released keys go, then the shell's and the editor's input
    // steps in order, then the history records the frame.
    void frame()
    {
        clear_vkeybuf();
        beforeinput();
        if(shellinput(ed->shell)) input();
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
    // A left click: the button down for one frame, up for the next.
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
    // After a frame in which a held Esc ended something else (a walk, an open list): that press,
    // held on and let go, leaves the editor running, and a new press ends it.
    void expect_only_a_new_esc_quits()
    {
        EXPECT_FALSE(ed->shell.ending) << "the press that ended something else";
        frame();
        EXPECT_FALSE(ed->shell.ending) << "still the same press";
        release(KEY_ESC);
        frame();
        hold(KEY_ESC);
        frame();
        EXPECT_TRUE(ed->shell.ending) << "a new press quits";
        release(KEY_ESC);
    }
};

// The level editor.
class leveleditortest : public editorfixture<leveleditor>
{
protected:
    leveleditortest() : editorfixture(make_leveleditor()) {}

    void SetUp() override
    {
        editorfixture::SetUp();
        setweapons();
    }

    // One frame without a window: the template follows the cursor, then every input step runs
    // with the given mickeys.
    void frame(int dx = 0, int dy = 0)
    {
        mickeys[0] = dx;
        mickeys[1] = dy;
        editorfixture::frame();
    }

private:
    int mickeys[2] = {0, 0};

    void beforeinput() override
    {
        followcursor(*ed);
        ed->mousedx = mickeys[0];
        ed->mousedy = mickeys[1];
        mickeys[0] = mickeys[1] = 0;
    }
    void input() override
    {
        levelinput(*ed);
        if(watching) reloadchanged(*ed);
    }

protected:
    bool watching = false; // the frame also reads changed files again (reloadchanged), as the window's does
};

// The model editor.
class editor : public editorfixture<modeleditor>
{
protected:
    editor() : editorfixture(make_modeleditor()) {}

    void SetUp() override
    {
        editorfixture::SetUp();
        mouse_x = 400;
        mouse_y = 300;
    }

    v3dquad& quad(int i) { return ed->themodel.quads[i]; }

private:
    void input() override { modelinput(*ed); }
};
