#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gameProtocal/session/ServerClock.h"
#include "sulo.CoreModule/TimeUtil.h"

namespace sulo {
class Packet;
}

namespace game {

/// The game server's idea of the present. The server keeps its wall clock in UTC+8 and stamps its dates as packed
/// 32-bit calendar values; the client keeps an offset between the device's clock and the server's and answers every
/// question about the present through it. The present comes from the engine's clock, so a test can set it.
class ServerTime {
public:
    using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
    /// A calendar time without a zone: the server's wall clock, the device's, or an unpacked date.
    using WallTime = std::chrono::local_time<std::chrono::milliseconds>;

    /// A zone with a fixed distance from UTC and no daylight saving.
    struct FixedZone {
        constexpr WallTime ToWallTime(UtcTime utc) const { return WallTime(utc.time_since_epoch() + baseUtcOffset); }
        constexpr UtcTime ToUtc(WallTime wall) const { return UtcTime(wall.time_since_epoch() - baseUtcOffset); }

        std::string_view id;
        std::chrono::seconds baseUtcOffset;
        std::string_view displayName;
        std::string_view standardName;
    };

    static constexpr FixedZone serverTimeZone{"serverTimeZone", std::chrono::hours(8), "(GMT+08:00) China/BJ Time",
                                              "BJ Time"};
    static constexpr std::chrono::sys_days UNIX_DATE = sulo::TimeUtil::UNIX_DATE;
    /// What a packed date that names no day gives, in each of its forms.
    static constexpr WallTime MinDate{std::chrono::local_days(std::chrono::year(1) / 1 / 1)};
    static constexpr UtcTime MinUtcDate{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};
    /// A larger offset would be a broken server clock, and would carry dates out of any calendar.
    static constexpr std::chrono::milliseconds kLargestOffset = std::chrono::years(200);

    /// The one clock of the process. A test may make its own.
    static ServerTime& Instance();

    /// Milliseconds from UNIX_DATE to the device's UTC clock now.
    static std::int64_t GetUnixTime();

    /// Asks for a time synchronisation, which the owner of the game channel sends when it takes the request.
    void RequestAdjustTime();
    /// The synchronisation request to send, stamped now, once after each RequestAdjustTime.
    std::optional<nolt::NET_SIC_synchronize_time> TakeAdjustTimeRequest();
    /// The server's answer: the server is taken to have read its clock halfway through the round trip.
    void AdjustTime(const nolt::NET_SIS_synchronize_time& t);
    /// The first sample is taken; later ones only when they are nearer to zero, so the offset only ever shrinks. A
    /// sample beyond kLargestOffset is dropped with a warning.
    void UpdateTimeOffset(std::int64_t ms);

    /// The heartbeat to send as the game channel's ping, stamped with the corrected clock.
    const nolt::NET_SIC_heartbeat& GetPingObject();
    /// Measures the delay from a heartbeat echo. One that fails to decode changes nothing.
    void UpdateDelay(const sulo::Packet& p);

    UtcTime GetUtcTime() const;
    /// The device's wall clock, corrected.
    WallTime GetLocalTime() const;
    /// The server's wall clock.
    WallTime GetServerTime() const;
    /// Since 1970-01-01 00:00 on the server's wall clock, so 8 hours ahead of the Unix time.
    std::int64_t GetServerTimeTotalSeconds() const;
    std::int64_t GetServerTimeTotalMilliseconds() const;

    /// Packs the calendar fields as they stand, to the second; the year counts from 2000, modulo 64.
    static std::int32_t GetServFormatTime(WallTime dt);
    /// The server's present, packed.
    std::int32_t GetServFormatTime() const;
    /// MinDate, with an error in the log, when the value names no valid date.
    static WallTime ConvertServFormatTime(std::int32_t servFormatTime);
    /// MinUtcDate when the value names no valid date.
    static UtcTime ConvertToUTCTime(std::int32_t servFormatTime);
    /// In the device's zone; MinDate when the value names no valid date.
    static WallTime ConvertToLocalTime(std::int32_t servFormatTime);

    /// Server clock minus device clock.
    std::int64_t TimeOffsetMs() const { return mTimeOffset.count(); }
    std::chrono::milliseconds TimeOffset() const { return mTimeOffset; }
    bool HadSetTimeOffset() const { return mHadSetTimeOffset; }
    /// Half the last round trip of the heartbeat, in milliseconds.
    std::int32_t Delay() const { return mDelay; }

private:
    std::chrono::milliseconds mTimeOffset{0};
    bool mHadSetTimeOffset = false;
    std::int32_t mDelay = 0;
    bool mAdjustTimeRequested = false;
    nolt::NET_SIC_heartbeat mPingObject;
    nolt::NET_SIS_heartbeat mPongObject;
};

}  // namespace game
