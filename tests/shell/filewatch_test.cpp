// filewatch_test.cpp: looking at files for changes on disk, about once a period.
#include "shell/filewatch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using keys = std::vector<std::string>;

namespace {

const int model = 0, sky = 1;

keys named(const std::vector<watchedfile>& files)
{
    keys k;
    for(const watchedfile& f : files) k.push_back(f.kind == sky ? "sky box" : "model " + std::to_string(f.slot));
    return k;
}

} // namespace

TEST(filewatch, a_look_is_due_once_a_period)
{
    filewatch w;
    struct duecase
    {
        double now;
        bool due;
    };
    // The first look at once; then a second apart; a clock set back starts the period again.
    const duecase cases[] = {{5.0, true}, {5.4, false}, {5.99, false}, {6.0, true}, {6.5, false}, {2.0, true}, {2.5, false}};
    for(const duecase& c : cases) EXPECT_EQ(w.due(c.now), c.due) << c.now;
}

TEST(filewatch, reports_each_change_once_from_the_stamp_a_file_was_read_with)
{
    workfolder folder;
    writefile("a.mdl", "one");
    writefile("b.mdl", "two");
    filestamp reada = stamp_file("a.mdl"), readb = stamp_file("b.mdl");
    writefile("b.mdl", "two, longer"); // changed after it was read, before the first look
    filewatch w;
    std::vector<watchedfile> files = {{model, 1, "a.mdl", reada}, {model, 2, "b.mdl", readb}, {sky, 0, "c.mdl", {}}};
    EXPECT_EQ(named(w.changed(files)), keys{"model 2"});
    EXPECT_EQ(named(w.changed(files)), keys{}) << "said once, whether or not it was read again";

    writefile("a.mdl", "one, longer");
    writefile("c.mdl", "a file where there was none");
    EXPECT_EQ(named(w.changed(files)), (keys{"model 1", "sky box"}));
    EXPECT_EQ(named(w.changed(files)), keys{});
    ASSERT_EQ(std::rename("a.mdl", "d.mdl"), 0);
    EXPECT_EQ(named(w.changed(files)), keys{"model 1"}) << "gone";

    // Read again: the new read stamp is what the file is.
    files[1].read = stamp_file("b.mdl");
    EXPECT_EQ(named(w.changed(files)), keys{});
    // Another file under the same key: its read stamp counts.
    files[0] = {model, 1, "d.mdl", reada};
    EXPECT_EQ(named(w.changed(files)), keys{"model 1"}) << "d.mdl is the a.mdl changed after reada";
    // A key no longer given is forgotten: given again, it starts from its read stamp.
    EXPECT_EQ(named(w.changed({files[1]})), keys{});
    EXPECT_EQ(named(w.changed(files)), (keys{"model 1", "sky box"}));
}

// A file that keeps changing (still being written, or a log that grows) is read once when it starts
// and once when it stops, not at every look.
TEST(filewatch, a_file_that_keeps_changing_is_reported_again_once_it_settles)
{
    workfolder folder;
    writefile("a.mdl", "x");
    std::vector<watchedfile> files = {{model, 1, "a.mdl", stamp_file("a.mdl")}};
    filewatch w;
    EXPECT_EQ(named(w.changed(files)), keys{});
    std::string text = "x";
    const keys said[] = {{"model 1"}, {}, {}, {}};
    for(const keys& want : said)
    {
        text += "more";
        writefile("a.mdl", text);
        EXPECT_EQ(named(w.changed(files)), want) << text.size();
    }
    EXPECT_EQ(named(w.changed(files)), keys{"model 1"}) << "settled";
    EXPECT_EQ(named(w.changed(files)), keys{});
}
