/*
 * Lays out rows and columns with the same code, along mAxis. Plan adds up what the gaps and the
 * children without a share use, and LengthOf divides what is left among the others. Widths come
 * before heights throughout, because the height of a wrapping child depends on the width that it
 * gets.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutItem.h"

namespace engine {
namespace {

constexpr int kRow = 0;

float ShareOf(const Node& child) {
    const LayoutItem* item = LayoutItem::Of(child);
    return item && item->Share() > 0 ? item->Share() : 0;
}

}  // namespace

DAVO_COMPONENT(LineLayout, LayoutGroup);
DAVO_COMPONENT(RowLayout, LineLayout);
DAVO_COMPONENT(ColumnLayout, LineLayout);

float LineLayout::MeasureWidth() {
    float width = 0;
    if (mAxis == kRow) {
        // The inner width may be 0 here, since a row's preferred lengths do not use it.
        width = PreferredLength(0);
    } else {
        ForEachItem([&](const RectNode& child) { width = std::max(width, PreferredWidthOf(child)); });
    }
    return width + GetPadding().Total().x;
}

float LineLayout::MeasureHeight(float width) {
    const Vec2 inner(width - GetPadding().Total().x, 0);
    float height = 0;
    if (mAxis == kRow) {
        // A row's height is measured at the widths that its children will be given, shares
        // included.
        const Budget budget = Plan(inner.x);
        ForEachItem([&](const RectNode& child) {
            height = std::max(height, PreferredHeightOf(child, LengthOf(child, inner, budget)));
        });
    } else {
        height = PreferredLength(inner.x);
    }
    return height + GetPadding().Total().y;
}

void LineLayout::ArrangeChildren() {
    const Vec2 inner = InnerSize();
    const Budget budget = Plan(inner.x);
    // Children with a share use up the spare room, so the line then starts at 0. Otherwise, with
    // 300 of room, 200 fixed and a centred alignment, it starts at 50.
    float cursor = budget.shares > 0 ? 0 : (inner[mAxis] - budget.fixed) * AlignmentShare()[mAxis];

    ForEachItem([&](RectNode& child) {
        const float length = LengthOf(child, inner, budget);
        const Vec2 size = mAxis == kRow ? Vec2(length, mStretches ? inner.y : PreferredHeightOf(child, length))
                                        : Vec2(ColumnWidthOf(child, inner.x), length);
        Vec2 offset = (inner - size) * AlignmentShare();
        // The alignment only counts across the line; along it, the cursor does.
        offset[mAxis] = cursor;
        Place(child, offset, size);
        cursor += length + mSpacing;
    });
}

LineLayout::Budget LineLayout::Plan(float innerWidth) const {
    Budget budget;
    float gap = 0;
    ForEachItem([&](const RectNode& child) {
        const float share = ShareOf(child);
        budget.shares += share;
        // The gap is 0 before the first child and mSpacing before each later one, so three
        // children have two gaps. A child with a share still adds its gap.
        budget.fixed += std::exchange(gap, mSpacing) + (share > 0 ? 0 : PreferredLengthOf(child, innerWidth));
    });
    return budget;
}

float LineLayout::ColumnWidthOf(const RectNode& child, float innerWidth) const {
    if (mStretches) return innerWidth;
    // Only what can wrap is narrowed: a child that has no size but its own would never get it back.
    const bool wraps = child.GetComponent<Measurable>() != nullptr;
    return wraps ? std::min(PreferredWidthOf(child), innerWidth) : PreferredWidthOf(child);
}

float LineLayout::PreferredLengthOf(const RectNode& child, float innerWidth) const {
    return mAxis == kRow ? PreferredWidthOf(child) : PreferredHeightOf(child, ColumnWidthOf(child, innerWidth));
}

float LineLayout::LengthOf(const RectNode& child, Vec2 inner, const Budget& budget) const {
    const float share = ShareOf(child);
    if (share == 0) return PreferredLengthOf(child, inner.x);
    // With 300 of room, 100 fixed and shares of 1 and 3, the children get 50 and 150. If the fixed
    // part is too long they get 0, not a negative length. The divisor includes this child's own
    // share, so it is above 0.
    return std::max(inner[mAxis] - budget.fixed, 0.0F) * share / budget.shares;
}

float LineLayout::PreferredLength(float innerWidth) const {
    float length = 0;
    float gap = 0;
    ForEachItem(
        [&](const RectNode& child) { length += std::exchange(gap, mSpacing) + PreferredLengthOf(child, innerWidth); });
    return length;
}

}  // namespace engine
