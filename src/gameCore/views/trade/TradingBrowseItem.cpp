/*
 * Fills the parts that a browse row adds to the common listing row, and takes a purchase from the
 * tap to the message sent. The base's RefreshUI calls RefreshOwnInfo when the row has a listing
 * and ClearOwnInfo when it has none, so a widget set by the one must be reset by the other. The
 * confirm view gets DoBuyItem, a static method, so the purchase rests on the serial, price and
 * count passed to it and not on the row.
 */
#include "gameCore/views/trade/TradingBrowseItem.h"

#include <limits>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"

namespace game {

DAVO_COMPONENT(TradingBrowseItem, TradingListingItem);

namespace {

using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

/// The trading house takes yuanbao.
constexpr std::uint8_t kYuanbao = 4;

}  // namespace

// Reads data unchecked, since RefreshUI gets here only with a listing.
void TradingBrowseItem::RefreshOwnInfo() {
    RefreshStateInfo();
    if (totalPriceInfo) {
        const nolt::tagItem& item = data->m_ItemInfo.sItem;
        // Widened before the multiplication: 1,000 pieces at 3,000,000 make 3,000,000,000, more
        // than a signed 32-bit number holds.
        totalPriceInfo->SetText(std::to_string(static_cast<std::int64_t>(data->nUnitPrice) * item.n16Num));
    }
}

void TradingBrowseItem::ClearOwnInfo() {
    if (stateInfo) stateInfo->SetText("");
    if (totalPriceInfo) totalPriceInfo->SetText("");
    if (myGoodsShow) myGoodsShow->SetShown(false);
    if (btnBuyItem) btnBuyItem->SetShown(false);
}

void TradingBrowseItem::RefreshStateInfo() {
    if (!data) return;
    const bool isOwn = data->dwUpRoleID == DataCache::Instance().playerRoleId();
    if (myGoodsShow) myGoodsShow->SetShown(isOwn);
    if (stateInfo) stateInfo->SetText(StateText(*data));
    if (btnBuyItem) btnBuyItem->SetShown(data->nState == States::ETT_TradingUP && !isOwn);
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
    // Both limits have to be checked before the narrowing casts below. 100 pieces at 30,000,000
    // end in the tip, and so do 32,768 pieces at any price.
    if (total > std::numeric_limits<std::int32_t>::max() || buyNum > std::numeric_limits<std::int16_t>::max()) {
        Tip::Show(StringConfig::GetValue(kTotalTooLargeKey), Tip::kShowTime);
        return;
    }
    // With a positive count, a negative total means a negative price; nothing is sent.
    if (buyNum <= 0 || total < 0) return;
    NetManager::Send(nolt::trading::NET_C2G_Trading_BuyItem{
        .n64Serial = itemId, .dwYuanBao = static_cast<std::int32_t>(total), .num = static_cast<std::int16_t>(buyNum)});
}

}  // namespace game
