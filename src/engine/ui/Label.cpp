/*
 * Keeps a text with its style and lays it out only when something asks for the result. A change
 * marks the text stale and its node's layout dirty; the next call of Layout() rebuilds it once and
 * serves measuring, link lookup and drawing alike.
 */
#include "engine/ui/Label.h"

#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

DAVO_COMPONENT(Label, Graphic);

void Label::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    MarkChanged();
}

void Label::SetStyle(TextStyle style) {
    if (style == mStyle) return;
    mStyle = std::move(style);
    MarkChanged();
}

void Label::SetFontSize(float size) {
    if (std::exchange(mStyle.fontSize, size) != size) MarkChanged();
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
    mStyle.align = align;
    mStyle.verticalAlign = verticalAlign;
    MarkChanged();
}

std::optional<TextLink> Label::LinkAt(Vec2 screenPoint) const {
    const auto point = ScreenToLocal(GetNode(), screenPoint);
    const TextLink* link = point ? Layout().LinkAt(*point) : nullptr;
    return link ? std::optional(*link) : std::nullopt;
}

void Label::SetLinkColor(int index, Color color) {
    // Brings a stale text up to date first, since a rebuild that was still due would come after
    // the colour and undo it.
    Layout();
    mLayout.SetLinkColor(index, color);
}

const TextLayout& Label::Layout() const {
    if (std::exchange(mIsStale, false)) mLayout.SetText(mText, mStyle);
    // Set on each call, since the rectangle can change without the text going stale.
    mLayout.SetBox(GetRect());
    return mLayout;
}

void Label::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    if (!mLayout.Holds(mText, mStyle)) MarkChanged();
}

void Label::Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint) {
    if (mText.empty()) return;
    const PixelGrid grid = GetCanvas()->Grid();
    // Does what grid.ToScreen does, as a matrix: scales, then moves by the place where the world's
    // origin lands. Depth becomes 0.
    const Mat4 worldToScreen =
        glm::scale(glm::translate(Mat4(1), Vec3(grid.ToScreen(Vec2(0)), 0)), Vec3(Vec2(grid.pixelsPerUnit), 0));
    mGlyphs.Draw(list, Layout(), {toWorld, worldToScreen}, state, GetColor(), tint);
}

void Label::MarkChanged() {
    mIsStale = true;
    MarkMeshDirty();
    MarkLayoutDirty(GetNode());
}

}  // namespace engine
