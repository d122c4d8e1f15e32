/*
 * Folds and expands the guide panel through its animator, and hides it once the role's level has
 * passed the guide. PanelFold stores the state under SaveKey, and it is restored each time the
 * panel is enabled.
 */
#include "gameCore/ui/GuidePanel.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/widgets/PanelFold.h"

namespace game {

DAVO_COMPONENT(GuidePanel, engine::Component);

namespace {

constexpr int kExpanded = 0;
constexpr int kFolded = 1;

}  // namespace

const std::array<engine::NameHash, 2>& GuidePanel::stHash() {
    return PanelFold::States();
}

bool GuidePanel::IsNoGuide() {
    const auto& rows = data::config::PlayerGuide::Configs();
    // The tables are loaded before any panel exists, so an empty guide is one without rows.
    if (rows.empty()) return true;
    // Relies on the last row having the highest lvMax. If that is 50, a role at level 50 keeps the
    // panel and one at 51 loses it.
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
    // An outgrown panel is hidden first, and then no fold state is stored.
    if (TryClose() || !mAnimator) return;
    PanelFold::Store(*mAnimator, SaveKey, st);
}

void GuidePanel::ResetState() {
    if (mAnimator) PanelFold::Restore(*mAnimator, SaveKey);
}

}  // namespace game
