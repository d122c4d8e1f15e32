/*
 * Shows a quest's summary on its row and decides what a tap does. The row's data item holds a
 * pointer to the quest, which a tap hands to RunQuest. That asks the cache for the quest's state,
 * then starts the automatic quest, opens a view or shows a tip.
 */
#include "gameCore/views/items/QuestPanelListViewItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"

namespace game {

DAVO_COMPONENT(QuestPanelListViewItem, gamebase::ScrollItemsViewItem);

using data::config::QuestTmpl;

namespace {

// The item may hold no quest pointer, or a null one; both come out as null, so callers test once.
const QuestTmpl* QuestOf(const gamebase::DataItem& item) {
    const auto* const* quest = item.Get<const QuestTmpl*>();
    return quest ? *quest : nullptr;
}

void StartAutoQuest(const QuestTmpl& quest) {
    if (CPlayerEntity* player = GameScene::CurrentPlayer()) player->StartAutoQuest(quest);
}

void ShowTip(std::string_view key) {
    Tip::Show(StringConfig::GetValue(key), Tip::kShowTime);
}

}  // namespace

void QuestPanelListViewItem::OnItemSourceChanged() {
    if (!questDesc) return;
    const QuestTmpl* quest = QuestOf(ItemSource());
    // Some text is set in each case, so a row given an item without a quest or summary does not
    // keep its earlier text.
    questDesc->SetText(quest ? DataCache::Instance().GetQuestSummary(*quest).value_or(std::string()) : std::string());
}

void QuestPanelListViewItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (const QuestTmpl* quest = QuestOf(ItemSource())) RunQuest(*quest);
}

void QuestPanelListViewItem::RunQuest(const QuestTmpl& quest) {
    // Without a current scene a tap does nothing at all, not even show a tip.
    if (!GameScene::Current()) return;
    switch (DataCache::Instance().GetQuestState(quest)) {
        // These two go to the automatic quest even when the quest names a view; the view counts
        // only while the quest is in progress.
        case Constants::kQuestState_canAccept:
        case Constants::kQuestState_canFinish: StartAutoQuest(quest); break;
        case Constants::kQuestState_progressing:
            // A quest with a view of its own is followed there.
            if (!quest.questView.empty()) {
                if (GameUI* root = GameUI::Instance()) root->OpenView(quest.questView);
            } else {
                StartAutoQuest(quest);
            }
            break;
        case Constants::kQuestState_accept_level_close:
        case Constants::kQuestState_accept_level_too_high: ShowTip("E_QuestC_4"); break;
        case Constants::kQuestState_accept_premise_quest: ShowTip("E_QuestC_8"); break;
        case Constants::kQuestState_completed: ShowTip("E_QuestC_10"); break;
        default: break;
    }
}

}  // namespace game
