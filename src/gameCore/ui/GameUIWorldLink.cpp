#include "gameCore/ui/GameUIWorldLink.h"

#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"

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

CDirection GameUIWorldLink::GetControlMoveDirection2D(bool& jog) const {
    const GameUI* root = GameUI::Instance();
    if (!root || !root->playerController) {
        jog = false;
        return CDirection::None;
    }
    return root->playerController->GetControlMoveDirection2D(jog);
}

bool GameUIWorldLink::IsControlMoving() const {
    const GameUI* root = GameUI::Instance();
    return root && root->playerController && root->playerController->IsControlMoving();
}

bool GameUIWorldLink::GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param) {
    GameUI* root = GameUI::Instance();
    if (!root || !root->playerController) return false;
    return root->playerController->GetCastSkill(st, param);
}

void GameUIWorldLink::OpenView(std::string_view viewNameAndParam) {
    if (GameUI* root = GameUI::Instance()) root->OpenView(viewNameAndParam);
}

bool GameUIWorldLink::IsViewOpened(std::string_view viewName) const {
    GameUI* root = GameUI::Instance();
    return root && root->IsViewOpened(viewName);
}

}  // namespace game
