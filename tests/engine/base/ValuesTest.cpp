/*
 * Checks colour parsing, rotations, the clock and random numbers against values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Color, ParsesHexAndNames) {
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"#699eff", 0x699EFFFF}, {"#F86BB480", 0xF86BB480}, {"#f80", 0xFF8800FF}, {"Green", 0x00FF00FF}};
    for (const auto& [text, rgba] : cases) EXPECT_EQ(Color::Parse(text), Color::FromRgba(rgba)) << text;
    // "#-12345" has a valid length, but a number parser that accepts a sign would let it through.
    for (const auto* text : {"", "#", "#12345", "#12345g", "#-12345", "greenish"}) {
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    }
    // 0.5 * 255 = 127.5 rounds up to 128, values outside 0 to 1 are clamped, and NAN becomes 0.
    EXPECT_EQ(Color32(Color{0.5F, -1, 2, NAN}), Color32(128, 0, 255, 0));
}

TEST(Rotation, TurnsTheAxesAsNamed) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5F; };
    EXPECT_TRUE(near(EulerRotation({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0}));
    // The turn about x comes before the one about y: 30 degrees take (0, 0, 2) to (0, -1, 1.73),
    // then 90 degrees swing z onto x. The other order would give (2, 0, 0).
    EXPECT_TRUE(near(EulerRotation({30, 90, 0}) * Vec3(0, 0, 2), {std::sqrt(3.0F), -1, 0}));
    // Straight up and straight back are included because a cross product with the up or the
    // forward axis vanishes there.
    for (const Vec3 forward : {Vec3(0.6F, 0.8F, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)}) {
        EXPECT_TRUE(near(LookRotation(forward) * Vec3(0, 0, 1), forward));
    }
}

TEST(Clock, AStallPassesInRealTimeButBarelyInGameTime) {
    Clock clock;
    clock.SetStep(5);
    const Clock::DateTime noon = std::chrono::sys_days(2030y / 1 / 1) + 12h;
    clock.SetUtcNow(noon);
    clock.SetZoneOffset(-3h);
    clock.BeginFrame();

    EXPECT_EQ(Clock::RealTime(), 5);
    // The step of 5 seconds counts in full for real time and UTC but is capped for game time.
    EXPECT_EQ(Clock::GameTime(), Clock::kLongestFrame);
    EXPECT_EQ(Clock::UtcNow(), noon + 5s);
    EXPECT_EQ(Clock::ZoneOffset(noon), -3h);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperBound) {
    const auto roll = [] {
        Random::Seed(7);
        std::string rolls;
        for (int i = 0; i < 64; ++i) rolls += static_cast<char>(Random::Range('a', 'c'));
        return rolls;
    };
    EXPECT_EQ(roll(), roll());
    // The upper bound 'c' is left out, so 'b' is the highest roll; an empty range gives its lower
    // bound.
    EXPECT_EQ(std::ranges::minmax(roll()).max, 'b');
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace engine
