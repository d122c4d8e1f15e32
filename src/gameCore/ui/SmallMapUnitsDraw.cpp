/*
 * Gathers the minimap's markers as quads in two lists and hands them over as one mesh. BegainDraw
 * empties the lists, each DrawMarker appends to them, and EndDraw only marks the mesh dirty;
 * BuildMesh copies the lists out later. The lists keep their content until the next BegainDraw, so
 * another rebuild in between yields the same markers.
 */
#include "gameCore/ui/SmallMapUnitsDraw.h"

#include <cmath>
#include <numbers>

#include "engine/scene/ComponentRegistry.h"

namespace game {

DAVO_COMPONENT(SmallMapUnitsDraw, engine::Graphic);

SmallMapUnitsDraw::SmallMapUnitsDraw() {
    verts.reserve(kInitialCapacity);
    indices.reserve(kInitialCapacity);
    SetTakesPointer(false);
}

void SmallMapUnitsDraw::OnCreated() {
    // Markers are tinted with this copy, so a colour set on the graphic afterwards doesn't reach
    // them.
    mColor = engine::Color32(GetColor());
}

void SmallMapUnitsDraw::BegainDraw() {
    verts.clear();
    indices.clear();
}

void SmallMapUnitsDraw::DrawMarker(std::int8_t st, engine::Vec2 p, float rotation) {
    if (st < 0 || static_cast<std::size_t>(st) >= sprites.size()) return;
    const engine::Sprite* sprite = sprites[static_cast<std::size_t>(st)].get();
    if (!sprite) return;
    const engine::Rect r = PixelAdjustedRect();
    const engine::Vec2 c(r.x + p.x, r.y + p.y);
    const engine::Vec2 half = sprite->Size() * 0.5F;
    const engine::Rect uv = sprite->InnerUv();
    std::array<engine::Vec2, 4> corners{engine::Vec2(-half.x, -half.y), engine::Vec2(-half.x, half.y),
                                        engine::Vec2(half.x, half.y), engine::Vec2(half.x, -half.y)};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        for (engine::Vec2& corner : corners) {
            // Both components are computed from the old corner before the assignment; at 90
            // degrees (4, 0) becomes (0, 4).
            corner = {corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine};
        }
    }
    const std::array<engine::Vec2, 4> uvs{engine::Vec2(uv.x, uv.y), engine::Vec2(uv.x, uv.Max().y), uv.Max(),
                                          engine::Vec2(uv.Max().x, uv.y)};
    // Taken before the vertices are added: with two markers present it is 8, and the triangles are
    // 8, 9, 10 and 10, 11, 8.
    const auto n = static_cast<std::uint32_t>(verts.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        verts.push_back({engine::Vec3(c + corners[corner], 0), mColor, uvs[corner]});
    }
    indices.insert(indices.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
}

const engine::Texture* SmallMapUnitsDraw::MainTexture() const {
    return !sprites.empty() && sprites.front() ? sprites.front()->GetTexture().get() : nullptr;
}

void SmallMapUnitsDraw::BuildMesh(engine::Mesh& mesh) {
    mesh.vertices.assign(verts.begin(), verts.end());
    mesh.indices.assign(indices.begin(), indices.end());
}

}  // namespace game
