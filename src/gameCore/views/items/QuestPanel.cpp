/*
 * Lists the quests to follow and keeps the panel's fold state. The quest events it listens to all
 * rebuild the whole list from the data cache. Fold and Expand store the state through PanelFold,
 * and it is restored each time the panel is enabled.
 */
#include "gameCore/views/items/QuestPanel.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/widgets/PanelFold.h"
#include "gameCore/views/items/QuestPanelListView.h"

namespace game {

DAVO_COMPONENT(QuestPanel, engine::Component);

namespace {

// These numbers are what gets stored, so swapping them would bring a panel saved as folded back
// expanded.
constexpr int kExpanded = 0;
constexpr int kFolded = 1;

}  // namespace

const std::array<engine::NameHash, 2>& QuestPanel::stHash() {
    return PanelFold::States();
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
    // The vector is a reused member, so the last refresh's quests must go before the cache fills
    // it again.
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
    PanelFold::Store(*mAnimator, SaveKey, st);
}

void QuestPanel::ResetState() {
    if (mAnimator) PanelFold::Restore(*mAnimator, SaveKey);
}

}  // namespace game
