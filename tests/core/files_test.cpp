// files_test.cpp: host paths, the working-folder rule, reading files whole and atomic replacement.
#include "core/files.h"
#include "core/tokenreader.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <atomic>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::function<void(std::ostream&)> text(const std::string& s)
{
    return [s](std::ostream& out) { out << s; };
}

mode_t modeof(const std::string& path)
{
    struct stat st;
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(files, stored_backslashes_open_as_slashes)
{
    EXPECT_EQ(host_path("models\\cgun.mdl"), "models/cgun.mdl");
    EXPECT_EQ(host_path("plain.map"), "plain.map");
}

TEST(files, paths_inside_the_working_folder)
{
    struct pathcase { const char* path; bool inside; };
    const pathcase cases[] = {{"models\\cgun.mdl", true}, {"textures\\night.dat", true}, {"a..b", true},
                              {"", false}, {"/etc/passwd", false}, {"\\etc\\passwd", false},
                              {"..\\secret", false}, {"models\\..\\..\\x", false}, {"models/../x", false},
                              {"..", false}};
    for(const auto& c : cases) EXPECT_EQ(is_inside_working_folder(c.path), c.inside) << c.path;
    // The system opens a name only up to a NUL: "..\0abc" was let through and named the parent folder.
    EXPECT_FALSE(is_inside_working_folder(std::string("..\0abc", 6)));
    EXPECT_FALSE(is_inside_working_folder(std::string("models\\x\0", 9)));
}

TEST(files, atomic_write_replaces_only_on_success)
{
    tempfolder dir;
    std::string path = dir.path() + "/level.map";
    outcome r = replace_file(path, [](std::ostream& out) { out << "first\n"; });
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(readfile(path), "first\n");
    EXPECT_TRUE(file_exists(path));

    // A writer that fails leaves the old file and no temporary file behind.
    EXPECT_FALSE(replace_file(path, [](std::ostream& out) {
        out << "half";
        out.setstate(std::ios::badbit);
    }));
    EXPECT_EQ(readfile(path), "first\n");
    EXPECT_EQ(dir.entries(), 1);

    // A folder in the way, an empty name and a missing folder are refused with a reason.
    EXPECT_EQ(replace_file(dir.path(), [](std::ostream&) {}).reason, "is a folder");
    EXPECT_FALSE(replace_file("", [](std::ostream&) {}));
    r = replace_file(dir.path() + "/missing/x.map", [](std::ostream&) {});
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(r.file, dir.path() + "/missing/x.map");
    EXPECT_FALSE(file_exists(dir.path()));
}

// A new name is claimed whole or not at all: a name anything holds (a file, a link) is left alone
// and said taken, and of two programs claiming one name at once exactly one gets it.
TEST(files, a_claim_takes_only_a_name_nothing_holds)
{
    tempfolder dir;
    std::string path = dir.path() + "/autosave.map";
    bool taken = true;
    ASSERT_TRUE(claim_file(path, [](std::ostream& out) { out << "mine\n"; }, taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(readfile(path), "mine\n");
    EXPECT_FALSE(claim_file(path, [](std::ostream& out) { out << "theirs\n"; }, taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(readfile(path), "mine\n");
    std::filesystem::create_symlink("nowhere", dir.path() + "/link.map");
    EXPECT_FALSE(claim_file(dir.path() + "/link.map", [](std::ostream& out) { out << "x"; }, taken));
    EXPECT_TRUE(taken);
    EXPECT_FALSE(claim_file(dir.path() + "/bad.map", [](std::ostream& out) { out.setstate(std::ios::badbit); }, taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(dir.entries(), 2) << "no temporary file and no half name left";

    for(int k = 0; k < 50; ++k)
    {
        std::string name = dir.path() + "/race" + std::to_string(k) + ".map";
        std::atomic<int> won{0};
        auto claim = [&](char who) {
            bool t = false;
            if(claim_file(name, [who](std::ostream& out) { out << std::string(4096, who); }, t)) ++won;
        };
        std::thread a(claim, 'a'), b(claim, 'b');
        a.join();
        b.join();
        ASSERT_EQ(won.load(), 1) << name;
        std::string text = readfile(name);
        EXPECT_TRUE(text == std::string(4096, 'a') || text == std::string(4096, 'b'));
    }
}

TEST(files, a_save_keeps_the_mode_and_refuses_a_read_only_file)
{
    tempfolder dir;
    std::string path = dir.path() + "/level.map";
    writefile(path, "old\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(replace_file(path, text("new\n")));
    EXPECT_EQ(modeof(path), mode_t(0640));

    // Without the owner's write permission the file is read-only, whoever saves (the tests may run as root).
    chmod(path.c_str(), 0444);
    std::string backup;
    outcome r = replace_file(path, text("newer\n"), &backup);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message(), path + ": read-only");
    EXPECT_EQ(readfile(path), "new\n");
    EXPECT_EQ(dir.entries(), 1);
}

TEST(files, a_save_through_a_symbolic_link_replaces_its_target_and_keeps_the_link)
{
    tempfolder dir;
    std::filesystem::create_directory(dir.path() + "/shared");
    writefile(dir.path() + "/shared/real.map", "old\n");
    std::filesystem::create_symlink("shared/real.map", dir.path() + "/link.map");
    std::string backup;
    outcome r = replace_file(dir.path() + "/link.map", text("new\n"), &backup);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/link.map"));
    EXPECT_EQ(readfile(dir.path() + "/shared/real.map"), "new\n");
    EXPECT_EQ(backup, dir.path() + "/shared/real.map.bak");
    EXPECT_EQ(readfile(backup), "old\n");

    // A link to a file not there yet makes that file.
    std::filesystem::create_symlink("shared/fresh.map", dir.path() + "/dangling.map");
    ASSERT_TRUE(replace_file(dir.path() + "/dangling.map", text("made\n"), &backup));
    EXPECT_EQ(readfile(dir.path() + "/shared/fresh.map"), "made\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/dangling.map"));
}

TEST(files, each_save_keeps_the_previous_version_as_its_backup)
{
    tempfolder dir;
    std::string path = dir.path() + "/level.map";
    std::string backup = "none yet";
    ASSERT_TRUE(replace_file(path, text("one\n"), &backup));
    EXPECT_EQ(backup, ""); // nothing was replaced
    ASSERT_TRUE(replace_file(path, text("two\n"), &backup));
    ASSERT_TRUE(replace_file(path, text("three\n"), &backup));
    EXPECT_EQ(backup, path + ".bak");
    EXPECT_EQ(readfile(path), "three\n");
    EXPECT_EQ(readfile(path + ".bak"), "two\n");
    EXPECT_EQ(dir.entries(), 2);
}

// A save that runs out of room (here a file-size limit in a child process, in place of a full disk)
// leaves the file and its backup byte for byte, and no temporary file.
TEST(files, a_failed_save_leaves_the_file_and_its_backup_as_they_were)
{
    tempfolder dir;
    std::string path = dir.path() + "/level.map";
    writefile(path, "old\n");
    writefile(path + ".bak", "older\n");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if(child == 0)
    {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string backup;
        outcome r = replace_file(path, text(std::string(1000, 'x')), &backup);
        _exit(r.ok || r.reason.empty() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
    EXPECT_EQ(readfile(path), "old\n");
    EXPECT_EQ(readfile(path + ".bak"), "older\n");
    EXPECT_EQ(dir.entries(), 2);
}

// A level saved as maintext.dat or font.dat broke the working folder: the editor could not start again.
TEST(files, the_files_an_editor_starts_from_are_never_saved_over)
{
    tempfolder dir;
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    writefile("maintext.dat", "textures");
    writefile("sample.map", "level");
    std::filesystem::create_directory("models");
    std::filesystem::create_symlink("../maintext.dat", "models/maintext.dat");
    std::filesystem::create_symlink("sample.map", "alias.map");

    struct guardcase { const char* name; const char* reason; };
    const guardcase cases[] = {
        {"maintext.dat", "maintext.dat is the editor's texture file"},
        {"font.dat", "font.dat is the editor's font file"}, // also when it is missing
        {"./animations.dat", "animations.dat is the editor's animation file"},
        {"models\\maintext.dat", "models/maintext.dat is the editor's texture file"}, // a link to it
        {"textures\\night.dat", "textures/night.dat is a texture set"},
        {"sample.map", ""}, {"alias.map", ""}, {"maintext.dat.map", ""}, {"models\\font.dat2", ""}};
    for(const auto& c : cases) EXPECT_EQ(save_forbidden_reason(c.name), c.reason) << c.name;
    std::filesystem::current_path(previous);
}

TEST(files, a_file_is_read_whole)
{
    tempfolder dir;
    std::filesystem::create_directories(dir.path() + "/folder");
    std::string body(100000, 'x');
    body += "\r\n,end";
    writefile(dir.path() + "/file.txt", body);
    std::string text;
    outcome r = read_file_text(dir.path() + "/file.txt", text);
    EXPECT_TRUE(r) << r.message();
    EXPECT_EQ(text, body);
    r = read_file_text(dir.path() + "/none.txt", text);
    EXPECT_EQ(r.message(), dir.path() + "/none.txt: cannot open the file");
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(read_file_text(dir.path() + "/folder", text).reason, "is a folder");
}

// Names that are no file to read whole: a pipe or a device gives bytes for ever (or waits for a
// writer), and a file beyond any level or model's size is refused before a byte is read, so a
// sparse file that claims 300 MiB costs nothing.
TEST(files, only_regular_files_of_a_content_size_are_read)
{
    tempfolder dir;
    std::filesystem::create_directories(dir.path() + "/folder");
    ASSERT_EQ(mkfifo((dir.path() + "/pipe").c_str(), 0600), 0);
    int fd = open((dir.path() + "/huge.map").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 300ll << 20), 0);
    close(fd);
    struct refused { std::string path, reason; };
    const refused cases[] = {
        {dir.path() + "/folder", "is a folder"},
        {dir.path() + "/pipe", "is a pipe, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {dir.path() + "/huge.map", "the file is 300 MiB; a content file is at most 64 MiB"},
    };
    for(const refused& c : cases)
    {
        std::string text = "left";
        EXPECT_EQ(read_file_text(c.path, text).reason, c.reason);
        EXPECT_EQ(text, "");
        EXPECT_EQ(check_content_file(c.path).reason, c.reason);
    }
    writefile(dir.path() + "/small.map", "1,");
    EXPECT_TRUE(check_content_file(dir.path() + "/small.map"));
}

// The reader helper: the whole file to a format's reader, and where the text ended when it ended early.
TEST(files, a_reader_that_stops_early_says_where)
{
    tempfolder dir;
    writefile(dir.path() + "/two.txt", "1,2\n3,");
    auto three = [](tokenreader& in) {
        int v = 0;
        tokenreader::scope entry(in, "pair", 1);
        return in.read_int(v, "a") && in.read_int(v, "b") && in.read_int(v, "c") && in.read_int(v, "d");
    };
    outcome r = read_file(dir.path() + "/two.txt", three);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message(), dir.path() + "/two.txt:2:3: the file ends early, in pair 1, d");
    writefile(dir.path() + "/four.txt", "1,2\n3,4\n");
    EXPECT_TRUE(read_file(dir.path() + "/four.txt", three));
    EXPECT_EQ(read_file(dir.path() + "/none.txt", three).reason, "cannot open the file");
}
