// shell_test.cpp: the editor shell: the prompt's guard, frame timing, the save and load paths both
// editors share, the start-up messages, overlays, and what a load went on without.
#include "shell/shell.h"

#include "core/input.h"
#include "core/timing.h"
#include "tests/support/inputstate.h"
#include "tests/support/tempfolder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

class shell : public ::testing::Test
{
protected:
    workfolder folder;
    editorshell sh;
    std::string answer;

    void SetUp() override
    {
        reset_input();
        sh.askname = [this](const std::string&) { return answer; };
        sh.doc.kind = "level";
        sh.doc.write = [this](std::ostream& out) { out << text; };
        sh.doc.read = [this](const std::string& file) {
            std::string read = readfile(file);
            if(read.rfind("level", 0) != 0) return failure("not a level", file);
            text = read;
            return outcome();
        };
    }
    void TearDown() override { reset_input(); }
    std::string text = "level one\n"; // the document
    std::function<void(std::ostream&)> writing(const std::string& s)
    {
        return [s](std::ostream& out) { out << s; };
    }
};

TEST_F(shell, keys_held_when_the_prompt_opens_are_not_typed)
{
    hold(KEY_F6);
    hold(KEY_0);
    std::string typed;
    sh.askname = [&](const std::string&) {
        clear_vkeybuf();
        typed = keyspushed();
        return typed;
    };
    askfor(sh, "Save (Head) As: ");
    EXPECT_EQ(typed, "") << "the 0 of F6 + 0 is no character of the name";
    sh.askname = nullptr;
    EXPECT_EQ(askfor(sh, "Save As: "), "") << "without a window every name is empty";
}

TEST_F(shell, frame_time_never_passes_a_tenth_of_a_second)
{
    sh.status.show("said");
    for(int frames : {0, 1, 4, 30})
    {
        gameFPS = frames; // a half second without a frame gives 0
        advancetiming(sh);
        EXPECT_LE(fofs, maxfofs) << frames;
        EXPECT_GT(fofs, 0.0) << frames;
    }
    gameFPS = 30;
    EXPECT_LT(sh.status.remaining, 3.0) << "the status line ages with the frames";
}

TEST_F(shell, saves_refuse_what_the_editors_stand_on_and_keep_a_backup)
{
    struct savecase
    {
        const char* name;
        const char* said;
    };
    const savecase cases[] = {
        {"", "No name given: nothing saved"},
        {"maintext.dat", "Not saved: maintext.dat is the editor's texture file; choose another name"},
        {"font.dat", "Not saved: font.dat is the editor's font file; choose another name"},
        {"sample.map", "Saved sample.map"},
        {"sample.map", "Saved sample.map (previous version in sample.map.bak)"},
        {"sample.map", "Saved sample.map"}, // said once per name
    };
    writefile("maintext.dat", "textures");
    for(const savecase& c : cases)
    {
        answer = c.name;
        savedocument(sh, "Save As: ");
        EXPECT_EQ(sh.status.text, c.said) << c.name;
    }
    EXPECT_EQ(readfile("maintext.dat"), "textures");
    EXPECT_FALSE(std::filesystem::exists("font.dat"));
    EXPECT_EQ(readfile("sample.map.bak"), "level one\n");
    EXPECT_EQ(sh.docfile, "sample.map");

    chmod("sample.map", 0444);
    EXPECT_FALSE(savefile(sh, "sample.map", writing("level two\n")));
    EXPECT_EQ(sh.status.text, "Could not write sample.map: read-only");
    EXPECT_EQ(readfile("sample.map"), "level one\n");

    std::filesystem::create_directory("parts");
    EXPECT_TRUE(savefile(sh, "head.mdl", writing("quads\n"), " (Head)"));
    EXPECT_EQ(sh.status.text, "Saved head.mdl (Head)");
    EXPECT_FALSE(savefile(sh, "parts", writing("quads\n")));
    EXPECT_EQ(sh.status.text, "Could not write parts: is a folder");
}

TEST_F(shell, loads_say_what_stopped_them_and_change_nothing)
{
    writefile("other.map", "level two\n");
    writefile("bad.map", "no level\n");
    std::filesystem::create_directory("maps");
    struct loadcase
    {
        const char* name;
        const char* said;
        const char* document;
    };
    const loadcase cases[] = {
        {"", "No name given: nothing loaded", "level one\n"},
        {"maps", "maps is a folder", "level one\n"},
        {"none.map", "Not found: none.map", "level one\n"},
        {"bad.map", "Could not read bad.map: not a level; the level is unchanged", "level one\n"},
        {"other.map", "Loaded other.map", "level two\n"},
    };
    for(const loadcase& c : cases)
    {
        answer = c.name;
        loaddocument(sh, "Load Map: ");
        EXPECT_EQ(sh.status.text, c.said) << c.name;
        EXPECT_EQ(text, c.document) << c.name;
    }
    EXPECT_EQ(sh.docfile, "other.map");

    // A command that puts a folder in front of the name, with its own words for a missing file.
    auto never = [](const std::string&) { return failure("read"); };
    EXPECT_FALSE(loadname(sh, ""));
    EXPECT_FALSE(loadfile(sh, "textures\\none.dat", never, "", "Texture set not found: "));
    EXPECT_EQ(sh.status.text, "Texture set not found: textures/none.dat");
}

TEST_F(shell, a_load_says_what_it_went_on_without)
{
    outcome textures = failure("not an Allegro datafile", "textures\\bad.dat");
    textures.what = "texture set";
    std::vector<outcome> problems = {textures};
    for(const char* name : {"a", "b", "c", "d"})
    {
        outcome missing = failure(missingreason, std::string("models\\") + name + ".mdl");
        missing.what = "model";
        problems.push_back(missing);
    }
    bool complete = true;
    EXPECT_EQ(problemsummary({problems.begin(), problems.begin() + 3}, &complete),
              "2 models missing: models/a.mdl, models/b.mdl; texture set textures/bad.dat: not an Allegro datafile");
    EXPECT_TRUE(complete);
    EXPECT_EQ(problemsummary(problems, &complete),
              "4 models missing: models/a.mdl, models/b.mdl, models/c.mdl, ...; "
              "texture set textures/bad.dat: not an Allegro datafile");
    EXPECT_FALSE(complete);

    sh.status.show("Loaded x.map", problems);
    EXPECT_EQ(sh.status.text.rfind("Loaded x.map; 4 models missing: ", 0), 0u) << sh.status.text;
    EXPECT_GT(sh.status.remaining, 3.0) << "a longer message stays longer";
}

TEST_F(shell, start_up_messages_have_one_form)
{
    writefile("maintext.dat", "short");
    outcome shortset = failure("holds 3 bitmaps, needs 121", "maintext.dat");
    EXPECT_EQ(startuptext(shortset), "maintext.dat cannot be used: holds 3 bitmaps, needs 121");
    EXPECT_EQ(startuptext(failure("cannot open the file", "font.dat")), "font.dat not found");
    writefile("animations.dat", "1,");
    outcome cut = failure("the file ends early, in animation 0, length", "animations.dat");
    cut.at = textposition{1, 3};
    EXPECT_EQ(startuptext(cut), "animations.dat:1:3: the file ends early, in animation 0, length");

    optionalstartfile(sh, failure("cannot open the file", "none.dat"), "starting with no animations");
    EXPECT_EQ(sh.status.text, "none.dat not found; starting with no animations");
    EXPECT_DEATH(requirestartfile(shortset), "maintext.dat cannot be used: .*working folder");
}

// An overlay stands for a browser: while it is open the editor's commands do not run.
class countingoverlay : public overlay
{
public:
    int frames = 0;
    void draw(const editorshell&) const override {}
    bool input(editorshell&) override { return ++frames < 2; }
};

TEST_F(shell, an_open_overlay_takes_the_frames_input_until_it_closes)
{
    EXPECT_TRUE(shellinput(sh));
    auto open = std::make_unique<countingoverlay>();
    countingoverlay* seen = open.get();
    sh.openoverlay = std::move(open);
    EXPECT_FALSE(shellinput(sh));
    EXPECT_EQ(seen->frames, 1);
    EXPECT_FALSE(shellinput(sh)) << "the frame it closes in is still its own";
    EXPECT_EQ(sh.openoverlay, nullptr);
    EXPECT_TRUE(shellinput(sh));
}

TEST_F(shell, status_messages_break_at_spaces)
{
    struct wrapcase
    {
        const char* text;
        std::vector<std::string> lines;
    };
    const wrapcase cases[] = {
        {"Saved a.map", {"Saved a.map"}},
        {"Loaded x.map; 2 models missing", {"Loaded x.map; 2", "models missing"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnop", "qrstuvwxyz"}},
    };
    for(const wrapcase& c : cases) EXPECT_EQ(wrappedlines(c.text, 16), c.lines) << c.text;
}

} // namespace

class recovery : public shell
{
protected:
    double now = 1000;
    void SetUp() override
    {
        shell::SetUp();
        sh.doc.recoveryfile = "autosave.map";
        sh.changes.watcharray<std::string>(&text, 1, [](const std::string& a, const std::string& b) { return a == b; });
        sh.clock = [this] { return now; };
        startediting(sh, "hint");
    }
};

TEST_F(recovery, unsaved_work_is_written_every_two_minutes_and_on_quit_and_offered_at_start)
{
    EXPECT_EQ(sh.hint, "hint");
    recordframe(sh);
    text = "level two\n";
    recordframe(sh);
    EXPECT_EQ(filelabel(sh), "new level *");
    now += autosaveseconds - 1;
    recordframe(sh);
    EXPECT_FALSE(std::filesystem::exists("autosave.map"));
    now += 2;
    recordframe(sh);
    EXPECT_EQ(readfile("autosave.map"), "level two\n");
    text = "level three\n";
    recordframe(sh);
    quitediting(sh);
    EXPECT_EQ(readfile("autosave.map"), "level three\n");
    EXPECT_FALSE(std::filesystem::exists("autosave.map.bak"));

    // The next run offers it, never loads it, and removes it after a save and a clean exit.
    editorshell next;
    next.doc = sh.doc;
    startediting(next, "hint");
    EXPECT_EQ(next.status.text, "Unsaved work from last time: F3 autosave.map");
    quitediting(next); // nothing saved in this run: the work stays for the next
    EXPECT_TRUE(std::filesystem::exists("autosave.map"));
    answer = "mine.map";
    savedocument(sh, "Save As: ");
    recordframe(sh);
    EXPECT_EQ(filelabel(sh), "mine.map");
    quitediting(sh);
    EXPECT_FALSE(std::filesystem::exists("autosave.map"));
}
