#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The minimap's unit markers, all in one mesh: each at its sprite's own pixel size, turned to the unit's facing. The
/// graphic covers the minimap's window exactly, and every marker sprite lies on the texture of the first.
class SmallMapUnitsDraw : public engine::Graphic {
public:
    static constexpr std::size_t kInitialCapacity = 256;

    SmallMapUnitsDraw();

    /// Empties the markers.
    void BegainDraw();
    /// A marker of that kind (the index of its sprite) at a point measured from the graphic's bottom-left corner,
    /// turned counter-clockwise by `rotation` degrees. A kind without a sprite draws nothing.
    void DrawMarker(std::int8_t st, engine::Vec2 p, float rotation);
    /// Shows the markers drawn since BegainDraw.
    void EndDraw() { MarkMeshDirty(); }

    const engine::Texture* MainTexture() const override;

    const std::vector<engine::Vertex>& Verts() const { return verts; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

    /// Index = marker kind.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

protected:
    void OnCreated() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    std::vector<engine::Vertex> verts;
    std::vector<std::uint32_t> indices;
    engine::Color32 mColor{255, 255, 255, 255};

    DAVO_FIELDS(SmallMapUnitsDraw, sprites);
};

}  // namespace game
