#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/base/Service.h"

namespace engine {

/// All the time that the game knows, in seconds. It follows the machine's clocks until a test steps it.
class Clock : public Service<Clock> {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    /// A longer frame counts as this long, so that nothing jumps after a stall.
    static constexpr float kLongestFrame = 1.0F / 3;

    static std::uint64_t FrameCount() { return Instance().mFrameCount; }
    static float DeltaTime() { return Instance().mDeltaTime; }
    /// The sum of the frame times: it stands still within a frame.
    static double GameTime() { return Instance().mGameTime; }
    /// Since the start, stalls included.
    static double RealTime();
    /// RealTime as the 32-bit float that the game's timers keep.
    static float RealTimeFloat() { return static_cast<float>(RealTime()); }
    static DateTime UtcNow();
    /// What the device's zone adds to UTC at that moment.
    static std::chrono::seconds ZoneOffset(DateTime when);

    /// From now on every frame lasts exactly this long, and all clocks move only with the frames.
    void SetStep(double seconds);
    static bool IsStepped() { return Instance().mStep.has_value(); }
    void SetUtcNow(DateTime now);
    void SetZoneOffset(std::chrono::seconds offset) { mZoneOffset = offset; }

    void BeginFrame();

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    std::uint64_t mFrameCount = 0;
    float mDeltaTime = 0;
    double mGameTime = 0;
    double mFrameRealTime = 0;
    std::optional<double> mStep;
    std::optional<DateTime> mUtcAtStart;
    std::optional<std::chrono::seconds> mZoneOffset;
};

}  // namespace engine
