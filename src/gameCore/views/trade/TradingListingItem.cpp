/*
 * Fills the common parts of a listing row and works out the text for its state or time left. A new
 * source sets data and tmpl together, then RefreshUI fills the common widgets and hands over to
 * RefreshOwnInfo, or to ClearOwnInfo when there is no listing. An item id without a template
 * leaves data set and tmpl null, so the two are checked separately.
 */
#include "gameCore/views/trade/TradingListingItem.h"

#include <chrono>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameProtocal/trading/Selling.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(TradingListingItem, gamebase::ScrollItemsViewItem);

namespace {

using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

constexpr std::string_view kStateKeys = "C_Trading";
/// The name of any state without one of its own.
constexpr std::int32_t kOtherStateText = 10;
constexpr std::string_view kRunOutKey = "C_Trading_11";
constexpr std::string_view kHoursLeft = "{0}小时";
constexpr std::string_view kMinutesLeft = "{0}分";

}  // namespace

void TradingListingItem::OnItemSourceChanged() {
    data = ItemSource().As<Listing>();
    tmpl = data ? data::config::ItemTmpl::Find(data->m_ItemInfo.sItem.dw_data_id) : nullptr;
    RefreshUI();
}

std::int32_t TradingListingItem::TryGetStrengthenLevel() const {
    return data ? data->m_ItemInfo.equipSpec.nLevel : 0;
}

void TradingListingItem::RefreshUI() {
    if (!data) {
        // What the filled case sets is blanked here, or a row that lost its listing would go on
        // showing the former one.
        if (itemIcon) itemIcon->SetIcon3(0, 0, 0);
        for (const auto* label : {&itemName, &itemNum, &priceInfo}) {
            if (*label) (*label)->SetText("");
        }
        ClearOwnInfo();
        return;
    }
    const nolt::tagItem& item = data->m_ItemInfo.sItem;
    if (itemIcon) itemIcon->SetIcon3(tmpl ? tmpl->icon : 0, tmpl ? tmpl->glow : 0, TryGetStrengthenLevel());
    // An id without a template shows as its number, such as #1234.
    if (itemName) itemName->SetText(tmpl ? tmpl->name : sulo::Format("#{0}", item.dw_data_id));
    ShowCountText(itemNum, item.n16Num);
    if (priceInfo) priceInfo->SetText(std::to_string(data->nUnitPrice));
    RefreshOwnInfo();
}

std::string TradingListingItem::StateText(const Listing& listing) {
    const std::int32_t state = listing.nState;
    if (state == States::ETT_TradingUP) return LeftTimeText(listing.tUptime);
    // The range test relies on the states between these two having texts of their own. Any other
    // state takes the shared text, and a text missing from the table comes out empty.
    const bool isNamed = state >= States::ETT_TradingDown && state <= States::ETT_TradingGetItem;
    return StringConfig::GetValue(kStateKeys, isNamed ? state : kOtherStateText).value_or(std::string());
}

std::string TradingListingItem::LeftTimeText(std::int32_t tUptime) {
    // Both ends on the one clock of UTC, so that neither the device's zone nor the server's counts.
    using namespace std::chrono;
    const ServerTime::UtcTime end =
        ServerTime::ConvertToUTCTime(tUptime) + hours(GAMECFG::Instance().tradeingItemLastTimeHour);
    const ServerTime::UtcTime now = ServerTime::Instance().GetUtcTime();
    // The exact end counts as run out, so the time left below is always above zero.
    if (now >= end) return StringConfig::GetValue(kRunOutKey).value_or(std::string());
    const milliseconds left = end - now;
    // Rounded down to a single unit: 90 minutes left show as 1 hour, 59 and a half minutes as 59
    // minutes, and the last half minute as 0 minutes.
    if (const auto wholeHours = floor<hours>(left).count(); wholeHours > 0) {
        return sulo::Format(kHoursLeft, wholeHours);
    }
    return sulo::Format(kMinutesLeft, floor<minutes>(left).count());
}

void TradingListingItem::OnItemNameClicked() {
    GameUI* root = GameUI::Instance();
    const engine::RectNode* anchor = itemName ? engine::RectNode::From(&itemName->GetNode()) : nullptr;
    // The box needs the template even for equipment, so a row showing only an id number opens
    // nothing.
    if (!data || !anchor || !root || !root->itemPopupBox || !tmpl) return;
    const nolt::tagItem& item = data->m_ItemInfo.sItem;
    // A lock state without a name gives an empty corner text.
    const std::string_view corner = Constants::TryGetLockStateName(item.byBind).value_or(std::string_view());
    // Equipment with its own record, other items by their template.
    if (item.dw_data_id > Constants::ITEM_ID_EQUIP_START) {
        root->itemPopupBox->ShowItem(&item, &data->m_ItemInfo.equipSpec, tmpl, nullptr, corner, *anchor);
        return;
    }
    root->itemPopupBox->ShowItem(*tmpl, corner, *anchor);
}

// The box opens at the name label for a tap on the icon too, so a row without that label opens
// none.
void TradingListingItem::OnItemIconClicked() {
    OnItemNameClicked();
}

}  // namespace game
