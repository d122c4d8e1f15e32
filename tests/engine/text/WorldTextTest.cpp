/*
 * Checks text that stands in the world: that its glyphs stay sharp at any zoom, that its mesh is
 * rebuilt only when needed, and that extreme numbers do no harm. Collect runs a frame and returns
 * what the camera would draw, so the tests look at vertices and no window has to open.
 */
#include "engine/support/ScreenTest.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/WorldText.h"

namespace engine {
namespace {

class WorldTextTest : public test::ScreenTest {
protected:
    WorldTextTest() {
        text.SetText("<u>Ayla</u> 战士");
        text.SetPixelsPerUnit(1);
    }

    DrawList Collect() {
        RunFrames();
        DrawList list;
        camera.Collect(list);
        return list;
    }

    Camera& camera = AddPixelCamera();
    WorldText& text = AddRoot("name").AddComponent<WorldText>();
};

TEST_F(WorldTextTest, GlyphsLieTexelOnPixelAtEveryZoomAndPlace) {
    const float width = text.PreferredWidth();
    // Neither the zooms nor the places fall on whole pixels: 360 / 7 is 51.43. The text has to
    // snap to them by itself.
    for (const float size : {360.0F, 263.7F, 511.3F}) {
        camera.SetSize(size);
        text.GetNode().SetLocalPosition({size / 7, -size / 11, 0});
        const DrawList list = Collect();
        ASSERT_FALSE(list.Vertices().empty());
        for (const Vertex& vertex : list.Vertices()) {
            const Vec2 pixel = camera.WorldToScreen(vertex.position);
            EXPECT_LT(glm::distance(pixel, glm::round(pixel)), 0.01F) << size;
        }

        // Corners 0 and 2 of the first glyph lie opposite each other. Their distance in texels
        // must equal that in pixels, or the glyph would be scaled and blurred.
        const Vertex& low = list.Vertices()[0];
        const Vertex& high = list.Vertices()[2];
        const Vec2 texels = (high.uv - low.uv) * Vec2(list.Batches()[0].state.texture->Size());
        const Vec2 pixels = camera.WorldToScreen(high.position) - camera.WorldToScreen(low.position);
        EXPECT_LT(glm::distance(texels, pixels), 0.01F) << size;
        // Snapping must not change the measured width, or layout would depend on the zoom.
        EXPECT_EQ(text.PreferredWidth(), width);
    }
}

TEST_F(WorldTextTest, MovingAndFadingRebuildNothingButAFreshAtlasDoes) {
    Collect();
    text.GetNode().SetLocalPosition({100.3F, 7.7F, 2});
    camera.GetNode().SetLocalPosition({-33.1F, 5, 0});
    text.SetColor(kWhite.WithAlpha(0.5F));
    // Sets an equal text from a copy, which must not count as a change.
    text.SetText(std::string(text.Text()));
    // Half of 255, rounded up, shows that the fade reached the vertices although the mesh was
    // built just once.
    EXPECT_EQ(Collect().Vertices()[0].color.a, 128);
    EXPECT_EQ(text.GetMesh().BuildCount(), 1);

    GlyphAtlas& atlas = GlyphAtlas::Default();
    // Takes up all pages of the shared atlas with huge glyphs.
    for (char32_t character = U'一'; atlas.PageCount() < GlyphAtlas::kMostPages; ++character) {
        atlas.Find({.glyph = Font::Default().Find(character), .size = 700});
    }
    // The next frame starts the full atlas afresh. The mesh still points at the old places, so it
    // is built a second time, and its few glyphs need a single page.
    Collect();
    EXPECT_EQ(text.GetMesh().BuildCount(), 2);
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(WorldTextTest, SurvivesAnyScaleAndStyle) {
    // Each number serves first as the scale under a plain style, then as the style at a scale of
    // 1, so that neither hides the effect of the other.
    for (const float number : {0.0F, -1.0F, 1e-30F, 1e30F, INFINITY, NAN}) {
        text.GetNode().SetLocalScale(Vec3(number));
        text.SetStyle({});
        Collect();
        text.GetNode().SetLocalScale(Vec3(1));
        text.SetStyle(
            {.fontSize = number, .lineSpacing = number, .outlineWidth = number, .shadowOffset = Vec2(number)});
        Collect();
    }
    // Glyphs of absurd sizes must not fill up the atlas.
    EXPECT_LE(GlyphAtlas::Default().PageCount(), 2);
}

}  // namespace
}  // namespace engine
