/*
 * Draws a sliced sprite as nine quads whose middle one covers the square around a circle. Push
 * only stores the circle; the mesh is marked for rebuilding by Finish, so a caller ends with
 * Finish after Push, while Clear does both steps itself. BuildMesh then computes four corner
 * points and four matching texture points in the shared scratch arrays and joins neighbours into
 * quads.
 */
#include "gameCore/ui/UIAreaMaskImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "gameBase/UIKit/VertexTools.h"

namespace game {

DAVO_COMPONENT(UIAreaMaskImage, engine::Graphic);

namespace {

/// Shared by every mask image while one mesh is built.
std::array<engine::Vec2, 4> s_VertScratch;
std::array<engine::Vec2, 4> s_UVScratch;

// The limit is eight times the smallest denormal float, so this is practically a test for zero: a
// radius of 0.0001 still counts as a circle.
bool IsNearlyZero(float value) {
    return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min();
}

}  // namespace

void UIAreaMaskImage::Push(float x, float y, float r) {
    area = {x, y, r};
}

void UIAreaMaskImage::Clear() {
    area = engine::Vec3(0);
    MarkMeshDirty();
}

float UIAreaMaskImage::pixelsPerUnit() const {
    const float spritePixels = m_Sprite ? m_Sprite->PixelsPerUnit() : engine::Canvas::kReferencePixelsPerUnit;
    return spritePixels / engine::Canvas::kReferencePixelsPerUnit;
}

const engine::Texture* UIAreaMaskImage::MainTexture() const {
    if (m_Sprite) return m_Sprite->GetTexture().get();
    const auto& material = GetMaterial();
    return material ? material->MainTexture().get() : nullptr;
}

void UIAreaMaskImage::BuildMesh(engine::Mesh& mesh) {
    // No circle means no quads at all, not a full frame; this is how Clear empties the picture.
    if (IsNearlyZero(area.z)) return;
    engine::Rect outer;
    engine::Rect inner;
    engine::Vec4 padding(0);
    if (m_Sprite) {
        outer = m_Sprite->OuterUv();
        inner = m_Sprite->InnerUv();
        // Padding comes in sprite pixels and is divided down to canvas units: at twice the
        // reference density, 10 pixels become 5 units.
        padding = m_Sprite->Padding() / pixelsPerUnit();
    }
    const engine::Rect r = PixelAdjustedRect();
    s_VertScratch[0] = {r.x + padding.x, r.y + padding.y};
    s_VertScratch[3] = {r.x + r.width - padding.z, r.y + r.height - padding.w};
    // Points 1 and 2 are the circle's square: centre (50, 40) with radius 10 gives (40, 30) and
    // (60, 50).
    s_VertScratch[1] = {area.x - area.z, area.y - area.z};
    s_VertScratch[2] = {area.x + area.z, area.y + area.z};
    // The frame always holds the circle's square.
    s_VertScratch[0] = glm::min(s_VertScratch[0], s_VertScratch[1]);
    // Keeps the border strips from getting a negative size. With a right edge at 100 and a circle
    // at x 95 of radius 10, the edge moves to 105 and the right column is 0 wide instead of -5.
    s_VertScratch[3] = glm::max(s_VertScratch[3], s_VertScratch[2]);
    s_UVScratch[0] = outer.Min();
    s_UVScratch[1] = inner.Min();
    s_UVScratch[2] = inner.Max();
    s_UVScratch[3] = outer.Max();
    const engine::Color32 color(GetColor());
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            gamebase::VertexTools::AddQuad(
                mesh, {s_VertScratch[x].x, s_VertScratch[y].y}, {s_VertScratch[x + 1].x, s_VertScratch[y + 1].y}, color,
                {s_UVScratch[x].x, s_UVScratch[y].y}, {s_UVScratch[x + 1].x, s_UVScratch[y + 1].y});
        }
    }
}

}  // namespace game
