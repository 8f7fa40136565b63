// frame_bench.cpp: the level editor's frame on the stress level, in a real window, against the
// same geometry drawn from one vertex buffer in the same context.
#include "bench/benchwork.h"
#include "bench/stress/copydraw.h"
#include "bench/floor.h"
#include "bench/ratios.h"
#include "bench/stress/stresslevel.h"

#include "core/display.h"
#include "core/timing.h"
#include "geometry/animation.h"
#include "geometry/modelfile.h"
#include "leveleditor/leveleditor.h"

#include <allegro.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

leveleditor* editor = nullptr;
floorbuffer* yardstick = nullptr;

// What the editor draws in a frame of navigation mode, the fullest: the level (sky box, quads,
// objects), then the navigation points, links and barriers. glFinish makes the drawing count, not
// just its submission; the buffer flip, the same for any drawing, is left out.

void frame(benchmark::State& state)
{
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawlevel(*editor);
        drawmodeview(*editor);
        glFinish();
    }
}

// The same frame with every object copied from the roster before it is drawn, as before.
void framecopying(benchmark::State& state)
{
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        draw_level_copying(*editor->themap, editor->camera, fofs);
        drawmodeview(*editor);
        glFinish();
    }
}

void onebuffer(benchmark::State& state)
{
    for(auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        yardstick->draw(editor->camera);
        glFinish();
    }
    state.counters["quads"] = yardstick->quads();
    state.counters["lines"] = yardstick->lines();
}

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

    screenwin = true;
    startlibraries("kvlbench_frame");
    requestglcontext();
    opendisplay("kvlbench_frame");
    allegroGLinit();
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
    ed->camera = stress_camera();
    ed->editmode = modenavpts;
    fofs = 1.0 / 60;
    globaltimer = 0;
    editor = ed.get();
    floorbuffer floor(*ed->themap, ed->camera);
    yardstick = &floor;
    benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));

    benchmark::RegisterBenchmark("frame_stress", frame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame_stress_copying", framecopying)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("onebuffer_stress", onebuffer)->Unit(benchmark::kMillisecond);
    ratioreporter reporter;
    reporter.pair("level editor frame, stress level", "frame_stress", "onebuffer_stress");
    reporter.pair("level editor frame, objects copied first (before)", "frame_stress_copying", "onebuffer_stress");
    return runbenchmarks(reporter);
}
END_OF_MAIN()
