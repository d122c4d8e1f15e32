#include "gameCore/ui/GameUIWorldLink.h"

#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"

namespace game {

bool GameUIWorldLink::HasRoot() const {
    return GameUI::Instance() != nullptr;
}

bool GameUIWorldLink::FindView(std::string_view name) const {
    GameUI* root = GameUI::Instance();
    return root && root->FindView(name);
}

void GameUIWorldLink::AfterGameSceneChanged(const data::config::SceneTmpl* st) {
    if (GameUI* root = GameUI::Instance()) root->AfterGameSceneChanged(st);
}

void GameUIWorldLink::BeforeGameSceneChanged(std::uint8_t crossType) {
    if (GameUI* root = GameUI::Instance()) root->BeforeGameSceneChanged(crossType);
}

void GameUIWorldLink::RefreshAutoFightStateShow() {
    // The HUD has no switch for fighting by itself until the player can.
}

void GameUIWorldLink::ShowRecord(std::string_view text, bool collapse) {
    GameUI* root = GameUI::Instance();
    if (root && root->textRecords) root->textRecords->Show(text, collapse);
}

}  // namespace game
