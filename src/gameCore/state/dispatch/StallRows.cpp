#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/trade/StallView.h"
#include "gameProtocal/stall/Stall.h"

namespace game::dispatch {
namespace {

/// The stall view when the interface has it, shown or hidden; never loaded for a message.
StallView* FoundStallView() {
    GameUI* root = GameUI::Instance();
    return root ? root->FindView<StallView>(StallView::kViewName) : nullptr;
}

}  // namespace

void AddStallRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_G2C_NEW_STALL_UPDATE_ITEM>([](const auto& msg) {
        DataCache& cache = DataCache::Instance();
        if (msg->dwRoleID == cache.playerRoleId()) {
            cache.UpdateRoleStall(*msg);
        } else if (StallView* view = FoundStallView()) {
            view->OnRemoteUpdate(*msg);
        }
    });
    // The script module sees the items of a stall as well.
    constexpr bool kLeftToScript = false;
    table.Take<NET_G2C_ROLE_UPDATE_CONTYPE_ITEM>(
        [](const auto& msg) {
            StallView::UpdateOtherRoleItemCache(*msg);
            if (StallView* view = FoundStallView()) view->RefreshOtherStallGridsStrengthenLevel();
        },
        kLeftToScript);
}

}  // namespace game::dispatch
