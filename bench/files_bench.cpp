// files_bench.cpp: reading the file formats: token reading of a full level and of
// "animations.dat" from memory against a scan of the same bytes for separators, and a level load
// with its model reloads against a raw read of the same files.
#include "bench/benchwork.h"
#include "bench/ratios.h"
#include "bench/stress/stresslevel.h"

#include "core/files.h"
#include "core/tokenreader.h"
#include "geometry/animation.h"
#include "world/level.h"
#include "world/objects.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char stressfile[] = "stress.map";

std::string filetext(const std::string& path)
{
    std::ifstream in(host_path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The yardstick of token reading: the separators of text in memory counted.
long separators(const std::string& text)
{
    long n = 0;
    for(char c : text) n += c == ',' || c == '\n';
    return n;
}

// The yardstick of loading: every byte of a file taken in bulk and its separators counted.
long rawscan(std::istream& in)
{
    static char buffer[1 << 16];
    long separators = 0;
    std::streamsize n;
    while((n = in.rdbuf()->sgetn(buffer, sizeof buffer)) > 0)
        for(std::streamsize i = 0; i < n; ++i) separators += buffer[i] == ',' || buffer[i] == '\n';
    return separators;
}

long rawscanfile(const std::string& path)
{
    std::ifstream in(host_path(path), std::ios::binary);
    return rawscan(in);
}

std::string leveltext;      // the stress level as saved
std::string animationtext;  // the starter content's animations.dat
std::vector<std::string> levelfiles; // the level file and every model file its load reads

void tokens_level(benchmark::State& state)
{
    auto map = std::make_unique<gamemap>();
    for(auto _ : state)
    {
        tokenreader in(leveltext);
        benchmark::DoNotOptimize(map->load_map(in));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(leveltext.size()));
}

void rawscan_level(benchmark::State& state)
{
    for(auto _ : state) benchmark::DoNotOptimize(separators(leveltext));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(leveltext.size()));
}

void tokens_animations(benchmark::State& state)
{
    for(auto _ : state)
    {
        tokenreader in(animationtext);
        benchmark::DoNotOptimize(load_animations(in));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(animationtext.size()));
}

void rawscan_animations(benchmark::State& state)
{
    for(auto _ : state) benchmark::DoNotOptimize(separators(animationtext));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(animationtext.size()));
}

void load_level(benchmark::State& state)
{
    auto map = std::make_unique<gamemap>();
    for(auto _ : state) benchmark::DoNotOptimize(map->load_map(stressfile).ok);
}

// The same load with every model changed in memory before it, so that each model file is read
// again as when the files themselves change.
void load_level_reading_models(benchmark::State& state)
{
    auto map = std::make_unique<gamemap>();
    for(auto _ : state)
    {
        for(v3dmodel& m : models) m.x += 1;
        benchmark::DoNotOptimize(map->load_map(stressfile).ok);
    }
}

void rawread_level(benchmark::State& state)
{
    for(auto _ : state)
        for(const std::string& f : levelfiles) benchmark::DoNotOptimize(rawscanfile(f));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchwork work;
    if(!work.ready()) return 1;

    std::string why;
    if(!write_stress_level(stressfile, &why))
    {
        std::fprintf(stderr, "kvlbench_files: %s\n", why.c_str());
        return 1;
    }
    auto map = std::make_unique<gamemap>();
    map->list_builtin_roster();
    leveltext = filetext(stressfile);
    animationtext = filetext("animations.dat");
    levelfiles.push_back(stressfile);
    for(int i = 0; i < numofmodels; ++i)
        if(map->custommodels[i]) levelfiles.push_back(map->custommodelfiles[i]);
    benchmark::AddCustomContext("level file", std::to_string(leveltext.size()) + " bytes, " +
                                                   std::to_string(levelfiles.size() - 1) + " model files");
    benchmark::AddCustomContext("animations.dat", std::to_string(animationtext.size()) + " bytes");

    benchmark::RegisterBenchmark("tokens_level", tokens_level)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rawscan_level", rawscan_level)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tokens_animations", tokens_animations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rawscan_animations", rawscan_animations)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load_level", load_level)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load_level_reading_models", load_level_reading_models)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rawread_level", rawread_level)->Unit(benchmark::kMillisecond);

    ratioreporter reporter;
    reporter.pair("token reading, stress level", "tokens_level", "rawscan_level");
    reporter.pair("token reading, animations.dat", "tokens_animations", "rawscan_animations");
    reporter.pair("level load with its model reloads", "load_level", "rawread_level");
    reporter.pair("level load, every model file read again", "load_level_reading_models", "rawread_level");
    return runbenchmarks(reporter);
}
