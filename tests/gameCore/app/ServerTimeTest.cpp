/*
 * Pins down how ServerTime derives its clock offset, ping delay and time zones, and how it packs a
 * date into 32 bits. The fixture sets a fake device clock, and ServerTime picks it up without
 * being handed it, static conversions included. Offset samples come from AdjustTime or straight
 * through UpdateTimeOffset, and the present times and the heartbeat delay then build on the held
 * offset. Logged lines are collected, so a test can also require that a refused value was reported
 * or that nothing was.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "gameCore/app/ServerTime.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using std::chrono::sys_days;
using std::chrono::year;
using UtcTime = ServerTime::UtcTime;
using WallTime = ServerTime::WallTime;

// From the top bit down, the fields are year minus 2000 (6 bits), month (4), day (5), hour (5),
// minute (6) and second (6). Here 24<<26 | 3<<22 | 15<<17 | 12<<12 | 34<<6 | 56 gives 0x60DEC8B8.
constexpr std::int32_t kMidMarch = 0x60DEC8B8;  // 2024-03-15 12:34:56 on the server's wall clock
constexpr WallTime kMidMarchWall = local_days(year(2024) / 3 / 15) + 12h + 34min + 56s;

class ServerTimeTest : public testing::Test {
protected:
    ServerTimeTest() {
        clock.SetStep(1.0 / 64);
        SetNow(0);
        // The sink captures this fixture, so the destructor has to put the previous one back while
        // both vectors still exist. Any level other than Error lands in warnings.
        mPreviousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : warnings).emplace_back(line);
        });
    }
    ~ServerTimeTest() override { engine::Log::SetSink(mPreviousSink); }

    /// The device's clock, in Unix milliseconds.
    void SetNow(std::int64_t unixMs) { clock.SetUtcNow(UtcTime(std::chrono::milliseconds(unixMs))); }

    static constexpr std::int64_t T = 1'710'000'000'000;

    engine::Clock clock;
    ServerTime time;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    engine::Log::Sink mPreviousSink;
};

TEST_F(ServerTimeTest, OffsetIsTakenAtTheMidpointOfTheRoundTrip) {
    SetNow(T);
    EXPECT_EQ(time.TakeAdjustTimeRequest(), std::nullopt);
    // Two requests before the next take collapse into one, and taking it clears the flag.
    time.RequestAdjustTime();
    time.RequestAdjustTime();
    const auto request = time.TakeAdjustTimeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->cTime, T);
    EXPECT_EQ(time.TakeAdjustTimeRequest(), std::nullopt);

    // The device runs 10 s behind the server, and each way takes 100 ms.
    SetNow(T + 200);
    // The midpoint is T/2 + (T+200)/2 = T+100, and the server's stamp less that midpoint is the
    // offset: T+10,100 - (T+100) = 10,000.
    time.AdjustTime({.cTime = T, .sTime = T + 10'100});
    EXPECT_TRUE(time.HadSetTimeOffset());
    EXPECT_EQ(time.TimeOffsetMs(), 10'000);
    EXPECT_EQ(time.GetUtcTime(), UtcTime(std::chrono::milliseconds(T + 10'200)));

    // Odd stamps are halved downwards, each on its own.
    ServerTime other;
    SetNow(T + 201);
    // (T+1)/2 drops its half and (T+201)/2 gives T/2+100, so the midpoint is T+100 and the offset
    // 4,900. Halving the sum instead would give T+101 and 4,899.
    other.AdjustTime({.cTime = T + 1, .sTime = T + 5'000});
    EXPECT_EQ(other.TimeOffsetMs(), 5'000 - 100);
}

TEST_F(ServerTimeTest, OffsetOnlyEverShrinks) {
    struct Step {
        std::int64_t sample;
        std::int64_t held;
    };
    // What shrinks is the magnitude: after the first sample, a new one is taken just when its
    // absolute value is strictly smaller. So 4000 replaces -5000, -4000 ties and is dropped, and
    // once 0 is held nothing can replace it.
    const Step steps[] = {{-5000, -5000}, {4000, 4000}, {-4000, 4000}, {4500, 4000}, {-1, -1}, {0, 0}, {0, 0}, {1, 0}};
    for (const Step& step : steps) {
        time.UpdateTimeOffset(step.sample);
        EXPECT_EQ(time.TimeOffsetMs(), step.held) << step.sample;
        EXPECT_EQ(time.TimeOffset(), std::chrono::milliseconds(step.held));
    }

    ServerTime large;
    large.UpdateTimeOffset(std::numeric_limits<std::int64_t>::max());
    // With the clock at 0 the sample is the 64-bit minimum, whose absolute value does not fit in
    // 64 bits. Both extremes are refused with a warning and leave the offset unset.
    large.AdjustTime({.cTime = 0, .sTime = std::numeric_limits<std::int64_t>::min()});
    EXPECT_FALSE(large.HadSetTimeOffset());
    EXPECT_EQ(warnings.size(), 2U);
    large.UpdateTimeOffset(-90'000'000'000);  // a device clock left at 1967
    EXPECT_EQ(large.TimeOffsetMs(), -90'000'000'000);
}

TEST_F(ServerTimeTest, HeartbeatEchoGivesHalfTheRoundTrip) {
    time.UpdateTimeOffset(10'000);
    SetNow(T);
    EXPECT_EQ(time.GetPingObject().sendTime, T + 10'000);

    // The delay is half of device time plus offset minus the echoed stamp, rounded down, so -3
    // gives -2 and not -1. The clock must be moved before the packet is handed over, as
    // UpdateDelay reads the present time itself.
    const auto echoAfter = [&](std::int64_t sendTime, std::int64_t roundTrip) {
        SetNow(T + roundTrip);
        time.UpdateDelay(*sulo::Packet::Creat(nolt::NET_SIS_heartbeat{sendTime}, false));
        return time.Delay();
    };
    EXPECT_EQ(echoAfter(T + 10'000, 300), 150);
    EXPECT_EQ(echoAfter(T + 10'000, 301), 150);
    EXPECT_EQ(echoAfter(T + 10'000, -3), -2);
    // A stamp that the server garbled wraps as a 32-bit number instead of overflowing.
    EXPECT_EQ(echoAfter(std::numeric_limits<std::int64_t>::min() + T + 10'000 - 300, 0), 150);

    test::LogCapture log;
    EXPECT_EQ(echoAfter(T + 10'000, 80), 40);
    // A packet without a heartbeat in it logs an error and keeps the last delay.
    time.UpdateDelay(*sulo::Packet::Creat(false));
    EXPECT_EQ(time.Delay(), 40);
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(ServerTimeTest, PresentTimesFollowTheOffsetAndTheZones) {
    // 20:00 UTC on New Year's Eve is already the next year on the server.
    SetNow((sys_days(year(2023) / 12 / 31) + 20h + 500ms - sys_days(year(1970) / 1 / 1)).count());
    // The device's 500 ms and this offset add up to exactly 2 s, so the packed form, which holds
    // whole seconds, loses nothing below.
    time.UpdateTimeOffset(1'500);
    clock.SetZoneOffset(-5h);

    EXPECT_EQ(time.GetUtcTime(), sys_days(year(2023) / 12 / 31) + 20h + 2s);
    EXPECT_EQ(time.GetServerTime(), local_days(year(2024) / 1 / 1) + 4h + 2s);
    EXPECT_EQ(time.GetLocalTime(), local_days(year(2023) / 12 / 31) + 15h + 2s);
    EXPECT_EQ(time.GetServFormatTime(), ServerTime::GetServFormatTime(time.GetServerTime()));
    EXPECT_EQ(ServerTime::ConvertServFormatTime(time.GetServFormatTime()), local_days(year(2024) / 1 / 1) + 4h + 2s);
    // 28,800,000 ms are the server zone's 8 hours. GetUnixTime leaves the offset out, which is why
    // it is added here.
    EXPECT_EQ(time.GetServerTimeTotalMilliseconds() - (ServerTime::GetUnixTime() + time.TimeOffsetMs()), 28'800'000);
    EXPECT_EQ(time.GetServerTimeTotalSeconds(), time.GetServerTimeTotalMilliseconds() / 1000);
}

TEST_F(ServerTimeTest, PackedDatesRoundTripAcrossDaysAndZones) {
    EXPECT_EQ(ServerTime::GetServFormatTime(kMidMarchWall), kMidMarch);
    EXPECT_EQ(ServerTime::GetServFormatTime(kMidMarchWall + 999ms), kMidMarch);
    EXPECT_EQ(ServerTime::ConvertServFormatTime(kMidMarch), kMidMarchWall);
    EXPECT_EQ(ServerTime::ConvertToUTCTime(kMidMarch), sys_days(year(2024) / 3 / 15) + 4h + 34min + 56s);

    // Early on the first of March on the server is still the leap day in UTC, and further back to the west.
    const std::int32_t firstOfMarch = ServerTime::GetServFormatTime(local_days(year(2024) / 3 / 1) + 3h);
    EXPECT_EQ(ServerTime::ConvertToUTCTime(firstOfMarch), sys_days(year(2024) / 2 / 29) + 19h);
    clock.SetZoneOffset(-5h);
    EXPECT_EQ(ServerTime::ConvertToLocalTime(firstOfMarch), local_days(year(2024) / 2 / 29) + 14h);
    clock.SetZoneOffset(9h);
    EXPECT_EQ(ServerTime::ConvertToLocalTime(firstOfMarch), local_days(year(2024) / 3 / 1) + 4h);

    // From 2032 on the packed value is negative; the year still reads unsigned. It wraps after 2063.
    const WallTime late = local_days(year(2040) / 12 / 31) + 23h + 59min + 59s;
    EXPECT_LT(ServerTime::GetServFormatTime(late), 0);
    EXPECT_EQ(ServerTime::ConvertServFormatTime(ServerTime::GetServFormatTime(late)), late);
    // 2064 - 2000 = 64 needs a seventh bit, which is shifted out, so the year reads as 2000.
    EXPECT_EQ(ServerTime::GetServFormatTime(local_days(year(2064) / 5 / 6)),
              ServerTime::GetServFormatTime(local_days(year(2000) / 5 / 6)));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ServerTimeTest, PackedValuesThatNameNoDateGiveTheMinimumDate) {
    const auto pack = [](int y, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second) {
        // Fields are not masked, so a value must fit its width or it spills into its neighbour.
        // The bad ones below do fit: month 13 in 4 bits, hour 24 in 5, minute 60 in 6.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(y - 2000) << 26 | month << 22 | day << 17 |
                                         hour << 12 | minute << 6 | second);
    };
    EXPECT_EQ(ServerTime::ConvertServFormatTime(pack(2024, 2, 29, 23, 59, 59)),
              local_days(year(2024) / 2 / 29) + 23h + 59min + 59s);
    EXPECT_TRUE(errors.empty());

    // Zero unpacks to month 0 and day 0 of 2000, which is no date.
    const std::int32_t broken[] = {0,
                                   pack(2024, 3, 0, 1, 2, 3),
                                   pack(2024, 4, 31, 1, 2, 3),
                                   pack(2023, 2, 29, 1, 2, 3),
                                   pack(2024, 13, 1, 1, 2, 3),
                                   pack(2024, 1, 1, 24, 0, 0),
                                   pack(2024, 1, 1, 0, 60, 0),
                                   pack(2024, 1, 1, 0, 0, 60)};
    for (const std::int32_t value : broken) {
        EXPECT_EQ(ServerTime::ConvertServFormatTime(value), ServerTime::MinDate) << value;
        EXPECT_EQ(ServerTime::ConvertToUTCTime(value), ServerTime::MinUtcDate) << value;
        EXPECT_EQ(ServerTime::ConvertToLocalTime(value), ServerTime::MinDate) << value;
    }
    // The three conversions log one error apiece, so errors[6] is the first one for the third
    // value, 31 April.
    ASSERT_EQ(errors.size(), 3 * std::size(broken));
    EXPECT_EQ(errors[6], "servFormatTime[" + std::to_string(pack(2024, 4, 31, 1, 2, 3)) +
                             "] convert error! year = 2024, month = 4, day= 31, hour= 1, min= 2, sec= 3");
}

}  // namespace
}  // namespace game
