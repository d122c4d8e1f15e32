#pragma once

#include "engine/base/ListenerList.h"
#include "engine/base/Log.h"

namespace engine {

/// A notice that callbacks can listen to. A listener that throws is logged, and the others still hear it.
template <class... Args>
class Event : public ListenerList<void(Args...)> {
public:
    void Raise(Args... args) {
        this->ForEach([&](const auto& callback) { Log::Guard([&] { callback(args...); }); });
    }
};

}  // namespace engine
