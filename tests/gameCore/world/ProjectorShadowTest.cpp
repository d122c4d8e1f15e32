#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/support/ScreenTest.h"
#include "gameCore/world/ProjectorShadow.h"

namespace game {
namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;
using test::IsColor;
using test::PixelAt;

constexpr Color32 kGrass{60, 140, 60, 255};
constexpr Color32 kCloak{200, 40, 40, 255};

/// A figure 0.2 wide and 0.6 high with its feet at its node, on a lawn, under the game's camera.
class ProjectorShadowTest : public test::ScreenTest {
protected:
    ProjectorShadowTest() {
        camera.SetSize(2);
        camera.GetNode().SetLocalPosition({0, 0, -100});
        auto& lawn = AddRoot("lawn").AddComponent<engine::MeshRenderer>();
        lawn.EditMesh().AddQuad({-20, -20, 40, 40}, kGrass, {0, 0, 1, 1});
        lawn.SetOrderInLayer(-200);
    }

    engine::SpriteRenderer& AddFigure(engine::Node& parent, Vec3 at) {
        auto& node = parent.AddChild("figure");
        node.SetLocalPosition(at);
        auto texture = std::make_shared<engine::Texture>("figure", test::SolidPicture({20, 60}, kCloak));
        const engine::Sprite::Shape shape{.pivot = Vec2(10, 0), .pixelsPerUnit = 100};
        auto& figure = node.AddComponent<engine::SpriteRenderer>();
        figure.SetSprite(std::make_shared<engine::Sprite>("figure", texture, shape));
        return figure;
    }

    Color32 At(const engine::Picture& picture, Vec2 world) const {
        return PixelAt(picture, camera.WorldToScreen({world, 0}));
    }

    engine::Camera& camera = AddRoot("MainCamera").AddComponent<engine::Camera>();
    ProjectorShadow& shadows = *ProjectorShadow::Instance();
};

TEST_F(ProjectorShadowTest, EachSpriteIsCopiedSlantedAwayFromTheLight) {
    auto& unit = AddRoot("unit");
    unit.SetLocalPosition({2, 1, 0.01F});
    AddFigure(unit, Vec3(0));
    AddFigure(unit, {0.1F, 0.2F, 0}).GetNode().SetShown(false);
    AddFigure(unit, {-0.1F, 0.3F, 0});

    shadows.BegainDraw({2, 1, 0});
    shadows.DrawNode(unit, unit.WorldPosition());
    shadows.EndDraw();
    EXPECT_EQ(shadows.CasterCount(), 2U) << "hidden sprites cast nothing";

    // The light stands 35 degrees over the horizon: a point h over the feet falls h / tan(35) away along the light's
    // heading, turned 60 degrees from straight up, and the ground's slant halves its height.
    const Vec2 top = shadows.ShadowOffset({0, 0.6F});
    const float reach = 0.6F / std::tan(glm::radians(35.0F));
    EXPECT_NEAR(top.x, reach * 0.866025F, 1e-5F);
    EXPECT_NEAR(top.y, reach * 0.5F * 0.5F, 1e-5F);
    EXPECT_EQ(shadows.ShadowOffset({0.1F, 0}), Vec2(0.1F, 0)) << "across, the shadow is as wide as the figure";

    // The copy's nodes carry the slant: every point of the sprite lands where the slant puts it.
    const engine::Node& copy = shadows.GetNode().Find("casters")->Child(1).Child(0);
    for (const Vec2 point : {Vec2(0, 0), Vec2(0.1F, 0.6F), Vec2(-0.1F, 0.3F)}) {
        const Vec3 landed = copy.LocalToWorld({point, 0});
        const Vec2 wanted = Vec2(2, 1) + shadows.ShadowOffset(Vec2(-0.1F, 0.3F) + point);
        EXPECT_NEAR(landed.x, wanted.x, 1e-5F) << point.x << ", " << point.y;
        EXPECT_NEAR(landed.y, wanted.y, 1e-5F) << point.x << ", " << point.y;
    }

    // A frame with fewer units hides the copies that it does not use.
    shadows.BegainDraw({2, 1, 0});
    shadows.EndDraw();
    EXPECT_FALSE(copy.IsShownInTree());
}

TEST_F(ProjectorShadowTest, TheSilhouetteDarkensTheGroundBesideTheFigure) {
    auto& unit = AddRoot("unit");
    AddFigure(unit, Vec3(0));
    shadows.BegainDraw(Vec3(0));
    shadows.DrawNode(unit, Vec3(0));
    shadows.EndDraw();

    const engine::Picture picture = Screenshot("scene-projected-shadow");
    const Vec2 shade = shadows.ShadowOffset({0, 0.4F});
    ASSERT_GT(shade.x, 0.15F) << "the test looks beside the figure";
    EXPECT_THAT(At(picture, shade), testing::Not(IsColor(kGrass, 20)));
    EXPECT_LT(At(picture, shade).g, kGrass.g);
    EXPECT_THAT(At(picture, {0, 0.3F}), IsColor(kCloak)) << "the figure itself, over its shadow";
    EXPECT_THAT(At(picture, {-0.4F, 0.3F}), IsColor(kGrass)) << "toward the light";
    EXPECT_THAT(At(picture, {0.2F, -0.3F}), IsColor(kGrass));
    EXPECT_THAT(At(picture, {0.8F, 0.7F}), IsColor(kGrass)) << "past the figure's top";

    // Hidden, the projector shows nothing.
    ProjectorShadow::ActiveInstance(false);
    EXPECT_THAT(At(DrawFrame(), shade), IsColor(kGrass));
}

}  // namespace
}  // namespace game
