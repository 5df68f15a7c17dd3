// The benchmarks' own main: Google Benchmark's report, then the figures the goals are stated in,
// all from this one run (the machine's speed moves from run to run; ratios within a run hold).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the CPU time per iteration (ms) of every repetition, by benchmark name.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_report_aggregates_only the repetitions never reach a reporter, only
        // their median does: then that median is the one time of the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const double ms = run.cpu_accumulated_time * 1e3 / double(run.iterations);
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()].push_back(ms);
            else if (run.aggregate_name == "median")
                medians_[run.run_name.str()] = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median over the repetitions, or a negative number when the benchmark did not run.
    double Median(const std::string& name) const
    {
        if (const auto it = times_.find(name); it != times_.end()) return MedianOf(it->second);
        const auto it = medians_.find(name);
        return it == medians_.end() ? -1 : it->second;
    }

    void PrintSummary() const
    {
        std::vector<std::pair<double, std::string>> levels;
        std::set<std::string> names;
        for (const auto& [name, t] : times_) names.insert(name);
        for (const auto& [name, t] : medians_) names.insert(name);
        for (const std::string& name : names)
            if (name.rfind("BM_Level/", 0) == 0)
                levels.emplace_back(Median(name), name.substr(9, name.find('/', 9) - 9));
        const double play = Median("BM_PlayFrame"), floor = Median("BM_MemoryFloor");
        std::printf("\nSummary (CPU ms per frame, median of the repetitions)\n");
        if (!levels.empty()) {
            std::sort(levels.begin(), levels.end());
            std::vector<double> t;
            for (const auto& l : levels) t.push_back(l.first);
            const double median = MedianOf(t);
            const auto& worst = levels.back();
            std::printf("  levels: median %.3f, worst level %s %.3f = %.2f x the median\n", median,
                        worst.second.c_str(), worst.first, worst.first / median);
            if (play > 0) std::printf("  median level / play frame: %.2f\n", median / play);
        }
        if (play > 0 && floor > 0)
            std::printf("  play frame %.3f / memory floor %.3f = %.2f\n", play, floor, play / floor);
    }

private:
    static double MedianOf(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;  // by run name, when only the aggregates are reported
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
