// botrun_test.cpp: computer players to watch: a run that fetches items and leaves the level as it
// was, players stuck on a link a player cannot walk, team colours, the camera following one, and
// the runs that cannot start.
#include "tests/support/editorfixture.h"

#include "shell/problemlist.h"
#include "world/navbuild.h"

#include <cmath>

class botrun_ : public leveleditortest
{
protected:
    void SetUp() override
    {
        leveleditortest::SetUp();
        ed->editmode = modenavpts;
        // One character: the run needs a body to dress its figures in, and dresses one a character.
        std::copy(models, models + characters, kept);
        for(int i = 0; i < characters; ++i) clear_model(models[i]);
        models[3].quads[0] = quad(v3d(0, 0, 0), v3d(1, 0, 0), v3d(1, 1, 0), v3d(0, 1, 0));
    }
    void TearDown() override
    {
        std::copy(kept, kept + characters, models);
        leveleditortest::TearDown();
    }
    static const int characters = 20;
    v3dmodel kept[characters];
    // The run's frames for `seconds` of the editor's clock.
    void run(double seconds)
    {
        for(double t = 0; t < seconds; t += fofs) frame();
    }
    // A room 60 x 30 with walls round it, two spawns and three health packs, its graph built.
    void room()
    {
        gamemap& m = *ed->themap;
        floorbarrier(m, 0, 0, 60, 30, 0);
        wallbarrier(m, 0, 0, 60, 0, 0, 20);
        wallbarrier(m, 0, 30, 60, 30, 0, 20);
        wallbarrier(m, 0, 0, 0, 30, 0, 20);
        wallbarrier(m, 60, 0, 60, 30, 0, 20);
        m.place_spawn(v3d(5, eyeheight, 5));
        m.place_spawn(v3d(55, eyeheight, 25));
        for(v3dpoint p : {v3d(55, 0, 5), v3d(5, 0, 25), v3d(30, 0, 15)}) placeitem(m, healthitem, p);
        ASSERT_TRUE(build_navigation(m, false).result);
        ed->shell.changes.reset(); // the level as loaded
    }
};

TEST_F(botrun_, players_fetch_items_and_the_level_is_as_it_was_after)
{
    room();
    auto before = std::make_unique<gamemap>(*ed->themap);
    press({KEY_C});
    ASSERT_TRUE(ed->bots.on);
    EXPECT_EQ(ed->bots.players.size(), 1u) << "one player for the one character";
    run(0.1);
    EXPECT_TRUE(ed->themap->teskers[0].active());
    EXPECT_GT(ed->themap->teskers[0].anitime[ANI_WALK], 0) << "walking";
    run(20);
    EXPECT_GE(ed->bots.itemsreached, 3);
    EXPECT_EQ(ed->bots.stuckcount, 0);
    // It stands where its walker is, on the floor of the room.
    const botplayer& b = ed->bots.players[0];
    EXPECT_FLOAT_EQ(ed->themap->teskers[0].pos.x, b.body.feet.x);
    EXPECT_NEAR(b.body.feet.y, 0, 1e-3);
    EXPECT_FALSE(ed->shell.changes.unsaved()) << "watching changes nothing";
    EXPECT_FALSE(ed->shell.changes.canundo());

    press({KEY_C});
    EXPECT_FALSE(ed->bots.on);
    EXPECT_FALSE(ed->themap->teskers[0].active());
    EXPECT_EQ(ed->shell.status.text.rfind("Computer players: ", 0), 0u) << ed->shell.status.text;
    EXPECT_EQ(leveltext(*ed->themap), leveltext(*before));
    EXPECT_FALSE(ed->shell.changes.unsaved());
    EXPECT_FALSE(ed->shell.changes.canundo());
}

// A link through a wall: the player is stuck on it, marked there, put back on its last point and
// listed by F1 with the link; the mark stays after the run. Esc ends the run, not the editor.
TEST_F(botrun_, a_player_stuck_on_a_link_is_marked_and_put_back)
{
    gamemap& m = *ed->themap;
    floorbarrier(m, 0, 0, 30, 10, 0);
    int wall = wallbarrier(m, 15, 0, 15, 10, 0, 20);
    m.place_spawn(v3d(5, eyeheight, 5));
    m.place_navpt(4, v3d(5, eyeheight, 5));
    m.place_navpt(6, v3d(25, eyeheight, 5));
    m.connect_navpts(4, 6);
    m.connect_navpts(6, 4);
    placeitem(m, healthitem, v3d(25, 0, 5));
    ed->shell.changes.reset();
    press({KEY_C});
    ASSERT_TRUE(ed->bots.on);
    int k = 0;
    while(ed->bots.stuckcount == 0 && k++ < 1000) frame();
    ASSERT_EQ(ed->bots.stuckcount, 1);
    const botplayer& b = ed->bots.players[0];
    EXPECT_NEAR(b.body.feet.x, 5, 1e-3) << "back on point 4";
    ASSERT_EQ(ed->bots.stuck.size(), 1u);
    const stuckmark& s = ed->bots.stuck[0];
    EXPECT_EQ(s.from, 4);
    EXPECT_EQ(s.to, 6);
    EXPECT_NEAR(s.at.x, 15 - walkerbuild::radius, 0.05);
    EXPECT_EQ(stucktext(s), "computer player stuck on the link from 4 to 6 near 13.5, 6.3, 5");
    EXPECT_EQ(ed->shell.status.text, stucktext(s));
    run(8);
    EXPECT_GT(ed->bots.stuckcount, 1) << "it tries again";
    EXPECT_EQ(ed->bots.stuck.size(), 1u) << "one mark a link";

    hold(KEY_ESC);
    frame();
    EXPECT_FALSE(ed->bots.on);
    expect_only_a_new_esc_quits();
    ed->shell.ending = false;
    EXPECT_EQ(ed->bots.stuck.size(), 1u) << "the mark stays";
    EXPECT_EQ(m.barriers[wall].type, barrierwall);

    press({KEY_F1});
    auto* list = dynamic_cast<problemlist*>(ed->shell.openoverlay.get());
    ASSERT_NE(list, nullptr);
    int row = -1;
    for(size_t i = 0; i < list->rows.size(); ++i)
        if(list->rows[i].text.rfind("computer player stuck on the link from 4 to 6 near 13.5, 6.3, 5", 0) == 0) row = int(i);
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->rows[size_t(row)].where, "the last run of computer players, at 13.5, 6.3, 5");
    list->select(row);
    press({KEY_ENTER});
    EXPECT_EQ(ed->selectednavpt, 4);
    EXPECT_FLOAT_EQ(ed->cursor.x, 10);
}

// Team spawns dress their players in the team's colour: the run plays a team mode, and the mode of
// play is put back at its end. F follows a player with the camera behind it, Tab the next.
TEST_F(botrun_, team_colours_and_the_camera_behind_a_player)
{
    room();
    ed->themap->barriers[5].type = barrierteamspawn + 2; // the first spawn (after the floor and the walls): green
    models[5] = models[3];
    press({KEY_C});
    ASSERT_EQ(ed->bots.players.size(), 2u);
    run(1);
    EXPECT_EQ(ed->themap->teskers[0].drawn_team(), 2);
    EXPECT_EQ(ed->themap->teskers[1].drawn_team(), -1);
    press({KEY_F});
    run(0.5);
    const botplayer& b = ed->bots.players[0];
    v3dpoint eye = v3d(b.body.feet.x, b.body.feet.y + eyeheight, b.body.feet.z);
    EXPECT_NEAR(vdist(eye, ed->camera), std::hypot(followdistance, followheight), 0.01);
    press({KEY_TAB});
    EXPECT_EQ(ed->bots.followed, 1);
    press({KEY_C});
    EXPECT_EQ(modeofplay, 0);
}

TEST_F(botrun_, a_run_needs_spawns_points_and_a_character)
{
    press({KEY_C});
    EXPECT_FALSE(ed->bots.on);
    EXPECT_EQ(ed->shell.status.text, "No computer players: the level has no spawn point for them to enter at");
    ed->themap->place_spawn(v3d(5, eyeheight, 5));
    press({KEY_C});
    EXPECT_EQ(ed->shell.status.text, "No computer players: the level has no navigation points (N builds them)");
    ed->themap->place_navpt(0, v3d(5, eyeheight, 5));
    clear_model(models[3]);
    press({KEY_C});
    EXPECT_EQ(ed->shell.status.text, "No computer players: the model roster has no character (models 0 to 19)");
    EXPECT_FALSE(ed->bots.on);
}
