#pragma once

#include <chrono>
#include <cstdint>

/// The wall clock as plain numbers.
namespace sulo::TimeUtil {

using Clock = std::chrono::system_clock;

inline constexpr std::chrono::sys_days ReferenceTime = std::chrono::year(2018) / 1 / 1;
inline constexpr std::chrono::sys_days UNIX_DATE = std::chrono::year(1970) / 1 / 1;

/// Seconds since ReferenceTime.
inline std::int32_t GetCurrentTime(Clock::time_point now = Clock::now()) {
    return static_cast<std::int32_t>((now - ReferenceTime) / std::chrono::seconds(1));
}

/// Milliseconds since ReferenceTime. They wrap around every 49 days, so compare two with GetTimeSpan.
inline std::uint32_t GetCurrentMilliseconds(Clock::time_point now = Clock::now()) {
    return static_cast<std::uint32_t>((now - ReferenceTime) / std::chrono::milliseconds(1));
}

constexpr std::int32_t GetTimeSpan(std::uint32_t curTimeTick, std::uint32_t preTimeTick) {
    return static_cast<std::int32_t>(curTimeTick - preTimeTick);
}

/// Milliseconds since UNIX_DATE.
inline std::int64_t GetUnixTime(Clock::time_point now = Clock::now()) {
    return (now - UNIX_DATE) / std::chrono::milliseconds(1);
}

}  // namespace sulo::TimeUtil
