// filelist_test.cpp: what a name prompt lists: matching, newest first, the names a save refuses left
// out, Tab, Up and Down, reading the folder again only when it changed, and the folder read itself.
#include "core/filelist.h"
#include "core/input.h"
#include "tests/support/inputstate.h"
#include "tests/support/tempfolder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A working folder as a level editor finds it: the recovery file newest, the sample level oldest.
const std::vector<listedfile> levels = {{"sample.map", 10}, {"sample2.map", 30}, {"arena.map", 20},
                                        {"autosave.map", 40}, {"Small Room.map", 5}};

// One row of the table below. The files pass through offeredfiles, which drops the refused names,
// then matchingnames narrows them by the typed text; listed is that result in order, and tab is
// what completedname makes of it.
struct listcase
{
    const char* what;
    std::vector<listedfile> files;
    std::set<std::string> refused; // for a saving prompt: what its save refuses
    const char* typed;
    std::vector<std::string> listed;
    // Equal to typed where Tab has nothing to add.
    const char* tab;
};

TEST(filelist, lists_what_matches_newest_first_and_tab_completes_the_common_part)
{
    // For example "samp" leaves sample2.map (time 30) before sample.map (time 10), and Tab extends
    // the text to their common "sample". With "sm" Small Room.map joins them; the three names
    // share just their first letter, less than was typed, so the text stays "sm".
    const listcase cases[] = {
        {"no match", levels, {}, "smaple", {}, "smaple"},
        {"one match", levels, {}, "ar", {"arena.map"}, "arena.map"},
        {"a common part", levels, {}, "samp", {"sample2.map", "sample.map"}, "sample"},
        {"the starts of the name's parts", levels, {}, "sm", {"sample2.map", "sample.map", "Small Room.map"}, "sm"},
        {"any case", levels, {}, "SMALL r", {"Small Room.map"}, "Small Room.map"},
        {"nothing typed: all, newest first", levels, {}, "",
         {"autosave.map", "sample2.map", "arena.map", "sample.map", "Small Room.map"}, ""},
        {"nothing typed, one file: Tab gives it", {{"sample.map", 1}}, {}, "", {"sample.map"}, "sample.map"},
        {"equal times by name", {{"b.map", 7}, {"a.map", 7}}, {}, "", {"a.map", "b.map"}, ""},
        {"loading offers the recovery file", levels, {}, "a", {"autosave.map", "arena.map"}, "a"},
        {"saving leaves out what its save refuses", levels, {"autosave.map", "sample2.map"}, "a", {"arena.map"},
         "arena.map"},
        {"saving, nothing typed", levels, {"autosave.map", "sample2.map"}, "",
         {"arena.map", "sample.map", "Small Room.map"}, ""},
    };
    for(const listcase& c : cases)
    {
        std::function<bool(const std::string&)> refuses;
        // With no refused names the function stays empty, as for a loading prompt, so offeredfiles
        // has to accept an empty one.
        if(!c.refused.empty()) refuses = [&c](const std::string& name) { return c.refused.count(name) > 0; };
        std::vector<listedfile> offered = offeredfiles(c.files, refuses);
        std::vector<std::string> listed = matchingnames(offered, c.typed);
        EXPECT_EQ(listed, c.listed) << c.what;
        EXPECT_EQ(completedname(listed, c.typed), c.tab) << c.what;
    }
}

TEST(filelist, a_name_matches_where_its_parts_begin)
{
    struct matchcase
    {
        const char* name;
        const char* typed;
        bool matches;
    };
    // Typed letters may jump from the start of one part to the start of the next: "sm" takes the s
    // of "sample" and the m of "map". A digit after letters ("l2") and a capital inside a word
    // ("ml") begin parts too. "ple" fails because it starts inside a part, and the last name fails
    // because none of its parts begins with s.
    const matchcase cases[] = {
        {"sample.map", "", true},          {"sample.map", "sam", true},    {"sample.map", "Sample.M", true},
        {"sample.map", "sm", true},        {"sample.map", "sample.map", true}, {"sample.map", "ple", false},
        {"sample.map", "smaple", false},   {"sample.map", "sample.mapx", false}, {"level2.map", "l2", true},
        {"MyLevel.map", "ml", true},       {"a.ab.map", "ab", true}, // the second part, after "a" led astray
        {"longnamewithmanyletters.and.more.map", "sm", false},
    };
    for(const matchcase& c : cases) EXPECT_EQ(namematches(c.name, c.typed), c.matches) << c.name << " / " << c.typed;
}

// A filelist over a folder kept in memory. A test changes the folder by editing disk, and must
// also raise stamp, since that is the value the list compares to learn of a change; reads counts
// how often the folder was really read.
class openlist : public ::testing::Test
{
protected:
    filelist list;
    // A copy of levels, so a test can add and remove files without touching the next one's folder.
    folderfiles disk{levels, ""};
    long long stamp = 1;
    int reads = 0;
    std::string text;

    void SetUp() override
    {
        // Held keys live outside the fixture, so they are cleared before and after each test.
        reset_input();
        // The callbacks must be in place before open, which makes the first read and so brings
        // reads to 1.
        list.read = [this] {
            ++reads;
            return disk;
        };
        list.changed = [this] { return stamp; };
        list.ending = ".map";
        list.open(text, 0);
    }
    void TearDown() override { reset_input(); }
    // One press of the key, as a frame of the prompt sees it.
    void press(int code)
    {
        // The key is held for a single call of keys, which may rewrite text, and is then let go so
        // that the next press counts as a new one.
        hold(code);
        list.keys(text);
        release(code);
        clear_vkeybuf();
    }
};

TEST_F(openlist, down_and_up_choose_names_and_up_from_the_first_gives_back_what_was_typed)
{
    text = "samp";
    // Text changed by the test has to be reported through typed; this narrows the list to
    // sample2.map and sample.map.
    list.typed(text);
    press(KEY_DOWN);
    EXPECT_EQ(text, "sample2.map");
    press(KEY_DOWN);
    press(KEY_DOWN); // past the last: stays on it
    EXPECT_EQ(text, "sample.map");
    EXPECT_EQ(list.chosen(), 1);
    // From index 1 the first Up goes to 0 and the second to -1, where the remembered "samp"
    // replaces the chosen name.
    press(KEY_UP);
    press(KEY_UP);
    EXPECT_EQ(text, "samp");
    EXPECT_EQ(list.chosen(), -1);
    EXPECT_EQ(list.matches().size(), 2u) << "the list still follows what was typed";

    // A chosen name taken further by typing is what was typed now.
    press(KEY_DOWN);
    // The text is now "sample2.mapx", which differs from the chosen name, so it becomes the new
    // text to match and the old "samp" no longer counts.
    text += "x";
    list.typed(text);
    EXPECT_TRUE(list.matches().empty());
    EXPECT_EQ(list.emptyline(), "No .map file matches sample2.mapx");
}

TEST_F(openlist, tab_completes_and_the_list_follows)
{
    text = "ar";
    list.typed(text);
    press(KEY_TAB);
    EXPECT_EQ(text, "arena.map");
    EXPECT_EQ(list.matches(), std::vector<std::string>{"arena.map"});
    text = "sm";
    list.typed(text);
    press(KEY_TAB); // three names, no common beginning: nothing changes
    EXPECT_EQ(text, "sm");
    EXPECT_EQ(list.matches().size(), 3u);
}

TEST_F(openlist, the_folder_is_read_again_only_when_it_changed_and_the_choice_stays)
{
    text = "samp";
    list.typed(text);
    press(KEY_DOWN);
    press(KEY_DOWN); // sample.map
    // The clock runs from 0.5 to 4.5 while stamp stays 1, so the one read counted is the one open
    // made.
    for(double t = 0.5; t < 5; t += 0.5) list.refresh(t);
    EXPECT_EQ(reads, 1) << "an unchanged folder is not read again";

    disk.files.push_back({"sample3.map", 50}); // saved by another program: the newest
    ++stamp;
    list.refresh(5.2);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(list.matches().front(), "sample3.map");
    // The new file goes in at the front and moves sample.map from index 1 to 2, so the choice has
    // to follow the name and not the index.
    EXPECT_EQ(list.matches()[size_t(list.chosen())], "sample.map");
    EXPECT_EQ(text, "sample.map");

    // The first entry is sample.map because levels begins with it and the new file was added at
    // the end.
    disk.files.erase(disk.files.begin()); // sample.map removed: nothing is chosen, the text stays
    ++stamp;
    list.refresh(7);
    EXPECT_EQ(list.chosen(), -1);
    EXPECT_EQ(text, "sample.map");
}

TEST_F(openlist, the_rows_shown_follow_the_choice)
{
    // Nothing is typed, so all five names are listed and four presses reach index 3. With two rows
    // the view must start at 2 to show it; with ten rows everything fits and it starts at 0.
    for(int i = 0; i < 4; ++i) press(KEY_DOWN);
    EXPECT_EQ(list.chosen(), 3);
    EXPECT_EQ(list.firstshown(2), 2u);
    EXPECT_EQ(list.firstshown(10), 0u);
}

TEST(filelist, the_folder_read_lists_files_and_links_to_files_of_the_kind_only)
{
    tempfolder folder(true);
    writefile("a.map", "level");
    writefile("b.MAP", "level");
    writefile("other.txt", "text");
    writefile("bad-name.map", "a name the prompt cannot type");
    writefile(".hidden.map", "level");
    // A folder is left out even when its name has the right ending, and so are a link to a folder
    // and a link that leads nowhere.
    std::filesystem::create_directory("folder.map");
    std::filesystem::create_symlink("a.map", "link.map");
    std::filesystem::create_symlink("nowhere.map", "broken.map");
    std::filesystem::create_directory_symlink("folder.map", "dirlink.map");
    folderfiles found = readfolderfiles("", ".map");
    EXPECT_EQ(found.problem, "");
    std::map<std::string, long long> times;
    for(const listedfile& f : found.files) times[f.name] = f.modified;
    // The three are a.map, b.MAP, whose ending matches in either case, and link.map.
    EXPECT_EQ(times.size(), 3u);
    EXPECT_TRUE(times.count("a.map") && times.count("b.MAP") && times.count("link.map"));
    // Looking up a missing name here would add it with time 0, so the names are checked first.
    EXPECT_EQ(times["link.map"], times["a.map"]) << "a link has the time of its file";

    writefile("models/sky.mdl", "model");
    // The trailing backslash is taken as a folder separator, and the messages below show it as a
    // slash.
    EXPECT_EQ(readfolderfiles("models\\", ".mdl").files.size(), 1u) << "the stored folder form";
    EXPECT_EQ(readfolderfiles("textures\\", ".dat").problem, "textures/ is not there");
    EXPECT_EQ(readfolderfiles("a.map", ".dat").problem, "a.map is not a folder");
    // A missing folder gives -1 in place of a time.
    EXPECT_EQ(folderchanged("textures\\"), -1);
    if(geteuid() != 0) // root reads any folder
    {
        // Mode 0 takes away the right to list the folder, and 0755 gives it back once the message
        // is checked.
        chmod("models", 0);
        EXPECT_EQ(readfolderfiles("models\\", ".mdl").problem, "models/ cannot be read (Permission denied)");
        chmod("models", 0755);
    }
}

} // namespace
