#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class ExpandableItem;

/// An accordion of rows that open on a tap: without allowMultiExpand, opening one closes the others.
class ExpandableContainer : public engine::Component {
public:
    bool allowMultiExpand = false;

    /// A row has opened; the others close unless several may stay open.
    void OnItemExpanded(const ExpandableItem* exccept);

private:
    DAVO_FIELDS(ExpandableContainer, allowMultiExpand);
};

}  // namespace game
