#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "support/Figure.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Runs one journey of davo-client-figures, the whole client against the sandbox, and gives the figures it printed.
std::map<std::string, double> RunClientJourney(const std::string& journey) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "davo-client-figures";
    const std::string command = program.string() + " --gtest_filter=ClientFigures." + journey + " 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::map<std::string, double> figures;
    std::string output;
    if (!pipe) return figures;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        output += buffer;
        std::istringstream line(buffer);
        std::string word;
        std::string name;
        double value = 0;
        if (line >> word >> name >> value && word == "figure") figures[name] = value;
    }
    if (figures.empty()) std::fputs(output.c_str(), stderr);
    return figures;
}

void MeasureJourney(benchmark::State& state, const std::string& journey) {
    std::map<std::string, double> figures;
    for ([[maybe_unused]] auto _ : state) figures = RunClientJourney(journey);
    if (figures.empty()) {
        state.SkipWithError("the journey failed; its output is above");
        return;
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

/// From the launch of a game with nothing to download to its login screen, over the frames that its updater counts.
void ClientStart(benchmark::State& state) {
    MeasureJourney(state, "StartToTheLoginScreen");
}
BENCHMARK(ClientStart)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kSecond);

/// The resident memory of the client in the town.
void ClientInTown(benchmark::State& state) {
    MeasureJourney(state, "StandInTheTown");
}
BENCHMARK(ClientInTown)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kSecond);

const Figure kStartVsFloor = Figure::Counter("start_vs_floor", "ClientStart");
const Figure kTownRss = Figure::Counter("town_rss_mb", "ClientInTown");
const Figure kTownPeakRss = Figure::Counter("town_peak_rss_mb", "ClientInTown");

}  // namespace
}  // namespace bench
