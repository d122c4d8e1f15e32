#include "gameCore/ui/GuidePanel.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameCore/state/DataCache.h"

namespace game {

DAVO_COMPONENT(GuidePanel, engine::Component);

namespace {

const engine::NameHash kFoldParameter("st");
constexpr int kExpanded = 0;
constexpr int kFolded = 1;

}  // namespace

const std::array<engine::NameHash, 2>& GuidePanel::stHash() {
    static const std::array<engine::NameHash, 2> states{engine::NameHash("mainui_player_guide"),
                                                        engine::NameHash("mainui_player_guide_fold")};
    return states;
}

bool GuidePanel::IsNoGuide() {
    const auto& rows = data::config::PlayerGuide::Configs();
    // The tables are loaded before any panel exists, so an empty guide is one without rows.
    if (rows.empty()) return true;
    return rows.back()->lvMax < DataCache::Instance().playerRoleLevel();
}

bool GuidePanel::TryClose() {
    if (!IsNoGuide()) return false;
    GetNode().SetShown(false);
    return true;
}

void GuidePanel::OnCreated() {
    mAnimator = GetNode().GetComponent<engine::Animator>();
}

void GuidePanel::OnStart() {
    TryClose();
}

void GuidePanel::OnEnabled() {
    ResetState();
}

void GuidePanel::Fold() {
    SetFoldState(kFolded);
}

void GuidePanel::Expand() {
    SetFoldState(kExpanded);
}

void GuidePanel::SetFoldState(int st) {
    if (TryClose() || !mAnimator) return;
    mAnimator->SetInteger(kFoldParameter, st);
    // Kept at once: a player who folds the panel and leaves the game finds it folded.
    if (auto* preferences = engine::Preferences::TryInstance()) {
        preferences->SetInteger(SaveKey, st);
        preferences->Save();
    }
}

void GuidePanel::ResetState() {
    auto* preferences = engine::Preferences::TryInstance();
    if (!mAnimator || !preferences) return;
    const auto stored = preferences->GetInteger(SaveKey);
    // Only 0 and 1 are ever stored; anything else leaves the panel as it is.
    if (!stored || (*stored != kExpanded && *stored != kFolded)) return;
    mAnimator->SetInteger(kFoldParameter, *stored);
    mAnimator->Play(stHash()[static_cast<std::size_t>(*stored)], 1);
}

}  // namespace game
