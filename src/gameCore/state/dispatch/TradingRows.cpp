/*
 * Handles the trading house's answers: a result code other than 0 becomes an error tip, and the
 * data goes on to the trading window if there is one. The window is looked up anew for each
 * message, so no pointer to it outlives a handler. Nothing is stored here, so an answer that finds
 * no window leaves at most a tip.
 */
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"
#include "gameCore/views/trade/TradingBrowsePage.h"
#include "gameCore/views/trade/TradingView.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"

namespace game::dispatch {

namespace {

constexpr std::string_view kTradingError = "E_Trading";
constexpr std::string_view kListedKey = "C_Trading_12";
constexpr std::string_view kBoughtKey = "C_Trading_13";

/// The trading house's window, shown or hidden; null while the interface has none.
TradingView* FindTradingView() {
    GameUI* root = GameUI::Instance();
    return root ? root->FindView<TradingView>(TradingView::kName) : nullptr;
}

/// True for an answer without error; otherwise the refusal shows as a tip.
bool Succeeded(std::int32_t msgInfo) {
    // Zero is the only success; any other code, negative ones included, is shown under the trading
    // error group.
    if (msgInfo == 0) return true;
    Tip::ShowError(kTradingError, msgInfo);
    return false;
}

}  // namespace

void AddTradingRows(DispatchTable& table) {
    using namespace nolt::trading;

    // A page answers whatever its code: the panel stops waiting also for a refusal.
    table.Take<NET_G2C_Load_Trading_Buy_Item>([](sulo::Pooled<NET_G2C_Load_Trading_Buy_Item>& msg) {
        // The result is ignored on purpose: the call is made for its tip, and the answer goes on
        // to the panel either way.
        Succeeded(msg->msgInfo);
        TradingView* view = FindTradingView();
        if (!view || !view->browsePage) return;
        if (TradingBrowseItemsPanel* panel = view->browsePage->itemsPanel.Get()) {
            // Must stay the last use of msg, since the move empties the pooled message into the
            // panel.
            panel->OnItemsDataRecived(std::move(*msg));
        }
    });
    table.Take<NET_G2C_Trading_BuyItem>([](const auto& msg) {
        if (!Succeeded(msg->msgInfo)) return;
        // The tip comes before the lookup, so a purchase is confirmed even when the window has
        // gone in the meantime.
        Tip::Show(StringConfig::GetValue(kBoughtKey), Tip::kShowTime);
        TradingView* view = FindTradingView();
        if (view && view->browsePage) view->browsePage->OnBuyItemSuccess(*msg);
    });

    // The own listings
    table.Take<NET_G2C_Load_Trading_Role_Up>([](sulo::Pooled<NET_G2C_Load_Trading_Role_Up>& msg) {
        if (TradingView* view = FindTradingView()) view->SetListingItemsData(std::move(*msg));
    });
    table.Take<NET_G2C_Trading_Up>([](sulo::Pooled<NET_G2C_Trading_Up>& msg) {
        if (!Succeeded(msg->msgInfo)) return;
        Tip::Show(StringConfig::GetValue(kListedKey), Tip::kShowTime);
        // Only the window takes the new listing; without one the message is dropped after the tip.
        if (TradingView* view = FindTradingView()) view->OnUpListingItemSuccess(std::move(*msg));
    });
    table.Take<NET_G2C_Delete_Trading_Role_Down>([](const auto& msg) {
        if (!Succeeded(msg->msgInfo)) return;
        if (TradingView* view = FindTradingView()) view->OnListingItemUpdated(*msg);
    });
    table.Take<NET_G2C_Trading_One_Get_Item>([](const auto& msg) {
        if (!Succeeded(msg->msgInfo)) return;
        if (TradingView* view = FindTradingView()) view->OnListingItemUpdated(*msg);
    });
    // Success changes nothing here; the row exists for the tip on a refusal.
    table.Take<NET_G2C_Trading_All_Get_Item>([](const auto& msg) { Succeeded(msg->msgInfo); });
}

}  // namespace game::dispatch
