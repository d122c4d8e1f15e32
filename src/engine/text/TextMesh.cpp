#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Clock.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

using Cell = TextLayout::Cell;

/// In pixels. A text whose font would be larger is magnified.
constexpr float kLargestFont = 160;
constexpr float kLargestGlyph = 384;
/// Glyph sizes and outlines are multiples of this, so that a zoom does not ask for new glyphs in every frame.
constexpr float kSizeStep = 0.5F;
/// Small letters stand at fractions of a pixel, or the gaps between them would look uneven.
constexpr float kShiftStep = 0.25F;
constexpr float kLargestShifted = 40;
constexpr char32_t kFirstWideCharacter = 0x2E80;

// Fractions of the font size.
constexpr float kUnderlineDepth = 0.14F;
constexpr float kUnderlineThickness = 0.06F;

float RoundTo(float value, float step) {
    return std::floor(value / step + 0.5F) * step;
}

/// Rounds away from zero what would vanish.
float WholePixels(float length) {
    return length == 0 ? 0 : std::copysign(std::max(RoundTo(std::abs(length), 1), 1.0F), length);
}

/// Whether they differ by no more than a matrix's rounding does.
bool IsNear(float a, float b) {
    return std::abs(a - b) <= a * 1e-5F;
}

Vec2 PenAt(const TextLayout& layout, const TextLayout::Line& line, const Cell& cell, float scale) {
    const Vec2 pen = (Vec2(cell.x, line.baseline) - layout.Box().Min()) * scale;
    return {pen.x, RoundTo(pen.y, 1)};
}

}  // namespace

void TextMesh::Draw(DrawList& list, const TextLayout& layout, const Placement& placement, DrawState state, Color color,
                    Color tint) {
    const Mat4 boxToWorld = glm::translate(placement.toWorld, Vec3(layout.Box().Min(), 0));
    const Mat4 toScreen = placement.worldToScreen * boxToWorld;
    const float scale = std::min(glm::length(Vec2(toScreen[1])), kLargestFont / layout.Style().SafeFontSize());
    if (!std::isnormal(scale) || !IsFinite(toScreen[3])) return;

    const Recipe recipe{layout.Revision(), GlyphAtlas::Default().EditionFor(Clock::FrameCount()), color.WithAlpha(1),
                        IsNear(scale, mRecipe.scale) ? mRecipe.scale : scale};
    if (recipe != mRecipe) {
        mRecipe = recipe;
        Build(layout);
    }

    Mat4 toWorld = glm::scale(boxToWorld, Vec3(1 / scale));
    const bool isUpright = IsNear(scale, toScreen[0].x) && IsNear(scale, toScreen[1].y);
    if (isUpright) {
        const Vec2 corner(toScreen[3]);
        toWorld = glm::translate(toWorld, Vec3(glm::floor(corner + 0.5F) - corner, 0));
    }

    std::span<const std::uint32_t> indices = mMesh.indices;
    for (const Run& run : mRuns) {
        state.texture = run.texture;
        list.Add(mMesh.vertices, indices.first(run.indexCount), toWorld, state, tint.WithAlpha(tint.a * color.a));
        indices = indices.subspan(run.indexCount);
    }
}

void TextMesh::Build(const TextLayout& layout) {
    ++mBuildCount;
    mMesh.Clear();
    mRuns.clear();

    const TextStyle& style = layout.Style();
    const float outline = WholePixels(style.SafeOutlineWidth() * mRecipe.scale / kSizeStep) * kSizeStep;
    if (style.shadowOffset != Vec2(0) && IsFinite(style.shadowOffset)) {
        const Vec2 offset = style.shadowOffset * mRecipe.scale;
        AddCoat(layout, {{WholePixels(offset.x), WholePixels(offset.y)}, outline, style.shadowColor});
    }
    if (outline > 0) AddCoat(layout, {Vec2(0), outline, style.outlineColor});
    AddCoat(layout, {});
    AddSprites(layout);
}

Color32 TextMesh::ColorOf(const Cell& cell, const Coat& coat) const {
    const Color32 own = cell.color.value_or(mRecipe.color);
    return coat.color ? Color32(coat.color->WithAlpha(coat.color->a * own.a / 255)) : own;
}

void TextMesh::AddCoat(const TextLayout& layout, const Coat& coat) {
    for (const TextLayout::Line& line : layout.Lines()) {
        const auto cells = layout.CellsOf(line);
        const auto penAt = [&](const Cell& cell) { return PenAt(layout, line, cell, mRecipe.scale) + coat.offset; };
        for (const Cell& cell : cells) {
            if (cell.glyph) AddGlyph(cell, penAt(cell), coat.outline, ColorOf(cell, coat));
        }
        for (const Cell& cell : cells) {
            const bool hangs = cell.isBlank && cell.x + cell.width / 2 > line.x + line.width;
            if (cell.isUnderlined && !hangs) AddUnderline(cell, penAt(cell), coat.outline, ColorOf(cell, coat));
        }
    }
}

void TextMesh::AddGlyph(const Cell& cell, Vec2 pen, float outline, Color32 color) {
    const float size = std::clamp(RoundTo(cell.size * mRecipe.scale, kSizeStep), 1.0F, kLargestGlyph);
    const bool isShifted = cell.code < kFirstWideCharacter && size <= kLargestShifted;
    const float x = RoundTo(pen.x, isShifted ? kShiftStep : 1);
    if (!std::isfinite(x)) return;

    const auto glyph = GlyphAtlas::Default().Find({*cell.glyph, size, x - std::floor(x), outline});
    if (!glyph.page) return;
    const Vec2 corner = Vec2(std::floor(x), pen.y) + glyph.area.Min();
    AddQuad(glyph.page, Rect::FromCorners(corner, corner + glyph.area.Size()), glyph.uv, color);
}

void TextMesh::AddUnderline(const Cell& cell, Vec2 pen, float outline, Color32 color) {
    const float size = cell.size * mRecipe.scale;
    const float top = pen.y - WholePixels(size * kUnderlineDepth);
    const Vec2 min(RoundTo(pen.x, 1), top - WholePixels(size * kUnderlineThickness));
    const Vec2 max(RoundTo(pen.x + cell.width * mRecipe.scale, 1), top);
    const float rim = WholePixels(outline);
    AddQuad(Texture::White().get(), Rect::FromCorners(min - rim, max + rim), {0, 0, 1, 1}, color);
}

void TextMesh::AddSprites(const TextLayout& layout) {
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const Cell& cell : layout.CellsOf(line)) {
            if (!cell.sprite) continue;
            const Sprite& sprite = *cell.sprite;
            const Vec2 pen = PenAt(layout, line, cell, mRecipe.scale);
            const Vec2 corner = pen - Vec2(0, cell.size * Font::Default().Descent() * mRecipe.scale);
            const float zoom = cell.width * mRecipe.scale / sprite.Size().x;
            const Vec2 min = glm::round(corner + (sprite.Pivot() + sprite.DrawnArea().Min()) * zoom);
            const Rect area = Rect::FromCorners(min, min + glm::round(sprite.DrawnArea().Size() * zoom));
            AddQuad(sprite.GetTexture().get(), area, sprite.OuterUv(), kWhite);
        }
    }
}

void TextMesh::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color32 color) {
    if (mRuns.empty() || mRuns.back().texture != texture) mRuns.push_back({texture});
    const std::size_t before = mMesh.indices.size();
    mMesh.AddQuad(area, color, uv);
    mRuns.back().indexCount += mMesh.indices.size() - before;
}

}  // namespace engine
