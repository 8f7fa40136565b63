// hostile_test.cpp: kvl3tool on input meant to hurt it: the place of a fault named alike by
// every command, names that are no file to read, control bytes kept off the terminal, writes
// that run out of room, OBJ faces naming what the file lacks, options a command does not take.
#include "tool/report.h"

#include "tests/support/records.h"
#include "tests/support/tempfolder.h"
#include "tests/tool/toolfixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string says(const toolrun& r) { return r.out + r.err; }

// A model of 30 quads cut in the middle of line 27, and a level cut in its quads.
void write_cut_files()
{
    std::vector<v3dquad> quads;
    for(int i = 0; i < 30; ++i) quads.push_back(quad(v3d(i, 0, 0), v3d(i + 1, 0, 0), v3d(i + 1, 1, 0), v3d(i, 1, 0), 3));
    writemodel("whole.mdl", quads);
    std::string model = readfile("whole.mdl");
    size_t line27 = 0;
    for(int line = 1; line < 27; ++line) line27 = model.find('\n', line27) + 1;
    writefile("cut.mdl", model.substr(0, line27 + 15));
    gamemap level;
    level.mapquads[0] = quad(v3d(0, 0, 0), v3d(0, 0, 10), v3d(10, 0, 10), v3d(10, 0, 0), 5);
    writefile("cut.map", leveltext(level).substr(0, 30));
}

// Every command that reads the damaged file says where it stopped, in the same words.
TEST(hostile, every_command_names_the_place_of_a_fault)
{
    workfolder w;
    write_cut_files();
    const std::string model = "cut.mdl:27:16: error: the file ends early, in quad 26, corner 1, z";
    const std::string level = "cut.map:1:31: error: the file ends early, in quad 0, corner 2, s";
    struct command { std::vector<std::string> args; std::string want; };
    const command commands[] = {
        {{"check", "cut.mdl"}, model},
        {{"convert", "cut.mdl", "cut.obj"}, model},
        {{"thumbnail", "cut.mdl", "-o", "cut.png"}, model},
        {{"check", "cut.map"}, level},
        {{"plan", "cut.map", "-o", "plan.png"}, level + "; what was read is drawn"},
        {{"thumbnail", "cut.map", "-o", "level.png"}, level},
        {{"nav", "cut.map"}, level},
    };
    for(const command& c : commands)
    {
        toolrun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_NE(says(r).find(c.want + "\n"), std::string::npos) << c.args[0] << ":\n" << says(r);
    }
}

// Levels whose navigation would take the walk test or the builder for ever: a floor of a million
// units with links across it, 500 floors on one another under a full graph of 200 points with ten
// links each, points standing in a wall and links to points out of use. Each command ends, saying
// what it found; nav refuses what it cannot cover and writes nothing then.
TEST(hostile, navigation_of_hostile_levels_ends_with_its_reason)
{
    workfolder w;
    auto full = [](gamemap& m, float spacing) {
        for(int i = 0; i < numofnavpts; ++i) m.place_navpt(i, v3d((i % 20) * spacing, eyeheight, (i / 20) * spacing));
        for(int i = 0; i < numofnavpts; ++i)
            for(int k = 1; k <= numoflinks; ++k) m.navpts[i].links[k - 1] = (i + k * 7) % numofnavpts;
    };
    auto wide = std::make_unique<gamemap>();
    floorbarrier(*wide, -5e5f, -5e5f, 5e5f, 5e5f, 0);
    full(*wide, 5e4f);
    wide->place_spawn(v3d(0, eyeheight, 0));
    writefile("wide.map", leveltext(*wide));
    toolrun r = run({"check", "wide.map"});
    EXPECT_EQ(r.status, 0) << says(r);
    EXPECT_NE(r.out.find("links over 1000 units are not walked"), std::string::npos) << r.out;
    r = run({"nav", "--replace", "wide.map"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("wide.map: error: Navigation not built: the floors span 1000000 x 1000000 units"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists("wide.map.bak"));

    auto stacked = std::make_unique<gamemap>();
    while(floorbarrier(*stacked, -10, -10, 200, 100, 0) >= 0) {}
    full(*stacked, 10);
    stacked->place_navpt(3, v3d(30, eyeheight, 0)); // in the wall below
    stacked->barriers[0] = mapbarrier{{v3d(30, 0, -10), v3d(30, 0, 10), v3d(30, 20, 10), v3d(30, 20, -10)}, barrierwall};
    stacked->navpts[5].links[0] = 250;
    stacked->navpts[6].type = -1; // out of use, and linked to
    writefile("stacked.map", leveltext(*stacked));
    r = run({"check", "stacked.map"});
    EXPECT_EQ(r.status, 1) << says(r);
    EXPECT_NE(r.out.find("link to 250 is outside the navigation points"), std::string::npos) << r.out;
    r = run({"nav", "--replace", "stacked.map"});
    EXPECT_EQ(r.status, 0) << says(r);
    EXPECT_NE(r.out.find("Navigation built: "), std::string::npos) << r.out;
}

// A device or a pipe would give bytes for ever (or wait for a writer); a file far beyond any
// level or model is refused by its size before it is read.
TEST(hostile, what_is_no_content_file_is_refused_by_every_command)
{
    workfolder w;
    ASSERT_EQ(mkfifo("pipe.mdl", 0600), 0);
    int fd = open("huge.mdl", O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 300ll << 20), 0); // sparse: no block of it is on the disk
    close(fd);
    std::filesystem::create_symlink("pipe.mdl", "pipe.obj");
    std::filesystem::create_symlink("huge.mdl", "huge.obj");
    std::filesystem::create_symlink("/dev/zero", "zero.mdl");
    std::filesystem::create_symlink("/dev/zero", "zero.obj");
    struct input { std::string name, reason; };
    const input inputs[] = {
        {"zero", "is a device, not a file"},
        {"pipe", "is a pipe, not a file"},
        {"huge", "the file is 300 MiB; a content file is at most 64 MiB"},
    };
    for(const input& in : inputs)
    {
        std::string mdl = in.name + ".mdl", obj = in.name + ".obj";
        struct command { std::vector<std::string> args; std::string file; };
        const command commands[] = {
            {{"check", "--as", "level", mdl}, mdl}, {{"check", mdl}, mdl},
            {{"convert", mdl, "out.obj"}, mdl},     {{"convert", obj, "out.mdl"}, obj},
            {{"plan", mdl, "-o", "p.png"}, mdl},    {{"thumbnail", mdl, "-o", "t.png"}, mdl},
        };
        for(const command& c : commands)
        {
            toolrun r = run(c.args);
            EXPECT_EQ(r.status, 1) << c.file;
            EXPECT_NE(says(r).find(c.file + ": error: " + in.reason + "\n"), std::string::npos)
                << c.args[0] << " " << c.file << ":\n" << says(r);
        }
    }
    for(const char* name : {"out.obj", "out.mdl", "p.png", "t.png"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
}

// Bytes from a file reach messages (a token, a path it names); none that a terminal acts on is
// written as it is.
TEST(hostile, control_bytes_are_shown_escaped)
{
    struct shown { std::string text, terminal, json; };
    const shown cases[] = {
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07", "\"\\u001b]0;owned\\u0007\""},
        {"tab\there\r", "tab\\there\\r", "\"tab\\there\\r\""},
        {"csi \xc2\x9b" "2J", "csi \\u009b2J", "\"csi \\u009b2J\""},
        {"latin \xe9 \xff", "latin \\xe9 \\xff", "\"latin \\u00e9 \\u00ff\""},
        {"caf\xc3\xa9 models\\x.mdl \"q\" \x7f", "caf\xc3\xa9 models\\x.mdl \"q\" \\x7f",
         "\"caf\xc3\xa9 models\\\\x.mdl \\\"q\\\" \\u007f\""},
        {"cut \xe2\x82", "cut \\xe2\\x82", "\"cut \\u00e2\\u0082\""},
    };
    for(const shown& c : cases)
    {
        EXPECT_EQ(terminal_text(c.text), c.terminal);
        EXPECT_EQ(json_string(c.text), c.json);
    }

    workfolder w;
    v3dmodel m;
    m.quads[0] = quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0), 3);
    std::string text = modeltext(m);
    text.replace(0, 1, "\x1b]0;owned\x07");
    writefile("title.mdl", text);
    for(bool json : {false, true})
    {
        toolrun r = run(json ? std::vector<std::string>{"check", "--json", "title.mdl", "\x1b[2Jgone.mdl"}
                             : std::vector<std::string>{"check", "title.mdl", "\x1b[2Jgone.mdl"});
        EXPECT_EQ(says(r).find_first_of("\x1b\x07"), std::string::npos) << says(r);
        std::string want = json ? "\"message\":\"quad 0, corner 0, x: \\\"\\u001b]0;owned\\u0007\\\" is not a number\""
                                : "title.mdl:1:1: error: quad 0, corner 0, x: \"\\x1b]0;owned\\x07\" is not a number\n";
        EXPECT_NE(r.out.find(want), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(json ? "{\"file\":\"\\u001b[2Jgone.mdl\"" : "\\x1b[2Jgone.mdl: error: cannot open the file\n"),
                  std::string::npos) << r.out;
    }
    toolrun r = run({"convert", "\x1b[2Jgone.mdl", "out.obj"});
    EXPECT_EQ(r.err, "\\x1b[2Jgone.mdl: error: cannot open the file\n");
}

// Runs kvl3tool in a child process whose files may not grow past `bytes` (as on a full disk),
// with the signal of that limit ignored as kvl3tool's main ignores it.
toolrun run_limited(const std::vector<std::string>& args, rlim_t bytes)
{
    int pipefd[2];
    EXPECT_EQ(pipe(pipefd), 0);
    pid_t child = fork();
    if(child == 0)
    {
        close(pipefd[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        toolrun r = run(args);
        std::string said = r.err;
        ssize_t ignored = write(pipefd[1], said.data(), said.size());
        (void)ignored;
        _exit(r.status);
    }
    close(pipefd[1]);
    toolrun r;
    char buf[4096];
    for(ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) r.err.append(buf, size_t(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Every file a command writes is written whole or not at all: a write that runs out of room
// says so, and leaves neither a part-written file nor its temporary.
TEST(hostile, a_write_that_runs_out_of_room_fails_cleanly)
{
    workfolder w;
    std::vector<v3dquad> quads;
    for(int i = 0; i < 40; ++i) quads.push_back(quad(v3d(i, 0, 0), v3d(i + 1, 0, 0), v3d(i + 1, 1, 0), v3d(i, 1, 0), 3));
    writemodel("in.mdl", quads);
    writefile("in.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    gamemap level;
    level.mapquads[0] = quads[0];
    writefile("in.map", leveltext(level));
    writefile("old.mdl", "an older file, kept as it was\n");
    std::filesystem::create_directory("out");
    const std::vector<std::string> commands[] = {
        {"convert", "in.obj", "out/model.mdl"}, {"convert", "in.mdl", "out/model.obj"},
        {"convert", "in.mdl", "out/model.glb"}, {"convert", "in.obj", "old.mdl"},
        {"plan", "in.map", "-o", "out/plan.png"}, {"thumbnail", "in.mdl", "-o", "out/thumb.svg"},
    };
    for(const std::vector<std::string>& args : commands)
    {
        std::string output = args.back();
        toolrun r = run_limited(args, 512);
        EXPECT_EQ(r.status, 1) << output;
        EXPECT_NE(r.err.find(output + ": error: File too large\n"), std::string::npos) << output << ": " << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty("out")) << "no part-written file and no temporary";
    EXPECT_EQ(readfile("old.mdl"), "an older file, kept as it was\n");
    EXPECT_EQ(run_limited({"convert", "in.obj", "out/model.mdl"}, RLIM_INFINITY).status, 0);
}

// OBJ faces are checked by their lines: a corner naming a vertex the file lacks ends the
// conversion at its place; corners naming texture coordinates the file lacks are named too, and
// convert with 0, 0.
TEST(hostile, obj_faces_name_their_line)
{
    workfolder w;
    const std::string square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\n";
    struct objcase { const char* what; std::string text; int status; std::string said; };
    const objcase cases[] = {
        {"a missing vertex", square + "f 1 2 3 4\nf 1 2 9\n", 1,
         "x.obj:7:7: error: face corner 3: vertex 9 does not exist (the file has 4 vertices)\n"},
        {"counted back too far", square + "f -1 -2 -5 -3\n", 1,
         "x.obj:6:9: error: face corner 3: vertex -5 does not exist (the file has 4 vertices)\n"},
        {"vertex 0", square + "f 0 1 2\n", 1, "x.obj:6:3: error: face corner 1: vertex 0 does not exist (the file has 4 vertices)\n"},
        {"no number", "# a comment\n" + square + "f 1 2 x/1\n", 1,
         "x.obj:7:7: error: face corner 3: \"x/1\" names no vertex (the file has 4 vertices)\n"},
        {"missing texture coordinates", square + "f 1/1 2/2 3/3 4/1/9\n", 0,
         "x.obj:6:9: warning: face corner 2: texture coordinate 2 does not exist (the file has 1): such corners take 0, 0\n"},
        {"a vertex after its face, counted back", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf -3 -2 -1 4\nv 0 1 0\n", 0, ""},
    };
    for(const objcase& c : cases)
    {
        writefile("x.obj", c.text);
        std::filesystem::remove("x.mdl");
        toolrun r = run({"convert", "x.obj", "x.mdl"});
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_EQ(r.err, c.said) << c.what;
        EXPECT_EQ(std::filesystem::exists("x.mdl"), c.status == 0) << c.what;
    }
    std::string many = square;
    for(int i = 0; i < 8; ++i) many += "f 1/1 2/3 3/1\n";
    writefile("many.obj", many);
    toolrun r = run({"convert", "many.obj", "many.mdl"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("many.obj:10:9: warning: face corner 2: texture coordinate 3 does not exist"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("many.obj:11:"), std::string::npos) << "five faces are listed: " << r.err;
    EXPECT_NE(r.err.find("many.obj: warning: 3 more faces name texture coordinates that do not exist\n"), std::string::npos)
        << r.err;
}

// Each command takes its own options, and says which it does not.
TEST(hostile, a_command_refuses_options_it_does_not_take)
{
    workfolder w;
    struct refusal { std::vector<std::string> args; std::string said; };
    const refusal cases[] = {
        {{"convert", "--json", "a.mdl", "a.obj"}, "kvl3tool: convert takes no option --json\n"},
        {{"plan", "--view=top", "a.map", "-o", "a.png"}, "kvl3tool: plan takes no option --view=top\n"},
        {{"check", "--json=yes", "a.map"}, "kvl3tool: check takes no option --json=yes\n"},
        {{"thumbnail", "a.mdl", "-o"}, "kvl3tool: -o needs a value\n"},
        {{"thumbnail", "--size", "9", "a.mdl", "-o", "a.png"}, "kvl3tool: --size takes a number of pixels from 16 to 20000\n"},
        {{"render", "a.map"}, "kvl3tool: unknown command render\n"},
    };
    for(const refusal& c : cases)
    {
        toolrun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.said;
        EXPECT_EQ(r.err.substr(0, c.said.size()), c.said);
    }
}

} // namespace
