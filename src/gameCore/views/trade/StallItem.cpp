#include "gameCore/views/trade/StallItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/StallView.h"

namespace game {
namespace {

constexpr std::string_view kNoDetailsKey = "E_Client_202";

}  // namespace

DAVO_COMPONENT(StallItem, gamebase::ScrollItemsViewItem);

std::shared_ptr<GameStallGrid> StallItem::Slot() const {
    return ItemSource().As<GameStallGrid>();
}

StallView* StallItem::View() {
    if (!mView) mView = GetNode().GetComponentInParents<StallView>();
    return mView.Get();
}

engine::RectNode* StallItem::IconRect() {
    if (!mIconRect && itemIcon) mIconRect = engine::RectNode::From(&itemIcon->GetNode());
    return mIconRect.Get();
}

void StallItem::RefreshUI() {
    const auto slot = Slot();
    if (!slot || slot->IsEmpty()) {
        if (itemName) itemName->SetText({});
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        if (priceType) {
            // An empty slot asks for no coin, so its mark does not show.
            priceType->SetState(kEmptyPriceType);
            priceType->GetNode().SetShown(false);
        }
        if (price) price->SetText({});
        if (itemNum) itemNum->SetText({});
        if (soldOut) soldOut->SetShown(false);
        return;
    }
    // A slot whose item the table lacks still shows its price and count.
    const data::config::ItemTmpl* tmpl = slot->tmpl;
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, slot->itemStrengthenLevel);
    if (priceType) {
        priceType->SetState(slot->priceType);
        priceType->GetNode().SetShown(true);
    }
    if (price) price->SetText(std::to_string(slot->price));
    SetItemNumShow(slot->itemNum);
    if (soldOut) soldOut->SetShown(slot->itemNum == 0);
}

void StallItem::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void StallItem::OnClick(const engine::PointerEvent& /*event*/) {
    StallView* view = View();
    const auto slot = Slot();
    if (!view || !slot || slot->IsEmpty() || slot->itemNum <= 0) return;
    if (view->IsShowPlayerSelfStall()) {
        view->ShowDelistingItem(slot);
    } else {
        view->ShowBuyItem(slot);
    }
}

void StallItem::OnIconClicked() {
    StallView* view = View();
    const auto slot = Slot();
    if (!view || !slot || slot->IsEmpty() || slot->itemNum <= 0) return;
    const auto item = view->IsShowPlayerSelfStall() ? DataCache::Instance().FindItem(Constants::EICT_Bag, slot->itemId)
                                                    : StallView::GetOtherItemGrid(slot->itemId);
    if (!item) {
        Tip::Show(StringConfig::GetValue(kNoDetailsKey), Tip::kShowTime);
        return;
    }
    GameUI* root = GameUI::Instance();
    engine::RectNode* anchor = IconRect();
    if (!root || !root->itemPopupBox || !anchor) return;
    root->itemPopupBox->ShowItem(item, nullptr, *anchor);
}

}  // namespace game
