// frame_bench.cpp: the level editor's frame on the stress level, in a real window, against the
// same geometry drawn from one vertex buffer in the same context.
#include "bench/benchwork.h"
#include "bench/stress/copydraw.h"
#include "bench/floor.h"
#include "bench/ratios.h"
#include "bench/stress/stresslevel.h"

#include "core/display.h"
#include "core/textures.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "leveleditor/leveleditordraw.h"
#include "world/navbuild.h"
#include "world/navgraph.h"

#include <allegro.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

leveleditor* editor = nullptr;
floorbuffer* yardstick = nullptr;
floorbuffer* fullyardstick = nullptr;
// The roster as loaded, and with every model filled to all its quads.
std::unique_ptr<v3dmodel[]> loadedmodels, fullmodels;

// Fills every quad of m that is not in use with a copy of one that is, each round of copies a
// little higher, so that m holds the most quads a model can.
void fillmodel(v3dmodel& m)
{
    std::vector<int> used;
    for(int i = 0; i < numofmodelquads; ++i)
        if(m.quads[i].used) used.push_back(i);
    if(used.empty()) return;
    int next = 0;
    for(int i = 0; i < numofmodelquads; ++i)
    {
        if(m.quads[i].used) continue;
        const int round = 1 + next / int(used.size());
        v3dquad& q = m.quads[i];
        q = m.quads[used[size_t(next++ % int(used.size()))]];
        for(v3dpoint& p : q.points) p.y += 0.02f * float(round);
    }
}

void takemodels(const std::unique_ptr<v3dmodel[]>& table) { std::copy(table.get(), table.get() + numofmodels, models); }

// What the editor draws in a frame of navigation mode, the fullest, with the roster `table`: the
// level (sky box, quads, objects), then the navigation points, links and barriers. glFinish makes
// the drawing count, not just its submission; the buffer flip, the same for any drawing, is left
// out. What the level keeps between frames is made for these models before the timing.
void frames(benchmark::State& state, const std::unique_ptr<v3dmodel[]>& table)
{
    takemodels(table);
    drawlevel(*editor);
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawlevel(*editor);
        drawmodeview(*editor);
        glFinish();
    }
    takemodels(loadedmodels);
}

void frame(benchmark::State& state) { frames(state, loadedmodels); }

// The frame with every object's model at all 200 quads.
void framefull(benchmark::State& state) { frames(state, fullmodels); }

// The same frame with every object copied from the roster before it is drawn, as before.
void framecopying(benchmark::State& state)
{
    draw_level_copying(*editor->themap, editor->camera, fofs);
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        draw_level_copying(*editor->themap, editor->camera, fofs);
        drawmodeview(*editor);
        glFinish();
    }
}

void floorframes(benchmark::State& state, const floorbuffer& floor)
{
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        floor.draw(editor->camera);
        glFinish();
    }
    state.counters["quads"] = floor.quads();
    state.counters["lines"] = floor.lines();
}

// The level editor's look at the files behind what it shows, which it takes about once a second:
// one stat for each roster model and the sky box, none of them changed.
void watchlook(benchmark::State& state)
{
    double clock = 0;
    editorshell& sh = editor->shell;
    auto kept = sh.clock;
    sh.clock = [&clock] { return clock += 1.0; }; // a look due at every call
    reloadchanged(*editor);
    for(auto _ : state) reloadchanged(*editor);
    sh.clock = kept;
    int files = 1;
    for(bool listed : editor->themap->custommodels) files += listed;
    state.counters["files"] = files;
}

// Over the middle of the stress hall's floor, looking along it: where the walking and editing
// frames start, each going forward and turning a degree a frame (W held, the mouse moving).
v3dcamera hallcamera(const gamemap& m)
{
    v3dcamera cam;
    float best = 1e30f;
    for(const mapbarrier& b : m.barriers)
    {
        if(b.type != barrierfloor) continue;
        v3dpoint c = scalemult(psum(b.corners[0], b.corners[2]), 0.5);
        float d = vdist(c, v3d(0, c.y, -120));
        if(d < best)
        {
            best = d;
            cam = v3dcamera{c.x, c.y + eyeheight, c.z, 0, 0};
        }
    }
    return cam;
}

// A frame of the mode the record is in (walking or cube mode): drawing and input; `drawing`
// false measures the input step alone.
void moving(benchmark::State& state, bool walking, bool drawing)
{
    leveleditor& ed = *editor;
    int mode = ed.editmode;
    v3dcamera camera = ed.camera;
    ed.editmode = modecubes;
    ed.camera = hallcamera(*ed.themap);
    if(walking && !startwalk(ed))
    {
        state.SkipWithError("the stress level has no floor to walk on");
        return;
    }
    key[KEY_W] = 1;
    for(auto _ : state)
    {
        if(drawing)
        {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawlevel(ed);
            drawmodeview(ed);
        }
        ed.mousedx = 10;
        levelinput(ed);
        if(drawing) glFinish();
    }
    key[KEY_W] = 0;
    if(ed.walk.on) endwalk(ed);
    ed.editmode = mode;
    ed.camera = camera;
    ed.mousedx = 0;
}

void framewalking(benchmark::State& state) { moving(state, true, true); }
void frameediting(benchmark::State& state) { moving(state, false, true); }
void walkstep(benchmark::State& state) { moving(state, true, false); }

void onebuffer(benchmark::State& state) { floorframes(state, *yardstick); }

// The selection tool on a box around the whole stress level: its 2000 quads, 500 barriers, 500
// objects and 200 points. Each is one key's work on the level, measured against a frame.
worldbox wholelevel()
{
    std::vector<v3dpoint> corners;
    for(const v3dquad& q : editor->themap->mapquads)
        if(q.used) corners.insert(corners.end(), q.points, q.points + 4);
    worldbox b = box_around(corners.data(), int(corners.size()));
    b.lo = v3d(b.lo.x - gridstep, b.lo.y - gridstep, b.lo.z - gridstep);
    b.hi = v3d(b.hi.x + gridstep, b.hi.y + gridstep, b.hi.z + gridstep);
    return b;
}

void selecting(benchmark::State& state)
{
    worldbox b = wholelevel();
    size_t quads = 0;
    for(auto _ : state) quads = entries_inside(*editor->themap, b).quads.size();
    state.counters["quads"] = double(quads);
}

// A quarter turn about the box's middle, the other way every second time so the level stays put.
void turning(benchmark::State& state)
{
    worldbox b = wholelevel();
    levelentries e = entries_inside(*editor->themap, b);
    double cx = (double(b.lo.x) + b.hi.x) / 2, cz = (double(b.lo.z) + b.hi.z) / 2;
    bool clockwise = true;
    for(auto _ : state)
    {
        benchmark::DoNotOptimize(place_entries(*editor->themap, e, quarterturn(cx, cz, clockwise), "Not turned"));
        clockwise = !clockwise;
    }
    // The frames measured after this see the level as it was.
    if(!clockwise) place_entries(*editor->themap, e, quarterturn(cx, cz, false), "Not turned");
}

// Copied and pasted into a level with the same model table, as into a level being built from the
// stress level's parts; the pasted entries are removed again outside the timing.
void pasting(benchmark::State& state)
{
    worldbox b = wholelevel();
    levelentries e = entries_inside(*editor->themap, b);
    auto target = std::make_unique<gamemap>();
    std::copy(std::begin(editor->themap->custommodels), std::end(editor->themap->custommodels), target->custommodels);
    std::copy(std::begin(editor->themap->custommodelfiles), std::end(editor->themap->custommodelfiles),
              target->custommodelfiles);
    levelentries placed;
    for(auto _ : state)
    {
        levelpiece p = lift_piece(*editor->themap, e, b);
        outcome r = place_piece(*target, p, moveby(v3d(0, 100, 0)), "Not pasted", &placed);
        state.PauseTiming();
        if(!r) state.SkipWithError(r.reason.c_str());
        remove_entries(*target, placed);
        state.ResumeTiming();
    }
    state.counters["quads"] = double(placed.quads.size());
}
// Navigation mode with G's route shown, from the first point to the farthest point it reaches,
// found again every frame as when the cursor moves to another point each frame; the marks are drawn
// in every navigation frame, this one and the yardstick alike.
void frameroute(benchmark::State& state)
{
    leveleditor& ed = *editor;
    int from = -1;
    for(int i = 0; i < numofnavpts && from < 0; ++i)
        if(navpt_in_use(*ed.themap, i)) from = i;
    navroute longest;
    for(int i = 0; i < numofnavpts; ++i)
        if(navroute r = shortest_route(*ed.themap, from, i); r.length > longest.length) longest = r;
    if(longest.points.empty())
    {
        state.SkipWithError("the stress level's points have no route");
        return;
    }
    ed.selectednavpt = from;
    ed.route.shown = true;
    for(auto _ : state)
    {
        ed.route.from = from;
        ed.route.to = longest.points.back();
        ed.route.route = shortest_route(*ed.themap, from, ed.route.to);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawlevel(ed);
        drawmodeview(ed);
        glFinish();
    }
    ed.route.shown = false;
    state.counters["links"] = double(longest.links());
}

// The marks found again, as after each change to the points, barriers or objects.
void findmarks(benchmark::State& state)
{
    for(auto _ : state) benchmark::DoNotOptimize(find_navigation_problems(*editor->themap, gather_walk_barriers(*editor->themap)));
}

// F1: the level checked as kvl3tool checks it and its problems listed, the list closed again.
void listproblems(benchmark::State& state)
{
    int messages = 0;
    for(auto _ : state)
    {
        openproblems(*editor);
        editor->shell.openoverlay.reset();
    }
    messages = int(checklevel(*editor).messages.size());
    state.counters["problems"] = messages;
}

// The stress level with its navigation as the builder makes it (a point a cell over the part of
// its floor that has barriers), the free slots filled with points at the corners of those cells,
// every point then linked to its ten nearest (walkable or not): a full graph of 200 points and
// 2000 links.
std::unique_ptr<gamemap> fullgraph()
{
    auto m = std::make_unique<gamemap>(*editor->themap);
    build_navigation(*m, true);
    std::vector<int> built = used_slots(m->navpts), free = free_slots(m->navpts);
    for(size_t k = 0; k < free.size() && k < built.size(); ++k)
        m->place_navpt(free[k], psum(navpt_position(m->navpts[built[k]]), v3d(5, 0, 5)));
    std::vector<int> points = used_slots(m->navpts);
    for(int i : points)
    {
        std::vector<std::pair<float, int>> near;
        for(int j : points)
            if(j != i) near.emplace_back(vdist(navpt_position(m->navpts[i]), navpt_position(m->navpts[j])), j);
        std::sort(near.begin(), near.end());
        for(int k = 0; k < numoflinks && k < int(near.size()); ++k) m->navpts[i].links[k] = near[size_t(k)].second;
    }
    return m;
}

// Every link of a full graph walked, the barriers gathered first, as kvl3tool check and F1 do.
void walkeverylink(benchmark::State& state)
{
    std::unique_ptr<gamemap> m = fullgraph();
    size_t failed = 0;
    for(auto _ : state) failed = failed_links(*m, gather_walk_barriers(*m)).size();
    int links = 0;
    for(const navpt& n : m->navpts)
        for(int t : n.links) links += !slotfree(n) && t >= 0;
    state.counters["points"] = double(used_slots(m->navpts).size());
    state.counters["links"] = links;
    state.counters["failed"] = double(failed);
}

// The stress level's navigation built anew (Shift+N), from the level as it is each time.
void buildstress(benchmark::State& state)
{
    auto m = std::make_unique<gamemap>(*editor->themap);
    navbuild r;
    for(auto _ : state)
    {
        state.PauseTiming();
        std::copy(std::begin(editor->themap->navpts), std::end(editor->themap->navpts), m->navpts);
        state.ResumeTiming();
        r = build_navigation(*m, true);
    }
    state.counters["points"] = r.points;
    state.counters["links"] = r.links;
}

// A frame of navigation mode with a run of eight computer players: their steps (the walker along
// the links), the level with their figures, the points and marks. The stress level's barrier table
// is full: its last four floor barriers give their slots to spawns in the middle of the hall, and
// its navigation is built for them.
void framebots(benchmark::State& state)
{
    leveleditor& ed = *editor;
    std::unique_ptr<gamemap> kept = std::make_unique<gamemap>(*ed.themap);
    gamemap& m = *ed.themap;
    int spawns = 0;
    for(int i = numofbarriers - 1; i >= 0 && spawns < 4; --i)
        if(m.barriers[i].type == barrierfloor)
        {
            m.barriers[i].type = barrierspawn;
            for(v3dpoint& c : m.barriers[i].corners) c = v3d(-30 + 20 * spawns, -10 + eyeheight, -150);
            ++spawns;
        }
    build_navigation(m, true);
    ++m.revisions.barriers;
    ++m.revisions.navpts;
    if(!startbots(ed))
    {
        state.SkipWithError(ed.shell.status.text.c_str());
        return;
    }
    for(int k = 0; k < 300; ++k) stepbots(ed, fofs); // all in and under way
    for(auto _ : state)
    {
        stepbots(ed, fofs);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawlevel(ed);
        drawmodeview(ed);
        glFinish();
    }
    state.counters["players"] = double(ed.bots.players.size());
    state.counters["items"] = ed.bots.itemsreached;
    state.counters["stuck"] = ed.bots.stuckcount;
    endbots(ed);
    ed.bots.stuck.clear();
    std::copy(std::begin(kept->barriers), std::end(kept->barriers), m.barriers);
    std::copy(std::begin(kept->navpts), std::end(kept->navpts), m.navpts);
    ++m.revisions.barriers;
    ++m.revisions.navpts;
}

void onebufferfull(benchmark::State& state) { floorframes(state, *fullyardstick); }

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const char* display = std::getenv("DISPLAY");
    if(!display || !*display)
    {
        std::fprintf(stderr, "kvlbench_frame: needs an X display (Xvfb :N; DISPLAY=:N)\n");
        return 1;
    }
    // Mesa's software rasteriser then draws in this thread, so the thread's CPU time holds all of
    // a frame's drawing work, whatever else the machine is running.
    setenv("LP_NUM_THREADS", "0", 0);
    benchwork work;
    if(!work.ready()) return 1;

    startlibraries("kvlbench_frame");
    requestglcontext();
    opendisplay("kvlbench_frame", displaychoice{displaychoice::window, 800, 600}); // the figures' window
    allegroGLinit();
    make_waiting_textures(numoftextures); // every frame measured draws with textures already made
    clear_all_animations();
    make_allegro_fnt(16.0f);
    std::unique_ptr<leveleditor> ed = make_leveleditor();
    startleveleditor(*ed);

    v3dmodel skybox;
    if(outcome r = load_model_file("models/skybox.mdl", skybox); !r)
    {
        std::fprintf(stderr, "kvlbench_frame: %s\n", r.message().c_str());
        return 1;
    }
    build_stress_level(*ed->themap, skybox);
    notesky(*ed, "models\\skybox.mdl", stamp_file("models/skybox.mdl"), skybox);
    ed->camera = stress_camera();
    ed->editmode = modenavpts;
    fofs = 1.0 / 60;
    globaltimer = 0;
    editor = ed.get();
    loadedmodels = std::make_unique<v3dmodel[]>(numofmodels);
    fullmodels = std::make_unique<v3dmodel[]>(numofmodels);
    std::copy(models, models + numofmodels, loadedmodels.get());
    std::copy(models, models + numofmodels, fullmodels.get());
    for(int i = 0; i < numofmodels; ++i) fillmodel(fullmodels[size_t(i)]);
    floorbuffer floor(*ed->themap, ed->camera);
    yardstick = &floor;
    takemodels(fullmodels);
    floorbuffer fullfloor(*ed->themap, ed->camera);
    fullyardstick = &fullfloor;
    takemodels(loadedmodels);
    benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));

    benchmark::RegisterBenchmark("frame_stress", frame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_copying", framecopying)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("onebuffer_stress", onebuffer)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_full", framefull)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("onebuffer_stress_full", onebufferfull)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("watch_look_stress", watchlook)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("selection_select", selecting)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("selection_turn", turning)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("selection_paste", pasting)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_walking", framewalking)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_editing", frameediting)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("walkstep_stress", walkstep)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_route", frameroute)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("navmarks_find", findmarks)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("problemlist_stress", listproblems)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("navlinks_walk_full", walkeverylink)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("navbuild_stress", buildstress)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_bots", framebots)->Unit(benchmark::kMillisecond);
    ratioreporter reporter;
    reporter.pair("level editor frame, stress level", "frame_stress", "onebuffer_stress");
    reporter.pair("level editor frame, objects copied first (before)", "frame_stress_copying", "onebuffer_stress");
    reporter.pair("level editor frame, every object at 200 quads", "frame_stress_full", "onebuffer_stress_full");
    reporter.pair("level editor's look for changed files / frame, stress level", "watch_look_stress", "frame_stress");
    reporter.pair("selecting a box of the stress level's 2000 quads / frame", "selection_select", "frame_stress");
    reporter.pair("turning it / frame", "selection_turn", "frame_stress");
    reporter.pair("copying and pasting it / frame", "selection_paste", "frame_stress");
    reporter.pair("level editor walking frame / editing frame, stress level", "frame_stress_walking",
                  "frame_stress_editing");
    reporter.pair("the walk's step alone / editing frame, stress level", "walkstep_stress", "frame_stress_editing");
    reporter.pair("navigation mode with G's route / without, stress level", "frame_stress_route", "frame_stress");
    reporter.pair("the navigation marks found again / frame, stress level", "navmarks_find", "frame_stress");
    reporter.pair("F1's problem list of the stress level / frame", "problemlist_stress", "frame_stress");
    reporter.pair("walking every link of a full graph, 200 points and 2000 links / frame", "navlinks_walk_full",
                  "frame_stress");
    reporter.pair("building the stress level's navigation / frame", "navbuild_stress", "frame_stress");
    reporter.pair("a frame with eight computer players / frame, stress level", "frame_stress_bots", "frame_stress");
    return runbenchmarks(reporter);
}
END_OF_MAIN()
