/*
 * The setters store their value and, where the text has to be set again, mark the layout stale;
 * Layout() does that work when bounds, sizes or drawing next ask for it. Drawing passes the layout
 * to the mesh with matrices to the world and on to pixels.
 */
#include "engine/text/WorldText.h"

#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

DAVO_COMPONENT(WorldText, Renderer);

void WorldText::SetText(std::string_view text) {
    mText = text;
    mIsStale = true;
}

void WorldText::SetStyle(TextStyle style) {
    mStyle = std::move(style);
    mIsStale = true;
}

void WorldText::SetFontSize(float size) {
    mStyle.fontSize = size;
    mIsStale = true;
}

std::optional<Rect> WorldText::WorldBounds() {
    const Rect& bounds = Layout().Bounds();
    return WorldBoundsOf(Rect::FromCorners(bounds.Min() * UnitsPerPixel(), bounds.Max() * UnitsPerPixel()));
}

void WorldText::Draw(DrawList& list, const Camera& camera) {
    if (mText.empty()) return;
    const Vec3 middle(Vec2(camera.PixelSize()) * 0.5F, 0);
    // Takes -1..1 to 0..size: 800 pixels wide, -1 becomes -400 + 400 = 0 and 1 becomes 800.
    const Mat4 worldToScreen = glm::scale(glm::translate(Mat4(1), middle), middle) * camera.WorldToView();
    const Mat4 toWorld = glm::scale(GetNode().WorldMatrix(), Vec3(UnitsPerPixel()));
    mMesh.Draw(list, Layout(), {toWorld, worldToScreen}, {.material = DrawnMaterial()}, mColor);
}

const TextLayout& WorldText::Layout() const {
    if (std::exchange(mIsStale, false)) mLayout.SetText(mText, mStyle);
    // SetBox() of the component marks nothing stale, so the box is handed on at each call.
    mLayout.SetBox(mBox);
    return mLayout;
}

}  // namespace engine
