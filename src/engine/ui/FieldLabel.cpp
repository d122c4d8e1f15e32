/*
 * Shows one line of text that scrolls sideways to keep a caret in view, with a selection behind
 * the letters. Scroll() gives the shift from the layout to the node: drawing adds it, and turning
 * a screen point into an edge or piece subtracts it. It also updates the remembered scroll
 * position, so the result depends on earlier calls.
 */
#include "engine/ui/FieldLabel.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 1.5F;
constexpr Rect kWholeTexture{0, 0, 1, 1};

}  // namespace

DAVO_COMPONENT(FieldLabel, Label);

FieldLabel::FieldLabel() : Label({.wrap = false, .verticalAlign = TextVerticalAlign::Middle}) {}

void FieldLabel::Show(std::string_view markup, std::optional<Selection> selection) {
    TextStyle style = Style();
    style.richText = true;
    style.wrap = false;
    // Wrapping off and overflow as spill are forced whatever the style says, since the rest works
    // with the first line alone and with its full width.
    style.overflow = TextOverflow::Spill;
    SetStyle(std::move(style));
    SetText(markup);
    mSelection = selection;
}

float FieldLabel::Scroll() {
    const TextLayout::Line& line = Layout().Lines().front();
    const float room = std::max(GetRect().width, 0.0F);
    if (!mSelection || !(line.width > room)) mScrolled = 0;
    if (!(line.width > room)) return 0;

    if (mSelection) {
        const float caret = Layout().EdgeOf(mSelection->caret) - line.x;
        // Moves no further than the caret needs. With 100 units of room, a line of 300 and the
        // caret at 250, a scroll of 0 becomes 150, which puts the caret at the right edge. The
        // outer limit of 300 - 100 = 200 prevents a gap after the end when the text gets shorter.
        mScrolled = std::min(std::clamp(mScrolled, caret - room, caret), line.width - room);
    }
    return GetRect().x - line.x - mScrolled;
}

// The width is at least one pixel: at a canvas scale of 0.2, 1.5 units are 0.3 pixels and would
// round to none.
Rect FieldLabel::CaretRect() {
    const TextLayout::Line& line = Layout().Lines().front();
    const float x = Layout().EdgeOf(mSelection ? mSelection->caret : 0) + Scroll();
    // A whole number of pixels, so that it is as wide in one place as in the next.
    const float width = std::max(std::round(kCaretWidth * CanvasScale()), 1.0F) / CanvasScale();
    return {x - width / 2, line.Bottom(), width, line.Top() - line.Bottom()};
}

float FieldLabel::LayoutXOf(Vec2 screenPoint) {
    return ScreenToLocal(GetNode(), screenPoint).value_or(Vec2(0)).x - Scroll();
}

std::size_t FieldLabel::EdgeAt(Vec2 screenPoint) {
    return Layout().NearestEdge(LayoutXOf(screenPoint));
}

std::size_t FieldLabel::PieceAt(Vec2 screenPoint) {
    const float x = LayoutXOf(screenPoint);
    const std::size_t edge = Layout().NearestEdge(x);
    // The nearest edge may be the far side of the piece under the point. With edges at 0, 10 and
    // 20, x = 17 is nearest to edge 2 but lies in piece 1; x = 13 is nearest to edge 1 and is in
    // piece 1 too.
    return edge > 0 && x < Layout().EdgeOf(edge) ? edge - 1 : edge;
}

Rect FieldLabel::DrawnArea() const {
    const Rect& ink = Layout().Bounds();
    // Wider by a caret on both sides, as the caret is centred on its edge and sticks out at the
    // ends.
    return {GetRect().x - kCaretWidth, ink.y, GetRect().width + 2 * kCaretWidth, ink.height};
}

void FieldLabel::Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint) {
    const Mat4 scrolled = glm::translate(toWorld, Vec3(Scroll(), 0, 0));
    DrawState clipped = state;
    // A clip costs a draw call, which a short text can do without.
    if (Layout().Lines().front().width > GetRect().width) {
        // Uses the unscrolled matrix, because the window stays put while the text moves behind it.
        const Rect view = TransformBounds(toWorld, DrawnArea());
        clipped.clip = view.Intersection(state.clip.value_or(view));
    }

    const bool hasRange = mSelection && mSelection->anchor != mSelection->caret;
    if (hasRange) {
        const TextLayout::Line& line = Layout().Lines().front();
        const auto [first, last] = std::minmax(mSelection->anchor, mSelection->caret);
        const Rect area =
            Rect::FromCorners({Layout().EdgeOf(first), line.Bottom()}, {Layout().EdgeOf(last), line.Top()});
        // Goes in before the letters so that they are drawn over it.
        list.AddQuad(area, kWholeTexture, mSelectionColor * tint, scrolled, clipped);
    }
    Label::Submit(list, scrolled, clipped, tint);
    if (mSelection && !hasRange && mIsCaretLit) {
        // CaretRect() already contains the scroll, so the scrolled matrix would shift it twice.
        list.AddQuad(CaretRect(), kWholeTexture, GetColor() * tint, toWorld, state);
    }
}

}  // namespace engine
