#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gamebase {

/// Strips of texture that travel around the inside of a rectangle: a slot that wants attention.
///
/// A place along the rectangle is a number in [0, 4): its whole part is the side (0 the bottom, run to the right; 1 the
/// right, upwards; 2 the top, to the left; 3 the left, downwards), its fraction the share of that side passed.
class FlowBorder : public engine::Graphic {
public:
    const std::shared_ptr<engine::Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);

    /// Wraps into [0, 4).
    static float ClampValue04(float value);
    /// The bottom and the top side.
    static bool IsInHorizontal(float flowPosition);

    float FlowProgress() const { return mFlowProgress; }

    const engine::Texture* MainTexture() const override;

    /// Sides a second.
    float flowSpeed = 2.5F;
    float initFlowProgress = 0;
    /// The strip's length in pixels for the whole of the sprite's inner box.
    std::int32_t spriteLen = 80;
    std::int32_t borderThickness = 10;
    /// How many strips, spread evenly.
    std::int32_t divide = 1;
    /// It moves on one frame in this many and one.
    std::int32_t updateWaitFrames = 2;

protected:
    void OnStart() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    void OnUpdate() override;

    std::shared_ptr<engine::Sprite> mSprite;
    float mFlowProgress = 0;
    std::int32_t mWait = 0;

    DAVO_FIELDS(FlowBorder, mSprite, flowSpeed, initFlowProgress, spriteLen, borderThickness, divide, updateWaitFrames);
};

}  // namespace gamebase
