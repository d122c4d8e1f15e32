#include <limits>

#include "engine/render/Material.h"
#include "engine/support/UiTest.h"
#include "gameCore/ui/UIAreaMask.h"
#include "gameCore/ui/UIAreaMaskImage.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr std::string_view kCircles = R"(
uniform vec4 _Area1;
uniform vec4 _Area2;
uniform vec4 _Area3;
uniform float _EdgeBlurLength;

vec4 Shade() {
    return color;
}
)";

void ExpectNear(const Vec4& actual, const Vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << i;
}

/// What no circle ever is: a slot that still holds it was not written.
constexpr Vec4 kUnwritten{-1, -1, -1, -1};

/// A mask of 200 × 100 whose bottom-left corner lies at (100, 50) of the 1280 × 720 screen, drawing with a material
/// of its own. The canvas's own space has its origin in the middle of the screen.
class UIAreaMaskTest : public ::test::UiTest {
protected:
    UIAreaMaskTest() {
        auto& node = AddRect(root, "mask", {100, 50, 200, 100});
        node.SetShown(false);
        mask = &node.AddComponent<UIAreaMask>();
        mask->SetMaterial(material);
        node.SetShown(true);
    }

    /// The circle whose centre lies (x, y) from the mask's corner, in the canvas's space.
    static Vec4 InCanvas(float x, float y, float r) { return {100 + x - 640, 50 + y - 360, 0, r}; }

    void Apply(std::initializer_list<Vec3> circles) {
        mask->Begin();
        for (const Vec3 circle : circles) mask->Push(circle.x, circle.y, circle.z);
        mask->Finish();
    }

    Vec4 Slot(std::size_t slot) const { return material->GetVector(UIAreaMask::kShaderParamNames[slot]); }
    void MarkSlots() {
        for (const auto slot : UIAreaMask::kShaderParamNames) material->SetVector(slot, kUnwritten);
    }
    bool Shows() const { return mask->GetNode().IsShown(); }

    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(
        "circles", std::make_shared<engine::Shader>("circles", std::string(kCircles)));
    UIAreaMask* mask = nullptr;
};

TEST_F(UIAreaMaskTest, CirclesReachTheMaterialInTheCanvasSpaceAndAFourthIsDropped) {
    Apply({{10, 20, 5}, {150, 80, 30}, {0, 0, 1}, {50, 50, 50}});
    EXPECT_EQ(mask->AreaListCount(), 3);
    ExpectNear(Slot(0), InCanvas(10, 20, 5));
    ExpectNear(Slot(1), InCanvas(150, 80, 30));
    ExpectNear(Slot(2), InCanvas(0, 0, 1));
    EXPECT_TRUE(Shows());
    // One quad over the mask's rectangle, whatever the circles; the shader paints them.
    const engine::Mesh& mesh = mask->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 4);
    EXPECT_EQ(Vec2(mesh.vertices[0].position), Vec2(-100, -50));
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0, 0));
    EXPECT_EQ(Vec2(mesh.vertices[2].position), Vec2(100, 50));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 1));
}

TEST_F(UIAreaMaskTest, OnlyCirclesThatChangedAreSentAndAnUnchangedSetRebuildsNothing) {
    Apply({{10, 20, 5}, {60, 40, 8}});
    (void)mask->GetMesh();
    const std::size_t builds = mask->BuildCount();
    MarkSlots();
    Apply({{10, 20, 5}, {60, 40, 8}});
    (void)mask->GetMesh();
    EXPECT_EQ(Slot(0), kUnwritten);
    EXPECT_EQ(Slot(1), kUnwritten);
    EXPECT_EQ(mask->BuildCount(), builds);

    // A circle that only moved up is another circle.
    Apply({{10, 20.5F, 5}, {60, 40, 8}});
    ExpectNear(Slot(0), InCanvas(10, 20.5F, 5));
    EXPECT_EQ(Slot(1), kUnwritten);
}

TEST_F(UIAreaMaskTest, AShorterSetEmptiesTheSlotsItLeavesAndNoneHidesTheMask) {
    Apply({{10, 20, 5}, {60, 40, 8}, {90, 10, 3}});
    Apply({{10, 20, 5}});
    EXPECT_EQ(mask->AreaListCount(), 1);
    ExpectNear(Slot(0), InCanvas(10, 20, 5));
    EXPECT_EQ(Slot(1), Vec4(0));
    EXPECT_EQ(Slot(2), Vec4(0));
    EXPECT_TRUE(Shows());

    Apply({});
    EXPECT_EQ(Slot(0), Vec4(0));
    EXPECT_FALSE(Shows());
    MarkSlots();
    Apply({});
    EXPECT_EQ(Slot(0), kUnwritten);
    EXPECT_FALSE(Shows());
}

TEST_F(UIAreaMaskTest, ClearLeavesNoCircleBehindAndTheNextSetIsSentInFull) {
    Apply({{10, 20, 5}, {60, 40, 8}, {90, 10, 3}});
    mask->Clear();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(mask->AreaListCount(), 0);
    for (std::size_t slot = 0; slot < UIAreaMask::kMaxAreas; ++slot) EXPECT_EQ(Slot(slot), Vec4(0)) << slot;

    Apply({{10, 20, 5}});
    EXPECT_TRUE(Shows());
    ExpectNear(Slot(0), InCanvas(10, 20, 5));
    EXPECT_EQ(Slot(1), Vec4(0));
    EXPECT_EQ(Slot(2), Vec4(0));
}

TEST_F(UIAreaMaskTest, WithoutAMaterialTheMaskDoesNothing) {
    // No built-in resources here, so the mask finds no material of its own.
    auto& node = AddRect(root, "bare", {0, 0, 100, 100});
    auto& bare = node.AddComponent<UIAreaMask>();
    bare.Begin();
    bare.Push(10, 10, 5);
    bare.Finish();
    EXPECT_EQ(bare.AreaListCount(), 0);
    EXPECT_TRUE(node.IsShown());
    bare.Clear();
    EXPECT_TRUE(node.IsShown());
    EXPECT_TRUE(bare.GetMesh().vertices.empty());
}

TEST(UIAreaMaskSimilarity, CentreAndRadiusCountWithinAMillionthAndTheThirdPartNot) {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    const struct {
        Vec4 a;
        Vec4 b;
        bool similar;
    } cases[] = {
        {{100, 200, 0, 30}, {100, 200, 0, 30}, true},       {{100, 200, 0, 30}, {100.00005F, 200, 0, 30}, true},
        {{100, 200, 0, 30}, {100.001F, 200, 0, 30}, false}, {{100, 200, 0, 30}, {100, 200.001F, 0, 30}, false},
        {{100, 200, 0, 30}, {100, 200, 0, 30.001F}, false}, {{100, 200, 0, 30}, {100, 200, 7, 30}, true},
        {{0, 0, 0, 0}, {4 * kTiny, 0, 0, 0}, true},         {{0, 0, 0, 0}, {0, 0, 0, 1e-30F}, false},
    };
    for (const auto& [a, b, similar] : cases) {
        EXPECT_EQ(UIAreaMask::IsSimilarityArea(a, b), similar)
            << a.x << " " << a.y << " " << a.w << " / " << b.x << " " << b.y << " " << b.w;
    }
}

/// A mask image of 200 × 100 centred on the canvas, with a sprite of 40 × 40 pixels and a border of 10.
class UIAreaMaskImageTest : public ::test::UiTest {
protected:
    UIAreaMaskImageTest() {
        image.m_Sprite = std::make_shared<engine::Sprite>(
            "ring", std::make_shared<engine::Texture>("ring", engine::Picture({40, 40})),
            engine::Sprite::Shape{.border = Vec4(10)});
    }

    UIAreaMaskImage& image = Add<UIAreaMaskImage>(root, "image", {540, 310, 200, 100});
};

TEST_F(UIAreaMaskImageTest, TheCirclesSquareIsTheMiddleCellAndTheFrameGrowsToHoldIt) {
    image.Push(-90, 0, 20);
    image.Finish();
    const engine::Mesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 9 * 4);
    // Column by column, each from the bottom up: the first cell starts at the circle's left edge, past the frame.
    EXPECT_EQ(Vec2(mesh.vertices[0].position), Vec2(-110, -50));
    const auto cell = [&](std::size_t index) { return &mesh.vertices[index * 4]; };
    // The middle cell: the circle's bounding square with the sprite's inside.
    EXPECT_EQ(Vec2(cell(4)[0].position), Vec2(-110, -20));
    EXPECT_EQ(Vec2(cell(4)[2].position), Vec2(-70, 20));
    EXPECT_EQ(cell(4)[0].uv, Vec2(0.25F, 0.25F));
    EXPECT_EQ(cell(4)[2].uv, Vec2(0.75F, 0.75F));
    EXPECT_EQ(Vec2(cell(8)[2].position), Vec2(100, 50));

    image.Clear();
    EXPECT_EQ(image.Area(), Vec3(0));
    EXPECT_TRUE(image.GetMesh().vertices.empty());
}

}  // namespace
}  // namespace game
