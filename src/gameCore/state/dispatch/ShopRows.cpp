/*
 * Feeds mall offers and phone verification results to their views and forwards exchange items to
 * the script. The views are looked up when a message arrives and nothing is stored here, so data
 * for a view that does not exist is dropped.
 */
#include "gameCore/app/HotFix.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/settings/VerificationView.h"
#include "gameCore/views/trade/ShopView.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/session/AccountSecurity.h"

namespace game::dispatch {
namespace {

constexpr std::string_view kVerifyError = "E_Verify";
// This code and the one below are the two results that reach the view. Any other is shown as an
// error.
constexpr std::int32_t kVerifyBound = 0;
constexpr std::int32_t kVerifyCodeSent = 22;

// Gives null when there is no UI root or no view of that name, so callers must check the result.
template <class View>
View* FindShownOrHidden(std::string_view name) {
    GameUI* root = GameUI::Instance();
    return root ? root->FindView<View>(name) : nullptr;
}

}  // namespace

void AddShopRows(DispatchTable& table) {
    using namespace nolt;

    // The offers only matter to a mall that is there; without one the body is left alone.
    table.Add(sulo::kTypeCode<NET_SIS_mall_item>, [](const sulo::Packet& p) {
        ShopView* view = FindShownOrHidden<ShopView>(ShopView::kName);
        if (!view) return true;
        // If the body cannot be read as offers, the view keeps what it has.
        if (auto msg = p.TryGet<NET_SIS_mall_item>()) view->InitData(*msg);
        return true;
    });

    // Left for the script module as well.
    table.Take<NET_S2C_VerifyPhoneResult>(
        [](const auto& msg) {
            if (msg->nError != kVerifyBound && msg->nError != kVerifyCodeSent) {
                Tip::ShowError(kVerifyError, msg->nError);
                return;
            }
            VerificationView* view = FindShownOrHidden<VerificationView>(VerificationView::kName);
            if (!view) return;
            // Only 0 and 22 get this far, so the else branch handles exactly the bound phone,
            // which needs the whole message.
            if (msg->nError == kVerifyCodeSent) {
                view->OnGetVerificationCodeRequestSuccess();
            } else {
                view->OnVerifyPhoneResultSuccess(*msg);
            }
        },
        false);

    table.Take<item::NET_SIS_add_exchange_to_dest>(
        [](const auto& msg) { HotFix::InvokeMain("ExchangeAddItemToDest", *msg); });
}

}  // namespace game::dispatch
