/*
 * Translates between a channel bit mask and a row of toggles: showing the box spreads the mask
 * over the toggles, and confirming gathers them into a new mask for the strip's ChatSimpleView.
 * Cancelling closes the box without passing anything on, so the filter in force stays as it was.
 */
#include "gameCore/views/items/ChatSimpleSettingView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleView.h"

namespace game {

DAVO_COMPONENT(ChatSimpleSettingView, GameConfirmBox);

namespace {

engine::Toggle* SwitchOf(const std::vector<engine::Ref<engine::Toggle>>& switches, std::int32_t chan) {
    if (chan < 0 || static_cast<std::size_t>(chan) >= switches.size()) return nullptr;
    return switches[static_cast<std::size_t>(chan)].Get();
}

}  // namespace

void ChatSimpleSettingView::Show(std::int32_t filterFlag) {
    SetSwitches(filterFlag);
    Open();
}

void ChatSimpleSettingView::SetSwitches(std::int32_t filterFlag) {
    for (std::int32_t chan = 0; chan < ChatMsg::kChannelCount; ++chan) {
        SetChannelEnabled(chan, (filterFlag & (1 << chan)) != 0);
    }
}

void ChatSimpleSettingView::SetChannelEnabled(std::int32_t chan, bool isEnabled) {
    if (engine::Toggle* toggle = SwitchOf(selectChannels, chan)) toggle->SetOn(isEnabled);
}

bool ChatSimpleSettingView::IsChannelEnabled(std::int32_t chan) const {
    const engine::Toggle* toggle = SwitchOf(selectChannels, chan);
    // Confirming must not silence a channel that the player has no toggle for.
    return !toggle || toggle->IsOn();
}

void ChatSimpleSettingView::ApplySetting() {
    // With no toggles, all nine channels would read as on and the mask would become 0x1FF;
    // returning here keeps the strip's present filter instead.
    if (selectChannels.empty()) return;
    std::int32_t flag = 0;
    for (std::int32_t chan = 0; chan < ChatMsg::kChannelCount; ++chan) {
        if (IsChannelEnabled(chan)) flag |= 1 << chan;
    }
    GameUI* root = GameUI::Instance();
    if (root && root->mSimpleChatView) root->mSimpleChatView->SetChannelFilterFlag(flag);
}

void ChatSimpleSettingView::OnOkClicked() {
    ApplySetting();
    Close();
}

void ChatSimpleSettingView::OnCancelClicked() {
    Close();
}

}  // namespace game
