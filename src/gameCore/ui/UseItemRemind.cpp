/*
 * Keeps one bag slot and draws its icon and button caption. Every change of what is shown goes
 * through Show: callers hand it a slot, Hide hands it null, and the item events hand it the held
 * slot again through RefreshShown. When Show finds the slot empty it drops the pointer, so later
 * events do nothing until a new slot is given. The component listens to DataCache from OnCreated
 * to OnDestroyed.
 */
#include "gameCore/ui/UseItemRemind.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"

namespace game {

DAVO_COMPONENT(UseItemRemind, engine::Component);

namespace {

constexpr std::string_view kWearText = "穿戴";
constexpr std::string_view kLearnText = "学习";
constexpr std::string_view kUseText = "使用";

}  // namespace

// The order decides: an equipment spec wins over the template's special function, and a slot
// without a template falls through to the general caption.
std::string_view UseItemRemind::ButtonTextFor(const GameItemGrid& ig) {
    if (ig.equipSpec()) return kWearText;
    if (ig.tmpl() && ig.tmpl()->special_function == Constants::ITEM_FUNC_LearnSkill) return kLearnText;
    return kUseText;
}

void UseItemRemind::OnCreated() {
    DataCache::Instance().AddItemListener(engine::Ref<DataCache::ItemListener>(this));
}

void UseItemRemind::OnDestroyed() {
    DataCache::Instance().RemoveItemListener(this);
}

void UseItemRemind::OnItemContainerUpdated(std::int32_t icType) {
    if (icType == Constants::EICT_Bag) RefreshShown();
}

// The position is compared with the held slot's index, so a change elsewhere in the bag costs no
// redraw.
void UseItemRemind::OnItemChanged(std::int32_t icType, std::int32_t itemPos) {
    if (icType == Constants::EICT_Bag && mRemindItemGrid && mRemindItemGrid->gridIndex() == itemPos) RefreshShown();
}

// The parameter of Show is taken by value, so it gets its own copy of the pointer and moving from
// it there leaves this member intact.
void UseItemRemind::RefreshShown() {
    if (mRemindItemGrid) Show(mRemindItemGrid);
}

void UseItemRemind::Show(std::shared_ptr<GameItemGrid> ig) {
    mRemindItemGrid = std::move(ig);
    if (mRemindItemGrid && !mRemindItemGrid->IsEmpty()) {
        if (itemIcon) {
            const data::config::ItemTmpl* tmpl = mRemindItemGrid->tmpl();
            // An item without its table row shows an empty icon.
            itemIcon->SetIcon3(tmpl ? tmpl->icon : -1, tmpl ? tmpl->glow : 0, mRemindItemGrid->TryGetStrengthenLevel());
        }
        // Shown again on each refresh, so a slot that still has content brings the node back even
        // if something else hid it.
        GetNode().SetShown(true);
        RefreshButtonText();
        return;
    }
    // An offer for an empty slot is gone for good: what comes into the slot later was never offered.
    mRemindItemGrid = nullptr;
    if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
    GetNode().SetShown(false);
}

void UseItemRemind::RefreshButtonText() {
    if (!buttonText || !mRemindItemGrid) return;
    buttonText->SetText(ButtonTextFor(*mRemindItemGrid));
}

// The popup is given the icon's rectangle, so without an icon or its RectNode nothing opens.
void UseItemRemind::OnItemIconClicked() {
    GameUI* root = GameUI::Instance();
    if (!root || !root->itemPopupBox || !mRemindItemGrid || mRemindItemGrid->IsEmpty() || !itemIcon) return;
    const engine::RectNode* rect = engine::RectNode::From(&itemIcon->GetNode());
    if (rect) root->itemPopupBox->ShowItem(mRemindItemGrid, nullptr, *rect);
}

// After the request, or when the slot turned out empty, the offer closes. If the request throws,
// the error is logged and the offer stays up, so the player can tap again.
void UseItemRemind::OnUseClicked() {
    try {
        // The slot is read as it is now: what the offer showed may have been used or moved meanwhile.
        if (mRemindItemGrid && !mRemindItemGrid->IsEmpty()) mRemindItemGrid->RequestUse();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return;
    }
    Hide();
}

}  // namespace game
