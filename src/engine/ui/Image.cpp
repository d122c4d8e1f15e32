/*
 * Builds the mesh of a sprite in one of three ways: a single quad, a part cut off by the fill
 * amount, or a grid of nine cells. BuildMesh chooses the way. Except when sliced, it first works
 * out the frame of the whole sprite and, within it, the smaller patch that the texture covers once
 * its trimmed margin is left out. The fills then cut that patch and take their texture coordinates
 * from it, so the picture stays in place while it is revealed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// A rectangle and the part of a texture that covers it.
struct Patch {
    // Maps a point linearly from the area to the texture. The area must not be empty, since its
    // size is a divisor.
    Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); }

    Rect area;
    Rect uv;
};

Vec2 LowSides(Vec4 margins) {
    return {margins.x, margins.y};
}

Vec2 HighSides(Vec4 margins) {
    return {margins.z, margins.w};
}

// Measured on the whole frame, trimmed margin included, so a small amount may reach nothing but
// margin. AddPart then adds no quad.
Rect ReachedPart(const Rect& frame, Image::Fill fill, float amount) {
    const Vec2 size = frame.Size() * amount;
    switch (fill) {
        case Image::Fill::FromRight: return {frame.Max().x - size.x, frame.y, size.x, frame.height};
        case Image::Fill::FromBottom: return {frame.x, frame.y, frame.width, size.y};
        case Image::Fill::FromTop: return {frame.x, frame.Max().y - size.y, frame.width, size.y};
        default: return {frame.x, frame.y, size.x, frame.height};
    }
}

void AddPart(Mesh& mesh, const Patch& patch, const Rect& part, Color32 color) {
    const Rect area = patch.area.Intersection(part);
    if (!area.IsEmpty()) mesh.AddQuad(area, color, Rect::FromCorners(patch.UvAt(area.Min()), patch.UvAt(area.Max())));
}

/// A fan around the middle, from the top edge through every corner that the sweep has passed.
void AddSector(Mesh& mesh, const Patch& patch, float turns, bool isClockwise, Color32 color) {
    // A reach of -1 to 1 on each axis spans the area from edge to edge, with 0 in the middle.
    const auto add = [&](Vec2 reach) {
        const Vec2 point = patch.area.Center() + reach * patch.area.Size() * 0.5F;
        mesh.AddVertex({point, 0}, color, patch.UvAt(point));
    };
    const auto addRim = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(isClockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle to the edge of the
        // square: an eighth of a turn gives the corner (1, 1).
        add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    add(Vec2(0));
    addRim(0);
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        // Strictly less, since a sweep that ends on a corner gets that point from the last addRim.
        if (corner < turns) addRim(corner);
    }
    addRim(turns);
    // The indices count from 0, so the mesh must be empty beforehand. A sweep of 0.3 turns has the
    // middle and three rim points, which make two triangles.
    for (std::uint32_t rim = 2; rim < mesh.VertexCount(); ++rim) mesh.AddTriangle(0, rim - 1, rim);
}

}  // namespace

DAVO_COMPONENT(Image, Graphic);

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == mSprite) return;
    mSprite = std::move(sprite);
    MarkMeshDirty();
}

float Image::PixelsPerUnit() const {
    return mSprite ? mSprite->PixelsPerUnit() / Canvas::kReferencePixelsPerUnit : 1;
}

void Image::FitToSprite() {
    if (mSprite) GetRectNode().SetSize(mSprite->Size() / PixelsPerUnit());
}

const Texture* Image::MainTexture() const {
    return mSprite ? mSprite->GetTexture().get() : nullptr;
}

void Image::BuildMesh(Mesh& mesh) {
    if (GetRect().IsEmpty()) return;
    if (mMode == Mode::Sliced && mSprite) return BuildSliced(mesh);

    const Rect frame = Frame();
    Patch patch{frame, {0, 0, 1, 1}};
    if (mSprite) {
        const Vec2 stretch = frame.Size() / mSprite->Size();
        // The padding is in sprite pixels: 10 on the left of a sprite 100 wide become 20 in a
        // frame 200 wide.
        patch = {Rect::FromCorners(frame.Min() + LowSides(mSprite->Padding()) * stretch,
                                   frame.Max() - HighSides(mSprite->Padding()) * stretch),
                 mSprite->OuterUv()};
    }

    const float amount = mMode == Mode::Filled ? Clamp01(mFillAmount) : 1;
    if (amount == 0 || patch.area.IsEmpty()) return;
    if (amount == 1) {
        mesh.AddQuad(patch.area, GetColor(), patch.uv);
    } else if (mFill == Fill::Clockwise || mFill == Fill::CounterClockwise) {
        AddSector(mesh, patch, amount, mFill == Fill::Clockwise, GetColor());
    } else {
        AddPart(mesh, patch, ReachedPart(frame, mFill, amount), GetColor());
    }
}

Rect Image::Frame() const {
    const Rect rect = PixelAdjustedRect();
    if (!mKeepsAspect || !mSprite) return rect;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has room for 4 and 2 times its size. The
    // smaller wins, giving 100 by 100, and a pivot of 0.5 puts half of the 100 units left over on
    // each side.
    const Vec2 room = rect.Size() / mSprite->Size();
    const Vec2 size = mSprite->Size() * std::min(room.x, room.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * GetRectNode().GetLayout().pivot;
    return Rect::FromCorners(min, min + size);
}

void Image::BuildSliced(Mesh& mesh) const {
    const Rect rect = PixelAdjustedRect();
    const Vec4 border = mSprite->Border();
    const Vec4 padding = mSprite->Padding();
    // In a rectangle too small for both borders, they shrink until they meet.
    const Vec2 room = rect.Size() / glm::max(LowSides(border) + HighSides(border), Vec2(1));
    // Each axis shrinks by itself: borders of 20 and 20 in a width of 30 give 0.75, while the
    // height may keep its full scale.
    const Vec2 scale = glm::min(Vec2(1 / PixelsPerUnit()), room);
    // At least the padding, so that the inner stops never lie outside the outer ones.
    const Vec4 inner = glm::max(border, padding);

    const std::array stops{rect.Min() + LowSides(padding) * scale, rect.Min() + LowSides(inner) * scale,
                           rect.Max() - HighSides(inner) * scale, rect.Max() - HighSides(padding) * scale};
    // In the same order as the stops, because one index picks a line from both.
    const std::array uvs{mSprite->OuterUv().Min(), mSprite->InnerUv().Min(), mSprite->InnerUv().Max(),
                         mSprite->OuterUv().Max()};
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            const auto cell = [x, y](const auto& lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            // A side without a border has two equal stops, and its cells are left out.
            if (!cell(stops).IsEmpty()) mesh.AddQuad(cell(stops), GetColor(), cell(uvs));
        }
    }
}

}  // namespace engine
