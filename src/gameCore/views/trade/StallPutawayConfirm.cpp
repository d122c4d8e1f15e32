/*
 * Fills the name field of the stall-naming box, checks the typed name and hands it to the open
 * StallPutawayView, which sends the request.
 */
#include "gameCore/views/trade/StallPutawayConfirm.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/trade/StallPutawayView.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(StallPutawayConfirm, GameConfirmBox);

namespace {

constexpr std::string_view kDefaultName = "{0}的摊位";
constexpr std::string_view kBadNameKey = "E_Client_204";

}  // namespace

void StallPutawayConfirm::OnCreated() {
    // Only here: a later opening offers what the player typed last.
    if (!stallName) return;
    const std::optional<std::string>& roleName = DataCache::Instance().playerRoleName();
    // The suffix adds 3 units, so a role name of 7 gives exactly the 10 that OnOkClicked accepts;
    // with no role name the suffix stands alone.
    stallName->SetText(sulo::Format(kDefaultName, roleName.value_or(std::string())), engine::Notice::Silent);
}

void StallPutawayConfirm::OnOkClicked() {
    const std::string name = stallName ? stallName->Text() : std::string();
    const std::size_t units = sulo::CodingHelper::GetUnicodeChars(name).size();
    // A refused name leaves the box open with its text, so the player can correct it.
    if (units == 0 || units > kMaxNameUnits) {
        Tip::Show(StringConfig::GetValue(kBadNameKey), Tip::kShowTime);
        return;
    }
    GameUI* root = GameUI::Instance();
    // Without the view nothing is started, yet the box still closes.
    if (auto* view = root ? root->FindView<StallPutawayView>(StallPutawayView::kName) : nullptr) {
        view->StartStall(name);
    }
    Close();
}

void StallPutawayConfirm::OnCancelClicked() {
    Close();
}

}  // namespace game
