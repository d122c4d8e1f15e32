#pragma once

#include <array>
#include <memory>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Marks one circle on a map picture with a sliced sprite: the sprite's middle covers the circle's bounding square,
/// and its borders stretch over the rest of the rectangle, which always grows to hold the square. It takes the same
/// calls as UIAreaMask; the newest circle replaces the one before.
class UIAreaMaskImage : public engine::Graphic {
public:
    void Begin() {}
    /// The circle's centre in the graphic's own units.
    void Push(float x, float y, float r);
    void Finish() { MarkMeshDirty(); }
    void Clear();

    /// Centre x, centre y and radius.
    engine::Vec3 Area() const { return area; }
    /// Sprite pixels per unit of the canvas.
    float pixelsPerUnit() const;

    const engine::Texture* MainTexture() const override;

    std::shared_ptr<engine::Sprite> m_Sprite;

protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    engine::Vec3 area{0};

    DAVO_FIELDS(UIAreaMaskImage, m_Sprite);
};

}  // namespace game
