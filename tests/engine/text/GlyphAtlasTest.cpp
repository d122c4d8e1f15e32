/*
 * Checks that a missing font is reported helpfully, and that a glyph atlas keeps to its page limit
 * without moving glyphs in the middle of a frame.
 */
#include <gmock/gmock.h>

#include "engine/text/GlyphAtlas.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

GlyphShape Ideograph(char32_t number) {
    return {.glyph = Font::Default().Find(U'一' + number), .size = 30};
}

TEST(Font, AMissingFileSaysWhatToInstall) {
    EXPECT_THAT([] { Font("/no/such/font.ttc"); },
                testing::ThrowsMessage<sulo::Error>(testing::HasSubstr("fonts-wqy-microhei")));
}

TEST(GlyphAtlas, StaysBoundedAndStartsAfreshOnlyBetweenFrames) {
    GlyphAtlas atlas(Font::Default(), 128);
    const std::uint32_t edition = atlas.EditionFor(1);
    std::vector<GlyphAtlas::Glyph> placed;
    for (char32_t i = 0; i < 200; ++i) {
        const GlyphAtlas::Glyph glyph = atlas.Find(Ideograph(i));
        // There are more glyphs than the pages can hold; one that finds no room comes back without
        // a page.
        if (!glyph.page) continue;
        for (const auto& other : placed) ASSERT_FALSE(other.page == glyph.page && other.uv.Overlaps(glyph.uv));
        placed.push_back(glyph);
    }
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMostPages);
    // Full or not, the atlas keeps its edition within the frame, so places handed out earlier stay
    // valid.
    EXPECT_EQ(atlas.EditionFor(1), edition);
    EXPECT_EQ(atlas.Find(Ideograph(0)).uv, placed[0].uv);
    EXPECT_FALSE(atlas.Find(Ideograph(199)).page);

    // A new frame empties the full atlas, which makes room for glyph 199. Nothing is refused after
    // that, so frame 3 keeps the edition.
    const std::uint32_t next = atlas.EditionFor(2);
    EXPECT_NE(next, edition);
    EXPECT_TRUE(atlas.Find(Ideograph(199)).page);
    EXPECT_EQ(atlas.EditionFor(3), next);
}

}  // namespace
}  // namespace engine
