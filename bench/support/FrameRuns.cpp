/*
 * Takes the median from a sorted copy; no values give 0.
 */
#include "support/FrameRuns.h"

#include <algorithm>

namespace bench {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // An even count gives the upper middle value: of four, the third.
    return values[values.size() / 2];
}

}  // namespace bench
