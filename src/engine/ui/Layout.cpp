#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Toolkit.h"

namespace engine {
namespace {

template <class Measure>
std::optional<float> LargestMeasure(const Node& node, Measure measure) {
    std::optional<float> largest;
    for (const auto& component : node.Components()) {
        auto* measurable = component->IsEnabled() ? dynamic_cast<Measurable*>(component.get()) : nullptr;
        if (measurable) largest = std::max(largest.value_or(0), measure(*measurable));
    }
    return largest;
}

/// The highest node whose layout the size of this one can change.
Node& LayoutRoot(Node& node) {
    const auto* group = node.Parent() ? node.Parent()->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? LayoutRoot(*node.Parent()) : node;
}

template <class Visit>
void ForEachArranger(const Node& node, Visit visit) {
    // By index, since a hook that a new rectangle calls may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (auto* arranger = dynamic_cast<Arranger*>(node.Components()[i].get())) visit(*arranger);
    }
}

}  // namespace

DAVO_COMPONENT(Arranger, RectComponent);

float PreferredWidthOf(const RectNode& node) {
    if (const LayoutItem* item = LayoutItem::Of(node); item && item->Width()) return *item->Width();
    return LargestMeasure(node, [](Measurable& each) { return each.MeasureWidth(); }).value_or(node.Size().x);
}

float PreferredHeightOf(const RectNode& node, float width) {
    if (const LayoutItem* item = LayoutItem::Of(node); item && item->Height()) return *item->Height();
    return LargestMeasure(node, [&](Measurable& each) { return each.MeasureHeight(width); }).value_or(node.Size().y);
}

void MarkLayoutDirty(Node& node) {
    Toolkit* toolkit = Toolkit::TryInstance();
    if (!toolkit || !node.IsShownInTree()) return;
    ForEachArranger(LayoutRoot(node), [toolkit](Arranger& arranger) {
        if (!std::exchange(arranger.mIsDirty, true)) toolkit->QueueLayout(arranger);
    });
}

void ForceLayout(Node& node) {
    Arranger::ArrangeSubtree(LayoutRoot(node));
}

void Arranger::ArrangeIfDirty() {
    if (!mIsDirty) return;
    ForceLayout(GetNode());
    // It was passed over if it has been hidden and moved into another layout since.
    mIsDirty = false;
}

void Arranger::ArrangeSubtree(Node& node) {
    const auto run = [&node](void (Arranger::*step)()) {
        ForEachArranger(node, [step](Arranger& arranger) {
            if (arranger.IsEnabled()) Log::Guard([&] { (arranger.*step)(); });
        });
    };

    // Dirty throughout, so that the rectangles which it sets do not queue it again.
    ForEachArranger(node, [](Arranger& arranger) { arranger.mIsDirty = true; });
    run(&Arranger::ArrangeSelf);
    run(&Arranger::ArrangeChildren);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsShown()) ArrangeSubtree(node.Child(i));
    }
    ForEachArranger(node, [](Arranger& arranger) { arranger.mIsDirty = false; });
}

}  // namespace engine
