#pragma once

#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The glyphs that have been drawn, packed into a few textures.
///
/// When it has grown past half of its pages it starts afresh, but only between frames: what a frame has queued for
/// drawing stays good, and the other half is that frame's room. Glyphs that find no room even so are left out.
class GlyphAtlas {
public:
    static constexpr std::size_t kMostPages = 4;

    struct Glyph {
        /// Null when there is nothing to draw.
        const Texture* page = nullptr;
        Rect uv;
        /// In pixels from the pen.
        Rect area;
    };

    /// The one for the game's font.
    static GlyphAtlas& Default();

    explicit GlyphAtlas(Font& font, int pageSide = 2048) : mFont(font), mPageSide(pageSide) {}

    /// To be called before drawing. The glyphs that were found earlier are good while this gives the same number.
    std::uint32_t EditionFor(std::uint64_t frame);

    Glyph Find(const GlyphShape& shape);

    std::size_t PageCount() const { return mPages.size(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        std::size_t page = 0;
        IVec2 next{0};
        int height = 0;
    };

    struct ShapeHash {
        std::size_t operator()(const GlyphShape& shape) const;
    };

    Glyph Add(const GlyphPicture& glyph);
    Shelf* ShelfFor(IVec2 size);

    Font& mFont;
    int mPageSide;
    std::unordered_map<GlyphShape, Glyph, ShapeHash> mGlyphs;
    std::vector<std::unique_ptr<Texture>> mPages;
    std::vector<Shelf> mShelves;
    std::uint64_t mFrame = 0;
    std::uint32_t mEdition = 0;
};

}  // namespace engine
