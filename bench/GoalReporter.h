#pragma once
// The figures a benchmark program checks its goals on, taken from Google
// Benchmark's runs however they are reported: every repetition's own run,
// or, under --benchmark_report_aggregates_only, the median aggregate. A
// figure is a counter of the benchmark (state.counters) or, under the name
// "time_ms", its wall time per iteration.
#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_goals {

// The command line with three interleaved repetitions added unless the
// caller chose a count of repetitions: for benchmark::Initialize, whose
// count is the returned list's size less its closing null.
inline std::vector<char*> ArgumentsWithRepetitions(int argc, char** argv)
{
    static std::string repetitions = "--benchmark_repetitions=3";
    static std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!chosen) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
    }
    args.push_back(nullptr);
    return args;
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                Take(repetitions_[name], run);
            } else if (run.aggregate_name == "median") {
                Take(medians_[name], run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Every measurement of a figure (one a repetition), or the median
    // aggregate alone when the repetitions were not reported.
    std::vector<double> Values(const std::string& benchmark, const std::string& figure) const
    {
        for (const auto* source : {&repetitions_, &medians_}) {
            const auto it = source->find(benchmark);
            if (it == source->end())
                continue;
            const auto f = it->second.find(figure);
            if (f != it->second.end() && !f->second.empty())
                return f->second;
        }
        return {};
    }

    // The median of a figure's measurements; negative when it was not
    // measured.
    double Median(const std::string& benchmark, const std::string& figure) const
    {
        std::vector<double> v = Values(benchmark, figure);
        if (v.empty())
            return -1;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    using Figures = std::map<std::string, std::vector<double>>;
    static void Take(Figures& figures, const Run& run)
    {
        figures["time_ms"].push_back(run.real_accumulated_time / static_cast<double>(run.iterations) * 1e3);
        for (const auto& [name, counter] : run.counters)
            figures[name].push_back(counter.value);
    }
    std::map<std::string, Figures> repetitions_;
    std::map<std::string, Figures> medians_;
};

// Prints one goal's line and tells whether it holds; a figure that was not
// measured misses it.
inline bool CheckGoal(const char* what, double measured, double goal, const char* unit)
{
    if (measured < 0) {
        std::printf("%s: not measured (goal at most %.2f%s): MISSED\n", what, goal, unit);
        return false;
    }
    const bool met = measured <= goal;
    std::printf("%s: %.3f%s (goal at most %.2f%s): %s\n", what, measured, unit, goal, unit, met ? "met" : "MISSED");
    return met;
}

// One goal: the median of a benchmark's figure at most a bound.
struct Goal {
    const char* what;
    const char* benchmark;
    const char* figure;   // a counter, or "time_ms"
    double atMost;
    const char* unit;
};

// Whether every goal held, and whether every figure was measured.
struct Verdict {
    bool met = true;
    bool measured = true;
};

// Prints each goal's line under a heading and gives the verdict.
inline Verdict CheckGoals(const GoalReporter& reporter, const std::vector<Goal>& goals)
{
    std::printf("\nGoals (medians):\n");
    Verdict verdict;
    for (const Goal& g : goals) {
        const double measured = reporter.Median(g.benchmark, g.figure);
        verdict.measured = verdict.measured && measured >= 0;
        const std::string line = std::string("  ") + g.what;
        verdict.met = CheckGoal(line.c_str(), measured, g.atMost, g.unit) && verdict.met;
    }
    return verdict;
}

// The program's exit status: scripts/test runs every benchmark briefly on
// a machine that may be busy (KESTRUNE_BENCHMARK_GOALS=tell); there a
// missed goal is told and only a figure that was not measured fails.
inline int ExitStatus(bool allMet, bool allMeasured)
{
    const bool told = qgetenv("KESTRUNE_BENCHMARK_GOALS") == "tell";
    return allMet || (told && allMeasured) ? 0 : 1;
}

inline int ExitStatus(const Verdict& verdict)
{
    return ExitStatus(verdict.met, verdict.measured);
}

} // namespace bench_goals
