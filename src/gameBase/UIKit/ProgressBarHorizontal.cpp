/*
 * Draws a sprite as a grid of up to nine quads whose columns stop at the fill point. A changed
 * amount only marks the mesh dirty; BuildMesh then reads the sprite, the rect and the stored
 * amount.
 */
#include "gameBase/UIKit/ProgressBarHorizontal.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/VertexTools.h"

namespace gamebase {

DAVO_COMPONENT(ProgressBarHorizontal, engine::Graphic);

void ProgressBarHorizontal::SetFillAmount(float amount) {
    amount = engine::Clamp01(amount);
    if (amount == mFillAmount) return;
    mFillAmount = amount;
    MarkMeshDirty();
}

const engine::Texture* ProgressBarHorizontal::MainTexture() const {
    return sprite ? sprite->GetTexture().get() : nullptr;
}

void ProgressBarHorizontal::BuildMesh(engine::Mesh& mesh) {
    engine::Rect outer;
    engine::Rect inner;
    engine::Vec4 padding(0);
    engine::Vec4 border(0);
    // Without a sprite, border and padding stay zero, so the outer rows and columns have no extent
    // and the middle quad fills the rect.
    if (sprite) {
        outer = sprite->OuterUv();
        inner = sprite->InnerUv();
        padding = sprite->Padding();
        border = sprite->Border();
    }
    const engine::Rect r = PixelAdjustedRect();
    // The grid's lines across and up, and the texture's; border and padding count in the sprite's pixels.
    const std::array<float, 4> xs{r.x + padding.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width - padding.z};
    const std::array<float, 4> ys{r.y + padding.y, r.y + border.y, r.y + r.height - border.w,
                                  r.y + r.height - padding.w};
    const std::array<float, 4> us{outer.x, inner.x, inner.Max().x, outer.Max().x};
    const std::array<float, 4> vs{outer.y, inner.y, inner.Max().y, outer.Max().y};

    const float fill = r.x + r.width * engine::Clamp01(mFillAmount);
    for (std::size_t i = 0; i < 3; ++i) {
        if (xs[i] >= fill) break;
        float right = xs[i + 1];
        float rightU = us[i + 1];
        if (right > fill) {
            // For x from 0 to 100, borders of 10 and a fill of 0.5, the middle column is cut at 50
            // and its u goes (50 - 10) / (90 - 10) = 0.5 of the way. The divisor is positive,
            // since xs[i] < fill < right here.
            rightU = us[i] + (fill - xs[i]) / (right - xs[i]) * (us[i + 1] - us[i]);
            right = fill;
        }
        for (std::size_t j = 0; j < 3; ++j) {
            VertexTools::AddQuad(mesh, {xs[i], ys[j]}, {right, ys[j + 1]}, GetColor(), {us[i], vs[j]},
                                 {rightU, vs[j + 1]});
        }
    }
}

}  // namespace gamebase
