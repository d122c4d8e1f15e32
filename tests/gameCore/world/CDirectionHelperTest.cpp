/*
 * Checks the conversions between vectors, the eight directions and angles. Vectors are sorted into
 * sectors by the ratio of their components, each direction's own vector must fall back into its
 * sector, and None or a number outside 0 to 7 gives a zero vector and a zero angle.
 */
#include <gtest/gtest.h>

#include "gameCore/world/CDirectionHelper.h"

namespace game {
namespace {

using engine::Vec2;

TEST(CDirectionHelperTest, VectorsFallIntoTheirSectors) {
    // Every ordered comparison with NaN is false, so without a check of its own such a vector
    // could slip into some sector; None is expected whichever component is NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 v;
        CDirection expected;
    };
    // The edges lie where |y| / |x| is about 0.4142 and 2.4142. So (1, 0.4143) is just past the
    // first and gives UpRight, and (1, 2.5) is past the second and gives Up. Length plays no part:
    // (0, -0.001) is still Down.
    const Case cases[] = {
        {{0, 0}, CDirection::None},
        {{nan, 1}, CDirection::None},
        {{1, nan}, CDirection::None},
        {{5, 0}, CDirection::Right},
        {{-3, 0}, CDirection::Left},
        {{0, 2}, CDirection::Up},
        {{0, -0.001F}, CDirection::Down},
        {{1, 1}, CDirection::UpRight},
        {{-1, 1}, CDirection::UpLeft},
        {{-1, -1}, CDirection::DownLeft},
        {{1, -1}, CDirection::DownRight},
        {{1000, 1}, CDirection::Right},
        {{-1000, -1}, CDirection::Left},
        {{1, 1000}, CDirection::Up},
        {{-1, -1000}, CDirection::Down},
        // On a sector's edge the horizontal wins over the diagonal, and the diagonal over the vertical.
        {{1, CDirectionHelper::tan22_5}, CDirection::Right},
        {{-1, CDirectionHelper::tan22_5}, CDirection::Left},
        {{1, -CDirectionHelper::tan22_5}, CDirection::Right},
        {{-1, -CDirectionHelper::tan22_5}, CDirection::Left},
        {{1, CDirectionHelper::tan67_5}, CDirection::UpRight},
        {{-1, CDirectionHelper::tan67_5}, CDirection::UpLeft},
        {{1, -CDirectionHelper::tan67_5}, CDirection::DownRight},
        {{-1, -CDirectionHelper::tan67_5}, CDirection::DownLeft},
        {{1, 0.4143F}, CDirection::UpRight},
        {{1, 2.5F}, CDirection::Up},
        {{-1, -2.5F}, CDirection::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDirectionHelper::ConvertValue(c.v), c.expected) << c.v.x << ", " << c.v.y;
    }
}

// Goes from direction to vector and back, once at unit length and once 40 times as long.
TEST(CDirectionHelperTest, EachDirectionsVectorAndAngleLeadBackToIt) {
    for (int value = 0; value < 8; ++value) {
        const auto direction = static_cast<CDirection>(value);
        const Vec2 v = CDirectionHelper::ConvertValue(direction);
        EXPECT_NEAR(glm::length(v), 1, 1e-5) << value;
        EXPECT_EQ(CDirectionHelper::ConvertValue(v), direction) << value;
        EXPECT_EQ(CDirectionHelper::ConvertValue(v * 40.0F), direction) << value;
    }
    // The diagonal's vector is not at 45 degrees: 0.5547 / 0.83205 is about 0.667. That still lies
    // between the sector's edges, so it leads back to UpRight, while ConvertToAngle gives 45 for
    // the same direction.
    EXPECT_EQ(CDirectionHelper::ConvertValue(CDirection::UpRight), Vec2(0.83205F, 0.5547F));
    // Angles start at Up and grow clockwise, so Right is 90 and UpLeft is 315.
    EXPECT_EQ(CDirectionHelper::ConvertToAngle(CDirection::Up), 0);
    EXPECT_EQ(CDirectionHelper::ConvertToAngle(CDirection::UpLeft), 315);
    EXPECT_EQ(CDirectionHelper::ConvertToAngle(CDirection::Right), 90);
    EXPECT_EQ(CDirectionHelper::ConvertToAngle(CDirection::UpRight), 45);
}

// An angle of 0 is also what Up gives, so callers cannot tell an invalid direction by its angle;
// the zero vector does tell.
TEST(CDirectionHelperTest, NoneAndValuesBeyondTheEightGiveNothing) {
    for (const int value : {-1, -2, 8, 1000}) {
        const auto direction = static_cast<CDirection>(value);
        EXPECT_EQ(CDirectionHelper::ConvertValue(direction), Vec2(0)) << value;
        EXPECT_EQ(CDirectionHelper::ConvertToAngle(direction), 0) << value;
    }
}

}  // namespace
}  // namespace game
