/*
 * Handles the taps on one slot of a stall and shows its sold-out mark. The same cell serves the
 * player's own stall and another role's, so both tap handlers ask the parent StallView whose stall
 * is showing before they act. Without a filled slot or a parent view they do nothing.
 */
#include "gameCore/views/trade/StallItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/trade/StallView.h"

namespace game {
namespace {

constexpr std::string_view kNoDetailsKey = "E_Client_202";

}  // namespace

DAVO_COMPONENT(StallItem, StallSlotItem);

StallView* StallItem::View() {
    // Looked up on first use and then kept; while no parent is found, the next call searches
    // again.
    if (!mView) mView = GetNode().GetComponentInParents<StallView>();
    return mView.Get();
}

void StallItem::RefreshUI() {
    StallSlotItem::RefreshUI();
    const auto slot = Slot();
    // A sold-out slot still holds its item with a count of 0, which sets it apart from an empty
    // slot.
    if (soldOut) soldOut->SetShown(slot && !slot->IsEmpty() && slot->itemNum == 0);
}

void StallItem::OnClick(const engine::PointerEvent& /*event*/) {
    StallView* view = View();
    const auto slot = FilledSlot();
    if (!view || !slot) return;
    if (view->IsShowPlayerSelfStall()) {
        view->ShowDelistingItem(slot);
    } else {
        view->ShowBuyItem(slot);
    }
}

void StallItem::OnIconClicked() {
    StallView* view = View();
    const auto slot = FilledSlot();
    if (!view || !slot) return;
    // The player's own goods are looked up in the bag, another role's among the items that
    // StallView holds; either search may find nothing.
    const auto item = view->IsShowPlayerSelfStall() ? DataCache::Instance().FindItem(Constants::EICT_Bag, slot->itemId)
                                                    : StallView::GetOtherItemGrid(slot->itemId);
    if (!item) {
        Tip::Show(StringConfig::GetValue(kNoDetailsKey), Tip::kShowTime);
        return;
    }
    ShowTooltip(item);
}

}  // namespace game
