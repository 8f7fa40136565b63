// levelhistory_test.cpp: the history watches everything a level file keeps of its entries.
#include "leveleditor/levelhistory.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct token
{
    size_t at = 0, length = 0;
};

// The file's numbers and names: the text between commas and line ends.
std::vector<token> tokensof(const std::string& text)
{
    std::vector<token> tokens;
    size_t start = 0;
    for(size_t i = 0; i <= text.size(); ++i)
        if(i == text.size() || text[i] == ',' || text[i] == '\n')
        {
            if(i > start) tokens.push_back(token{start, i - start});
            start = i + 1;
        }
    return tokens;
}

// A level with a quad, a barrier, an object and a navigation point in use, each in slot 0.
std::unique_ptr<gamemap> onelevel()
{
    auto m = std::make_unique<gamemap>();
    v3dquad& q = m->mapquads[0];
    q.used = true;
    for(int c = 0; c < 4; ++c) q.points[c] = v3d(float(c), float(c + 10), float(c + 20));
    q.texture = 13;
    q.texcoords[1][0] = q.texcoords[2][0] = q.texcoords[2][1] = q.texcoords[3][1] = 1;
    q.r = 0.25f;
    q.g = 0.5f;
    q.b = 0.75f;
    q.masked = true;
    mapbarrier& b = m->barriers[0];
    b.type = 0;
    for(int c = 0; c < 4; ++c) b.corners[c] = v3d(float(c + 30), float(c + 40), float(c + 50));
    gameobject& o = m->objects[0];
    o.model = 5;
    o.subtype = 3;
    o.extra = 2;
    o.amount = 7;
    o.power = 4;
    o.angy = 45;
    o.angx = 10;
    o.pos = v3d(1, 2, 3);
    o.pos2 = v3d(4, 5, 6);
    navpt& n = m->navpts[0];
    n.x = 60;
    n.y = 61;
    n.z = 62;
    n.type = 0;
    n.links[0] = 1;
    n.links[1] = 2;
    return m;
}

// The same number a little changed: one more, one less.
std::vector<std::string> changed(const std::string& number)
{
    double v = std::strtod(number.c_str(), nullptr);
    std::vector<std::string> out;
    for(double d : {1.0, -1.0})
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", v + d);
        out.push_back(buf);
    }
    return out;
}

} // namespace

// Each number that the file keeps of a quad, a barrier, an object and a navigation point is
// changed in turn and the changed text read into the level: whenever the level then saves to other
// text, the history must have made a step, and undoing it must give the first text back; when it
// saves to the same text, no step. A field the writer saves and the comparison forgets fails here.
TEST(levelhistory, every_number_the_file_keeps_of_an_entry_is_a_step)
{
    std::unique_ptr<gamemap> original = onelevel();
    auto level = std::make_unique<gamemap>(*original);
    history h;
    watchlevel(h, *level, nullptr);
    const std::string text = leveltext(*original);
    std::vector<token> tokens = tokensof(text);

    // Where each entry in slot 0 stands: quad 0 first, its 27 numbers; then a number per free
    // quad, barrier 0 (13 numbers), a number per free barrier, object 0 (14), a number per free
    // object, navigation point 0 (14).
    struct entry
    {
        const char* name;
        size_t first, count;
    };
    const size_t barrier0 = 27 + (numofmapquads - 1);
    const size_t object0 = barrier0 + 13 + (numofbarriers - 1);
    const size_t navpt0 = object0 + 14 + (numofobjects - 1);
    const entry entries[] = {{"quad 0", 0, 27}, {"barrier 0", barrier0, 13}, {"object 0", object0, 14}, {"navigation point 0", navpt0, 14}};
    ASSERT_EQ(text.substr(tokens[navpt0 + 10].at, tokens[navpt0 + 10].length), "60") << "the layout above is the file's";

    for(const entry& e : entries)
        for(size_t k = 0; k < e.count; ++k)
        {
            const token& t = tokens[e.first + k];
            bool keptachange = false;
            for(const std::string& number : changed(text.substr(t.at, t.length)))
            {
                std::string edited = text.substr(0, t.at) + number + text.substr(t.at + t.length);
                *level = *original;
                h.reset();
                std::istringstream in(edited);
                if(!level->load_map(in)) continue;
                std::string now = leveltext(*level);
                bool step = h.record();
                if(now == text)
                {
                    EXPECT_FALSE(step) << e.name << ", number " << k << " as " << number << ": a step that changes nothing";
                    continue;
                }
                keptachange = true;
                EXPECT_TRUE(step) << e.name << ", number " << k << " as " << number << " is saved but not undone";
                h.undo();
                EXPECT_TRUE(leveltext(*level) == text) << e.name << ", number " << k << ": undo does not give it back";
            }
            EXPECT_TRUE(keptachange) << e.name << ", number " << k << ": no change of it was kept";
        }
}
