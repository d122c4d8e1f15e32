/*
 * Draws one bag slot from cached game state and turns taps on it into selection, a tooltip or use
 * of the item. The slot arrives as the cell's item source, and RefreshUI reads it afresh on each
 * call, so the cell keeps no copy of the item. The selection itself lives in the parent
 * GameBagView: a tap sets it there, and the view then asks the affected cells to redraw their
 * marks.
 */
#include "gameCore/views/items/GameBagItem.h"

#include <any>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/GameItemPopupBox.h"

namespace game {

DAVO_COMPONENT(GameBagItem, gamebase::ScrollItemsViewItem);

namespace {

constexpr std::int32_t kNoIcon = -1;

void SetShown(const engine::Ref<engine::RectNode>& node, bool shown) {
    if (node) node->SetShown(shown);
}

}  // namespace

// Equip and use exclude each other, while split depends on the count alone. A non-equipment stack
// whose count reaches kLeastShownCount gets display, drop, use and split.
std::int32_t GameBagItem::MenuFlagsFor(const GameItemGrid& slot) {
    using Box = GameItemPopupBox;
    std::int32_t flags = Box::kMenuFlagDisplay | Box::kMenuFlagDrop;
    flags |= slot.equipSpec() ? Box::kMenuFlagEquip : Box::kMenuFlagUse;
    if (const nolt::tagItem* item = slot.item(); item && item->n16Num >= kLeastShownCount) {
        flags |= Box::kMenuFlagSplit;
    }
    return flags;
}

void GameBagItem::OnCreated() {
    mRectT = engine::RectNode::From(&GetNode());
    mBagView = GetNode().GetComponentInParents<GameBagView>();
}

GameBagView* GameBagItem::BagView() {
    // A cell may be bound before it first shows, and so before it is created.
    if (!mBagView) mBagView = GetNode().GetComponentInParents<GameBagView>();
    return mBagView.Get();
}

std::shared_ptr<GameItemGrid> GameBagItem::Slot() const {
    return ItemSource().As<GameItemGrid>();
}

// Both branches write the icon, corner and count, because a cell that showed another slot before
// would otherwise keep its look.
void GameBagItem::RefreshUI() {
    const std::shared_ptr<GameItemGrid> slot = Slot();
    const nolt::tagItem* item = slot ? slot->item() : nullptr;
    if (item) {
        if (itemIcon) {
            // An item without its table row shows an empty icon, not what the cell showed for another slot before.
            const data::config::ItemTmpl* tmpl = slot->tmpl();
            itemIcon->SetIcon3(tmpl ? tmpl->icon : kNoIcon, tmpl ? tmpl->glow : 0, slot->TryGetStrengthenLevel());
            itemIcon->GetNode().SetShown(true);
        }
        if (itemCorner) itemCorner->SetState(item->byBind);
        SetItemNumShow(item->n16Num);
    } else {
        if (itemIcon) {
            itemIcon->SetIcon3(0, 0, 0);
            itemIcon->GetNode().SetShown(false);
        }
        if (itemCorner) itemCorner->SetState(0);
        SetItemNumShow(0);
    }
    DataCache& cache = DataCache::Instance();
    // The test for an item comes first in these conditions: it short-circuits the serial lookup
    // and the dereference of slot, either of which may have nothing to read.
    SetShown(stallLock, item && cache.FindStallGrid(item->n64_serial) != nullptr);
    constexpr std::int32_t kNoPromotion = -1;
    SetShown(equipPromotionShow, item && cache.GetEquipPromotionPosType(*slot) != kNoPromotion);
    const data::config::ItemTmpl* tmpl = slot ? slot->tmpl() : nullptr;
    SetShown(recycleShow, item && tmpl && PlayerSetting::Instance().ExistRecycleType(tmpl->recovery));
    RefreshSelectShow();
}

void GameBagItem::RefreshSelectShow() {
    SetShown(selectShow, IsSelected());
}

bool GameBagItem::IsSelected() {
    const std::shared_ptr<GameItemGrid> slot = Slot();
    GameBagView* view = BagView();
    // Compares slot pointers, not items, so two slots with the same kind of item are never both
    // marked, and an empty slot can be the selected one.
    return view && slot && view->SelectItem() == slot;
}

void GameBagItem::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void GameBagItem::ShowItemPopup(const std::shared_ptr<GameItemGrid>& itemData) {
    GameUI* root = GameUI::Instance();
    if (!mRectT) mRectT = engine::RectNode::From(&GetNode());
    if (!root || !root->itemPopupBox || !itemData || !mRectT) return;
    root->itemPopupBox->ShowItem(itemData, nullptr, *mRectT, MenuFlagsFor(*itemData), itemData);
}

// Needs a non-null slot, which OnClick ensures. The item is used only if no view takes the event.
void GameBagItem::OnDoubleClick(const std::shared_ptr<GameItemGrid>& itemData) {
    GameUI* root = GameUI::Instance();
    if (root && root->viewManager && root->viewManager->SendViewEvent(kDoubleClickedEvent, std::any(itemData))) return;
    itemData->RequestUse();
}

void GameBagItem::OnClick(const engine::PointerEvent& /*event*/) {
    // Every tap counts, empty cells' too.
    const bool isDoubleTap = mTaps.Tap();
    const std::shared_ptr<GameItemGrid> slot = Slot();
    if (!slot) return;
    // Selecting comes before the empty check, so tapping an empty cell moves the selection there
    // and opens nothing.
    if (GameBagView* view = BagView()) view->SetSelectItem(slot);
    if (slot->IsEmpty()) return;
    if (isDoubleTap) {
        OnDoubleClick(slot);
    } else {
        ShowItemPopup(slot);
    }
}

}  // namespace game
