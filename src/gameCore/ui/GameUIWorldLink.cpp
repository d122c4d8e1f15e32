#include "gameCore/ui/GameUIWorldLink.h"

#include "gameCore/ui/DeadNotifyView.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/PlayerHeadPanel.h"
#include "gameCore/ui/TargetHeadPanel.h"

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
    if (GameUI* root = GameUI::Instance()) root->RefreshAutoFightStateShow();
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

void GameUIWorldLink::OpenView(std::string_view viewNameAndParam) {
    if (GameUI* root = GameUI::Instance()) root->OpenView(viewNameAndParam);
}

bool GameUIWorldLink::IsViewOpened(std::string_view viewName) const {
    GameUI* root = GameUI::Instance();
    return root && root->IsViewOpened(viewName);
}

void GameUIWorldLink::OnGameSceneDestroyed() {
    GameUI* root = GameUI::Instance();
    if (root && root->targetHeadPanel) root->targetHeadPanel->SetTarget(nullptr);
}

// The combat HUD.

namespace {

TargetHeadPanel* TargetPanel() {
    GameUI* root = GameUI::Instance();
    return root ? root->targetHeadPanel.Get() : nullptr;
}

}  // namespace

void GameUIWorldLink::OpenDeadNotify(const DeadKiller* killer, bool isNormalRelive,
                                     std::optional<std::string_view> appendInfo) {
    DeadNotifyView::Open(killer, isNormalRelive, appendInfo);
}

void GameUIWorldLink::SetTargetPanel(CEntity* target) {
    if (TargetHeadPanel* panel = TargetPanel()) panel->SetTarget(target);
}

void GameUIWorldLink::RefreshTargetPanel(std::int32_t unitId) {
    TargetHeadPanel* panel = TargetPanel();
    if (panel && unitId != 0 && panel->targetActorId() == unitId) panel->Refresh();
}

void GameUIWorldLink::RefreshTargetNameText(std::int32_t unitId) {
    TargetHeadPanel* panel = TargetPanel();
    if (panel && unitId != 0 && panel->targetActorId() == unitId) panel->RefreshNameText();
}

void GameUIWorldLink::RefreshPkMode() {
    GameUI* root = GameUI::Instance();
    if (root && root->playerHeadPanel) root->playerHeadPanel->RefreshPkMode();
}

void GameUIWorldLink::RefreshPetStatusBtn() {
    if (GameUI* root = GameUI::Instance()) root->RefreshPetStatusBtn();
}

}  // namespace game
