#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gamebase {

/// A layer of freely placed and turned sprite cells, all from the texture of the first sprite: markers on a map.
class CustomDraw : public engine::Graphic {
public:
    struct DrawCell {
        /// The caller's key.
        std::int32_t uid = 0;
        /// Into `sprites`.
        std::int32_t spriteIndex = 0;
        /// From the centre of the rectangle.
        engine::Vec2 offset{0};
        /// Degrees, counter-clockwise.
        float rotation = 0;
    };

    CustomDraw() { mDrawInfo.reserve(kInitialCells); }

    /// Searched from the last cell, or -1.
    int IndexOfDrawCell(std::int32_t _uid) const;
    /// False for a sprite index that `sprites` does not have. A known uid keeps its place, and so its drawing order.
    bool AddOrUpdateDrawCell(std::int32_t uid, std::int32_t spriteIndex, engine::Vec2 off, float rotation);
    bool RemoveDrawCellByUid(std::int32_t uid);
    void ClearAllDrawCells();
    const std::vector<DrawCell>& DrawCells() const { return mDrawInfo; }

    const engine::Texture* MainTexture() const override;

    /// They are expected to share the first one's texture.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    static constexpr std::size_t kInitialCells = 32;

    const engine::Sprite* SpriteAt(std::int32_t spriteIndex) const;

    std::vector<DrawCell> mDrawInfo;

    DAVO_FIELDS(CustomDraw, sprites);
};

}  // namespace gamebase
