/*
 * Checks UI graphics that build their own meshes by comparing vertices, texture coordinates and
 * indices with values worked out by hand. Each test adds a graphic under the root, sets it up and
 * asks for its mesh; where plain fields change after that, it marks the mesh dirty first.
 * Positions are relative to the middle of the graphic's rectangle, so one 200 wide runs from -100
 * to 100. The last test draws all the graphics together and samples pixels of the screenshot.
 */
#include <cmath>

#include "engine/support/UiTest.h"
#include "gameBase/UIKit/BackgroundAdapter.h"
#include "gameBase/UIKit/BorderImage.h"
#include "gameBase/UIKit/CustomDraw.h"
#include "gameBase/UIKit/FlowBorder.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameBase/UIKit/UISpriteImage.h"
#include "gameBase/UIKit/VertexTools.h"

namespace gamebase {
namespace {

using engine::Color32;
using engine::Mesh;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

/// A sprite of `size` pixels; a rim `rim` wide is red, the rest a gradient from dark to light blue.
std::shared_ptr<engine::Sprite> Swatch(engine::IVec2 size, float rim = 0, float ppu = 100) {
    engine::Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool isRim = x < rim || y < rim || x >= size.x - rim || y >= size.y - rim;
            // The shade runs from 80 at the left edge to 240 at the right. The lower bound of 1
            // avoids dividing by zero for a picture one pixel wide.
            const auto shade = static_cast<std::uint8_t>(80 + 160 * x / std::max(size.x - 1, 1));
            picture.Set(x, y, isRim ? Color32(220, 60, 40, 255) : Color32(30, shade / 2, shade, 255));
        }
    }
    auto texture = std::make_shared<engine::Texture>("swatch", picture, engine::Filter::Nearest);
    // The rim is also the sprite's border on all four sides, so slicing cuts exactly where the
    // colour changes.
    return std::make_shared<engine::Sprite>("swatch", texture,
                                            engine::Sprite::Shape{.border = engine::Vec4(rim), .pixelsPerUnit = ppu});
}

/// Rounded to whole units, which is where the tests expect them.
Vec2 At(const Mesh& mesh, std::size_t vertex) {
    return glm::round(Vec2(mesh.vertices.at(vertex).position));
}

std::vector<Vec2> Positions(const Mesh& mesh) {
    std::vector<Vec2> positions;
    for (const auto& vertex : mesh.vertices) positions.emplace_back(vertex.position);
    return positions;
}

std::vector<Vec2> Uvs(const Mesh& mesh) {
    std::vector<Vec2> uvs;
    for (const auto& vertex : mesh.vertices) uvs.push_back(vertex.uv);
    return uvs;
}

// Catches NaN and infinity in positions and texture coordinates. An empty mesh passes, so callers
// that expect vertices must count them as well.
bool IsFinite(const Mesh& mesh) {
    return std::ranges::all_of(mesh.vertices, [](const engine::Vertex& vertex) {
        return engine::IsFinite(vertex.position) && engine::IsFinite(vertex.uv);
    });
}

class CustomGraphicsTest : public test::UiTest {};

TEST(VertexToolsTest, QuadsComeInOneOrder) {
    Mesh mesh;
    VertexTools::AddQuad(mesh, {0, 0}, {2, 1}, Color32(), {0, 0}, {1, 1});
    // This form takes a centre, half the size and an angle in degrees, turning counter-clockwise.
    // The bottom-left corner lies at (-2, -1) from the centre; turned by 90 it is at (1, -2),
    // which gives (11, 8).
    VertexTools::AddQuad(mesh, Vec3(10, 10, 0), Vec3(2, 1, 0), Color32(), {0, 0}, {1, 1}, 90);
    // Each quad is two triangles sharing a diagonal. The second quad's indices start at 4, the
    // number of vertices already in the mesh.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    const auto positions = Positions(mesh);
    EXPECT_THAT(std::vector(positions.begin(), positions.begin() + 4),
                ElementsAre(Vec2(0, 0), Vec2(0, 1), Vec2(2, 1), Vec2(2, 0)));
    // A quarter turn takes the bottom-left corner to the bottom right.
    EXPECT_NEAR(positions[4].x, 11, 1e-5F);
    EXPECT_NEAR(positions[4].y, 8, 1e-5F);
    EXPECT_EQ(Uvs(mesh)[6], Vec2(1, 1));
}

TEST_F(CustomGraphicsTest, AProgressBarIsCutAtItsFill) {
    auto& bar = Add<ProgressBarHorizontal>(root, "bar", {0, 0, 200, 40});
    bar.sprite = Swatch({20, 20}, 5);
    bar.SetFillAmount(1.5F);
    EXPECT_EQ(bar.FillAmount(), 1);
    // The amount was clamped to 1, so all nine slices are there, with four vertices each.
    EXPECT_EQ(bar.GetMesh().vertices.size(), 36);

    bar.SetFillAmount(0);
    EXPECT_THAT(bar.GetMesh().vertices, IsEmpty());

    // Half of 200 is 95 pixels into the centre column, which runs from 5 to 195 and from u 0.25 to 0.75.
    bar.SetFillAmount(0.5F);
    const Mesh& half = bar.GetMesh();
    // The right column is gone and the centre one is cut, which leaves two columns of three
    // slices, or 6 × 4 vertices.
    ASSERT_EQ(half.vertices.size(), 24);
    EXPECT_FLOAT_EQ(half.vertices.back().position.x, 0);
    // The border takes 5 of the sprite's 20 pixels, hence 0.25. Adding 0.5 × 95 / 190 gives 0.5 at
    // the cut, so the texture is cut and not squeezed.
    EXPECT_FLOAT_EQ(half.vertices.back().uv.x, 0.25F + 0.5F * 95 / 190);
}

TEST_F(CustomGraphicsTest, FlowBorderPlacesWrapAround) {
    // Places lie on a ring from 0 up to but not including 4, so 9.5 loses two rounds and becomes
    // 1.5. The tiny negative value is the subtle one: adding 4 to it rounds to exactly 4 in a
    // float, which must become 0 again. NaN counts as 0.
    const std::pair<float, float> cases[] = {{4, 0}, {-1, 3}, {9.5F, 1.5F}, {0, 0}, {NAN, 0}, {-1e-9F, 0}, {1e30F, 0}};
    for (const auto& [value, wrapped] : cases) EXPECT_FLOAT_EQ(FlowBorder::ClampValue04(value), wrapped) << value;
    // The whole part of the place is the side: 0 and 2 are horizontal, 1 is vertical.
    EXPECT_TRUE(FlowBorder::IsInHorizontal(0.5F));
    EXPECT_FALSE(FlowBorder::IsInHorizontal(1.5F));
    EXPECT_TRUE(FlowBorder::IsInHorizontal(2));
}

TEST_F(CustomGraphicsTest, AFlowBorderMovesOnEveryThirdFrameByOneFrame) {
    auto& border = Add<FlowBorder>(root, "border", {0, 0, 100, 60});
    border.initFlowProgress = -0.05F;
    constexpr float kStep = 2.5F / 64;
    RunFrames(2);
    // The start of -0.05 wraps to 3.95, and two frames do not move it yet.
    EXPECT_FLOAT_EQ(border.FlowProgress(), 3.95F);
    RunFrames();
    EXPECT_FLOAT_EQ(border.FlowProgress(), 3.95F + kStep);
    RunFrames(3);
    // Two steps of about 0.039 lead to 4.028, which wraps to 0.028. The subtraction costs float
    // digits, so the comparison allows a small difference.
    EXPECT_NEAR(border.FlowProgress(), 3.95F + 2 * kStep - 4, 1e-5F) << "past the end it starts again";
}

TEST_F(CustomGraphicsTest, AFlowBorderStripGoesOnRoundTheCorners) {
    auto& border = Add<FlowBorder>(root, "border", {0, 0, 100, 60});
    border.borderThickness = 10;
    // The inner rectangle is 80 × 40, so its perimeter is 240.
    border.spriteLen = 300;
    // The fields above are written directly, so the mesh has to be marked for rebuilding.
    border.MarkMeshDirty();
    const Mesh& around = border.GetMesh();
    EXPECT_TRUE(IsFinite(around));
    // A first pair, four corners, the corner where side 0 begins again, and the end 60 pixels on.
    ASSERT_EQ(around.vertices.size(), 2 * 6);
    // Vertices come in pairs, the inner one first and the outer one 10 pixels further out. Side 0
    // runs along the bottom from left to right.
    EXPECT_EQ(At(around, 0), Vec2(-40, -20));
    EXPECT_EQ(At(around, 1), Vec2(-40, -30));
    // The strip is 60 longer than the perimeter, so after a full round it ends at -40 + 60 = 20 on
    // the bottom side.
    EXPECT_EQ(At(around, 10), Vec2(20, -20));
    // The fifth pair closes the round at 240 of the strip's 300 pixels, so u is 0.8 there.
    EXPECT_FLOAT_EQ(around.vertices[8].uv.x, 240.0F / 300);
    // Six pairs bound five quads of two triangles each.
    EXPECT_EQ(around.indices.size(), 3 * 10);

    // Two strips start two sides apart: the second at the top right.
    border.spriteLen = 20;
    border.divide = 2;
    border.MarkMeshDirty();
    const Mesh& two = border.GetMesh();
    ASSERT_EQ(two.vertices.size(), 8);
    // Each strip is 20 long and touches no corner on its way, so it has two pairs. The second
    // begins at vertex 4 and runs leftwards along the top, from 40 to 20.
    EXPECT_EQ(At(two, 4), Vec2(40, 20));
    EXPECT_EQ(At(two, 6), Vec2(20, 20));
}

TEST_F(CustomGraphicsTest, EmptyRectanglesDrawNothingAndEnd) {
    auto& border = Add<FlowBorder>(root, "border", {0, 0, 0, 0});
    auto& background = Add<BackgroundAdapter>(root, "background", {0, 0, 0, 0});
    background.SetSprite(Swatch({8, 8}));
    auto& frame = Add<BorderImage>(root, "frame", {0, 0, 0, 0});
    // A rectangle without area has no perimeter to walk along and no proportions to fit a picture
    // to.
    EXPECT_THAT(border.GetMesh().vertices, IsEmpty());
    EXPECT_THAT(background.GetMesh().vertices, IsEmpty());
    EXPECT_THAT(frame.GetMesh().vertices, IsEmpty());

    // A band wider than half of the rectangle meets in the middle, and the strip still ends.
    border.GetRectNode().SetSize({30, 0.01F});
    border.borderThickness = 50;
    border.MarkMeshDirty();
    // Getting here at all shows that walking along sides of almost no length came to an end.
    EXPECT_TRUE(IsFinite(border.GetMesh()));
}

TEST_F(CustomGraphicsTest, ABackgroundCoversWithoutDistortion) {
    auto& background = Add<BackgroundAdapter>(root, "background", {0, 0, 200, 100});
    background.SetSprite(Swatch({64, 64}));
    // The rectangle is twice as wide as high and the sprite is square. Its full width is used but
    // only half its height, cut equally at top and bottom: 0.25 to 0.75.
    EXPECT_THAT(Uvs(background.GetMesh()), ElementsAre(Vec2(0, 0.25F), Vec2(0, 0.75F), Vec2(1, 0.75F), Vec2(1, 0.25F)));
    EXPECT_THAT(Positions(background.GetMesh()),
                ElementsAre(Vec2(-100, -50), Vec2(-100, 50), Vec2(100, 50), Vec2(100, -50)));
}

TEST_F(CustomGraphicsTest, ABorderImageRunsItsTextureOnceAround) {
    auto& frame = Add<BorderImage>(root, "frame", {0, 0, 100, 50});
    RunFrames();
    ASSERT_NE(frame.GetMaterial(), nullptr);
    const Mesh& mesh = frame.GetMesh();
    EXPECT_EQ(frame.GetMaterial()->GetVector("_UVBox"), engine::Vec4(0, 0, 1, 1));
    // Two rings of five vertices: the fifth repeats the first corner with u 1 instead of 0, since
    // one vertex cannot carry both.
    ASSERT_EQ(mesh.vertices.size(), 10);
    // The inner ring's third corner, 5 pixels in from (50, 25), lies halfway round, hence u 0.5.
    EXPECT_EQ(At(mesh, 7), Vec2(45, 20));
    EXPECT_EQ(mesh.vertices[7].uv, Vec2(0.5F, 1));
    EXPECT_EQ(mesh.vertices[4].uv, Vec2(1, 0));
    // Four sides of two triangles each.
    EXPECT_EQ(mesh.indices.size(), 24);

    frame.borderThickness = 0;
    frame.MarkMeshDirty();
    EXPECT_THAT(frame.GetMesh().vertices, IsEmpty());
}

TEST_F(CustomGraphicsTest, CustomDrawCellsKeepTheirPlace) {
    auto& layer = Add<CustomDraw>(root, "marks", {0, 0, 300, 300});
    layer.sprites = {Swatch({10, 10}), Swatch({20, 20})};
    // With two sprites only the indices 0 and 1 are valid. A refused call adds no cell, so uid 7
    // still gets index 0 below.
    EXPECT_FALSE(layer.AddOrUpdateDrawCell(1, 2, {0, 0}, 0));
    EXPECT_FALSE(layer.AddOrUpdateDrawCell(1, -1, {0, 0}, 0));
    EXPECT_TRUE(layer.AddOrUpdateDrawCell(7, 0, {50, 0}, 0));
    EXPECT_TRUE(layer.AddOrUpdateDrawCell(8, 1, {-50, 0}, 0));
    // A known uid is changed in place: cell 7 gets the other sprite and position but keeps its
    // index.
    EXPECT_TRUE(layer.AddOrUpdateDrawCell(7, 1, {0, 50}, 0));
    EXPECT_EQ(layer.IndexOfDrawCell(7), 0);
    EXPECT_EQ(layer.IndexOfDrawCell(9), -1);

    // The first cell is drawn last, on top.
    const Mesh& mesh = layer.GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 8);
    // Cell 7 now shows the sprite of 20 pixels around (0, 50), so its bottom-left corner is (-10,
    // 40).
    EXPECT_EQ(At(mesh, 4), Vec2(-10, 40));
    EXPECT_EQ(At(mesh, 0), Vec2(-60, -10));

    layer.sprites.pop_back();
    layer.MarkMeshDirty();
    EXPECT_THAT(layer.GetMesh().vertices, IsEmpty()) << "cells of a sprite that went are skipped";
    // A skipped cell stays in the list, so it can still be removed, but only once.
    EXPECT_TRUE(layer.RemoveDrawCellByUid(8));
    EXPECT_FALSE(layer.RemoveDrawCellByUid(8));
    layer.ClearAllDrawCells();
    EXPECT_THAT(layer.DrawCells(), IsEmpty());
}

TEST_F(CustomGraphicsTest, ASpriteImageKeepsItsOwnSize) {
    auto& picture = Add<UISpriteImage>(root, "picture", {0, 0, 10, 10});
    EXPECT_EQ(picture.GetDrawingDimensions(true), engine::Vec4(0));
    picture.SetSprite(Swatch({40, 20}));
    picture.SetZoom(2);
    // At zoom 2 the sprite of 40 × 20 measures 80 × 40 around the middle; the rectangle of 10 × 10
    // plays no part.
    EXPECT_EQ(picture.GetDrawingDimensions(false), engine::Vec4(-40, -20, 40, 20));
    EXPECT_THAT(Positions(picture.GetMesh()), ElementsAre(Vec2(-40, -20), Vec2(-40, 20), Vec2(40, 20), Vec2(40, -20)));
}

TEST_F(CustomGraphicsTest, TheyLookRight) {
    auto& bar = Add<ProgressBarHorizontal>(root, "bar", {40, 600, 400, 40});
    bar.sprite = Swatch({24, 24}, 6);
    bar.SetFillAmount(0.6F);

    auto& background = Add<BackgroundAdapter>(root, "background", {40, 380, 400, 180});
    background.SetSprite(Swatch({120, 120}, 4));

    auto& border = Add<FlowBorder>(root, "border", {500, 380, 300, 260});
    border.SetColor({1, 0.85F, 0.3F, 1});
    border.spriteLen = 200;
    border.divide = 2;
    border.initFlowProgress = 0.3F;

    auto& frame = Add<BorderImage>(root, "frame", {860, 380, 300, 260});
    frame.SetSprite(Swatch({64, 16}));
    frame.borderThickness = 12;

    auto& marks = Add<CustomDraw>(root, "marks", {40, 40, 500, 300});
    marks.sprites = {Swatch({40, 40}, 4), Swatch({24, 60})};
    // Sprites alternate, and each cell is turned 15 degrees further than the one before, up to 75.
    for (int i = 0; i < 6; ++i) {
        marks.AddOrUpdateDrawCell(i, i % 2, {-200 + 80 * i, 30 * std::sin(static_cast<float>(i))}, 15.0F * i);
    }

    auto& picture = Add<UISpriteImage>(root, "picture", {800, 150, 10, 10});
    picture.SetSprite(Swatch({100, 50}, 3));
    // The picture becomes 150 pixels wide, so the pixel sampled below lies on it though far
    // outside its rectangle.
    picture.SetZoom(1.5F);

    RunFrames(4);
    const engine::Picture shot = Screenshot("custom-graphics");
    using test::IsColor;
    using test::PixelAt;
    // The bar's filled body and its unfilled right end.
    EXPECT_THAT(PixelAt(shot, {200, 620}), testing::Not(IsColor({0, 0, 0, 255}, 10)));
    // The bar spans x 40 to 440 and is filled up to 280, so 430 must look like the bare
    // background, sampled at (5, 5) where no graphic lies.
    EXPECT_THAT(PixelAt(shot, {430, 620}), IsColor(PixelAt(shot, {5, 5}), 2));
    // The picture of its own size, whatever its rectangle.
    EXPECT_THAT(PixelAt(shot, {800 + 60, 150}), testing::Not(IsColor(PixelAt(shot, {5, 5}), 10)));
}

}  // namespace
}  // namespace gamebase
