#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Picture.h"

namespace engine {

/// A glyph's number in its font. 0 is the box that stands for a character which the font lacks.
using GlyphId = std::uint32_t;

/// One way of drawing a glyph. Lengths are in pixels.
struct GlyphShape {
    bool operator==(const GlyphShape&) const = default;

    GlyphId glyph = 0;
    float size = 0;
    /// How far right of a pixel's edge the pen stands.
    float shift = 0;
    /// How much it is fattened all round, to lie behind the plain one.
    float outline = 0;
};

struct GlyphPicture {
    /// Empty for a blank glyph. Otherwise it has a clear pixel all round, so that filtering finds no neighbour.
    Picture picture;
    /// Its bottom-left corner from the pen.
    IVec2 offset{0};
};

/// A typeface. Its measures are fractions of the font size, and so the same at every size and on every screen.
/// For the main thread.
class Font {
public:
    /// The game's font, opened on first use.
    static Font& Default();

    /// Raises an Error that says what to install.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Ascent() const;
    /// Positive, below the baseline.
    float Descent() const;

    GlyphId Find(char32_t character) const;
    float Advance(GlyphId glyph) const;
    /// What to add to the advance of `left`.
    float Kerning(GlyphId left, GlyphId right) const;

    GlyphPicture Rasterize(const GlyphShape& shape);

private:
    struct Handles;

    float ToEm(long fontUnits) const;

    std::unique_ptr<Handles> mHandles;
};

}  // namespace engine
