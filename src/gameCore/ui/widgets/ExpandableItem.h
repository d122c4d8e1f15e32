#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class RectNode;
}

namespace game {

class ExpandableContainer;

/// A row of an accordion: a tap shows the part below it, or hides it again.
class ExpandableItem : public engine::Component, public engine::PressHandler {
public:
    void Expand(bool v);
    bool IsExpanded() const;

    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::RectNode> expandItem;

private:
    engine::Ref<ExpandableContainer> mPage;

    DAVO_FIELDS(ExpandableItem, expandItem);
};

}  // namespace game
