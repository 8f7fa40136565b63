// filecommands_test.cpp: save, load, body-part save and splice, answered without the prompt.
#include "tests/support/editorfixture.h"

#include "geometry/modelfile.h"
#include "tests/support/records.h"
#include "tests/support/tempfolder.h"

#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Every quad the fixture fills has these same corners, so only its texture number tells one slot
// from another.
const v3dpoint stretched[4] = {v3d(0, 0, 0), v3d(1.5, 0, 0), v3d(1.5, -0.25, 2), v3d(0, 100, 0)};

// Runs the commands in a folder of their own and answers their prompts from a list.
class files : public editor
{
protected:
    // Held by pointer so that SetUp decides when the folder starts and TearDown ends it before the
    // base class cleans up.
    std::unique_ptr<workfolder> folder;
    // Used up from the front, one per prompt. Once it is empty a prompt gets an empty string,
    // which the commands take as no name given.
    std::deque<std::string> answers;
    std::vector<std::string> prompts;
    std::vector<nameprompt> asked;
    std::string typed; // what the prompt would take as typed when it opens

    void SetUp() override
    {
        editor::SetUp();
        folder = std::make_unique<workfolder>();
        // Must come after editor::SetUp, which sets askname to nullptr. Keys are read here, inside
        // the callback, so typed shows what was waiting at the moment each prompt opened.
        ed->shell.askname = [this](const nameprompt& p) {
            prompts.push_back(p.prompt);
            asked.push_back(p);
            typed += keyspushed();
            std::string name = answers.empty() ? std::string() : answers.front();
            if(!answers.empty()) answers.pop_front();
            return name;
        };
        // Slots 0 to 30 take in the head (0 to 19) and the left foot (26 to 30) that the part
        // tests check. Texture equals slot number, so a quad that lands in the wrong slot changes
        // the model text.
        for(int i = 0; i < 31; ++i)
        {
            quad(i) = newquad(stretched);
            quad(i).texture = i;
        }
        // A placement other than zero, so the part test can tell a part file's zeroed placement
        // from the model's own.
        ed->themodel.x = 2;
        ed->themodel.angy = 45;
    }
    void TearDown() override
    {
        folder.reset();
        editor::TearDown();
    }
    // The answers are queued before the keys go down because the prompts open during press. An
    // answer no prompt asks for stays queued for the next command.
    void command(std::initializer_list<int> codes, std::initializer_list<const char*> names)
    {
        for(const char* n : names) answers.push_back(n);
        press(codes);
    }
};

} // namespace

TEST_F(files, save_and_load_round_trip)
{
    command({KEY_F2}, {"boxman.mdl"});
    EXPECT_EQ(prompts.back(), "Save As: ");
    EXPECT_EQ(readfile("boxman.mdl"), modeltext(ed->themodel));
    EXPECT_EQ(ed->shell.status.text, "Saved boxman.mdl");

    std::string saved = modeltext(ed->themodel);
    // Emptied first, so the text can match again only if the load really fills the model.
    clear_model(ed->themodel);
    ed->selectedquad = 7;
    command({KEY_F3}, {"boxman.mdl"});
    EXPECT_EQ(prompts.back(), "Load: ");
    EXPECT_EQ(modeltext(ed->themodel), saved);
    EXPECT_EQ(ed->selectedquad, 7) << "loading keeps the selection";
    EXPECT_EQ(ed->shell.status.text, "Loaded boxman.mdl");
}

TEST_F(files, failed_commands_change_nothing_and_say_why)
{
    std::string before = modeltext(ed->themodel);
    command({KEY_F3}, {"missing.mdl"});
    EXPECT_EQ(ed->shell.status.text, "Not found: missing.mdl");

    std::ofstream("short.mdl") << "1,2,3\n"; // not a whole model
    command({KEY_F3}, {"short.mdl"});
    EXPECT_EQ(ed->shell.status.text, "Could not read short.mdl:2:1: the file ends early, in quad 0, corner 0, s; the model is unchanged");
    command({KEY_F7}, {"short.mdl"});
    EXPECT_EQ(modeltext(ed->themodel), before) << "a bad file never replaces the model on screen";

    // A folder already has the name, so it cannot be opened as a file to write. Only the start of
    // the message is compared, leaving the system's reason open.
    ASSERT_EQ(mkdir("afolder", 0755), 0);
    command({KEY_F2}, {"afolder"});
    EXPECT_EQ(ed->shell.status.text.rfind("Could not write afolder: ", 0), 0u) << ed->shell.status.text;

    command({KEY_F2}, {""}); // Enter at once: no name
    EXPECT_EQ(ed->shell.status.text, "No name given: nothing saved");
    // The two entries are short.mdl and afolder, both made by the test itself.
    EXPECT_EQ(folder->entries(), 2) << "nothing else was written";
}

TEST_F(files, part_save_and_splice)
{
    command({KEY_F6, KEY_0}, {"head.mdl"});
    EXPECT_EQ(prompts.back(), "Save (Head) As: ");
    v3dmodel part;
    ASSERT_TRUE(load_model_file("head.mdl", part));
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_EQ(part.quads[i].used, i <= 19) << i;
    EXPECT_EQ(part.x, 0.0f);
    EXPECT_EQ(part.angy, 0.0f);
    EXPECT_EQ(ed->themodel.x, 2.0f) << "a part save never changes the model";

    // Splicing into a model whose head slots are empty puts them back unchanged.
    v3dmodel whole = ed->themodel;
    // whole was copied before this, so it still has the head quads that the splice must bring back
    // from the file.
    for(int i = 0; i <= 19; ++i) clear_quad(quad(i));
    quad(5).texture = 99; // slot 5 is in use in the file, so it is replaced
    quad(25).r = 0.5f;    // slot 25 is not in the file: it stays
    command({KEY_F7}, {"head.mdl"});
    EXPECT_EQ(prompts.back(), "Splice Model: ");
    // The same change as made to slot 25 of the model. With it whole is the expected result: slots
    // 0 to 19 from the file, the others as they stood.
    whole.quads[25].r = 0.5f;
    EXPECT_EQ(modeltext(ed->themodel), modeltext(whole));
    EXPECT_EQ(ed->shell.status.text, "Spliced head.mdl");
}

TEST_F(files, several_part_keys_ask_in_table_order)
{
    // All keys go down in one frame, so one press opens three prompts. The names are listed in the
    // order of the prompts, not of the keys, which is how lfoot.mdl comes to hold slots 26 to 30.
    command({KEY_F6, KEY_MINUS, KEY_2, KEY_1}, {"rfoot.mdl", "lfoot.mdl", "weapon.mdl"});
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0], "Save (Right Foot) As: ");
    EXPECT_EQ(prompts[1], "Save (Left Foot) As: ");
    EXPECT_EQ(prompts[2], "Save (Weapon) As: ");
    EXPECT_EQ(typed, "") << "the digits held with F6 were typed into the name";
    v3dmodel part;
    ASSERT_TRUE(load_model_file("lfoot.mdl", part));
    for(int i = 0; i < numofmodelquads; ++i) EXPECT_EQ(part.quads[i].used, i >= 26 && i <= 30) << i;
}

TEST_F(files, every_prompt_lists_the_model_files_and_a_saving_one_leaves_out_the_recovery_file)
{
    // Empty answers let each prompt open without a file being saved or loaded. asked then holds
    // save, load, part save and splice at 0 to 3.
    command({KEY_F2}, {""});
    command({KEY_F3}, {""});
    command({KEY_F6, KEY_1}, {""});
    command({KEY_F7}, {""});
    ASSERT_EQ(asked.size(), 4u);
    for(const nameprompt& p : asked)
    {
        EXPECT_EQ(p.ending, ".mdl") << p.prompt;
        EXPECT_EQ(p.folder, "") << p.prompt;
    }
    // An ASSERT, because the next line calls refused and must not be reached when it is unset.
    ASSERT_TRUE(asked[0].refused && asked[2].refused);
    EXPECT_TRUE(asked[2].refused("autosave.mdl")) << asked[2].prompt;
    EXPECT_FALSE(asked[1].refused || asked[3].refused) << "loading and splicing offer every model file";
}
