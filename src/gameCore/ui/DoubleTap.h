#pragma once

#include "engine/base/Clock.h"

namespace game {

/// Tells the second of two taps on one control from a first: a tap within the double-tap time of the previous tap
/// there. Every tap is the previous one for the next, so a third quick tap pairs with the second.
class DoubleTap {
public:
    /// Seconds of the engine's real time, which stands still between frames once a test steps the clock.
    static constexpr double kDoubleTapTime = 0.3;

    /// Takes a tap now; true when it follows the previous one closely enough.
    bool Tap() {
        const double now = engine::Clock::RealTime();
        const double previous = preClickTime;
        preClickTime = now;
        return now - previous < kDoubleTapTime;
    }

private:
    /// Far enough back that the first tap is never the second of a pair.
    double preClickTime = -1000;
};

}  // namespace game
