#include "gameCore/views/trade/TradingPutawayItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "gameProtocal/trading/Selling.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(TradingPutawayItem, gamebase::ScrollItemsViewItem);

namespace {

using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

}  // namespace

void TradingPutawayItem::OnItemSourceChanged() {
    data = ItemSource().As<Listing>();
    tmpl = data ? data::config::ItemTmpl::Find(data->m_ItemInfo.sItem.dw_data_id) : nullptr;
    RefreshUI();
}

void TradingPutawayItem::OnEnabled() {
    RefreshStateInfo();
}

std::int32_t TradingPutawayItem::TryGetStrengthenLevel() const {
    return data ? data->m_ItemInfo.equipSpec.nLevel : 0;
}

void TradingPutawayItem::RefreshUI() {
    if (!data) {
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        for (const auto* label : {&itemName, &itemNum, &lastTime, &priceInfo}) {
            if (*label) (*label)->SetText("");
        }
        if (btnItemGetback) btnItemGetback->SetShown(false);
        if (btnItemDown) btnItemDown->SetShown(false);
        return;
    }
    const nolt::tagItem& item = data->m_ItemInfo.sItem;
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, TryGetStrengthenLevel());
    if (itemName) itemName->SetText(tmpl ? tmpl->name : sulo::Format("#{0}", item.dw_data_id));
    ShowCountText(itemNum, item.n16Num);
    if (priceInfo) priceInfo->SetText(std::to_string(data->nUnitPrice));
    RefreshStateInfo();
}

void TradingPutawayItem::RefreshStateInfo() {
    if (!data) return;
    const std::int32_t state = data->nState;
    if (lastTime) lastTime->SetText(TradingBrowseItem::StateText(*data));
    const bool canGetBack =
        state == States::ETT_TradingDown || state == States::ETT_TradingOverTime || state == States::ETT_TradingBuy;
    if (btnItemGetback) btnItemGetback->SetShown(canGetBack);
    if (btnItemDown) btnItemDown->SetShown(state == States::ETT_TradingUP);
}

void TradingPutawayItem::OnItemDownClicked() {
    if (data) NetManager::Send(nolt::trading::NET_C2G_Delete_Trading_Role_Down{data->m_ItemInfo.sItem.n64_serial});
}

void TradingPutawayItem::OnItemGetBackClicked() {
    if (data) NetManager::Send(nolt::trading::NET_C2G_Trading_One_Get_Item{data->m_ItemInfo.sItem.n64_serial});
}

void TradingPutawayItem::OnItemNameClicked() {
    const engine::RectNode* anchor = itemName ? engine::RectNode::From(&itemName->GetNode()) : nullptr;
    if (data && anchor) TradingBrowseItem::ShowListingTooltip(*data, tmpl, *anchor);
}

void TradingPutawayItem::OnItemIconClicked() {
    OnItemNameClicked();
}

}  // namespace game
