// files_test.cpp: host paths, the working-folder rule and atomic replacement.
#include "core/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readall(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct tempfolder
{
    std::string path;
    tempfolder()
    {
        char name[] = "/tmp/kvlfilesXXXXXX";
        path = mkdtemp(name);
    }
    ~tempfolder() { std::system(("rm -rf " + path).c_str()); }
};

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
    std::string path = dir.path + "/level.map";
    std::string error;
    ASSERT_TRUE(write_file_atomically(path, [](std::ostream& out) { out << "first\n"; }, &error)) << error;
    EXPECT_EQ(readall(path), "first\n");
    EXPECT_TRUE(file_exists(path));

    // A writer that fails leaves the old file and no temporary file behind.
    EXPECT_FALSE(write_file_atomically(path, [](std::ostream& out) {
        out << "half";
        out.setstate(std::ios::badbit);
    }, &error));
    EXPECT_EQ(readall(path), "first\n");
    EXPECT_EQ(std::system(("test $(ls -A " + dir.path + " | wc -l) -eq 1").c_str()), 0);

    // A folder in the way, an empty name and a missing folder are refused with a reason.
    EXPECT_FALSE(write_file_atomically(dir.path, [](std::ostream&) {}, &error));
    EXPECT_FALSE(write_file_atomically("", [](std::ostream&) {}, &error));
    EXPECT_FALSE(write_file_atomically(dir.path + "/missing/x.map", [](std::ostream&) {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(file_exists(dir.path));
}
