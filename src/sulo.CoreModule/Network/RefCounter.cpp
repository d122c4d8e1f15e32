#include "sulo.CoreModule/Network/RefCounter.h"

#include "sulo.CoreModule/Logger.h"

namespace sulo {

void RefCounter::Release() {
    const std::int32_t left = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) OnReleased();
    if (left < 0) Logger::Error("RefCounter error! RefCount < 0");
}

}  // namespace sulo
