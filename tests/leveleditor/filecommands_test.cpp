// filecommands_test.cpp: the function keys, their prompts, folders, existence tests and messages.
#include "tests/support/editorfixture.h"
#include "tests/support/tempfolder.h"

#include "geometry/modelfile.h"
#include "world/cubefile.h"

#include <string>
#include <vector>

class filecommands : public leveleditortest
{
protected:
    workfolder folder;
    std::vector<std::string> prompts; // every prompt asked, in order
    std::vector<nameprompt> asked;    // ... with the files it lists
    std::string answer;               // what the user types

    void SetUp() override
    {
        // The base SetUp() clears askname, so it has to run before the recording prompt is set.
        leveleditortest::SetUp();
        // Captures the fixture and not the editor, so a copy of this function given to another
        // editor still records here and returns the same answer.
        ed->shell.askname = [this](const nameprompt& p) {
            prompts.push_back(p.prompt);
            asked.push_back(p);
            return answer;
        };
    }
    // Holds the key for one frame with `name` typed at every prompt, then lets it go.
    void command(int code, const std::string& name)
    {
        // The answer must be in place before the frame, because the prompt is asked while the
        // frame runs. The key is down for one frame only, as a held command key runs again in each
        // frame; the frame after the release clears its latch.
        answer = name;
        hold(code);
        frame();
        release(code);
        frame();
    }
    int usedquads(const gamemap& m)
    {
        int n = 0;
        for(const v3dquad& q : m.mapquads) n += q.used;
        return n;
    }
};

TEST_F(filecommands, held_keys_run_in_their_order_with_their_prompts)
{
    // Held in the reverse of the expected order, so the result cannot come from the order of
    // pressing. Seven keys give six prompts: F6 asks for no name.
    const int keys[] = {KEY_F3, KEY_F2, KEY_F10, KEY_F9, KEY_F7, KEY_F6, KEY_F5};
    for(int k : keys) hold(k);
    answer = "x";
    frame();
    const std::vector<std::string> want = {"Load Skybox: ", "Load Texture Set: ", "Save Cubes As: ",
                                           "Load Cubes: ",  "Save As: ",          "Load Map: "};
    EXPECT_EQ(prompts, want);
    frame(); // still held: the commands run again
    EXPECT_EQ(prompts.size(), 2 * want.size());
}

TEST_F(filecommands, each_prompt_lists_the_files_of_its_folder_and_kind)
{
    struct promptcase
    {
        int key;
        const char* folder;
        const char* ending;
        bool saving;
    };
    const promptcase cases[] = {{KEY_F5, "models\\", ".mdl", false}, {KEY_F7, "textures\\", ".dat", false},
                                {KEY_F9, "", ".cub", true},          {KEY_F10, "", ".cub", false},
                                {KEY_F2, "", ".map", true},          {KEY_F3, "", ".map", false},
                                {KEY_F8, "", ".map", false}};
    for(const promptcase& c : cases)
    {
        // The empty name makes the command stop after its prompt, which is the part looked at
        // here.
        command(c.key, "");
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().folder, c.folder) << asked.back().prompt;
        EXPECT_EQ(asked.back().ending, c.ending) << asked.back().prompt;
        // Only the prompts that save carry a `refused` check; for those that load it is empty and
        // converts to false.
        EXPECT_EQ(bool(asked.back().refused), c.saving) << asked.back().prompt;
        // Emptied so that the ASSERT_FALSE in the next round proves a new prompt and not the last
        // one.
        asked.clear();
    }
}

TEST_F(filecommands, level_save_and_load_round_trip_and_keep_the_editing_state)
{
    click(); // stamp the default cube at the origin
    ed->editmode = modenavpts;
    click();
    command(KEY_F2, "lev.map");
    EXPECT_EQ(ed->shell.status.text, "Saved lev.map");
    // The file begins with quad 0, whose first number is its used flag.
    EXPECT_EQ(readfile("lev.map").substr(0, 2), "1,");

    // The level is loaded into a second editor, so the quads and the navigation point can come
    // only from the file. After the swap `other` keeps the first editor, whose askname the new one
    // still needs.
    auto other = make_leveleditor();
    std::swap(ed, other);
    ed->shell.askname = other->shell.askname;
    ed->editcube.texture[0] = 33;
    ed->cursor = v3d(50, 0, 0);
    command(KEY_F3, "lev.map");
    EXPECT_EQ(ed->shell.status.text, "Loaded lev.map");
    EXPECT_EQ(usedquads(*ed->themap), 6);
    EXPECT_EQ(ed->themap->navpts[0].type, 0);
    EXPECT_EQ(ed->editcube.texture[0], 33); // loading a level leaves the editor's own state
    EXPECT_TRUE(samepoint(ed->cursor, v3d(50, 0, 0)));
}

TEST_F(filecommands, missing_or_damaged_levels_change_nothing)
{
    click();
    command(KEY_F3, "none.map");
    EXPECT_EQ(ed->shell.status.text, "Not found: none.map");
    EXPECT_EQ(usedquads(*ed->themap), 6);

    // Six numbers begin quad 0 with its used flag set but break off inside it, so a load that
    // wrote straight into the level would show in the counts below.
    writefile("short.map", "1,0,0,0,0,0,");
    command(KEY_F3, "short.map");
    // rfind with position 0 matches only at the start of the text, so the reason that follows the
    // name is left open.
    EXPECT_EQ(ed->shell.status.text.rfind("Could not read short.map", 0), 0u) << ed->shell.status.text;
    EXPECT_EQ(usedquads(*ed->themap), 6);
    EXPECT_EQ(ed->themap->mapquads[0].texture, 0);
}

TEST_F(filecommands, a_save_that_cannot_be_written_says_why_and_keeps_the_old_file)
{
    // The file inside makes `maps` a folder, so saving a level under that name has to fail.
    writefile("maps/keep.txt", "old");
    command(KEY_F2, "maps");
    EXPECT_EQ(ed->shell.status.text, "Could not write maps: is a folder");
    command(KEY_F2, "");
    EXPECT_EQ(ed->shell.status.text, "No name given: nothing saved");
    EXPECT_EQ(readfile("maps/keep.txt"), "old");
}

TEST_F(filecommands, cube_set_round_trip_and_missing_set_keeps_the_clipboard)
{
    ed->editcube.texture[5] = 12;
    press({KEY_4});
    command(KEY_F9, "set.cub");
    EXPECT_EQ(ed->shell.status.text, "Saved set.cub");
    // Overwrites slot 4 after the save, so the 12 can return only from the file. The missing set
    // must leave the 0 of the default cube.
    ed->cubeclipboard[4] = default_cube();
    command(KEY_F10, "missing.cub");
    EXPECT_EQ(ed->shell.status.text, "Not found: missing.cub");
    EXPECT_EQ(ed->cubeclipboard[4].texture[5], 0);
    command(KEY_F10, "set.cub");
    EXPECT_EQ(ed->shell.status.text, "Loaded set.cub");
    EXPECT_EQ(ed->cubeclipboard[4].texture[5], 12);

    writefile("short.cub", "1,2,3,");
    command(KEY_F10, "short.cub");
    // A 1 here would mean that the first number of the broken file had reached slot 0 before the
    // read failed.
    EXPECT_EQ(ed->cubeclipboard[0].vertices[0].x, 0); // a damaged set changes no slot
    EXPECT_EQ(ed->cubeclipboard[4].texture[5], 12);
}

TEST_F(filecommands, sky_box_comes_from_the_models_folder_and_f6_hides_it)
{
    auto sky = std::make_unique<v3dmodel>();
    sky->quads[0].used = true;
    sky->quads[0].texture = 5;
    writefile("models/keep", "");
    ASSERT_TRUE(save_model_file("models\\sky.mdl", *sky));
    // A decoy with the same name outside the models folder: had the command opened it, no sky box
    // could come from its text.
    writefile("sky.mdl", "not in the models folder");

    command(KEY_F5, "nosky.mdl");
    // The name typed is put after the folder, and messages show it with a forward slash although
    // the file name itself is built with a backslash.
    EXPECT_EQ(ed->shell.status.text, "Not found: models/nosky.mdl");
    EXPECT_FALSE(ed->themap->hasskybox);
    command(KEY_F5, "sky.mdl");
    EXPECT_EQ(ed->shell.status.text, "Sky box loaded");
    EXPECT_TRUE(ed->themap->hasskybox);
    EXPECT_EQ(ed->themap->skybox.quads[0].texture, 5);
    command(KEY_F6, "");
    EXPECT_FALSE(ed->themap->hasskybox);
    EXPECT_EQ(ed->themap->skybox.quads[0].texture, 5); // hidden, still in memory
}

TEST_F(filecommands, texture_set_name_is_kept_and_its_flag_follows_the_file)
{
    // The content is no real texture set, yet the flag goes on: it tells that the file is there,
    // not that it could be read as textures.
    writefile("textures/night.dat", "a texture set");
    command(KEY_F7, "night.dat");
    EXPECT_TRUE(ed->themap->alttextures);
    EXPECT_EQ(ed->themap->alttexname, "textures\\night.dat");
    command(KEY_F7, "day.dat");
    EXPECT_FALSE(ed->themap->alttextures);
    // The name is kept although the file is missing; only the flag goes off.
    EXPECT_EQ(ed->themap->alttexname, "textures\\day.dat");
    EXPECT_EQ(ed->shell.status.text, "Texture set not found: textures/day.dat");
}
