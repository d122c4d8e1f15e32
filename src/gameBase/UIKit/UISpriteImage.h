#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gamebase {

/// A sprite drawn at its own pixel size around the pivot, whatever the rectangle's size.
class UISpriteImage : public engine::Graphic {
public:
    /// (x min, y min, x max, y max) in the node's space. The flag changes nothing: the sprite keeps its aspect anyway.
    engine::Vec4 GetDrawingDimensions(bool shouldPreserveAspect) const;

    float Zoom() const { return mZoom; }
    void SetZoom(float zoom);
    const std::shared_ptr<engine::Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> newSprite);

    const engine::Texture* MainTexture() const override;

protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    float mZoom = 1;
    std::shared_ptr<engine::Sprite> sprite;

    DAVO_FIELDS(UISpriteImage, mZoom, sprite);
};

}  // namespace gamebase
