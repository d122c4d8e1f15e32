/*
 * Draws each glyph shape once and packs the result into shared pages, in shelves that are filled
 * from left to right and stacked downwards. Find goes from the table to the font, then through Add
 * and ShelfFor to a page. EditionFor may empty everything, and its number tells callers to drop
 * the glyphs they hold.
 */
#include "engine/text/GlyphAtlas.h"

#include <tuple>
#include <utility>

#include <boost/container_hash/hash.hpp>

namespace engine {
namespace {

/// Tiny and blank glyphs fill the table sooner than the pages.
constexpr std::size_t kMostGlyphs = 50'000;
constexpr int kShelfStep = 4;

}  // namespace

std::size_t GlyphAtlas::ShapeHash::operator()(const GlyphShape& shape) const {
    return boost::hash_value(std::tie(shape.glyph, shape.size, shape.shift, shape.outline));
}

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas atlas(Font::Default());
    return atlas;
}

std::uint32_t GlyphAtlas::EditionFor(std::uint64_t frame) {
    // Only the first call with a new frame number may clear, so later calls in that frame cannot
    // pull pages from under queued glyphs.
    const bool isNewFrame = std::exchange(mFrame, frame) != frame;
    if (isNewFrame && (mPages.size() > kMostPages / 2 || mGlyphs.size() > kMostGlyphs)) {
        mGlyphs.clear();
        mShelves.clear();
        mPages.clear();
        ++mEdition;
    }
    return mEdition;
}

GlyphAtlas::Glyph GlyphAtlas::Find(const GlyphShape& shape) {
    const auto [entry, isNew] = mGlyphs.try_emplace(shape);
    // An empty result is kept too, so a blank glyph is not drawn again.
    if (isNew) entry->second = Add(mFont.Rasterize(shape));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphPicture& glyph) {
    const IVec2 size = glyph.picture.Size();
    Shelf* shelf = size.x > 0 ? ShelfFor(size) : nullptr;
    if (!shelf) return {};

    const IVec2 topLeft = shelf->next;
    shelf->next.x += size.x;
    Texture& page = *mPages[shelf->page];
    page.Write(topLeft, glyph.picture);

    const auto side = static_cast<float>(mPageSide);
    // Shelves count from the top but uv from the bottom: on a 2048 page, 20 rows at top 0 begin at
    // 2028.
    const Vec2 bottomLeft(topLeft.x, mPageSide - topLeft.y - size.y);
    return {&page, Rect::FromCorners(bottomLeft / side, (bottomLeft + Vec2(size)) / side),
            Rect::FromCorners(glyph.offset, glyph.offset + size)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(IVec2 size) {
    // Rounded up to a multiple of 4, so heights 17 to 20 share shelves.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (size.x > mPageSide || height > mPageSide) return nullptr;
    for (Shelf& shelf : mShelves) {
        if (shelf.height == height && shelf.next.x + size.x <= mPageSide) return &shelf;
    }

    // Without shelves this is the page's full height, which forces a first page.
    int top = mShelves.empty() ? mPageSide : mShelves.back().next.y + mShelves.back().height;
    if (top + height > mPageSide) {
        if (mPages.size() == kMostPages) return nullptr;
        mPages.push_back(std::make_unique<Texture>("glyphs", Picture(IVec2(mPageSide), PixelFormat::Alpha)));
        top = 0;
    }
    // Good until the next shelf is added, as the vector may then move.
    return &mShelves.emplace_back(Shelf{mPages.size() - 1, {0, top}, height});
}

}  // namespace engine
