/*
 * Draws whole frames and compares single pixels, which covers blending, clipping, texture upload,
 * camera order, scaling and render targets. The fixture's screen is 200x100 and its camera shows
 * one world unit per pixel, so positions and sizes in the tests can be read as pixels around the
 * camera. A test sets up nodes, calls DrawFrame for a picture and looks places up with At; a later
 * change shows in the next picture.
 */
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"

namespace engine {
namespace {

using test::IsColor;
using test::PixelAt;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A white square around its node, cut by a rectangle.
class ClippedSquare : public Renderer {
public:
    explicit ClippedSquare(const Rect& clip) : mClip(clip) {}

    void Draw(DrawList& list, const Camera& /*camera*/) override {
        // The clip travels with this one quad, so two squares can be cut differently in the same
        // frame.
        list.AddQuad({-40, -40, 80, 80}, {}, kWhite, GetNode().WorldMatrix(), {.clip = mClip});
    }

private:
    Rect mClip;
};

class Drawing : public test::ScreenTest {
protected:
    Drawing() : ScreenTest({200, 100}) {}

    SpriteRenderer& AddSprite(std::shared_ptr<Sprite> sprite, Vec3 position = Vec3(0)) {
        auto& renderer = AddRoot("sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.GetNode().SetLocalPosition(position);
        return renderer;
    }

    SpriteRenderer& AddSquare(Color color, Vec3 position = Vec3(0)) {
        return AddSprite(test::SpriteOf(test::SolidPicture({20, 20}, color)), position);
    }

    // Takes the camera as it is now, so it must not have moved since the picture was drawn. A
    // place names the pixel to its upper right: a square that ends at 20 covers 19 but not 20.
    Color32 At(const Picture& picture, Vec2 place) const { return PixelAt(picture, camera.WorldToScreen({place, 0})); }

    Camera& camera = AddPixelCamera();
};

TEST_F(Drawing, SpriteStandsUprightAndTakesTintAndMirror) {
    Picture corners = test::SolidPicture({2, 2}, kWhite);
    corners.Set(0, 0, kRed);
    corners.Set(1, 0, kGreen);
    auto& renderer = AddSprite(test::SpriteOf(corners, Filter::Nearest));
    // The 2x2 picture becomes 40 units wide and high. A depth scale of 0 must not make it vanish.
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
    // Mirroring brings the red corner to the right. Half of red over blue gives 0.5 of each, and
    // the tint's green has nothing to act on.
    EXPECT_THAT(At(picture, {10, 10}), IsColor(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(At(picture, {10, -10}), IsColor(Color{0.5F, 0.25F, 0.5F}));
}

TEST_F(Drawing, TransparentNeighboursLeaveNoDarkFringe) {
    Picture dot({3, 3});
    dot.Set(1, 1, kWhite);
    AddSprite(test::SpriteOf(dot)).GetNode().SetLocalScale(Vec3(20));
    camera.SetClearColor(kWhite);

    const Picture picture = DrawFrame();
    // Filtering mixes the white dot with transparent pixels that are black underneath. Unless
    // colour is weighted by alpha, that black would show as grey on the white ground.
    for (float x = 0; x < 30; ++x) EXPECT_THAT(At(picture, {x, 5}), IsColor(kWhite)) << x;
}

TEST_F(Drawing, EachBlendMixesInItsOwnWay) {
    camera.SetClearColor(Color{0.5F, 0.5F, 0.5F});
    Material& material = *AddSquare({0.8F, 0, 0.4F, 0.5F}).OwnMaterial();
    // Worked out for red 0.8 at alpha 0.5 over 0.5: Alpha gives 0.4 + 0.25, Additive 0.4 + 0.5,
    // Multiply 0.5 * (0.4 + 0.5), and Opaque 0.4 without the ground.
    const std::pair<Blend, Color> cases[] = {
        {Blend::Alpha, {0.65F, 0.25F, 0.45F}},
        {Blend::Additive, {0.9F, 0.5F, 0.7F}},
        {Blend::Multiply, {0.45F, 0.25F, 0.35F}},
        {Blend::Opaque, {0.4F, 0, 0.2F}},
    };
    for (const auto& [blend, expected] : cases) {
        material.SetBlend(blend);
        EXPECT_THAT(At(DrawFrame(), {0, 0}), IsColor(expected));
    }
}

TEST_F(Drawing, ClipCutsItsOwnBatchOnly) {
    camera.GetNode().SetLocalPosition({20, 10, -100});
    AddRoot("clipped").AddComponent<ClippedSquare>(Rect{-10, 5, 30, 1e30F});
    // A negative size has to mean an empty clip. With its corners swapped it would show the square
    // at (-5, -5).
    AddRoot("clipped away").AddComponent<ClippedSquare>(Rect{0, 0, -30, -30});
    // Nearer than the two squares and so drawn after them, where a clip left over from them would
    // cut it away.
    AddSquare(kRed, {70, 0, -1});

    const Picture picture = DrawFrame();
    for (const Vec2 inside : {Vec2(-10, 5), Vec2(19, 39)}) EXPECT_THAT(At(picture, inside), IsColor(kWhite));
    for (const Vec2 outside : {Vec2(-11, 5), Vec2(-10, 4), Vec2(20, 39), Vec2(-5, -5)}) {
        EXPECT_THAT(At(picture, outside), IsColor(kBlack));
    }
    EXPECT_THAT(At(picture, {70, 0}), IsColor(kRed));
}

TEST_F(Drawing, LaterCameraDrawsItsLayersOverTheEarlierOnes) {
    Camera& overlay = AddPixelCamera();
    overlay.SetLayers(Layer::kUI);
    // Without a clear colour the overlay keeps what the earlier camera drew.
    overlay.SetClearColor(std::nullopt);
    camera.SetLayers(Layer::kDefault);
    // Red is nearer than green, yet green wins where they overlap: depth does not count across
    // cameras.
    AddSquare(kRed, {0, 0, -50});
    AddSquare(kGreen, {10, 0, 50}).GetNode().SetLayer(Layer::kUI);

    const Picture picture = DrawFrame();
    EXPECT_THAT(At(picture, {-5, 0}), IsColor(kRed));
    EXPECT_THAT(At(picture, {5, 0}), IsColor(kGreen));

    camera.SetOrder(1);
    // Now the first camera comes last, and its clearing wipes out the overlay's green.
    EXPECT_THAT(At(DrawFrame(), {15, 0}), IsColor(kBlack));
}

TEST_F(Drawing, PatchesReachAOneChannelTextureThatWasDrawnBefore) {
    // Seven one-byte pixels make a row that does not end on a multiple of four bytes, so an upload
    // that assumes padded rows would shift the picture.
    const auto sprite = test::SpriteOf(Picture({7, 8}, PixelFormat::Alpha), Filter::Nearest);
    // Centred here, the sprite covers x 0 to 7 and y 0 to 8. Picture rows count from the top, so
    // the patch at (2, 1) appears at y = 7 - 1 = 6.
    AddSprite(sprite, {3.5F, 4, 0}).SetColor(kGreen);
    camera.SetClearColor(kBlue);
    EXPECT_THAT(At(DrawFrame(), {2, 6}), IsColor(kBlue));

    Picture patch({1, 1}, PixelFormat::Alpha);
    patch.Set(0, 0, kWhite.WithAlpha(0.5F));
    sprite->GetTexture()->Write({2, 1}, patch);
    sprite->GetTexture()->Write({6, 4}, patch);
    const Picture picture = DrawFrame();
    EXPECT_THAT(At(picture, {2, 6}), IsColor(Color{0, 0.5F, 0.5F}));
    EXPECT_THAT(At(picture, {6, 3}), IsColor(Color{0, 0.5F, 0.5F}));
    EXPECT_THAT(At(picture, {2, 3}), IsColor(kBlue));
}

TEST_F(Drawing, TextureMayDieOnAnotherThreadAndItsSuccessorShowsItsOwnPixels) {
    SpriteRenderer& renderer = AddSprite(nullptr);
    for (const Color color : {kRed, kGreen, kBlue}) {
        auto sprite = test::SpriteOf(test::SolidPicture({4, 4}, color));
        renderer.SetSprite(sprite);
        EXPECT_THAT(At(DrawFrame(), {0, 0}), IsColor(color));
        renderer.SetSprite(nullptr);
        // The renderer has let go already, so the thread drops the sprite. The next texture may
        // get the same address and must not be taken for the dead one.
        std::thread([&sprite] { sprite = nullptr; }).join();
    }
}

TEST_F(Drawing, LowerResolutionIsStretchedOverTheDisplay) {
    AddSquare(kRed, {60, 30, 0});
    screen.SetResolution({50, 25});

    const Picture picture = DrawFrame();
    ASSERT_EQ(picture.Size(), IVec2(200, 100));
    // The view stays the same at a quarter of the pixels: the square's centre is still at 100 + 60
    // and 50 + 30 on the display.
    EXPECT_THAT(PixelAt(picture, {160, 80}), IsColor(kRed));
    EXPECT_THAT(PixelAt(picture, {40, 20}), IsColor(kBlack));
    // The square ends at y 90, and stretching four times with smoothing blends red and black
    // around that edge.
    EXPECT_THAT(PixelAt(picture, {160, 89}).r, testing::AllOf(testing::Gt(20), testing::Lt(235))) << "a soft edge";
}

TEST_F(Drawing, TargetIsATextureThatGetsCoarserAtLowQuality) {
    const auto target = std::make_shared<RenderTarget>("target", IVec2(80, 40));
    Camera& second = AddPixelCamera();
    second.SetSize(20);
    // Drawn before `camera`, which shows the target in the same frame.
    second.SetOrder(-1);
    second.SetTarget(target);
    second.SetLayers({});
    second.SetClearColor(kTransparent);
    second.GetNode().SetLocalPosition({1000, 0, 0});
    // Sits 10 right of and 10 above the second camera, so it fills 0 to 20 both ways in the target
    // and also in the sprite around the origin that shows it.
    second.Choose(AddSquare(kRed, {1010, 10, 0}));
    AddSprite(std::make_shared<Sprite>("view", target, Sprite::Shape{.pixelsPerUnit = 1}));
    camera.SetClearColor(kBlue);

    Picture picture = DrawFrame();
    EXPECT_THAT(At(picture, {0, 0}), IsColor(kRed));
    EXPECT_THAT(At(picture, {0, -1}), IsColor(kBlue));

    screen.SetQualityLevel(0);
    picture = DrawFrame();
    EXPECT_THAT(At(picture, {10, 10}), IsColor(kRed));
    // Target pixels are now 4 units wide, with centres 2 above and 2 below the red edge at y 0.
    // The sampled point at -0.5 lies 1.5 of the 4 units up from the lower centre: 1.5 / 4 = 0.375
    // red.
    EXPECT_THAT(At(picture, {10, -1}), IsColor(Color{0.375F, 0, 0.625F}));
}

}  // namespace
}  // namespace engine
