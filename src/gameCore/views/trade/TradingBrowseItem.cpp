#include "gameCore/views/trade/TradingBrowseItem.h"

#include <chrono>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(TradingBrowseItem, gamebase::ScrollItemsViewItem);

namespace {

using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

constexpr std::string_view kStateKeys = "C_Trading";
/// The name of any state without one of its own.
constexpr std::int32_t kOtherStateText = 10;
constexpr std::string_view kRunOutKey = "C_Trading_11";
constexpr std::string_view kHoursLeft = "{0}小时";
constexpr std::string_view kMinutesLeft = "{0}分";
/// The trading house takes yuanbao.
constexpr std::uint8_t kYuanbao = 4;

}  // namespace

void TradingBrowseItem::OnItemSourceChanged() {
    data = ItemSource().As<Listing>();
    tmpl = data ? data::config::ItemTmpl::Find(data->m_ItemInfo.sItem.dw_data_id) : nullptr;
    RefreshUI();
}

std::int32_t TradingBrowseItem::TryGetStrengthenLevel() const {
    return data ? data->m_ItemInfo.equipSpec.nLevel : 0;
}

void TradingBrowseItem::RefreshUI() {
    if (!data) {
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        for (const auto* label : {&itemName, &itemNum, &stateInfo, &priceInfo, &totalPriceInfo}) {
            if (*label) (*label)->SetText("");
        }
        if (myGoodsShow) myGoodsShow->SetShown(false);
        if (btnBuyItem) btnBuyItem->SetShown(false);
        return;
    }
    const nolt::tagItem& item = data->m_ItemInfo.sItem;
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, TryGetStrengthenLevel());
    if (itemName) itemName->SetText(tmpl ? tmpl->name : sulo::Format("#{0}", item.dw_data_id));
    ShowCountText(itemNum, item.n16Num);
    RefreshStateInfo();
    if (priceInfo) priceInfo->SetText(std::to_string(data->nUnitPrice));
    if (totalPriceInfo) {
        totalPriceInfo->SetText(std::to_string(static_cast<std::int64_t>(data->nUnitPrice) * item.n16Num));
    }
}

void TradingBrowseItem::RefreshStateInfo() {
    if (!data) return;
    const bool isOwn = data->dwUpRoleID == DataCache::Instance().playerRoleId();
    if (myGoodsShow) myGoodsShow->SetShown(isOwn);
    if (stateInfo) stateInfo->SetText(StateText(*data));
    if (btnBuyItem) btnBuyItem->SetShown(data->nState == States::ETT_TradingUP && !isOwn);
}

std::string TradingBrowseItem::StateText(const Listing& listing) {
    const std::int32_t state = listing.nState;
    if (state == States::ETT_TradingUP) return LeftTimeText(listing.tUptime);
    const bool isNamed = state >= States::ETT_TradingDown && state <= States::ETT_TradingGetItem;
    return StringConfig::GetValue(kStateKeys, isNamed ? state : kOtherStateText).value_or(std::string());
}

std::string TradingBrowseItem::LeftTimeText(std::int32_t tUptime) {
    // Both ends on the one clock of UTC, so that neither the device's zone nor the server's counts.
    using namespace std::chrono;
    const ServerTime::UtcTime end =
        ServerTime::ConvertToUTCTime(tUptime) + hours(GAMECFG::Instance().tradeingItemLastTimeHour);
    const ServerTime::UtcTime now = ServerTime::Instance().GetUtcTime();
    if (now >= end) return StringConfig::GetValue(kRunOutKey).value_or(std::string());
    const milliseconds left = end - now;
    if (const auto wholeHours = floor<hours>(left).count(); wholeHours > 0) {
        return sulo::Format(kHoursLeft, wholeHours);
    }
    return sulo::Format(kMinutesLeft, floor<minutes>(left).count());
}

void TradingBrowseItem::ShowListingTooltip(const Listing& listing, const data::config::ItemTmpl* tmpl,
                                           const engine::RectNode& anchor) {
    GameUI* root = GameUI::Instance();
    if (!root || !root->itemPopupBox || !tmpl) return;
    const nolt::tagItem& item = listing.m_ItemInfo.sItem;
    const std::string_view corner = Constants::TryGetLockStateName(item.byBind).value_or(std::string_view());
    if (item.dw_data_id > Constants::ITEM_ID_EQUIP_START) {
        root->itemPopupBox->ShowItem(&item, &listing.m_ItemInfo.equipSpec, tmpl, nullptr, corner, anchor);
        return;
    }
    root->itemPopupBox->ShowItem(*tmpl, corner, anchor);
}

void TradingBrowseItem::OnItemNameClicked() {
    const engine::RectNode* anchor = itemName ? engine::RectNode::From(&itemName->GetNode()) : nullptr;
    if (data && anchor) ShowListingTooltip(*data, tmpl, *anchor);
}

void TradingBrowseItem::OnItemIconClicked() {
    OnItemNameClicked();
}

void TradingBrowseItem::OnBuyItemClicked() {
    if (!data) return;
    const nolt::tagItem& item = data->m_ItemInfo.sItem;
    BuyConfirmView::Open(item.n64_serial, item.dw_data_id, kYuanbao, data->nUnitPrice, 1, item.n16Num, false,
                         engine::Unowned(&TradingBrowseItem::DoBuyItem), TryGetStrengthenLevel());
}

void TradingBrowseItem::DoBuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum) {
    // The server takes the whole price in one 32-bit field and the count in 16 bits.
    const std::int64_t total = static_cast<std::int64_t>(price) * buyNum;
    if (total > std::numeric_limits<std::int32_t>::max() || buyNum > std::numeric_limits<std::int16_t>::max()) {
        Tip::Show(StringConfig::GetValue(kTotalTooLargeKey), Tip::kShowTime);
        return;
    }
    if (buyNum <= 0 || total < 0) return;
    NetManager::Send(nolt::trading::NET_C2G_Trading_BuyItem{
        .n64Serial = itemId, .dwYuanBao = static_cast<std::int32_t>(total), .num = static_cast<std::int16_t>(buyNum)});
}

}  // namespace game
