/*
 * Opens a typeface with FreeType, measures it in fractions of the font size and draws single
 * glyphs as alpha pictures. The measures come from unscaled font units, so they do not depend on
 * the size that Rasterize last set on the shared face. Rasterize loads a glyph into the face's
 * slot, shifts it, copies it out, strokes the copy if asked and passes the bitmap to ToPicture.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

// FreeType's 26.6 fixed point counts 64ths of a pixel, so 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// FreeType replaces a glyph through its address when it converts it.
struct OwnedGlyph {
    OwnedGlyph() = default;
    // A copy would free the same glyph twice.
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const IVec2 size(bitmap.width, bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};

    // The clear border counts in the offset. With left 1, top 10 and 12 rows, the bitmap's bottom
    // is at -2 and the offset is (0, -3).
    GlyphPicture result{Picture(size + 2, PixelFormat::Alpha), IVec2(glyph.left, glyph.top - size.y) - 1};
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, size.x, result.picture.Row(y + 1).begin() + 1);
    }
    return result;
}

}  // namespace

struct Font::Handles {
    ~Handles() {
        // The stroker goes before the library that it was made from. Closing the library closes
        // the face too.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face face = nullptr;
    float pixelSize = 0;
};

Font& Font::Default() {
    static Font font(DAVO_FONT_FILE);
    return font;
}

Font::Font(const std::filesystem::path& file) : mHandles(std::make_unique<Handles>()) {
    auto& [library, stroker, face, pixelSize] = *mHandles;
    // The library comes first, since the other two are made from it. If a step fails, Handles
    // still frees what the earlier ones opened.
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0 ||
        FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        throw sulo::Error(sulo::ErrorKind::FileSystem,
                          "Cannot open the font " + file.string() + ": install the package fonts-wqy-microhei");
    }
}

Font::~Font() = default;

float Font::Ascent() const {
    return ToEm(mHandles->face->ascender);
}

float Font::Descent() const {
    return ToEm(-mHandles->face->descender);
}

GlyphId Font::Find(char32_t character) const {
    return FT_Get_Char_Index(mHandles->face, character);
}

float Font::Advance(GlyphId glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(mHandles->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEm(advance);
}

float Font::Kerning(GlyphId left, GlyphId right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(mHandles->face, left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEm(kerning.x);
}

GlyphPicture Font::Rasterize(const GlyphShape& shape) {
    auto& [library, stroker, face, pixelSize] = *mHandles;
    if (pixelSize != shape.size) {
        // With no resolution given FreeType takes 72 dpi, where a point is a pixel.
        if (FT_Set_Char_Size(face, 0, ToFixed(shape.size), 0, 0) != 0) return {};
        pixelSize = shape.size;
    }

    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Load_Glyph(face, shape.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    // Shifted while still in the slot, so that the copy below is stroked and rendered at the right
    // fraction of a pixel.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shape.shift), 0);

    OwnedGlyph owned;
    if (FT_Get_Glyph(face->glyph, &owned.glyph) != 0) return {};
    if (shape.outline > 0) {
        FT_Stroker_Set(stroker, ToFixed(shape.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        if (FT_Glyph_StrokeBorder(&owned.glyph, stroker, /*inside=*/0, /*destroy=*/1) != 0) return {};
    }
    if (FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) return {};
    return ToPicture(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
}

float Font::ToEm(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(mHandles->face->units_per_EM);
}

}  // namespace engine
