#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite with its pivot on the node, at the sprite's pixels per unit.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { mSprite = std::move(sprite); }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    /// Left and right change places, about the pivot.
    bool IsMirrored() const { return mIsMirrored; }
    void SetMirrored(bool mirrored) { mIsMirrored = mirrored; }

    std::optional<Rect> WorldBounds() override { return WorldBoundsOf(LocalArea()); }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    /// Its width is negative when it is mirrored.
    Rect LocalArea() const;

    std::shared_ptr<Sprite> mSprite;
    Color mColor;
    bool mIsMirrored = false;

    DAVO_FIELDS(SpriteRenderer, mSprite, mColor, mIsMirrored);
};

}  // namespace engine
