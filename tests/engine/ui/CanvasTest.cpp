/*
 * Runs whole frames of a canvas and checks both ends of them: the pixels or quads that come out
 * and the node that a pointer would hit. The tests share the root, canvas, camera, screen and
 * input that come with UiTest, add nodes, run a frame and then read back. Unless a test changes
 * the screen or the reference size, one canvas unit is one pixel, so areas and sampled points use
 * the same numbers.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

using test::IsColor;
using test::PixelAt;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(Vec2(arg), expected) < 0.01F;
}

class CanvasTest : public test::UiTest {
protected:
    static Node& AddBox(Node& parent, std::string name, const Rect& area, Color color = kWhite) {
        auto& box = Add<Graphic>(parent, std::move(name), area);
        box.SetColor(color);
        return box.GetNode();
    }

    std::string NameAt(Vec2 point) const {
        const Node* hit = input.HitAt(point);
        return hit ? hit->Name() : "";
    }

    /// Runs a frame and says how many quads the camera would draw.
    std::size_t CollectQuads() {
        RunFrames();
        camera.Collect(mList);
        return mList.Vertices().size() / 4;
    }

private:
    DrawList mList;
};

TEST_F(CanvasTest, ItCoversAnyScreenAroundTheWorldOrigin) {
    const struct {
        IVec2 screen;
        float match;
        Vec2 size;
    } cases[] = {
        {{1920, 1080}, 0, {1280, 720}},
        {{2400, 1080}, 0, {1280, 576}},
        {{2400, 1080}, 1, {1600, 720}},
        {{2560, 360}, 0.5F, {2560, 360}},
    };
    // The binding called size is the case's screen, and expected is the size in canvas units. A
    // match of 0 keeps the width of 1280, so 2400x1080 gives a height of 1080 * 1280 / 2400 = 576;
    // a match of 1 keeps the height of 720. At 0.5 the two scales blend geometrically: 2560 / 1280
    // = 2 and 360 / 720 = 0.5 cancel out to 1.
    for (const auto& [size, match, expected] : cases) {
        canvas.SetMatch(match);
        screen.SetDisplaySize(size);
        RunFrames();
        EXPECT_THAT(root.Size(), IsAbout(expected));
        EXPECT_THAT(root.WorldBounds().Center(), IsAbout(Vec2(0)));
        EXPECT_THAT(camera.WorldToScreen(root.LocalToWorld({root.GetRect().Max(), 0})), IsAbout(Vec2(size)));
    }
}

TEST_F(CanvasTest, PointsConvertThroughTurnedScaledAndFlatNodes) {
    auto& node = AddRect(root, "node", {100, 100, 200, 200});
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, 0, 900));
    node.SetLocalRotation(EulerRotation({0, 0, 90}));
    node.SetLocalScale({2, 2, 0});

    // From the node's centre at (200, 200), x = 30 is doubled to 60 and turned by 90 degrees to
    // point up, which gives (200, 260). Neither the depth of 900 nor the z scale of 0 may matter,
    // though a matrix with a zero scale has no inverse.
    EXPECT_THAT(*ScreenToLocal(node, {200, 260}), IsAbout(Vec2(30, 0)));
    EXPECT_THAT(*LocalToScreen(node, Vec2(30, 0)), IsAbout(Vec2(200, 260)));

    // With no width left, many local points share one screen point, so there is no answer to give.
    node.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(ScreenToLocal(node, {200, 260}));
    EXPECT_FALSE(ScreenToLocal(camera.GetNode(), {200, 260}));
}

TEST_F(CanvasTest, TheTreeDecidesWhatIsOnTopWhateverTheDepth) {
    AddBox(root, "first", {0, 0, 100, 100}, kRed);
    Node& second = AddBox(root, "second", {50, 0, 100, 100}, kGreen);
    second.SetLocalPosition(second.LocalPosition() + Vec3(0, 0, 5000));
    EXPECT_THAT(PixelAt(DrawFrame(), {75, 50}), IsColor(kGreen));
    EXPECT_EQ(NameAt({75, 50}), "second");

    second.SetSiblingIndex(0);
    EXPECT_THAT(PixelAt(DrawFrame(), {75, 50}), IsColor(kRed));
    EXPECT_EQ(NameAt({75, 50}), "first");
}

TEST_F(CanvasTest, CanvasesAreHitInTheOrderInWhichTheyAreDrawn) {
    AddBox(root, "red", {0, 0, 100, 100}, kRed);
    auto& other = AddRoot<RectNode>("other").AddComponent<Canvas>();
    AddBox(other.GetNode(), "green", {0, 0, 100, 100}, kGreen);
    const auto expectOnTop = [&](std::string_view name, Color color) {
        EXPECT_THAT(PixelAt(DrawFrame(), {50, 50}), IsColor(color));
        EXPECT_EQ(NameAt({50, 50}), name);
    };

    expectOnTop("green", kGreen);
    canvas.SetOrderInLayer(1);
    expectOnTop("red", kRed);

    auto& later = AddRoot("later").AddComponent<Camera>();
    later.SetOrder(1);
    // Without a clear colour this camera draws over the picture of the first one instead of wiping
    // it. Its order outranks the order of the canvases, so green is on top again although red's
    // canvas has the higher order in its layer.
    later.SetClearColor(std::nullopt);
    later.GetNode().SetLocalPosition({300, 0, 0});
    other.SetCamera(&later);
    expectOnTop("green", kGreen);
    later.SetEnabled(false);
    expectOnTop("red", kRed);
}

TEST_F(CanvasTest, ThePointerPassesThroughWhatDeclinesIt) {
    struct LeftHalf : Graphic {
        // Accepts any height, so the miss at y = 150 below shows that the rectangle limits hits as
        // well.
        bool HitTest(Vec2 screenPoint) const override { return screenPoint.x < 50; }
    };
    AddBox(root, "floor", {0, 0, 100, 100});
    Add<LeftHalf>(root, "half", {0, 0, 100, 100});
    Add<Graphic>(root, "ghost", {0, 0, 100, 100}).SetTakesPointer(false);
    auto& group = Add<GroupOpacity>(root, "group", {0, 0, 100, 100});
    AddBox(group.GetNode(), "member", {0, 0, 100, 100});
    group.SetTakesPointer(false);

    EXPECT_EQ(NameAt({25, 50}), "half");
    EXPECT_EQ(NameAt({75, 50}), "floor");
    EXPECT_EQ(NameAt({25, 150}), "");
}

TEST_F(CanvasTest, NestedMasksClipDrawingAndHitsButNotAnInnerCanvas) {
    Node& outer = Add<Mask>(root, "outer", {100, 100, 100, 100}).GetNode();
    // Starts at 100 + 50 = 150 on the screen, and the outer mask ends at 200, so together they
    // leave x from 150 to 200. The samples lie half a pixel to either side of both limits.
    Node& inner = Add<Mask>(outer, "inner", {50, 0, 100, 100}).GetNode();
    Node& box = AddBox(inner, "box", {-200, 0, 500, 100}, kRed);

    const Picture picture = DrawFrame();
    for (const float x : {149.5F, 150.5F, 199.5F, 200.5F}) {
        const bool isInside = x > 150 && x < 200;
        EXPECT_THAT(PixelAt(picture, {x, 150}), IsColor(isInside ? kRed : kBlack)) << x;
        EXPECT_EQ(NameAt({x, 150}), isInside ? "box" : "") << x;
    }

    // The box spans x from -50 to 450, so 300 is inside it but outside both masks; its own canvas
    // frees it from them.
    box.AddComponent<Canvas>();
    EXPECT_THAT(PixelAt(DrawFrame(), {300, 150}), IsColor(kRed));
    EXPECT_EQ(NameAt({300, 150}), "box");
}

TEST_F(CanvasTest, WhatCannotBeSeenIsCulledByItsMeshAndNotItsRectangle) {
    struct Overreaching : Graphic {
        // Reaches 500 units to both sides, so a rectangle that lies outside the mask still has a
        // mesh that crosses it.
        void BuildMesh(Mesh& mesh) override { mesh.AddQuad({-500, -5, 1000, 10}, kWhite, {}); }
    };
    Node& mask = Add<Mask>(root, "mask", {0, 0, 100, 100}).GetNode();
    AddBox(mask, "clipped", {100, 0, 50, 50});
    AddBox(root, "template", {5000, 5000, 50, 50});
    EXPECT_EQ(CollectQuads(), 0);

    Add<Overreaching>(mask, "overreaching", {200, 0, 50, 50});
    EXPECT_EQ(CollectQuads(), 1);
}

TEST_F(CanvasTest, OpacitiesMultiplyAlsoAcrossAnInnerCanvas) {
    auto& outer = Add<GroupOpacity>(root, "outer", {0, 0, 100, 100});
    Node& box = AddBox(outer.GetNode(), "box", {0, 0, 100, 100});
    outer.SetOpacity(0.5F);
    box.AddComponent<GroupOpacity>().SetOpacity(0.5F);
    box.AddComponent<Canvas>();
    EXPECT_THAT(PixelAt(DrawFrame(), {50, 50}), IsColor({64, 64, 64, 255}));
}

TEST_F(CanvasTest, AMeshIsRebuiltOnlyWhenItWouldDiffer) {
    auto& graphic = Add<Graphic>(root, "graphic", {0, 0, 101, 33});
    const auto buildsAfter = [&](const std::function<void()>& change) {
        const std::size_t before = graphic.BuildCount();
        change();
        // Two frames, so that a graphic which rebuilt itself in every frame would count 2 instead
        // of 1.
        CollectQuads();
        CollectQuads();
        return graphic.BuildCount() - before;
    };

    EXPECT_EQ(buildsAfter([] {}), 1);
    EXPECT_EQ(buildsAfter([&] {
                  graphic.SetColor(kWhite);
                  graphic.SetTint(kRed);
                  graphic.GetRectNode().SetAnchoredPosition({300.3F, 200});
                  root.AddComponent<GroupOpacity>().SetOpacity(0.5F);
                  root.SetShown(false);
                  root.SetShown(true);
              }),
              0);
    EXPECT_EQ(buildsAfter([&] { graphic.SetColor(kRed); }), 1);
    // A change made while hidden must not be lost: the mesh is built once after the root is shown
    // again.
    EXPECT_EQ(buildsAfter([&] {
                  root.SetShown(false);
                  graphic.GetRectNode().SetWidth(50);
                  root.SetShown(true);
              }),
              1);
    EXPECT_EQ(buildsAfter([&] { screen.SetDisplaySize({1366, 768}); }), 1);
}

TEST_F(CanvasTest, NeighboursMeetOnWholePixelsAtAnOddScale) {
    canvas.SetReferenceSize({1111, 625});
    auto& strip = AddRect(root, "strip", {0, 0, 0, 0});
    // The scale is 1280 / 1111, about 1.15, so a cell of 9 units is some 10.4 pixels wide and its
    // edges fall between pixels. Half-transparent white tells a gap, which would be black, from an
    // overlap, which would be about 191 instead of 128. The 40 cells reach beyond 414 pixels, past
    // the 400 that are read.
    for (int i = 0; i < 40; ++i) AddBox(strip, "cell", {static_cast<float>(i) * 9, 0, 9, 9}, kWhite.WithAlpha(0.5F));

    for (const float shift : {0.0F, -0.4F}) {
        strip.SetAnchoredPosition({shift, 0});
        const Picture picture = DrawFrame();
        for (float x = 0; x < 400; ++x) ASSERT_THAT(PixelAt(picture, {x, 4}), IsColor({128, 128, 128, 255})) << x;
    }
}

TEST_F(CanvasTest, AShaderCanWorkInTheCanvassOwnSpace) {
    const auto shader = std::make_shared<Shader>("circle", R"(
        uniform vec4 _WorldToCanvas;
        vec4 Shade() {
            vec2 point = worldPosition.xy * _WorldToCanvas.xy + _WorldToCanvas.zw;
            return color * step(distance(point, vec2(100.0, 50.0)), 10.0);
        })");
    // The scale is now 2 and the canvas's own space has its origin in the middle, so the circle's
    // centre (100, 50) is at pixel (640 + 200, 360 + 100) = (840, 460) and its radius is 20
    // pixels. Its right edge at x = 860 runs between the two samples.
    canvas.SetReferenceSize({640, 360});
    camera.GetNode().SetLocalPosition({7, 3, 0});
    Add<Graphic>(root, "area", {0, 0, 640, 360}).SetMaterial(std::make_shared<Material>("circle", shader));

    const Picture picture = DrawFrame();
    EXPECT_THAT(PixelAt(picture, {858, 460}), IsColor(kWhite));
    EXPECT_THAT(PixelAt(picture, {862, 460}), IsColor(kBlack));
}

TEST_F(CanvasTest, AGraphicThatThrowsIsLoggedOnceAndTheRestIsDrawn) {
    struct Broken : Graphic {
        void BuildMesh(Mesh& /*mesh*/) override { throw std::runtime_error("no mesh"); }
    };
    Add<Broken>(root, "broken", {0, 0, 10, 10});
    AddBox(root, "sound", {0, 0, 10, 10});

    EXPECT_EQ(CollectQuads(), 1);
    EXPECT_EQ(CollectQuads(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("canvas/broken: no mesh")));
}

}  // namespace
}  // namespace engine
