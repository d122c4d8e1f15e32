/*
 * Keeps one correction in milliseconds between the device's clock and the server's, and adds it to
 * the engine clock to tell the present. A synchronisation goes out through a flag that is raised
 * and later taken; its answer gives a sample that may replace the correction. Heartbeats are
 * stamped with the corrected clock and their echoes measured against it, which gives the delay.
 * The static conversions of packed dates use no correction, only the time zones.
 */
#include "gameCore/app/ServerTime.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace game {
namespace {

using engine::Clock;
using std::chrono::days;
using std::chrono::milliseconds;

// Where each field of a packed date lies.
constexpr unsigned kMinuteShift = 6;
constexpr unsigned kHourShift = 12;
constexpr unsigned kDayShift = 17;
constexpr unsigned kMonthShift = 22;
constexpr unsigned kYearShift = 26;
// The masks apply after the shift down, or before the shift up. They are wider than the calendar
// needs: five bits of hour can hold 31, six bits of minute 63.
constexpr std::uint32_t kSecondMask = 0x3F;
constexpr std::uint32_t kMinuteMask = 0x3F;
constexpr std::uint32_t kHourMask = 0x1F;
constexpr std::uint32_t kDayMask = 0x1F;
constexpr std::uint32_t kMonthMask = 0x0F;
constexpr std::uint32_t kYearMask = 0x3F;
constexpr int kYearBase = 2000;

constexpr unsigned kHoursADay = 24;
constexpr unsigned kMinutesAnHour = 60;
constexpr unsigned kSecondsAMinute = 60;

}  // namespace

ServerTime& ServerTime::Instance() {
    static ServerTime instance;
    return instance;
}

std::int64_t ServerTime::GetUnixTime() {
    return (Clock::UtcNow() - UNIX_DATE).count();
}

void ServerTime::RequestAdjustTime() {
    mAdjustTimeRequested = true;
}

std::optional<nolt::NET_SIC_synchronize_time> ServerTime::TakeAdjustTimeRequest() {
    // Reading and clearing in one step makes several requests before a take collapse into one
    // message.
    if (!std::exchange(mAdjustTimeRequested, false)) return std::nullopt;
    nolt::NET_SIC_synchronize_time request;
    // The stamp is the raw device clock, without the correction, because AdjustTime averages it
    // with another raw reading.
    request.cTime = GetUnixTime();
    return request;
}

// With cTime 1000, now 1200 and sTime 6100 the midpoint is 1100 and the sample 5000, the full
// distance from the raw clock and not a change to the present offset.
void ServerTime::AdjustTime(const nolt::NET_SIS_synchronize_time& t) {
    const std::int64_t now = GetUnixTime();
    // Each half is rounded down on its own, so the sum cannot overflow.
    const std::int64_t midpoint = (now >> 1) + (t.cTime >> 1);
    std::int64_t sample = 0;
    if (__builtin_sub_overflow(t.sTime, midpoint, &sample)) {
        engine::Log::Warning("server time {0} is out of range, dropped", t.sTime);
        return;
    }
    UpdateTimeOffset(sample);
}

void ServerTime::UpdateTimeOffset(std::int64_t ms) {
    // The range check comes first, so std::abs below never meets the smallest 64-bit value, whose
    // magnitude does not fit.
    if (ms < -kLargestOffset.count() || ms > kLargestOffset.count()) {
        engine::Log::Warning("server time offset {0} ms is out of range, dropped", ms);
        return;
    }
    // Without the flag no sample could ever pass, since no magnitude is below the initial zero.
    // After 300, a sample of -200 is taken and one of 250 is dropped.
    if (mHadSetTimeOffset && std::abs(ms) >= std::abs(mTimeOffset.count())) return;
    mHadSetTimeOffset = true;
    mTimeOffset = milliseconds(ms);
}

// The returned reference is to a member that the next call stamps again.
const nolt::NET_SIC_heartbeat& ServerTime::GetPingObject() {
    mPingObject.sendTime = GetUnixTime() + mTimeOffset.count();
    return mPingObject;
}

void ServerTime::UpdateDelay(const sulo::Packet& p) {
    if (!p.TryGet(mPongObject)) return;
    // The echoed stamp is the server's to garble: wrap as a 32-bit number would rather than overflow.
    const auto roundTrip = static_cast<std::int32_t>(static_cast<std::uint64_t>(GetUnixTime()) +
                                                     static_cast<std::uint64_t>(mTimeOffset.count()) -
                                                     static_cast<std::uint64_t>(mPongObject.sendTime));
    // An echo that arrives 120 ms after its stamp gives a delay of 60.
    mDelay = roundTrip >> 1;
}

ServerTime::UtcTime ServerTime::GetUtcTime() const {
    return Clock::UtcNow() + mTimeOffset;
}

ServerTime::WallTime ServerTime::GetLocalTime() const {
    const UtcTime now = Clock::UtcNow();
    return WallTime(now.time_since_epoch() + Clock::ZoneOffset(now)) + mTimeOffset;
}

ServerTime::WallTime ServerTime::GetServerTime() const {
    return serverTimeZone.ToWallTime(GetUtcTime());
}

std::int64_t ServerTime::GetServerTimeTotalSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(GetServerTime().time_since_epoch()).count();
}

std::int64_t ServerTime::GetServerTimeTotalMilliseconds() const {
    return GetServerTime().time_since_epoch().count();
}

std::int32_t ServerTime::GetServFormatTime(WallTime dt) {
    // Rounding down, not towards zero, keeps the time of day positive for dates before 1970.
    const auto day = std::chrono::floor<days>(dt);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(dt - day));

    // Masking a negative year keeps it modulo 64.
    const auto year = static_cast<std::uint32_t>(static_cast<int>(date.year()) - kYearBase) & kYearMask;
    // The fields rise from seconds to year, so packed values read as unsigned sort by date within
    // 2000 to 2063. 2024-05-06 07:08:09 gives 24, 5, 6, 7, 8 and 9 in their places, 1632399881 in
    // all.
    const std::uint32_t packed = (static_cast<std::uint32_t>(clock.seconds().count()) & kSecondMask) |
                                 (static_cast<std::uint32_t>(clock.minutes().count()) & kMinuteMask) << kMinuteShift |
                                 (static_cast<std::uint32_t>(clock.hours().count()) & kHourMask) << kHourShift |
                                 (static_cast<unsigned>(date.day()) & kDayMask) << kDayShift |
                                 (static_cast<unsigned>(date.month()) & kMonthMask) << kMonthShift | year << kYearShift;
    return static_cast<std::int32_t>(packed);
}

std::int32_t ServerTime::GetServFormatTime() const {
    return GetServFormatTime(GetServerTime());
}

ServerTime::WallTime ServerTime::ConvertServFormatTime(std::int32_t servFormatTime) {
    // From 2032 on the top bit is set: the year is read unsigned.
    const auto bits = static_cast<std::uint32_t>(servFormatTime);
    const int year = static_cast<int>(bits >> kYearShift & kYearMask) + kYearBase;
    const unsigned month = bits >> kMonthShift & kMonthMask;
    const unsigned day = bits >> kDayShift & kDayMask;
    const unsigned hour = bits >> kHourShift & kHourMask;
    const unsigned minute = bits >> kMinuteShift & kMinuteMask;
    const unsigned second = bits & kSecondMask;

    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // The masks let through month 0 or 15, hour 24 and second 60, so the fields are checked before
    // a date is built from them.
    if (!date.ok() || hour >= kHoursADay || minute >= kMinutesAnHour || second >= kSecondsAMinute) {
        engine::Log::Error(
            "servFormatTime[{0}] convert error! year = {1}, month = {2}, day= {3}, hour= {4}, min= {5}, sec= {6}",
            servFormatTime, year, month, day, hour, minute, second);
        return MinDate;
    }
    return std::chrono::local_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

ServerTime::UtcTime ServerTime::ConvertToUTCTime(std::int32_t servFormatTime) {
    const WallTime wall = ConvertServFormatTime(servFormatTime);
    // The marker is passed on by hand: shifted by the zone's eight hours it would no longer equal
    // MinUtcDate, and ConvertToLocalTime would take it for a date. A valid value never meets it,
    // as its year is 2000 or later.
    if (wall == MinDate) return MinUtcDate;
    return serverTimeZone.ToUtc(wall);
}

ServerTime::WallTime ServerTime::ConvertToLocalTime(std::int32_t servFormatTime) {
    const UtcTime utc = ConvertToUTCTime(servFormatTime);
    if (utc == MinUtcDate) return MinDate;
    // The zone offset is looked up for the converted date, not for today, so daylight saving
    // follows that date.
    return WallTime(utc.time_since_epoch() + Clock::ZoneOffset(utc));
}

}  // namespace game
