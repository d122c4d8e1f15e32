/*
 * Fills the rectangle with a single quad and crops by narrowing its texture coordinates, so no
 * vertex leaves the rectangle. Without a sprite that has an area, the full 0 to 1 range is used.
 */
#include "gameBase/UIKit/BackgroundAdapter.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(BackgroundAdapter, engine::Image);

void BackgroundAdapter::BuildMesh(engine::Mesh& mesh) {
    const engine::Rect rect = PixelAdjustedRect();
    // An empty rectangle has nothing to cover, and would give 0/0 below.
    if (rect.IsEmpty()) return;

    engine::Vec2 uvMin(0);
    engine::Vec2 uvMax(1);
    if (const auto& sprite = GetSprite(); sprite && !engine::Rect{0, 0, sprite->Size().x, sprite->Size().y}.IsEmpty()) {
        uvMin = sprite->OuterUv().Min();
        uvMax = sprite->OuterUv().Max();
        const engine::Vec2 size = sprite->Size();
        // The larger ratio is the one that leaves no gap on either axis. A 200 by 100 sprite in a
        // 100 by 100 rectangle gives k = 1 and a crop of 50 / 200 = 0.25, so u runs from 0.25 to
        // 0.75.
        const float k = std::max(rect.width / size.x, rect.height / size.y);
        const engine::Vec2 covered = size * k;
        const engine::Vec2 crop = (covered - rect.Size()) * 0.5F / covered;
        uvMin = glm::clamp(uvMin + crop, 0.0F, 1.0F);
        uvMax = glm::clamp(uvMax - crop, 0.0F, 1.0F);
    }

    const engine::Color32 color = GetColor();
    mesh.AddVertex({rect.Min(), 0}, color, uvMin);
    mesh.AddVertex({rect.x, rect.Max().y, 0}, color, {uvMin.x, uvMax.y});
    mesh.AddVertex({rect.Max(), 0}, color, uvMax);
    mesh.AddVertex({rect.Max().x, rect.y, 0}, color, {uvMax.x, uvMin.y});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace gamebase
