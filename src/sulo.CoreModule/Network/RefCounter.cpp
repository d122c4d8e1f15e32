#include "sulo.CoreModule/Network/RefCounter.h"

#include "sulo.CoreModule/Logger.h"

namespace sulo {

void RefCounter::Release() {
    // A release too many must not take the count below 0, or the next holder's release would no longer be the last.
    std::int32_t count = mRefCount.load(std::memory_order_relaxed);
    do {
        if (count <= 0) return Logger::Error("RefCounter error! RefCount < 0");
    } while (!mRefCount.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel, std::memory_order_relaxed));
    if (count == 1) OnReleased();
}

}  // namespace sulo
