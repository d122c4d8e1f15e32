/*
 * Draws one buff on its slot and shares ownership of the buff's data. Init stores the buff and
 * fills in icon, stack and shade before the node is shown, so old content never appears.
 * RefreshBuffTime can then run alone and often, as it touches just the shade.
 */
#include "gameCore/views/items/PlayerBuffUIItem.h"

#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/BuffDetailView.h"

namespace game {

DAVO_COMPONENT(PlayerBuffUIItem, engine::Component);

void PlayerBuffUIItem::Init(std::shared_ptr<GameBuffData> _data) {
    data = std::move(_data);
    if (data) RefreshUI();
    GetNode().SetShown(data != nullptr);
}

std::int32_t PlayerBuffUIItem::ShowBuffId() const {
    return data ? data->buffID : 0;
}

void PlayerBuffUIItem::RefreshUI() {
    if (!data) return;
    if (itemIcon && data->tmpl) itemIcon->SetIconId(data->tmpl->icon);
    ShowCountText(buffStack, data->stack);
    RefreshBuffTime();
}

float PlayerBuffUIItem::RunOutShare(float remaining, std::int32_t totalTime) {
    // Also keeps a total of 0 out of the division. With 3 left of 12 the result is 1 - 0.25 =
    // 0.75.
    if (remaining <= 0 || totalTime <= 0) return 1;
    return 1 - remaining / static_cast<float>(totalTime);
}

void PlayerBuffUIItem::RefreshBuffTime() {
    if (!data || !cdShow) return;
    const float fill = RunOutShare(data->TimeLeft(engine::Clock::RealTime()), data->totalTime);
    // A buff without an end stays at 1, so repeated refreshes write nothing more.
    if (fill == preFillAmount) return;
    preFillAmount = fill;
    cdShow->SetFillAmount(fill);
}

void PlayerBuffUIItem::OnClick(const engine::PointerEvent& /*event*/) {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    if (auto* box = root->GetConfirmBox<BuffDetailView>()) box->Show();
}

}  // namespace game
