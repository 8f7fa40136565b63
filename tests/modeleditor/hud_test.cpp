// hud_test.cpp: the words the model editor's HUD shows: the selected slot and the help's part ranges.
#include "modeleditor/modeleditor.h"

#include <gtest/gtest.h>

#include <memory>

TEST(hud, the_slot_line_names_the_slot_its_part_and_range_and_what_it_holds)
{
    auto m = std::make_unique<v3dmodel>();
    m->quads[22].used = true;
    m->quads[22].texture = 45;
    m->quads[0].used = true;
    m->quads[0].texture = -1;
    m->quads[170].used = true;
    m->quads[170].texture = 3;
    m->quads[160].used = true;
    m->quads[160].texture = 0;
    struct slotcase
    {
        int quad;
        const char* line;
    };
    const slotcase cases[] = {
        {22, "Quad 22 - right foot (20-25) - texture 45"},
        {23, "Quad 23 - right foot (20-25) - unused"},
        {0, "Quad 0 - head (0-19) - no texture"},
        {160, "Quad 160 - weapon (121-160) - texture 0"}, // the last slot of the last part
        {161, "Quad 161 - free (no part)"},
        {170, "Quad 170 - no part - texture 3"},
        {199, "Quad 199 - free (no part)"},
    };
    for(const slotcase& c : cases) EXPECT_EQ(slotline(*m, c.quad), c.line);
}

TEST(hud, the_help_lists_every_slot_once_in_order)
{
    std::vector<std::string> lines = partranges();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(), "0-19 Head");
    EXPECT_EQ(lines[1], "20-25 Right Foot");
    EXPECT_EQ(lines[11], "121-160 Weapon");
    EXPECT_EQ(lines.back(), "161-199 no part");
    // The ranges join up: each starts after the one before it, and the last ends at slot 199.
    int next = 0;
    for(const std::string& l : lines)
    {
        EXPECT_EQ(std::stoi(l), next) << l;
        next = std::stoi(l.substr(l.find('-') + 1)) + 1;
    }
    EXPECT_EQ(next, numofmodelquads);
}
