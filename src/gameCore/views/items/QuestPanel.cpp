#include "gameCore/views/items/QuestPanel.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/views/items/QuestPanelListView.h"

namespace game {

DAVO_COMPONENT(QuestPanel, engine::Component);

namespace {

const engine::NameHash kFoldParameter("st");
constexpr int kExpanded = 0;
constexpr int kFolded = 1;

}  // namespace

const std::array<engine::NameHash, 2>& QuestPanel::stHash() {
    static const std::array<engine::NameHash, 2> states{engine::NameHash("mainui_player_guide"),
                                                        engine::NameHash("mainui_player_guide_fold")};
    return states;
}

void QuestPanel::OnCreated() {
    mAnimator = GetNode().GetComponent<engine::Animator>();
    DataCache::Instance().AddQuestListener(engine::Ref<DataCache::QuestListener>(this));
}

void QuestPanel::OnStart() {
    RefreshUI();
}

void QuestPanel::OnEnabled() {
    ResetState();
}

void QuestPanel::OnDestroyed() {
    DataCache::Instance().RemoveQuestListener(this);
}

void QuestPanel::RefreshUI() {
    if (!questList) return;
    questShowListData.clear();
    DataCache::Instance().GetShowListQuests(questShowListData);
    // Each row holds a pointer to the table's row, which lives as long as the tables.
    questList->SetItems(questShowListData);
    if (emptyNote) emptyNote->SetShown(questShowListData.empty());
}

void QuestPanel::Fold() {
    SetFoldState(kFolded);
}

void QuestPanel::Expand() {
    SetFoldState(kExpanded);
}

void QuestPanel::SetFoldState(int st) {
    if (!mAnimator) return;
    mAnimator->SetInteger(kFoldParameter, st);
    // Kept at once: a player who folds the panel and leaves the game finds it folded.
    if (auto* preferences = engine::Preferences::TryInstance()) {
        preferences->SetInteger(SaveKey, st);
        preferences->Save();
    }
}

void QuestPanel::ResetState() {
    auto* preferences = engine::Preferences::TryInstance();
    if (!mAnimator || !preferences) return;
    const auto stored = preferences->GetInteger(SaveKey);
    // Only 0 and 1 are ever stored; anything else leaves the panel as it is.
    if (!stored || (*stored != kExpanded && *stored != kFolded)) return;
    mAnimator->SetInteger(kFoldParameter, *stored);
    mAnimator->Play(stHash()[static_cast<std::size_t>(*stored)], 1);
}

}  // namespace game
