/*
 * Decides from a slot's item whether a control's node is shown; GameBagView calls RefreshShow when
 * its selection or the selected item changes.
 */
#include "gameCore/views/items/GameBagOnlyShowWithSelectItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/state/GameItemGrid.h"

namespace game {

DAVO_COMPONENT(GameBagOnlyShowWithSelectItem, engine::Component);

namespace {

constexpr std::int32_t kLeastStack = 2;

}  // namespace

bool GameBagOnlyShowWithSelectItem::IsShownFor(ShowType type, const GameItemGrid* item) {
    if (!item || !item->item()) return false;
    const bool isEquip = item->equipSpec() != nullptr;
    switch (type) {
        case ShowType::none: return false;
        case ShowType::itemAndEquip: return true;
        case ShowType::item: return !isEquip;
        case ShowType::stackItems: return !isEquip && item->item()->n16Num >= kLeastStack;
        case ShowType::equip: return isEquip;
    }
    return false;
}

void GameBagOnlyShowWithSelectItem::RefreshShow(const GameItemGrid* item) {
    // Without this check, a value such as 5 would fall through the switch in IsShownFor, get false
    // and hide the node.
    if (param > ShowType::equip) return;
    GetNode().SetShown(IsShownFor(param, item));
}

}  // namespace game
