#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Draws one layout with glyphs of the size that they have on the screen, on whole pixels. It keeps its quads, so a
/// text that only moves or fades costs no more than copying them.
class TextMesh {
public:
    struct Placement {
        /// From the layout's space.
        Mat4 toWorld;
        /// To pixels from the bottom-left corner.
        Mat4 worldToScreen;
    };

    /// `color` is for the characters that no tag colours; its alpha, like `tint`, applies to everything.
    void Draw(DrawList& list, const TextLayout& layout, const Placement& placement, DrawState state, Color color,
              Color tint = kWhite);

    /// How often the quads were made, for tests and benchmarks.
    std::size_t BuildCount() const { return mBuildCount; }

private:
    /// What the quads were made from.
    struct Recipe {
        bool operator==(const Recipe&) const = default;

        std::uint32_t layoutRevision = 0;
        std::uint32_t atlasEdition = 0;
        Color32 color;
        /// Pixels per unit of the layout.
        float scale = 0;
    };

    /// Consecutive triangles with one texture.
    struct Run {
        const Texture* texture = nullptr;
        std::size_t indexCount = 0;
    };

    /// The letters once over: as shadow, as outline or as themselves. Lengths are in pixels.
    struct Coat {
        Vec2 offset{0};
        float outline = 0;
        /// Nothing means each letter's own.
        std::optional<Color> color;
    };

    void Build(const TextLayout& layout);
    void AddCoat(const TextLayout& layout, const Coat& coat);
    void AddGlyph(const TextLayout::Cell& cell, Vec2 pen, float outline, Color32 color);
    void AddUnderline(const TextLayout::Cell& cell, Vec2 pen, float outline, Color32 color);
    void AddSprites(const TextLayout& layout);
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color32 color);
    Color32 ColorOf(const TextLayout::Cell& cell, const Coat& coat) const;

    Recipe mRecipe;
    /// In pixels from the bottom-left corner of the layout's box.
    Mesh mMesh;
    std::vector<Run> mRuns;
    std::size_t mBuildCount = 0;
};

}  // namespace engine
