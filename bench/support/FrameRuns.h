#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/Allocations.h"
#include "support/ProcessorClock.h"

namespace bench {

/// The middle one of a run's times, which a few slow frames of a busy machine do not move.
double Median(std::vector<double> values);

/// The processor seconds of each call to a frame, and the allocations of all of them together.
struct FrameRuns {
    std::vector<double> seconds;
    std::uint64_t allocations = 0;

    double MedianSeconds() const { return Median(seconds); }
};

/// Calls `frame` once an iteration of the benchmark and times each call.
template <class Frame>
FrameRuns RunFrames(benchmark::State& state, Frame&& frame) {
    FrameRuns runs;
    runs.seconds.reserve(static_cast<std::size_t>(state.max_iterations));
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = AllocationCount();
        const auto start = ProcessorClock::now();
        frame();
        runs.seconds.push_back(std::chrono::duration<double>(ProcessorClock::now() - start).count());
        runs.allocations += AllocationCount() - before;
    }
    return runs;
}

}  // namespace bench
