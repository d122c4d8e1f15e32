#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"

namespace engine {
namespace {

using test::IsColor;
using test::PixelAt;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class Drawing : public test::ScreenTest {
protected:
    Drawing() : ScreenTest({200, 100}) {}

    SpriteRenderer& AddSprite(std::shared_ptr<Sprite> sprite, Vec3 position = Vec3(0)) {
        auto& renderer = AddRoot("sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.GetNode().SetLocalPosition(position);
        return renderer;
    }

    Color32 At(const Picture& picture, Vec2 place) const { return PixelAt(picture, camera.WorldToScreen({place, 0})); }

    Camera& camera = AddPixelCamera();
};

TEST_F(Drawing, SpriteStandsUprightAndTakesTintAndMirror) {
    Picture corners = test::SolidPicture({2, 2}, kWhite);
    corners.Set(0, 0, kRed);
    corners.Set(1, 0, kGreen);
    auto& renderer = AddSprite(test::SpriteOf(corners, Filter::Nearest));
    renderer.GetNode().SetLocalScale({20, 20, 0});
    camera.SetClearColor(kBlue);

    Picture picture = DrawFrame();
    EXPECT_THAT(At(picture, {-10, 10}), IsColor(kRed));
    EXPECT_THAT(At(picture, {10, 10}), IsColor(kGreen));
    EXPECT_THAT(At(picture, {19, -20}), IsColor(kWhite));
    EXPECT_THAT(At(picture, {20, -20}), IsColor(kBlue));

    renderer.SetMirrored(true);
    renderer.SetColor({1, 0.5F, 0, 0.5F});
    picture = DrawFrame();
    EXPECT_THAT(At(picture, {10, 10}), IsColor(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(At(picture, {10, -10}), IsColor(Color{0.5F, 0.25F, 0.5F}));
}

}  // namespace
}  // namespace engine
