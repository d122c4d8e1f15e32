/*
 * Draws a sprite as one quad in the node's space, scaled from pixels to units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

DAVO_COMPONENT(SpriteRenderer, Renderer);

void SpriteRenderer::Draw(DrawList& list, const Camera& /*camera*/) {
    if (!mSprite) return;
    list.AddQuad(LocalArea(), mSprite->OuterUv(), mColor, GetNode().WorldMatrix(),
                 {DrawnMaterial(), mSprite->GetTexture().get()});
}

Rect SpriteRenderer::LocalArea() const {
    if (!mSprite) return {};
    const Rect& pixels = mSprite->DrawnArea();
    // Mirrored, x from -20 to 30 pixels at 100 per unit becomes 0.2 to -0.3, which flips the quad
    // while its texture coordinates stay the same.
    const Vec2 scale = Vec2(mIsMirrored ? -1 : 1, 1) / mSprite->PixelsPerUnit();
    return Rect::FromCorners(pixels.Min() * scale, pixels.Max() * scale);
}

}  // namespace engine
