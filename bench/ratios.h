// ratios.h: benchmark pairs reported as ratios, A against its yardstick B, from the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the usual table, then one line per pair: "ratio <label>: <A/B>  (<A> / <B>)". A pair's
// figure is each benchmark's CPU time per iteration (the median when repetitions are asked for):
// unlike wall time it does not grow when other processes share the machine.
class ratioreporter : public benchmark::ConsoleReporter
{
public:
    ratioreporter();
    void pair(const std::string& label, const std::string& a, const std::string& b);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct ratiopair
    {
        std::string label, a, b;
    };
    std::vector<ratiopair> pairs;
    std::map<std::string, double> seconds; // benchmark name -> seconds per iteration
    std::map<std::string, bool> frommedian;
};

// Runs the benchmarks named on the command line (all by default) and prints their ratios.
int runbenchmarks(ratioreporter& reporter);
