/*
 * Recycles bag items by the kinds enabled in the player's settings and offers the switch for
 * automatic recycling. Changes go to PlayerSetting as they are made, and closing the view asks it
 * to save them to the server. RecycleBagItems is static and reads the settings on each call, so it
 * works without an open view.
 */
#include "gameCore/views/items/RecycleSettingView.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"

namespace game {

DAVO_COMPONENT(RecycleSettingView, GameView);

namespace {

constexpr std::string_view kNoTypeText = "请先设置回收的类型!";
constexpr std::string_view kNothingText = "背包中没有可回收的物品!";

void ShowRecord(std::string_view text) {
    // The message is dropped when the game UI or its text records do not exist.
    GameUI* root = GameUI::Instance();
    if (root && root->textRecords) root->textRecords->Show(text, false);
}

}  // namespace

void RecycleSettingView::RecycleBagItems() {
    const std::vector<std::int32_t>& types = PlayerSetting::Instance().enabledRecycleTypes;
    if (types.empty()) {
        ShowRecord(kNoTypeText);
        if (GameUI* root = GameUI::Instance()) root->OpenView(kViewName);
        return;
    }
    // A result of 0 is taken as nothing to recycle; any other result brings no message here.
    if (DataCache::Instance().RecycleItems(&types) == 0) ShowRecord(kNothingText);
}

void RecycleSettingView::OnCreated() {
    GameView::OnCreated();
    if (autoRecycleSwitch) {
        autoRecycleSwitch->OnSelecteChanged.Add(
            engine::Bind(this, [this](bool selected) { OnAutoRecycleEnableChanged(selected); }));
    }
}

void RecycleSettingView::OnOpend() {
    // Read at each opening, so the switch shows the setting as it is now.
    if (autoRecycleSwitch) autoRecycleSwitch->SetSelected(PlayerSetting::Instance().enabledAutoRecycle);
}

void RecycleSettingView::OnAutoRecycleEnableChanged(bool v) {
    PlayerSetting::Instance().ChangeEnabledAutoRecycle(v);
}

void RecycleSettingView::DoRecycleItems() {
    RecycleBagItems();
}

void RecycleSettingView::OnClosed() {
    PlayerSetting::Instance().RequestSaveToServer();
}

}  // namespace game
