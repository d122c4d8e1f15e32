/*
 * Draws a row for one of the player's own listings and sends its two requests. A click only sends:
 * the row keeps its buttons and text until the listing's state is changed elsewhere and
 * RefreshStateInfo runs again.
 */
#include "gameCore/views/trade/TradingPutawayItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/app/NetManager.h"
#include "gameProtocal/trading/Selling.h"

namespace game {

DAVO_COMPONENT(TradingPutawayItem, TradingListingItem);

namespace {

using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

}  // namespace

void TradingPutawayItem::OnEnabled() {
    RefreshStateInfo();
}

void TradingPutawayItem::ClearOwnInfo() {
    if (lastTime) lastTime->SetText("");
    if (btnItemGetback) btnItemGetback->SetShown(false);
    if (btnItemDown) btnItemDown->SetShown(false);
}

void TradingPutawayItem::RefreshStateInfo() {
    if (!data) return;
    const std::int32_t state = data->nState;
    if (lastTime) lastTime->SetText(StateText(*data));
    // A listing that was withdrawn, ran out or was bought offers the get-back button, and one on
    // sale offers the withdraw button. A state outside these four hides both.
    const bool canGetBack =
        state == States::ETT_TradingDown || state == States::ETT_TradingOverTime || state == States::ETT_TradingBuy;
    if (btnItemGetback) btnItemGetback->SetShown(canGetBack);
    if (btnItemDown) btnItemDown->SetShown(state == States::ETT_TradingUP);
}

void TradingPutawayItem::OnItemDownClicked() {
    // The item's serial number names the listing to the server.
    if (data) NetManager::Send(nolt::trading::NET_C2G_Delete_Trading_Role_Down{data->m_ItemInfo.sItem.n64_serial});
}

void TradingPutawayItem::OnItemGetBackClicked() {
    if (data) NetManager::Send(nolt::trading::NET_C2G_Trading_One_Get_Item{data->m_ItemInfo.sItem.n64_serial});
}

}  // namespace game
