#pragma once

#include <cstdint>

namespace bench {

/// How often operator new has been called so far, on all threads.
std::uint64_t AllocationCount();

}  // namespace bench
