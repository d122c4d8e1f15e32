#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/MoveController.h"
#include "gameCore/actors/PlayerFixture.h"

namespace game::test {
namespace {

using engine::Vec2;

class MoveControllerTest : public PlayerFixture {
protected:
    MoveController& Mover(Vec2 at) {
        auto& node = scene->GetNode().AddChild("body");
        node.SetLocalPosition({at.x, at.y, 0});
        return node.AddComponent<MoveController>();
    }

    const ITilemapNavigation& Nav() const { return *tilemap->Navigation(); }

    /// A free cell whose eight neighbours are blocked.
    void Pocket(std::int32_t col, std::int32_t row) {
        for (std::int32_t r = row - 2; r <= row + 2; ++r) {
            for (std::int32_t c = col - 1; c <= col + 1; ++c) Block(c, r);
        }
        tilemap->blockData.at(static_cast<std::size_t>(col + row * kCols)) = kGridFree;
    }
};

constexpr float kNear = 1e-4F;
const Vec2 kRight{1, 0};

TEST_F(MoveControllerTest, StepsStraightOverFreeCellsWithTheDepthFollowingY) {
    OpenMap();
    auto& mover = Mover({5, 3.2F});
    MoveFlag flag = MoveFlag::error;
    const Vec2 q = mover.Move(Nav(), kRight, 0.5F, flag);
    EXPECT_EQ(flag, MoveFlag::none);
    EXPECT_EQ(q, Vec2(5.5F, 3.2F));
    EXPECT_EQ(mover.GetNode().LocalPosition(), engine::Vec3(5.5F, 3.2F, 0.032F));
}

TEST_F(MoveControllerTest, SlidesTheWholeStepAlongTheEdgeThatItHits) {
    // The ray meets the lower left side of the blocked diamond; the slide runs below it, down to the right.
    Block(14, 20);
    OpenMap();
    auto& mover = Mover({9.0F, 3.14F});
    MoveFlag flag = MoveFlag::none;
    const Vec2 q = mover.Move(Nav(), kRight, 0.5F, flag);
    EXPECT_EQ(flag, MoveFlag::navModifyDirection);
    const Vec2 along = glm::normalize(Vec2(2, -1)) * 0.5F;
    EXPECT_NEAR(q.x, 9.0F + along.x, kNear);
    EXPECT_NEAR(q.y, 3.14F + along.y, kNear);
    EXPECT_FALSE(IsBlockedAt(q));
}

TEST_F(MoveControllerTest, StaysWhereNoStepOrSlideIsFree) {
    Pocket(13, 20);
    Block(30, 20);
    OpenMap();
    const struct {
        Vec2 from;
        Vec2 direction;
        float distance;
        MoveFlag flag;
    } cases[] = {
        // Both the step and the slide run into the pocket's walls, whichever way.
        {CenterOf(13, 20), kRight, 0.4F, MoveFlag::navBlocked},
        {CenterOf(13, 20), Vec2(0, 1), 0.3F, MoveFlag::navBlocked},
        {CenterOf(13, 20), glm::normalize(Vec2(-3, -2)), 0.3F, MoveFlag::navBlocked},
        // A player inside a blocked cell cannot leave it.
        {CenterOf(30, 20), Vec2(-1, 0), 0.05F, MoveFlag::navBlocked},
        // No direction, or no length: nothing moves and nothing is looked at.
        {CenterOf(13, 20), Vec2(0), 0.3F, MoveFlag::blockedFlag},
        {CenterOf(13, 20), kRight, 0, MoveFlag::none},
    };
    for (const auto& c : cases) {
        auto& mover = Mover(c.from);
        MoveFlag flag = MoveFlag::none;
        EXPECT_EQ(mover.Move(Nav(), c.direction, c.distance, flag), c.from);
        EXPECT_EQ(flag, c.flag) << c.direction.x << ", " << c.direction.y << " for " << c.distance;
        EXPECT_EQ(Vec2(mover.GetNode().LocalPosition()), c.from);
        mover.GetNode().Destroy();
    }
}

TEST_F(MoveControllerTest, AMapWithoutAGridIsAllBlocked) {
    auto& mover = Mover({5, 3.2F});
    MoveFlag flag = MoveFlag::none;
    EXPECT_EQ(mover.Move(kRight, 0.5F, flag), Vec2(5, 3.2F));
    EXPECT_EQ(flag, MoveFlag::navBlocked);
}

TEST_F(MoveControllerTest, TheColliderVariantSlidesAlongAColliderAndStopsOnBlockedCells) {
    const auto ground = engine::Layer::Define("Ground");
    Block(20, 20);
    OpenMap();
    // A wall across the way, its face turned towards the mover at an angle.
    auto& wall = AddRoot("wall");
    wall.SetLayer(ground);
    const Vec2 center{7, 3.2F};
    const float tilt = glm::radians(30.0F);
    wall.SetLocalPosition({center, 0});
    wall.SetLocalRotation(glm::angleAxis(tilt, engine::Vec3(0, 0, 1)));
    wall.AddComponent<engine::BoxCollider>().SetSize({0.2F, 4});

    auto& mover = Mover({6, 3.2F});
    MoveFlag flag = MoveFlag::none;
    const Vec2 q = mover.Move0(Nav(), kRight, 2, flag);
    EXPECT_EQ(flag, MoveFlag::collisioningModifyDirection);
    // Down along the face, which leans away, and still clear of it by the body's radius.
    const Vec2 normal{-std::cos(tilt), -std::sin(tilt)};
    EXPECT_LT(q.y, 3.2F);
    EXPECT_GT(glm::dot(q - (center + normal * 0.1F), normal), MoveController::kDefaultBodyRadius - 0.01F);

    auto& free = Mover({9, 3.2F});
    EXPECT_EQ(free.Move0(Nav(), kRight, 0.5F, flag), Vec2(9.5F, 3.2F));
    EXPECT_EQ(flag, MoveFlag::none);

    auto& blocked = Mover(CenterOf(20, 20) - Vec2(0.5F, 0));
    const Vec2 start = blocked.Position();
    EXPECT_EQ(blocked.Move0(Nav(), kRight, 0.3F, flag), start);
    EXPECT_EQ(flag, MoveFlag::navBlocked);
}

}  // namespace
}  // namespace game::test
