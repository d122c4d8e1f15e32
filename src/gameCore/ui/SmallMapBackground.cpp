#include "gameCore/ui/SmallMapBackground.h"

#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/VertexTools.h"

namespace game {

DAVO_COMPONENT(SmallMapBackground, engine::Graphic);

namespace {

/// A window centre that moves less than this keeps the mesh.
constexpr float kLeastMove = 0.00001F;

float ClampAxis(float value, float least, float most) {
    if (value < least) return least;
    if (value > most) return most;
    return value;
}

}  // namespace

void SmallMapBackground::OnCreated() {
    SetTakesPointer(false);
    viewSize = GetRect().Size();
}

void SmallMapBackground::SetBackgroundSize(float w, float h) {
    backgroundSize = {w, h};
    showLocationMin = viewSize * 0.5F;
    showLocationMax = backgroundSize - viewSize * 0.5F;
    // The window is placed again on the new picture at once, where the old centre falls on it, so that it never shows
    // a part worked out for another picture.
    isShowAreaStale = true;
    SetShowLocation(showLocation);
}

void SmallMapBackground::SetBackgroundSprite(std::shared_ptr<engine::Sprite> sp) {
    backgroundSprite = std::move(sp);
    MarkMeshDirty();
}

void SmallMapBackground::SetShowLocation(engine::Vec2 pos) {
    const engine::Vec2 clamped(ClampAxis(pos.x, showLocationMin.x, showLocationMax.x),
                               ClampAxis(pos.y, showLocationMin.y, showLocationMax.y));
    if (!isShowAreaStale && glm::distance(clamped, showLocation) < kLeastMove) return;
    isShowAreaStale = false;
    const float a = clamped.x - viewSize.x / 2;
    const float b = clamped.y - viewSize.y / 2;
    showArea = {a, b, a + viewSize.x, b + viewSize.y};
    showLocation = clamped;
    showAreaUV = {a / backgroundSize.x, b / backgroundSize.y, (a + viewSize.x) / backgroundSize.x,
                  (b + viewSize.y) / backgroundSize.y};
    MarkMeshDirty();
}

const engine::Texture* SmallMapBackground::MainTexture() const {
    if (backgroundSprite) return backgroundSprite->GetTexture().get();
    const auto& material = GetMaterial();
    return material ? material->MainTexture().get() : nullptr;
}

void SmallMapBackground::BuildMesh(engine::Mesh& mesh) {
    // Until its picture comes the window stays empty, rather than showing a blank or another map's picture.
    if (!backgroundSprite || backgroundSize.x <= 0 || backgroundSize.y <= 0) return;
    const engine::Rect r = PixelAdjustedRect();
    gamebase::VertexTools::AddQuad(mesh, engine::Vec4(r.x, r.y, r.x + r.width, r.y + r.height),
                                   engine::Color32(GetColor()), showAreaUV);
}

}  // namespace game
