/*
 * Follows the safe circles from the server's message through the scene's list to the mask that
 * darkens the map around them. The first group of tests reads back what the mask's material was
 * told, and the second renders a frame and compares pixels. A circle shrinks with the scene's
 * updates, but the material is refreshed only after a wait, so tests run for a while before they
 * read it.
 */
#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/support/ScreenTest.h"
#include "engine/support/WorldTest.h"
#include "gameCore/world/GameRedSafeAreaShow.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/RedSafeArea.h"
#include "gameProtocal/item/SafeCircle.h"

namespace game {
namespace {

using engine::Vec4;

nolt::item::NET_S2C_tvt_map_center_pos Circle(float x, float z, float radius, float speed) {
    return {.fPosX = x, .fPosZ = z, .fRadius = radius, .fSpeed = speed};
}

class GameRedSafeAreaShowTest : public test::WorldTest {
protected:
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();

    /// What the mask's material was last told of circle i.
    Vec4 Area(std::size_t index) const {
        // The vector holds the centre in x and y and the radius in w.
        return scene.redSafeAreaShow()->Material()->GetVector(
            engine::NameHash(GameRedSafeAreaShow::kShaderAreaParamNames[index]));
    }
};

TEST_F(GameRedSafeAreaShowTest, ACircleShrinksToNothingAndStaysSo) {
    RedSafeArea area = RedSafeArea::Create(Circle(3, 4, 10, 2));
    EXPECT_EQ(area.pos, engine::Vec2(3, 4)) << "the server's x and z";
    // 10 - 5 * 2 is exactly 0; the sixth second would give -2 if the radius were not held at 0.
    for (int second = 0; second < 5; ++second) area.OnSceneUpdate(1);
    EXPECT_EQ(area.radius, 0);
    area.OnSceneUpdate(1);
    EXPECT_EQ(area.radius, 0);
}

TEST_F(GameRedSafeAreaShowTest, TheMapDarkensOutsideTheThreeNewestCircles) {
    EXPECT_FALSE(scene.redSafeAreaList().has_value());
    EXPECT_EQ(scene.redSafeAreaShow(), nullptr);
    // The list and the mask come into being with the first circle, and the mask is a single quad
    // of four corners.
    scene.AddRedSafeArea(Circle(10, 10, 8, 0));
    ASSERT_NE(scene.redSafeAreaShow(), nullptr);
    const engine::MeshRenderer* mask = scene.redSafeAreaShow()->GetNode().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetMesh().VertexCount(), 4U);

    scene.AddRedSafeArea(Circle(20, 20, 6, 0));
    scene.AddRedSafeArea(Circle(30, 30, 4, 0));
    // The fourth circle pushes the oldest, at (10, 10), out of the three the mask shows.
    scene.AddRedSafeArea(Circle(40, 40, 2, 0));
    RunSeconds(0.5);
    EXPECT_TRUE(scene.redSafeAreaShow()->GetNode().IsShown());
    EXPECT_EQ(Area(0), Vec4(40, 40, 0, 2)) << "the newest first";
    EXPECT_EQ(Area(1), Vec4(30, 30, 0, 4));
    EXPECT_EQ(Area(2), Vec4(20, 20, 0, 6));
}

TEST_F(GameRedSafeAreaShowTest, TheSceneShrinksItsCirclesAndTheMaterialFollowsAtMostOnceAWait) {
    scene.AddRedSafeArea(Circle(0, 0, 10, 4));
    const GameRedSafeAreaShow& show = *scene.redSafeAreaShow();
    const float wait = show.RefreshMaterialWaitTime();
    // The wait must span several frames, or a refresh in every frame could not be told from one a
    // wait.
    ASSERT_GT(wait, kFrame * 4);
    std::set<float> shown;
    RunSeconds(1);
    for (int frame = 0; frame < 64; ++frame) {
        RunFrames();
        // The radius changes in each frame, so the number of different values seen is the number
        // of refreshes. One second holds about 1 / wait of them, one more or less depending on
        // where in a wait it begins.
        shown.insert(Area(0).w);
    }
    // Two seconds at speed 4 have taken 8 from the radius of 10. The next second would take it to
    // -2.
    EXPECT_EQ(scene.redSafeAreaList()->front().radius, 2);
    EXPECT_LE(shown.size(), static_cast<std::size_t>(1 / wait) + 1);
    EXPECT_GE(shown.size(), static_cast<std::size_t>(1 / wait) - 1);

    RunSeconds(1);
    EXPECT_EQ(scene.redSafeAreaList()->front().radius, 0) << "and stays at 0";
    EXPECT_EQ(Area(0).w, 0);
}

/// The mask over a lit map twenty units wide, as the game's camera shows it.
class SafeCircleScreenTest : public test::ScreenTest {
protected:
    SafeCircleScreenTest() {
        // Centred on the middle of the ground, (10, 6), so that the points the test probes are in
        // the picture.
        camera.SetSize(6);
        camera.GetNode().SetLocalPosition({10, 6, -100});
        auto& ground = AddRoot("ground").AddComponent<engine::MeshRenderer>();
        ground.EditMesh().AddQuad({0, 0, 20, 12}, kGround, {0, 0, 1, 1});
        // A low order, so that the mask is drawn over the ground.
        ground.SetOrderInLayer(-200);
    }

    engine::Color32 At(const engine::Picture& picture, engine::Vec2 world) const {
        return test::PixelAt(picture, camera.WorldToScreen({world, 0}));
    }

    static constexpr engine::Color32 kGround{150, 150, 150, 255};
    engine::Camera& camera = AddRoot("MainCamera").AddComponent<engine::Camera>();
};

TEST_F(SafeCircleScreenTest, OutsideTheCirclesTheGroundDarkensAndTheirEdgesGlow) {
    GameRedSafeAreaShow& show = GameRedSafeAreaShow::Create({0, 0, 20, 12});
    // Older circle first, and a speed of 0 keeps the radii fixed. The first reaches from x = 2 to
    // 8, the second from 12 to 16, so (10, 10) is outside both and (8, 6) lies right on the first
    // one's edge.
    const std::vector<RedSafeArea> areas{{{5, 6}, 3, 0}, {{14, 6}, 2, 0}};
    show.Show(&areas);
    RunFrames();
    const engine::Picture picture = Screenshot("safe-circles");
    EXPECT_THAT(At(picture, {5, 6}), test::IsColor(kGround)) << "inside the older circle";
    EXPECT_THAT(At(picture, {14, 6}), test::IsColor(kGround)) << "inside the newer one";
    const engine::Color32 outside = At(picture, {10, 10});
    EXPECT_LT(outside.g, kGround.g / 2);
    EXPECT_GT(outside.r, outside.g) << "a blood-red dusk";
    const engine::Color32 edge = At(picture, {8, 6});
    EXPECT_GT(edge.r, kGround.r) << "the edge glows";
}

}  // namespace
}  // namespace game
