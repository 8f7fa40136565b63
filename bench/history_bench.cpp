// history_bench.cpp: the level editor's history on the stress level: the memory that 500 typical
// steps hold (target: under 32 MiB above the editor without history) and the time one frame's
// record takes when nothing changed and when a cube was stamped.
#include "bench/benchwork.h"
#include "bench/stress/stresslevel.h"

#include "leveleditor/leveleditor.h"
#include "world/objects.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

namespace {

const int typicalsteps = 500;
const double mib = 1024.0 * 1024.0;

std::unique_ptr<leveleditor> stresseditor()
{
    setweapons();
    auto ed = make_leveleditor();
    auto sky = std::make_unique<v3dmodel>();
    build_stress_level(*ed->themap, *sky);
    ed->shell.changes.reset();
    return ed;
}

size_t heapinuse() { return mallinfo2().uordblks; }

// One typical step of a session, by number: a cube removed, an object turned, a navigation point
// placed and linked, a face moved over ten frames, a cube stored, a cube stamped. Each is what the command does to
// the record, named as the command names it, then the frame's record.
void typicalstep(leveleditor& ed, int n)
{
    history& h = ed.shell.changes;
    gamemap& m = *ed.themap;
    ed.cursor = v3d((n % 20) * 10, 0, -(n / 20 % 20) * 10);
    switch(n % 6)
    {
    case 0: // the stress level's tables are full: a cube's quads and barriers go first
        h.name("remove 6 quads, 6 barriers");
        for(int k = 0; k < numofcubefaces; ++k)
        {
            clear_quad(m.mapquads[(n * numofcubefaces + k) % numofmapquads]);
            m.barriers[(n * numofcubefaces + k) % numofbarriers] = mapbarrier();
        }
        break;
    case 1:
        h.name("turn object");
        m.objects[n % numofobjects].angy += objectturnstep;
        break;
    case 2:
        h.name("place navigation point");
        m.place_navpt(n % numofnavpts, navplacingpoint(ed));
        m.connect_navpts(n % numofnavpts, (n + 1) % numofnavpts);
        break;
    case 3:
        // A drag: ten frames with X held are one step.
        key[KEY_X] = 1;
        for(int f = 0; f < 10; ++f)
        {
            h.namedrag("move face", KEY_X);
            movevertices(ed.editcube.vertices, ed.selectedface, 0, 0, 1);
            recordframe(ed.shell);
        }
        key[KEY_X] = 0;
        return;
    case 4:
        h.name("store cube");
        storecube(ed, n % numofclipcubes);
        break;
    case 5:
        h.name("stamp cube");
        m.stamp_cube(ed.cursor, ed.editcube);
        break;
    }
    recordframe(ed.shell);
}

void BM_history_memory_500_steps(benchmark::State& state)
{
    benchwork work;
    for(auto _ : state)
    {
        auto ed = stresseditor();
        size_t before = heapinuse();
        for(int n = 0; n < typicalsteps; ++n) typicalstep(*ed, n);
        size_t after = heapinuse();
        state.counters["steps"] = double(ed->shell.changes.size());
        state.counters["counted_MiB"] = double(ed->shell.changes.bytes()) / mib;
        state.counters["heap_MiB"] = double(after - before) / mib;
        state.counters["target_MiB"] = 32;
    }
}
BENCHMARK(BM_history_memory_500_steps)->Iterations(1)->Unit(benchmark::kMillisecond);

// The cost every frame pays: the stress level compared entry by entry with its shadow.
void BM_history_record_unchanged_frame(benchmark::State& state)
{
    auto ed = stresseditor();
    for(auto _ : state) recordframe(ed->shell);
}
BENCHMARK(BM_history_record_unchanged_frame)->Unit(benchmark::kMicrosecond);

void BM_history_undo_redo_of_a_load_sized_step(benchmark::State& state)
{
    benchwork work; // the roster models a restored model table reloads
    auto ed = stresseditor();
    auto fresh = std::make_unique<gamemap>();
    *ed->themap = *fresh; // the whole level replaced, as F3 does
    recordframe(ed->shell);
    state.counters["step_MiB"] = double(ed->shell.changes.bytes()) / mib;
    for(auto _ : state)
    {
        ed->shell.changes.undo();
        ed->shell.changes.redo();
    }
}
BENCHMARK(BM_history_undo_redo_of_a_load_sized_step)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
