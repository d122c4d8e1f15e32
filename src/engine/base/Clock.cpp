/*
 * Derives all times from the machine's clocks or, once a step is set, from the frames alone.
 * RealTime is the base, and a UTC time that was set moves on with it.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

std::chrono::milliseconds SinceStart() {
    return std::chrono::round<std::chrono::milliseconds>(Seconds(Clock::RealTime()));
}

}  // namespace

double Clock::RealTime() {
    const Clock& clock = Instance();
    return clock.mStep ? clock.mFrameRealTime : Seconds(std::chrono::steady_clock::now() - clock.mStart).count();
}

Clock::DateTime Clock::UtcNow() {
    if (const auto& start = Instance().mUtcAtStart) return *start + SinceStart();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::ZoneOffset(DateTime when) {
    if (const auto& offset = Instance().mZoneOffset) return *offset;

    const std::time_t time = std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void Clock::SetStep(double seconds) {
    // Read before the step is set, because RealTime then changes its source. Setting it again
    // afterwards lets UTC go on from the same moment.
    const DateTime now = UtcNow();
    mStep = seconds;
    SetUtcNow(now);
}

void Clock::SetUtcNow(DateTime now) {
    // Stores the UTC time at real time 0: 10:00:05 set after 5 seconds becomes 10:00:00.
    mUtcAtStart = now - SinceStart();
}

void Clock::BeginFrame() {
    const double elapsed = mStep ? *mStep : RealTime() - mFrameRealTime;
    mFrameRealTime += elapsed;
    // A frame of 2 seconds adds 2 to the real time but only a third to the game time.
    mDeltaTime = std::min(static_cast<float>(elapsed), kLongestFrame);
    mGameTime += mDeltaTime;
    ++mFrameCount;
}

}  // namespace engine
