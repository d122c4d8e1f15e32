#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "support/Figure.h"

namespace {

namespace fs = std::filesystem;

/// The real program on the real content and art, with its output in a folder of the benchmark's own.
std::string PackCommand() {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path out = fs::temp_directory_path() / "davo-bench-pack";
    const fs::path source = DAVO_SOURCE_DIR;
    return (bin / "davo-pack").string() + " --content " + (source / "content").string() + " --art " +
           (source / "build/art/fantasycore").string() + " --bin " + (out / "bin").string() + " --files " +
           (out / "files").string() + " > /dev/null";
}

void Pack(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("davo-pack failed: " + command);
}

/// A second run over content that has not changed, as after every build.
void PackUnchanged(benchmark::State& state) {
    static const std::string command = PackCommand();
    static const bool isPacked = (Pack(command), true);
    benchmark::DoNotOptimize(isPacked);

    double seconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Pack(command);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pack_unchanged_seconds"] = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(PackUnchanged)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Figure kPackUnchanged = bench::Figure::Counter("pack_unchanged_seconds", "PackUnchanged");

}  // namespace
