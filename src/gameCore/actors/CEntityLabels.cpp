#include "gameCore/actors/CEntity.h"

namespace game {
namespace {

engine::Ref<CEntity::IStallInfoPanel>& stallInfoPanel() {
    static engine::Ref<CEntity::IStallInfoPanel> panel;
    return panel;
}

}  // namespace

CEntity::IStallInfoPanel* CEntity::IStallInfoPanel::Installed() {
    return stallInfoPanel().Get();
}

void CEntity::IStallInfoPanel::Install(engine::Ref<IStallInfoPanel> panel) {
    stallInfoPanel() = std::move(panel);
}

void CEntity::ShowHeadInfo() {}

void CEntity::HideHeadInfo() {
    headInfoNameStr.reset();
    headInfoTittleStr.reset();
    headInfo = nullptr;
}

void CEntity::SetupHeadInfoText() {
    isHeadInfoNameDirty = false;
    isHeadInfoTittleDirty = false;
}

void CEntity::TrySetupActorName() {}

void CEntity::TrySetupGuildName() {}

void CEntity::TrySetupSpouseName() {}

std::string CEntity::GetHeadNameText() const {
    return actorName.value_or(std::string());
}

std::string CEntity::GetHeadTittleText() const {
    return {};
}

void CEntity::ShowStallInfo() {}

void CEntity::HideStallInfo() {
    stallInfo = nullptr;
}

void CEntity::SetStallName(const std::optional<std::string>& stallName) {
    if (stallInfo) stallInfo->SetStallName(stallName);
}

CEntity::ShowHpBarType CEntity::GetShowTypeHpBar() const {
    return ShowHpBarType::Friend;
}

std::int8_t CEntity::GetShowTypeInSmallMap() const {
    return kSmallMapNone;
}

bool CEntity::IsCanbePlayerAutoSelectEnemy() const {
    return false;
}

}  // namespace game
