// shell_test.cpp: the editor shell: the prompt's guard, frame timing, the save and load paths both
// editors share, the start-up messages, overlays, and what a load went on without.
#include "shell/shell.h"

#include "core/endrequest.h"
#include "core/input.h"
#include "core/timing.h"
#include "tests/support/inputstate.h"
#include "tests/support/tempfolder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The document of these tests is the one string text, and the prompt is answered by the string
// answer, so a test drives a save or a load by setting answer and reading text, sh.status and the
// folder afterwards. The functions given to sh capture this fixture and look at its members when
// they are called, so a change made after SetUp counts.
class shell : public ::testing::Test
{
protected:
    // Declared ahead of sh, so the folder is set up before the shell exists and is torn down after
    // it. The relative file names in the tests depend on that order.
    workfolder folder;
    editorshell sh;
    std::string answer;

    void SetUp() override
    {
        reset_input();
        sh.askname = [this](const nameprompt&) { return answer; };
        sh.doc.kind = "level";
        sh.doc.write = [this](std::ostream& out) { out << text; };
        // The text is checked before it is assigned, so a refused file leaves the document as it
        // was; the load test relies on this. rfind with position 0 matches only at the start: "no
        // level\n" holds the word but is refused.
        sh.doc.read = [this](const std::string& file) {
            std::string read = readfile(file);
            if(read.rfind("level", 0) != 0) return failure("not a level", file);
            text = read;
            return outcome();
        };
    }
    void TearDown() override { reset_input(); }
    std::string text = "level one\n"; // the document
    // The string is captured by value, because the returned function runs inside savefile and must
    // not depend on the caller's argument still being there.
    std::function<void(std::ostream&)> writing(const std::string& s)
    {
        return [s](std::ostream& out) { out << s; };
    }
};

TEST_F(shell, keys_held_when_the_prompt_opens_are_not_typed)
{
    // Both keys go down before askfor runs, as they are when a key chord opens the prompt. The
    // prompt function then returns what keyspushed reports, so a key that was already down must
    // give no character.
    hold(KEY_F6);
    hold(KEY_0);
    std::string typed;
    sh.askname = [&](const nameprompt&) {
        clear_vkeybuf();
        typed = keyspushed();
        return typed;
    };
    askfor(sh, "Save (Head) As: ", ".mdl", nameuse::save);
    EXPECT_EQ(typed, "") << "the 0 of F6 + 0 is no character of the name";
    sh.askname = nullptr;
    EXPECT_EQ(askfor(sh, "Save As: ", ".map", nameuse::savedocument), "") << "without a window every name is empty";
}

TEST_F(shell, a_saving_prompt_offers_no_name_its_save_refuses)
{
    sh.doc.recoveryfile = "autosave.map";
    writefile("lvl.map", "level one\n");
    answer = "lvl.map";
    // The load is what makes lvl.map the document's own file. Without it the prompt for a piece
    // would have no reason to refuse that name, and the difference between nameuse::save and
    // nameuse::savedocument would not show.
    loaddocument(sh, "Load Map: ");
    ASSERT_EQ(sh.docfile, "lvl.map");
    writefile("font.dat", "the font");
    std::vector<nameprompt> asked;
    sh.askname = [&](const nameprompt& p) {
        asked.push_back(p);
        return std::string();
    };
    askfor(sh, "Save Piece As: ", ".map", nameuse::save);
    askfor(sh, "Save As: ", ".map", nameuse::savedocument);
    askfor(sh, "Load Skybox: ", ".mdl", nameuse::load, "models\\");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].ending, ".map");
    EXPECT_EQ(asked[0].folder, "");
    // This has to be an assertion that stops the test: calling an empty std::function in the loop
    // below would throw. The loading prompt further down is expected to leave the function empty,
    // which means that nothing is refused.
    ASSERT_TRUE(asked[0].refused);
    // autosave.map and autosave.3.map do not exist in the folder, so a recovery name is refused by
    // its form, numbered variants included, and not because a file would be lost.
    for(const char* name : {"lvl.map", "font.dat", "autosave.map", "autosave.3.map"})
        EXPECT_TRUE(asked[0].refused(name)) << name << ": a piece is never saved over it";
    EXPECT_FALSE(asked[0].refused("room.map"));
    EXPECT_FALSE(asked[1].refused("lvl.map")) << "F2 saves the level to its own file";
    EXPECT_TRUE(asked[1].refused("autosave.map"));
    EXPECT_EQ(asked[2].folder, "models\\");
    EXPECT_FALSE(asked[2].refused) << "a loading prompt offers every file of its kind";
}

TEST_F(shell, frame_time_never_passes_a_tenth_of_a_second)
{
    sh.status.show("said");
    // One and four frames a second would give steps of 1 and 0.25 seconds, both above the limit,
    // and 0 frames gives no quotient at all. At 30 frames the step is about 0.033 seconds and the
    // limit does not matter.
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
    // The rows run in order on one shell and one folder, and the last ones build on each other:
    // the first save of sample.map creates it, the second finds a file and reports its backup, and
    // the third makes the same save but no longer mentions the backup. Reordering the rows changes
    // the expected messages.
    const savecase cases[] = {
        {"", "No name given: nothing saved"},
        {"maintext.dat", "Not saved: maintext.dat is the editor's texture file; choose another name"},
        {"font.dat", "Not saved: font.dat is the editor's font file; choose another name"},
        {"sample.map", "Saved sample.map"},
        {"sample.map", "Saved sample.map (previous version in sample.map.bak)"},
        {"sample.map", "Saved sample.map"}, // said once per name
    };
    // Only maintext.dat is created and font.dat stays absent. The refusal must therefore go by the
    // name alone, and the checks after the loop see that the first is unchanged and the second was
    // not created.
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

    // Another kind of file (a cube set, a body part) never goes over the document's own file.
    for(const char* name : {"sample.map", "./sample.map"})
    {
        EXPECT_FALSE(savefile(sh, name, writing("cubes\n")));
        EXPECT_EQ(sh.status.text, "Not saved: " + std::string(name) + " is the level you are editing; choose another name");
    }
    EXPECT_EQ(readfile("sample.map"), "level one\n");

    writefile("locked.map", "level zero\n");
    chmod("locked.map", 0444);
    EXPECT_FALSE(savefile(sh, "locked.map", writing("level two\n")));
    EXPECT_EQ(sh.status.text, "Could not write locked.map: read-only");
    EXPECT_EQ(readfile("locked.map"), "level zero\n");

    // A folder where the backup goes: saved without it, and said.
    writefile("x.map", "level x\n");
    std::filesystem::create_directory("x.map.bak");
    EXPECT_TRUE(savefile(sh, "x.map", writing("level y\n")));
    EXPECT_EQ(sh.status.text, "Saved x.map (no backup: x.map.bak is a folder)");
    EXPECT_EQ(readfile("x.map"), "level y\n");

    std::filesystem::create_directory("parts");
    // The last argument is only added to the message. The file is still called head.mdl.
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
    // The one row that succeeds comes last, because it replaces the text that the rows before it
    // expect to find unchanged. bad.map exists and reaches the reader, which refuses it; the rows
    // above it fail before there is any content to judge.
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
    // The reader passed here would fail with its own reason, so the expected message also shows
    // that a file that is not there is reported without the reader's words. The backslash of the
    // given name appears as a forward slash in the message.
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
    // The first three outcomes are the texture set and the models a and b. The missing models are
    // gathered into one counted entry and come first, although the texture set leads the vector; a
    // problem with another reason keeps its own entry and its reason.
    EXPECT_EQ(problemsummary({problems.begin(), problems.begin() + 3}, &complete),
              "2 models missing: models/a.mdl, models/b.mdl; texture set textures/bad.dat: not an Allegro datafile");
    EXPECT_TRUE(complete);
    // With four models the count is still exact, but only three names are listed before the dots.
    // The flag then turns false, which tells the caller that the summary leaves something out.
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
    // The death check runs the call in a child process and matches the pattern against what that
    // process writes to its error stream, so the test itself goes on. The call must end the
    // process with a failing status; returning would fail the check.
    EXPECT_DEATH(requirestartfile(shortset), "maintext.dat cannot be used: .*working folder");
}

// An overlay stands for a browser: while it is open the editor's commands do not run.
class countingoverlay : public overlay
{
public:
    int frames = 0;
    void draw(const editorshell&) const override {}
    // The result says whether the overlay stays open: the first call makes frames 1 and returns
    // true, the second makes it 2 and returns false.
    bool input(editorshell&) override { return ++frames < 2; }
};

TEST_F(shell, an_open_overlay_takes_the_frames_input_until_it_closes)
{
    EXPECT_TRUE(shellinput(sh));
    auto open = std::make_unique<countingoverlay>();
    // The shell takes ownership in the next line, so this plain pointer is the only way left to
    // read the counter. It must not be used after the second frame, when the overlay closes.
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
    // The width is 16 characters. "Loaded x.map; 2" takes 15, so the next word starts a new line
    // and the space at the break is dropped. A word without spaces is cut at the width: 16
    // letters, then the remaining 10.
    const wrapcase cases[] = {
        {"Saved a.map", {"Saved a.map"}},
        {"Loaded x.map; 2 models missing", {"Loaded x.map; 2", "models missing"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnop", "qrstuvwxyz"}},
    };
    for(const wrapcase& c : cases) EXPECT_EQ(wrappedlines(c.text, 16), c.lines) << c.text;
}

TEST_F(shell, the_status_line_keeps_to_the_lines_it_has_room_for)
{
    struct roomcase
    {
        const char* text;
        size_t most;
        std::vector<std::string> lines;
    };
    // Text that does not fit is cut so that the three dots still stay within the width: 13
    // characters and the dots make 16. In the third row "models missing:" would fit by itself, but
    // a.mdl is left over, so the last permitted line is shortened to show that more follows.
    const roomcase cases[] = {
        {"Loaded x.map; 2 models missing", 2, {"Loaded x.map; 2", "models missing"}},
        {"Loaded x.map; 2 models missing", 1, {"Loaded x.map;..."}},
        {"Loaded x.map; 2 models missing: a.mdl", 2, {"Loaded x.map; 2", "models missin..."}},
        {"Loaded x.map; 2 models missing: a.mdl", 0, {"Loaded x.map;..."}}, // one line at least
        {"abcdefghijklmnopqrstuvwxyz0123456789", 1, {"abcdefghijklm..."}},
        {"", 3, {}},
    };
    for(const roomcase& c : cases)
    {
        sh.status.show(c.text);
        EXPECT_EQ(statuslines(sh, 16, c.most), c.lines) << c.text << ", " << c.most;
    }
    // Before the first message the hint shows; a message gone leaves nothing.
    sh.status = statusline();
    sh.hint = "Space: keys";
    EXPECT_EQ(statuslines(sh, 16, 2), std::vector<std::string>{"Space: keys"});
    sh.hint.clear();
    EXPECT_TRUE(statuslines(sh, 16, 2).empty());
}

} // namespace

// Adds what recovery needs to the shell fixture: a recovery file name, a history that watches
// text, and a clock read from now. Tests move time by changing now, and then need a recordframe
// call for the shell to notice. startediting comes last in SetUp because it works with all of
// these.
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
    // One second short of the interval must write nothing; the two seconds added below carry the
    // clock one second past it. Testing both sides pins the interval without waiting in real time.
    now += autosaveseconds - 1;
    recordframe(sh);
    EXPECT_FALSE(std::filesystem::exists("autosave.map"));
    now += 2;
    recordframe(sh);
    EXPECT_EQ(readfile("autosave.map"), "level two\n");
    text = "level three\n";
    recordframe(sh);
    EXPECT_TRUE(endediting(sh, false));
    EXPECT_EQ(readfile("autosave.map"), "level three\n");
    EXPECT_FALSE(std::filesystem::exists("autosave.map.bak"));

    // The next run offers it, never loads it, and removes it after a save and a clean exit.
    editorshell next;
    // The copied functions still refer to this fixture, so both shells read and write the same
    // text. The new shell's own history watches nothing, so it never has unsaved work and ends
    // without touching the recovery file it only offered.
    next.doc = sh.doc;
    startediting(next, "hint");
    EXPECT_EQ(next.status.text, "Unsaved work from last time: F3 autosave.map");
    EXPECT_TRUE(endediting(next, false)); // nothing saved in this run: the work stays for the next
    EXPECT_TRUE(std::filesystem::exists("autosave.map"));
    answer = "mine.map";
    savedocument(sh, "Save As: ");
    recordframe(sh);
    EXPECT_EQ(filelabel(sh), "mine.map");
    EXPECT_TRUE(endediting(sh, false));
    EXPECT_FALSE(std::filesystem::exists("autosave.map"));
}

// The document's file changed by another program: said when the watch sees it, and F2 over it
// replaces it only when asked twice, its version kept as NAME.bak.
TEST_F(recovery, a_document_changed_on_disk_is_said_and_replaced_only_at_a_second_f2)
{
    answer = "mine.map";
    text = "level two\n";
    savedocument(sh, "Save As: ");
    recordframe(sh);
    writefile("mine.map", "level of another program\n");
    now += documentlookseconds;
    recordframe(sh);
    EXPECT_EQ(sh.status.text.rfind("mine.map was changed on disk by another program (", 0), 0u) << sh.status.text;
    // Emptied so that a repeated message would be visible: the next look at the file finds the
    // same foreign version and must leave the line blank.
    sh.status.text.clear();
    now += documentlookseconds;
    recordframe(sh);
    EXPECT_EQ(sh.status.text, "") << "said once";

    text = "level three\n";
    recordframe(sh);
    savedocument(sh, "Save As: ");
    EXPECT_EQ(sh.status.text.rfind("Not saved: mine.map was changed on disk since it was read (", 0), 0u) << sh.status.text;
    EXPECT_EQ(readfile("mine.map"), "level of another program\n");
    EXPECT_TRUE(sh.changes.unsaved());
    // The same command again counts as the confirmation, since the refusal above has already named
    // the change. The foreign version moves to the .bak file, so neither text is lost.
    savedocument(sh, "Save As: ");
    EXPECT_EQ(readfile("mine.map"), "level three\n");
    EXPECT_EQ(readfile("mine.map.bak"), "level of another program\n");
    EXPECT_FALSE(sh.changes.unsaved());
    // Saved by the editor itself: no change to say, and the next F2 saves at once.
    now += documentlookseconds;
    recordframe(sh);
    text = "level four\n";
    recordframe(sh);
    savedocument(sh, "Save As: ");
    EXPECT_EQ(readfile("mine.map"), "level four\n");
}

// The rules of the recovery file, run by run: each case starts in a fresh folder holding `before`,
// runs one editing session and checks every file of the folder afterwards.
namespace {

// One editing session from start to end, with its own document, clock and prompt answer. Its
// functions capture this, so an object must stay where it was built: a copy would still work on
// the first one's members. The helpers each finish with a frame, because changes and elapsed time
// are only noticed in recordframe.
class run
{
public:
    editorshell sh;
    std::string text = "level one\n";
    double now = 1000;
    std::string answer;

    run()
    {
        sh.askname = [this](const nameprompt&) { return answer; };
        sh.doc.kind = "level";
        sh.doc.write = [this](std::ostream& out) { out << text; };
        // Unlike the reader of the shell fixture this one accepts any content, so the cases can
        // load files such as "other\n" that do not begin with "level".
        sh.doc.read = [this](const std::string& file) {
            text = readfile(file);
            return outcome();
        };
        sh.doc.recoveryfile = "autosave.map";
        sh.changes.watcharray<std::string>(&text, 1, [](const std::string& a, const std::string& b) { return a == b; });
        sh.clock = [this] { return now; };
        // The look for earlier recovery files happens here, inside the constructor. Whatever a
        // case wants the session to find must be in the folder before the object is built.
        startediting(sh, "hint");
    }
    void edit(const std::string& t)
    {
        text = t;
        recordframe(sh);
    }
    void saveas(const std::string& name)
    {
        answer = name;
        savedocument(sh, "Save As: ");
        recordframe(sh);
    }
    void load(const std::string& name)
    {
        answer = name;
        loaddocument(sh, "Load Map: ");
        recordframe(sh);
    }
    // The clock jumps and a single frame follows, so even a long wait gives the shell one chance
    // to act, not one for each second passed.
    void wait(double seconds)
    {
        now += seconds;
        recordframe(sh);
    }
};

// Every entry of a folder (the working folder by default): "name=text", links as "name->target",
// folders as "name/".
std::string folderlist(const std::string& folder = ".")
{
    std::vector<std::string> names;
    // With an error code the iterator of a folder that does not exist is simply at its end, so the
    // list is empty instead of an exception. The state folder is often in that condition.
    std::error_code none;
    for(const auto& e : std::filesystem::recursive_directory_iterator(folder, none))
    {
        std::string name = e.path().lexically_relative(folder).string();
        // Links are tested first because the other checks and readfile follow them: a link to
        // font.dat would otherwise be listed as a plain file with the font's text.
        if(e.is_symlink()) names.push_back(name + "->" + std::filesystem::read_symlink(e.path()).string());
        else if(e.is_directory()) names.push_back(name + "/");
        else names.push_back(name + "=" + readfile(e.path().string()));
    }
    // The order in which a folder is walked is not defined, and the expected lists are compared as
    // whole strings. They are written in this sorted order, with the bar after the last entry too.
    std::sort(names.begin(), names.end());
    std::string all;
    for(const std::string& n : names) all += n + " | ";
    return all;
}

// A file-size limit for as long as it lives: writes past it fail as on a full disk.
class fullsize
{
public:
    explicit fullsize(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default the signal for passing the limit ends the process. It has to be ignored
        // before the limit is set, so that the write fails with "File too large" instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays as it was, which is what allows the
        // destructor to raise the soft limit again without special rights.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~fullsize() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved;
};

struct recoverycase
{
    const char* what;
    std::function<void()> before;
    std::function<void(run&)> session;
    const char* files;       // the folder afterwards
    const char* state = "";  // the state folder afterwards, within kvl3/: what the working folder could not take
};

// The state folder of the working folder, as its file names show it.
std::string statefolder()
{
    std::string folder = staterecoveryfolder();
    // Cuts out the part between "/kvl3/" and the closing slash. For "/s/kvl3/abc/" the marker is
    // at 2 and the length is 12, so 3 characters from position 8 are taken and the result is
    // "kvl3/abc". The path must end in a slash, or its last letter would be lost.
    return "kvl3/" + folder.substr(folder.find("/kvl3/") + 6, folder.size() - folder.find("/kvl3/") - 7);
}

// Each row gives the folder before the session, the session itself and the exact contents
// afterwards, so a stray temporary file or an unexpected backup also fails the row. The common
// rule is that a recovery file goes away only when its work has been saved elsewhere.
const recoverycase recoverycases[] = {
    {"a clean end after a save removes the file the run wrote", [] {},
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         r.saveas("mine.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "mine.map=level two\n | "},
    {"a file the user saved under the recovery name is theirs", [] {},
     [](run& r) {
         r.edit("level two\n");
         r.saveas("autosave.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map=level two\n | "},
    {"unsaved work after saving under the recovery name goes beside it", [] {},
     [](run& r) {
         r.edit("level two\n");
         r.saveas("autosave.map");
         r.edit("level three\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=level three\n | autosave.map=level two\n | "},
    {"an earlier run's file is kept through a save elsewhere", [] { writefile("autosave.map", "earlier\n"); },
     [](run& r) {
         EXPECT_EQ(r.sh.status.text, "Unsaved work from last time: F3 autosave.map");
         r.edit("level two\n");
         r.saveas("mine.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map=earlier\n | mine.map=level two\n | "},
    {"unsaved work goes beside an earlier run's file, and says so", [] { writefile("autosave.map", "earlier\n"); },
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         EXPECT_EQ(r.sh.status.text, "Unsaved work kept in autosave.1.map; autosave.map is kept");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=level two\n | autosave.map=earlier\n | "},
    {"an earlier run's file loaded and saved elsewhere is removed", [] { writefile("autosave.map", "level earlier\n"); },
     [](run& r) {
         // Loading the file makes its content the document, and the save under another name then
         // stores the work that grew from it. That is why this earlier file may go, while the one
         // in the case without a load must stay.
         r.load("autosave.map");
         r.edit("level two\n");
         r.saveas("mine.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "mine.map=level two\n | "},
    {"an earlier run's file loaded is replaced by the work, its text kept as .bak",
     [] { writefile("autosave.map", "level earlier\n"); },
     [](run& r) {
         r.load("autosave.map");
         r.edit("level two\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map.bak=level earlier\n | autosave.map=level two\n | "},
    {"several earlier files are offered newest first",
     [] {
         writefile("autosave.map", "old\n");
         writefile("autosave.1.map", "new\n");
         // The times are set apart by hand, since two files written one after the other may carry
         // the same time. The lower number gets the older time, so the offer must sort by time and
         // not by name.
         std::filesystem::last_write_time("autosave.map", std::filesystem::last_write_time("autosave.1.map") -
                                                              std::chrono::hours(1));
     },
     [](run& r) {
         EXPECT_EQ(r.sh.status.text, "Unsaved work from last time: F3 autosave.1.map (older: autosave.map)");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=new\n | autosave.map=old\n | "},
    {"a link to a start-up file is neither offered nor written through",
     [] {
         writefile("font.dat", "font");
         std::filesystem::create_symlink("font.dat", "autosave.map");
     },
     [](run& r) {
         EXPECT_EQ(r.sh.status.text, "");
         r.edit("level two\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=level two\n | autosave.map->font.dat | font.dat=font | "},
    {"a link put in place of the run's own file is not written through",
     [] { writefile("font.dat", "font"); },
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         std::filesystem::remove("autosave.map");
         std::filesystem::create_symlink("font.dat", "autosave.map");
         r.edit("level three\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=level three\n | autosave.map->font.dat | font.dat=font | "},
    {"two editors in one folder each keep to their own file", [] {},
     [](run& a) {
         a.edit("level a\n");
         a.wait(autosaveseconds);
         // Built while the first session is still open and its autosave.map is on disk. The second
         // must treat that file as somebody else's and write beside it, and the first must later
         // remove only its own.
         run b;
         b.edit("level b\n");
         EXPECT_TRUE(endediting(b.sh, false));
         a.saveas("mine.map");
         EXPECT_TRUE(endediting(a.sh, false));
     },
     "autosave.1.map=level b\n | mine.map=level a\n | "},
    {"a recovery file loaded stays when another level is loaded and saved in its place",
     [] {
         writefile("autosave.map", "level earlier\n");
         writefile("other.map", "other\n");
     },
     [](run& r) {
         r.load("autosave.map");
         r.load("other.map");
         r.saveas("other.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map=level earlier\n | other.map.bak=other\n | other.map=other\n | "},
    {"a recovery file loaded stays when its load is undone and the rest saved",
     [] { writefile("autosave.map", "level earlier\n"); },
     [](run& r) {
         r.load("autosave.map");
         // The load was recorded as a step by the frame in load, so the undo brings back "level
         // one\n". What is then saved no longer contains the recovered work, and its file must
         // remain.
         r.sh.changes.undo();
         r.saveas("mine.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map=level earlier\n | mine.map=level one\n | "},
    {"the run's own file stays when another level is loaded over its work and saved",
     [] { writefile("other.map", "other\n"); },
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         r.load("other.map");
         r.saveas("other.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.map=level two\n | other.map.bak=other\n | other.map=other\n | "},
    {"work on another level loaded after the run's file was written goes beside it",
     [] { writefile("other.map", "other\n"); },
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         r.load("other.map");
         r.edit("other two\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=other two\n | autosave.map=level two\n | other.map=other\n | "},
    {"what a read-only recovery file cannot take goes to the state folder",
     [] {},
     [](run& r) {
         r.edit("level two\n");
         r.wait(autosaveseconds);
         // The file is made read-only after the run wrote it. The later save still lets the run
         // remove it, but the new work is not written beside it: it goes to the state folder under
         // a name that carries the document's name, lvl.
         chmod("autosave.map", 0444);
         r.saveas("lvl.map");
         r.edit("level three\n");
         EXPECT_TRUE(endediting(r.sh, false));
         EXPECT_EQ(r.sh.exitstatus, 0);
     },
     "lvl.map=level two\n | ", "lvl-autosave.map=level three\n"},
    {"when every recovery name is taken the work goes to the state folder",
     [] {
         for(const std::string& name : recoverynames("autosave.map")) writefile(name, "earlier\n");
     },
     [](run& r) {
         r.edit("level two\n");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "autosave.1.map=earlier\n | autosave.2.map=earlier\n | autosave.3.map=earlier\n | autosave.4.map=earlier\n | "
     "autosave.5.map=earlier\n | autosave.6.map=earlier\n | autosave.7.map=earlier\n | autosave.8.map=earlier\n | "
     "autosave.9.map=earlier\n | autosave.map=earlier\n | ",
     "autosave.map=level two\n"},
    {"Esc stays when the work cannot be written anywhere, and ends at the second, saying what is lost",
     [] {},
     [](run& r) {
         r.edit("level two\n");
         // The text is 10 bytes and the limit is 4. The limit holds for the whole process, so the
         // state folder cannot take the work either, and the case ends with both folders empty: no
         // cut-off file is left behind.
         fullsize full(4);
         EXPECT_FALSE(endediting(r.sh, false));
         EXPECT_EQ(r.sh.status.text.rfind("Unsaved work could not be written: autosave.map: File too large; ", 0), 0u)
             << r.sh.status.text;
         EXPECT_TRUE(endediting(r.sh, false));
         EXPECT_EQ(r.sh.exitstatus, 1);
     },
     ""},
    {"Esc after a refusal and a save elsewhere ends cleanly",
     [] {},
     [](run& r) {
         r.edit("level two\n");
         {
             // The inner block ends the limit before the save. The refused end must not stick:
             // after the work is saved, the next request ends the run at once.
             fullsize full(4);
             EXPECT_FALSE(endediting(r.sh, false));
         }
         r.saveas("mine.map");
         EXPECT_TRUE(endediting(r.sh, false));
     },
     "mine.map=level two\n | "},
    {"a signal ends the run whatever the write does, with status 1 when the work is lost",
     [] {},
     [](run& r) {
         r.edit("level two\n");
         fullsize full(4);
         EXPECT_TRUE(endediting(r.sh, true));
         EXPECT_EQ(r.sh.exitstatus, 1);
     },
     ""},
    {"a failed timed write is said once and tried again at the next interval",
     [] {},
     [](run& r) {
         r.edit("level two\n");
         {
             fullsize full(4);
             r.wait(autosaveseconds);
             EXPECT_EQ(r.sh.status.text.rfind("Unsaved work could not be written to the recovery file: ", 0), 0u)
                 << r.sh.status.text;
             r.sh.status.text.clear();
             // With N for the interval, counted from the edit: the try at N failed and was
             // reported. The frames at N+1 and 2N-1 come too early for another, and the one at
             // 3N-1 tries again and fails without repeating the message.
             r.wait(1);
             r.wait(autosaveseconds - 2);
             r.wait(autosaveseconds);
             EXPECT_EQ(r.sh.status.text, "") << "said once";
         }
         EXPECT_FALSE(std::filesystem::exists("autosave.map"));
         // The last failed try was at 3N-1. This frame is at 4N-2, one second short of a full
         // interval, and the one after it at 4N-1 writes the file: a failed try restarts the
         // interval just as a successful one would.
         r.wait(autosaveseconds - 1);
         EXPECT_FALSE(std::filesystem::exists("autosave.map")) << "not before the interval";
         r.wait(1);
         EXPECT_EQ(readfile("autosave.map"), "level two\n");
     },
     "autosave.map=level two\n | "},
};

// Esc, the window's close button and a signal end the run in the frame after they come, the work
// written first; the editor's commands do not run in that frame.
TEST(recoveryrules, esc_the_close_button_and_a_signal_end_the_run_with_the_work_kept)
{
    for(endrequest how : {endrequest::none, endrequest::closebutton, endrequest::signal})
    {
        // A new folder and cleared input for each way of ending, so that neither the recovery file
        // nor the held Esc key of the previous turn can make this one pass.
        workfolder folder;
        reset_input();
        run r;
        r.edit("level two\n");
        if(how == endrequest::none) hold(KEY_ESC);
        else requestend(how);
        EXPECT_FALSE(shellinput(r.sh));
        EXPECT_TRUE(r.sh.ending);
        EXPECT_EQ(readfile("autosave.map"), "level two\n");
        EXPECT_FALSE(endrequested());
    }
    // A close that cannot write stays open like Esc; a signal does not.
    workfolder folder;
    reset_input();
    run r;
    r.edit("level two\n");
    fullsize full(4);
    requestend(endrequest::closebutton);
    shellinput(r.sh);
    EXPECT_FALSE(r.sh.ending);
    // The same unwritable work and the same shell as for the close button just before, so the kind
    // of request alone decides that the run now ends.
    requestend(endrequest::signal);
    shellinput(r.sh);
    EXPECT_TRUE(r.sh.ending);
    reset_input();
}

TEST_F(shell, the_file_named_at_start_and_the_offer_are_both_shown)
{
    writefile("autosave.map", "level earlier\n");
    sh.doc.recoveryfile = "autosave.map";
    // Opened before editing starts, so its message is already on the status line when the offer is
    // made. The offer has to be added after it, or the user would not learn that the named file
    // was not found.
    opendocument(sh, "x.map");
    startediting(sh, "hint");
    EXPECT_EQ(sh.status.text, "Not found: x.map. Unsaved work from last time: F3 autosave.map");
}

TEST(recoveryrules, each_run_replaces_or_removes_only_its_own_recovery_file)
{
    for(const recoverycase& c : recoverycases)
    {
        workfolder folder;
        c.before();
        // Built after the case has prepared the folder and before its session runs, since the
        // constructor is the start of the run and makes the offer that some sessions check.
        run r;
        c.session(r);
        EXPECT_EQ(folderlist(), c.files) << c.what;
        // The list names folders as well as files, so a kept file brings three entries: the outer
        // folder, the one for this working folder, and the file. When the case expects nothing
        // there, the list must be empty, so not even the folders may have been created.
        std::string state = c.state[0] ? statefolder() + "/ | " + statefolder() + "/" + c.state + " | " : "";
        EXPECT_EQ(folderlist(folder.statepath()), (c.state[0] ? "kvl3/ | " : "") + state) << c.what;
    }
}

// Work the state folder kept (the working folder could not take it) comes back at the next start
// in that working folder, beside the working folder's own, and is offered with them.
TEST(recoveryrules, work_kept_in_the_state_folder_comes_back_at_the_next_start)
{
    workfolder folder;
    {
        // The block ends the first session before the next one is built, while the folder outside
        // it stays. Both runs thus start in the same working folder, which is what links them to
        // the same state folder.
        run r;
        r.edit("level two\n");
        r.wait(autosaveseconds);
        chmod("autosave.map", 0444);
        r.edit("level three\n");
        EXPECT_TRUE(endediting(r.sh, false));
    }
    EXPECT_NE(folderlist(folder.statepath()).find("autosave.map=level three"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("autosave.map")) << "the run's file of before: its work is in the new one";
    // Takes the name that the returning work would have had, so that work must move in as
    // autosave.1.map. It was written earlier and keeps its time, which makes it the older of the
    // two in the offer despite its higher number.
    writefile("autosave.map", "newer\n");
    run next;
    EXPECT_EQ(next.sh.status.text, "Unsaved work from last time: F3 autosave.map (older: autosave.1.map)")
        << "the work moved back keeps its time";
    EXPECT_EQ(readfile("autosave.1.map"), "level three\n");
    EXPECT_EQ(folderlist(folder.statepath()), "kvl3/ | " + statefolder() + "/ | ") << "moved, not copied";
}

} // namespace
