/*
 * Reads the system's clock for this process and joins seconds and nanoseconds into one time point.
 */
#include "support/ProcessorClock.h"

#include <ctime>

namespace bench {

ProcessorClock::time_point ProcessorClock::now() noexcept {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

}  // namespace bench
