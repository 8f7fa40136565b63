// ratios.cpp: benchmark pairs reported as ratios from the same run.
#include "bench/ratios.h"

#include <cstdio>
#include <unistd.h>

namespace {

double toseconds(double t, benchmark::TimeUnit unit)
{
    switch(unit)
    {
    case benchmark::kNanosecond: return t * 1e-9;
    case benchmark::kMicrosecond: return t * 1e-6;
    case benchmark::kMillisecond: return t * 1e-3;
    case benchmark::kSecond: return t;
    }
    // Reached only for a unit outside the four cases; its time is taken as seconds.
    return t;
}

// Three significant digits in the largest fitting unit: 0.0025 gives "2.5 ms". Microseconds are
// the smallest unit, so 5e-9 gives "0.005 us".
std::string readable(double s)
{
    char text[32];
    if(s >= 1) std::snprintf(text, sizeof text, "%.3g s", s);
    else if(s >= 1e-3) std::snprintf(text, sizeof text, "%.3g ms", s * 1e3);
    else std::snprintf(text, sizeof text, "%.3g us", s * 1e6);
    return text;
}

} // namespace

// Colour codes go only to a terminal; redirected output stays plain text.
ratioreporter::ratioreporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

// The names are looked up only in Finalize, so a pair may be added before its benchmarks have run.
void ratioreporter::pair(const std::string& label, const std::string& a, const std::string& b)
{
    pairs.push_back({label, a, b});
}

void ratioreporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for(const Run& r : runs)
    {
        if(r.error_occurred) continue;
        // The function name lacks the "_median" suffix, so single runs and their median share one
        // entry.
        std::string name = r.run_name.function_name;
        bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        if(r.run_type == Run::RT_Aggregate && !median) continue;
        // Single runs until a median arrives; a median replaces them.
        if(frommedian[name] && !median) continue;
        // Converting to seconds here lets a pair mix benchmarks that report in different units.
        seconds[name] = toseconds(r.GetAdjustedCPUTime(), r.time_unit);
        frommedian[name] = median;
    }
}

void ratioreporter::Finalize()
{
    ConsoleReporter::Finalize();
    for(const ratiopair& p : pairs)
    {
        auto a = seconds.find(p.a), b = seconds.find(p.b);
        // A filter on the command line can leave out either half; such a pair prints nothing, and
        // a zero yardstick is never divided by.
        if(a == seconds.end() || b == seconds.end() || b->second <= 0) continue;
        double r = a->second / b->second;
        // Small ratios keep two significant digits rather than print as 0.00.
        std::printf(r < 0.1 ? "ratio %s: %.2g  (%s / %s)\n" : "ratio %s: %.2f  (%s / %s)\n", p.label.c_str(), r,
                    readable(a->second).c_str(), readable(b->second).c_str());
    }
    std::fflush(stdout);
}

int runbenchmarks(ratioreporter& reporter)
{
    // The library calls Finalize at the end of this run, so pairs must be registered before it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
