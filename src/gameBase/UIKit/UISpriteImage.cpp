/*
 * Builds one quad from the sprite's size, pivot and zoom, and marks the mesh dirty when zoom or
 * sprite changes.
 */
#include "gameBase/UIKit/UISpriteImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/VertexTools.h"

namespace gamebase {

DAVO_COMPONENT(UISpriteImage, engine::Graphic);

engine::Vec4 UISpriteImage::GetDrawingDimensions(bool /*shouldPreserveAspect*/) const {
    if (!sprite) return engine::Vec4(0);
    const engine::Vec2 size = sprite->Size();
    const engine::Vec2 pivot = sprite->Pivot();
    // The pivot lands on the origin: size (100, 50), pivot (50, 0) and zoom 2 give (-100, 0, 100,
    // 100).
    return engine::Vec4(-pivot, size - pivot) * mZoom;
}

void UISpriteImage::SetZoom(float zoom) {
    if (zoom == mZoom) return;
    mZoom = zoom;
    MarkMeshDirty();
}

void UISpriteImage::SetSprite(std::shared_ptr<engine::Sprite> newSprite) {
    // Compares pointers, so setting the same sprite object again causes no rebuild.
    if (newSprite == sprite) return;
    sprite = std::move(newSprite);
    MarkMeshDirty();
}

const engine::Texture* UISpriteImage::MainTexture() const {
    return sprite ? sprite->GetTexture().get() : nullptr;
}

void UISpriteImage::BuildMesh(engine::Mesh& mesh) {
    // Without a sprite the box is all zeros, so the quad has no area.
    const engine::Vec4 box = GetDrawingDimensions(false);
    const engine::Rect uv = sprite ? sprite->OuterUv() : engine::Rect{};
    VertexTools::AddQuad(mesh, box, GetColor(), engine::Vec4(uv.Min(), uv.Max()));
}

}  // namespace gamebase
