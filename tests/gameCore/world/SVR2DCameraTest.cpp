/*
 * Checks how a follow camera is placed: it centres on its target, keeps the view inside the map's
 * area and turns a zoom share into a view size. The fixture puts the camera and the follow
 * component on one node, and PlaceOver hands over the player as the target. Expected positions
 * across are worked out from the camera's aspect, those up the map from its size. The last test
 * checks that a screen mask sets and clears the same camera's effect.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/support/WorldTest.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/ScreenEffectAreaMask.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A camera of the default screen's shape over a map of 40 by 30 units.
class SVR2DCameraTest : public test::WorldTest {
protected:
    SVR2DCameraTest() {
        auto& node = AddRoot("MainCamera");
        camera = &node.AddComponent<engine::Camera>();
        follow = &node.AddComponent<SVR2DCamera>();
        follow->SetSizeRange(3, 8);
        follow->SetArea({0, 0, 40, 30});
        follow->SetCameraSize(5);
    }

    Vec3 PlaceOver(Vec2 playerAt) {
        player.SetLocalPosition({playerAt, 0});
        // No frame is run in between, so InitTarget itself has to place the camera.
        follow->InitTarget(&player);
        return follow->GetNode().WorldPosition();
    }

    engine::Node& player = AddRoot("player");
    engine::Camera* camera = nullptr;
    SVR2DCamera* follow = nullptr;
};

TEST_F(SVR2DCameraTest, CentresThePlayerButKeepsTheViewOnTheMap) {
    const float halfWidth = 5 * camera->Aspect();
    EXPECT_EQ(PlaceOver({20, 15}), Vec3(20, 15, -100)) << "in the middle";
    EXPECT_EQ(PlaceOver({1, 15}), Vec3(halfWidth, 15, -100)) << "the left edge stays on the map's";
    // The size is half the view's height, so at size 5 the centre goes no higher than 30 - 5 = 25.
    EXPECT_EQ(PlaceOver({39, 29}), Vec3(40 - halfWidth, 25, -100)) << "the top right corner";

    follow->SetLookTargetOffset({2, -1});
    EXPECT_EQ(PlaceOver({20, 15}), Vec3(22, 14, -100));
}

TEST_F(SVR2DCameraTest, AMapSmallerThanTheViewStaysCentred) {
    follow->SetArea({10, 4, 6, 5});
    // The area is smaller than the view, so its middle counts and not the player: 10 + 6 / 2 = 13
    // and 4 + 5 / 2 = 6.5.
    EXPECT_EQ(PlaceOver({11, 5}), Vec3(13, 6.5F, -100));
    EXPECT_EQ(PlaceOver({100, -100}), Vec3(13, 6.5F, -100));
}

TEST_F(SVR2DCameraTest, TheViewDistanceIsAShareOfTheSizeRange) {
    // A share of 0.5 gives 3 + 0.5 * (8 - 3) = 5.5, and shares outside 0 to 1 are clamped to the
    // range's ends.
    const std::vector<std::pair<float, float>> cases{{0, 3}, {0.5F, 5.5F}, {1, 8}, {1.2F, 8}, {-1, 3}};
    for (const auto& [share, size] : cases) {
        follow->ChangeDistanceByPercent(share);
        EXPECT_FLOAT_EQ(follow->CurSize(), size) << share;
        EXPECT_FLOAT_EQ(camera->Size(), size) << share;
    }
}

TEST_F(SVR2DCameraTest, AZoomNearAnEdgePlacesTheViewAtOnce) {
    PlaceOver({1, 1});
    follow->ChangeDistanceByPercent(1);
    EXPECT_EQ(follow->GetNode().WorldPosition(), Vec3(8 * camera->Aspect(), 8, -100));
    // The size was 8, so -0.5 halves it to 4.
    follow->AdjustCameraDistance(-0.5F);
    EXPECT_FLOAT_EQ(follow->CurSize(), 4);
    EXPECT_EQ(follow->GetNode().WorldPosition(), Vec3(4 * camera->Aspect(), 4, -100));
}

TEST_F(SVR2DCameraTest, NothingMovesWithoutATarget) {
    follow->GetNode().SetLocalPosition({7, 7, -100});
    follow->UpdateByTarget();
    follow->SetCameraSize(6);
    EXPECT_EQ(follow->GetNode().WorldPosition(), Vec3(7, 7, -100));
}

TEST_F(SVR2DCameraTest, AScreenMaskWorksThroughItsCameraUntilItIsDisabled) {
    auto& mask = follow->GetNode().AddComponent<ScreenEffectAreaMask>();
    EXPECT_EQ(camera->Effect(), nullptr) << "without a material the picture stays as it is";
    const auto material = std::make_shared<engine::Material>("mask");
    mask.SetMaterial(material);
    EXPECT_EQ(camera->Effect(), material);

    mask.SetEnabled(false);
    EXPECT_EQ(camera->Effect(), nullptr);
    EXPECT_EQ(mask.Material(), nullptr) << "the material does not survive";
}

}  // namespace
}  // namespace game
