// hud_test.cpp: where the level editor's heads-up text stands: no line covers another, and none is
// cut at the view's edge, in every mode, with the help and without, walking, with status messages
// of one line and of many, at 800 x 600 and at sizes of other shapes.
#include "tests/support/editorfixture.h"

#include "core/files.h"
#include "core/screen.h"

#include <allegro.h>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The comic font as the game's datafile holds it: its letters' widths and its line's height in
// pixels, which the editor draws at 1/320 of a view unit each (at 800 x 600).
FONT* comicfontfile()
{
    static FONT* f = [] {
        if(!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
        std::string file = std::string(KVL_CONTENT_DIR) + "/font.dat";
        DATAFILE* d = load_datafile_object(file.c_str(), "font_comicfont");
        return d ? static_cast<FONT*>(d->dat) : nullptr;
    }();
    return f;
}

struct box
{
    float x0, y0, x1, y1;
    std::string text;
};

box boxof(const hudline& l)
{
    FONT* f = comicfontfile();
    hudscale s = hudtextscale();
    float w = float(text_length(f, l.text.c_str())) / 320 * s.x, h = float(text_height(f)) / 320 * s.y;
    return box{l.x, l.y - h, l.x + w, l.y, l.text};
}

bool overlap(const box& a, const box& b)
{
    const float slack = 0.002f; // touching lines do not count
    return a.x0 < b.x1 - slack && b.x0 < a.x1 - slack && a.y0 < b.y1 - slack && b.y0 < a.y1 - slack;
}

class hud : public leveleditortest
{
protected:
    void TearDown() override
    {
        screenx = 800;
        screeny = 600;
        leveleditortest::TearDown();
    }
    // Every line the frame draws: help, numbers or the walk's lines, the file label and the status line.
    std::vector<hudline> shown()
    {
        std::vector<hudline> lines;
        auto add = [&](const std::vector<hudline>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
        if(ed->walk.on) add(walklines(*ed));
        else
        {
            if(ed->showhelp) add(helplines(*ed));
            add(hudlines(*ed));
        }
        lines.push_back(filelabelline(*ed));
        footlayout f = foot(*ed);
        for(size_t i = 0; i < f.status.size(); ++i)
            lines.push_back(hudline{-0.95f, f.statusy + hudlinestep * float(f.status.size() - 1 - i), 255, 255, 255,
                                    f.status[i]});
        return lines;
    }
    // What is wrong with the lines shown: overlaps and lines past the view's edge, one a line.
    std::string faults()
    {
        std::vector<box> boxes;
        for(const hudline& l : shown()) boxes.push_back(boxof(l));
        std::ostringstream out;
        for(size_t i = 0; i < boxes.size(); ++i)
        {
            const box& a = boxes[i];
            if(a.x0 < -1 || a.x1 > 1 || a.y0 < -1 || a.y1 > 1) out << "cut: \"" << a.text << "\"\n";
            for(size_t j = i + 1; j < boxes.size(); ++j)
                if(overlap(a, boxes[j])) out << "\"" << a.text << "\" covers \"" << boxes[j].text << "\"\n";
        }
        return out.str();
    }
};

} // namespace

TEST_F(hud, no_line_covers_another_in_any_mode_at_any_size)
{
    if(!comicfontfile()) GTEST_SKIP() << "no font.dat in the content folder";
    // A cube and navigation points 0 and 1, linked from 0; the selection holds them all.
    click();
    ed->editmode = modenavpts;
    click();
    ed->cursor = v3d(20, 0, 0);
    press({KEY_DEL});
    click();
    ed->connectfrom = 0;
    const std::string messages[] = {
        "",
        "Saved sample.map",
        "Loaded arena.map; 3 models missing: models/tree.mdl, models/rock.mdl, models/crate.mdl",
        "Loaded arena.map; 12 models missing: models/tree.mdl, models/rock.mdl, models/crate.mdl, "
        "models/lamp.mdl, ...; arena.map:3:7: the texture set textures/night.dat: not found; cube 12, face 4: "
        "texture 600 is beyond the texture table; and the sky box models/sky.mdl could not be read",
    };
    const int sizes[][2] = {{800, 600}, {1280, 960}, {1600, 900}, {1280, 1024}, {640, 480}};
    for(const int* size : sizes)
        for(int mode : {modecubes, modeobjects, modenavpts, modeselection})
            for(bool help : {false, true})
                for(const std::string& message : messages)
                {
                    screenx = size[0];
                    screeny = size[1];
                    ed->editmode = mode;
                    if(mode == modeselection)
                    {
                        ed->selection = selectionstate();
                        ed->selection.stage = selectionfixed;
                        ed->selection.box = worldbox{v3d(-10, -10, -10), v3d(30, 20, 20)};
                        ed->selection.held = entries_inside(*ed->themap, ed->selection.box);
                    }
                    ed->showhelp = help;
                    ed->shell.status = statusline();
                    if(!message.empty()) ed->shell.status.show(message);
                    EXPECT_EQ(faults(), "") << size[0] << " x " << size[1] << ", mode " << mode
                                            << (help ? ", help" : "") << ", status \"" << message << "\"";
                }
    // Walking: the walk's lines and the status line.
    ed->editmode = modecubes;
    ed->walk.on = true;
    ed->shell.status.show(messages[3]);
    EXPECT_EQ(faults(), "") << "walking";
}

TEST_F(hud, the_status_line_pushes_the_foot_up_and_keeps_to_its_room_under_the_help)
{
    ed->shell.status.show("Saved sample.map");
    footlayout one = foot(*ed);
    ed->shell.status.show(std::string(70, 'a') + " " + std::string(40, 'b')); // two lines at 800 x 600
    footlayout two = foot(*ed);
    EXPECT_EQ(one.status.size(), 1u);
    ASSERT_EQ(two.status.size(), 2u);
    EXPECT_FLOAT_EQ(one.legendy, -0.8f) << "a one-line status leaves the legend where it always stood";
    EXPECT_GT(two.legendy, one.legendy) << "two lines push it up";
    // A long message with the cube mode's help: two lines, the last cut, and the whole on stderr.
    ed->showhelp = true;
    ed->shell.status.show(std::string(300, 'c'));
    footlayout cut = foot(*ed);
    ASSERT_EQ(cut.status.size(), 2u);
    EXPECT_EQ(cut.status.back().substr(cut.status.back().size() - 3), "...");
    // A wider window holds more of a line.
    screenx = 1600;
    screeny = 900;
    ed->showhelp = false;
    ed->shell.status.show(std::string(70, 'a'));
    EXPECT_EQ(foot(*ed).status.size(), 1u) << "70 characters fit across 1600 x 900";
}
