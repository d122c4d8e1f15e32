#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>

#include <benchmark/benchmark.h>

#include "support/Figure.h"

namespace bench {
namespace {

/// Prints as usual, and keeps each benchmark's median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool isMedian = run.aggregate_name == "median";
            if (isMedian) mMedians.insert_or_assign(run.run_name.function_name, run);
            if (isMedian || run.error_occurred) ConsoleReporter::ReportRuns({run});
        }
    }

    std::optional<double> ValueOf(const Figure& figure) const {
        const auto run = mMedians.find(figure.benchmark);
        if (run == mMedians.end()) return std::nullopt;
        if (!figure.baseline) return run->second.counters.at(figure.name).value;

        const auto baseline = mMedians.find(*figure.baseline);
        if (baseline == mMedians.end()) return std::nullopt;
        return Seconds(run->second) / Seconds(baseline->second);
    }

private:
    /// Processor time, which the other work of a busy machine lengthens less than real time, unless the benchmark
    /// measures real time because some of its work runs outside the process or at its own pace.
    static double Seconds(const Run& run) {
        const bool isRealTime = !run.run_name.time_type.empty();
        const double time = isRealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    std::map<std::string, Run> mMedians;
};

}  // namespace
}  // namespace bench

/// davo-bench [FIGURES_FILE] [--benchmark_...]
int main(int argc, char** argv) {
    // Interleaving spreads the machine's moods evenly over the two sides of a ratio.
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions.data(), interleaving.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::ofstream file;
    if (count > 1) file.open(arguments[1]);
    std::ostream& out = count > 1 ? file : std::cout;
    bool complete = true;
    for (const auto& figure : bench::Figure::All()) {
        if (const auto value = reporter.ValueOf(figure)) {
            const int decimals = *value == 0 || *value >= 1000 ? 0 : 3;
            out << figure.name << ' ' << std::fixed << std::setprecision(decimals) << *value << std::endl;
        } else {
            std::cerr << figure.name << " was not measured\n";
            complete = false;
        }
    }
    return complete && out ? 0 : 1;
}
