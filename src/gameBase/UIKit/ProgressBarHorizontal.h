#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gamebase {

/// A sliced bar filled from the left, cut at the fill point so that its ends keep their shape.
class ProgressBarHorizontal : public engine::Graphic {
public:
    float FillAmount() const { return mFillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    const engine::Texture* MainTexture() const override;

    std::shared_ptr<engine::Sprite> sprite;

protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    float mFillAmount = 1;

    DAVO_FIELDS(ProgressBarHorizontal, sprite, mFillAmount, SetFillAmount);
};

}  // namespace gamebase
