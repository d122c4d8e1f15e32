#pragma once

#include <chrono>
#include <cstdint>

namespace bench {

/// The processor time of this process, over all its threads: what its own work took. On a machine that other programs
/// keep busy it is steadier than real time, which grows by every moment that the process waits for a core.
struct ProcessorClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ProcessorClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;
};

}  // namespace bench
