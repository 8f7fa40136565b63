// check_bench.cpp: kvl3tool's check of the starter content (all 68 roster models and the sample
// level with the models its table names) against loading the same files with the plain readers.
// The check reads each file once, through the same readers, and adds what it looks at: the goal is
// well under a second in all, and a small multiple of plain reading.
#include "bench/benchwork.h"
#include "bench/ratios.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "geometry/modelfile.h"
#include "tool/check.h"
#include "world/level.h"
#include "world/roster.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> files; // the roster's model files, then the sample level

void check_content(benchmark::State& state)
{
    checkoptions options;
    for(auto _ : state)
    {
        std::ostringstream out;
        int errors = 0;
        for(const std::string& f : files)
        {
            std::string text;
            read_file_text(f, text);
            errors += check_and_print(f, text, kind_of_file(f), options, out).errors;
        }
        benchmark::DoNotOptimize(errors);
    }
}

// The yardstick: each model loaded, and the level read with its 68 models, without a check.
void read_content(benchmark::State& state)
{
    auto model = std::make_unique<v3dmodel>();
    auto level = std::make_unique<gamemap>();
    for(auto _ : state)
    {
        for(size_t i = 0; i + 1 < files.size(); ++i) benchmark::DoNotOptimize(load_model_file(files[i], *model));
        std::string text;
        read_file_text(files.back(), text);
        tokenreader in(text);
        benchmark::DoNotOptimize(level->load_map(in));
        for(int i = 0; i < numofmodels; ++i)
            if(level->custommodels[i]) benchmark::DoNotOptimize(load_model_file(level->custommodelfiles[i], *model));
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchwork work;
    if(!work.ready()) return 1;
    for(const rosterentry& e : builtinroster) files.push_back("models/" + std::string(e.name) + ".mdl");
    files.push_back(work.contentdir() + "/sample.map");
    benchmark::AddCustomContext("files", std::to_string(files.size() - 1) + " roster models and sample.map");

    benchmark::RegisterBenchmark("check_content", check_content)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("read_content", read_content)->Unit(benchmark::kMillisecond);
    ratioreporter reporter;
    reporter.pair("check of the roster models and the sample level", "check_content", "read_content");
    return runbenchmarks(reporter);
}
