/*
 * Runs an NPC's dialog page: a title, a text and a list of entries made of the NPC's quests
 * followed by its functions. Init gathers this state from the tables and the quest data, and
 * RefreshUI copies it to whichever widgets are set, so each change of state is followed by a
 * refresh. Quest events from DataCache rebuild the first page when they concern the NPC on show.
 */
#include "gameCore/views/items/NpcDialogView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameCore/app/GAMECFG.h"

namespace game {

DAVO_COMPONENT(NpcDialogView, GameView);

using data::config::MonsterTmpl;
using data::config::NpcFunction;
using data::config::QuestTmpl;

void NpcDialogView::OnCreated() {
    GameView::OnCreated();
    // The listener is registered for the life of the view and must be taken out again in
    // OnDestroyed.
    DataCache::Instance().AddQuestListener(engine::Ref<DataCache::QuestListener>(this));
    RefreshUI();
}

void NpcDialogView::OnDestroyed() {
    DataCache::Instance().RemoveQuestListener(this);
}

bool NpcDialogView::OnBeforeOpen(const std::optional<std::string>& param) {
    const auto id = param ? data::config::TableText::ParseInt32(*param) : std::nullopt;
    // A missing or non-numeric parameter returns here, before the NPC or its texts change.
    if (!id) return false;
    Init(*id);
    RefreshUI();
    return true;
}

void NpcDialogView::ResetData(std::int32_t npc_id) {
    Init(npc_id);
    RefreshUI();
}

void NpcDialogView::Init(std::int32_t npc_id) {
    npcId = npc_id;
    if (GAMECFG::Instance().enableQuest) {
        npcQuests.clear();
        // Has to come before SetFunctionList, which copies these quests into the entries.
        DataCache::Instance().GetNpcQuests(npcId, npcQuests);
    }
    // An NPC that the table lacks still lists its quests, under a blank name.
    const MonsterTmpl* npc = MonsterTmpl::Find(npc_id);
    SetFunctionList(npc ? std::span<const std::int32_t>(npc->functionList) : std::span<const std::int32_t>());
    titleContent = npc ? npc->name : std::string();
    dialogContent = npc ? npc->dialogue : std::string();
}

// Rebuilds the entries from scratch. With two quests and three function ids, one of them not
// listed for the role's level or profession, four entries result. Ids without a row are skipped.
void NpcDialogView::SetFunctionList(std::span<const std::int32_t> funcList) {
    funcs.clear();
    // The quests come first, on every page, also for an NPC without functions.
    for (const std::int32_t questId : npcQuests) funcs.push_back(NpcFunction::QuestEntry(questId, {}));
    const DataCache& model = DataCache::Instance();
    const std::int32_t level = model.playerRoleLevel();
    const std::int32_t profession = model.playerRoleProf();
    for (const std::int32_t id : funcList) {
        const NpcFunction* function = NpcFunction::Find(id);
        if (function && function->IsListedFor(level, profession)) funcs.push_back(*function);
    }
}

// Replaces the text and the functions but keeps the title and the NPC's quests.
void NpcDialogView::Show(std::string dialogContentStr, std::span<const std::int32_t> funcList) {
    dialogContent = std::move(dialogContentStr);
    SetFunctionList(funcList);
    RefreshUI();
}

void NpcDialogView::ShowDialogTextAndClearFunctionList(std::string str) {
    dialogContent = std::move(str);
    // Removes the quest entries as well, which hides the functions area. The gathered quests stay
    // in npcQuests, so a later Show lists them again.
    funcs.clear();
    RefreshUI();
}

void NpcDialogView::ReturnNpcFirstPage() {
    Init(npcId);
    RefreshUI();
}

void NpcDialogView::RefreshUI() {
    if (title) title->SetText(titleContent);
    if (dialogText) dialogText->SetText(dialogContent);
    if (mFunctionsArea) mFunctionsArea->SetShown(!funcs.empty());
    if (mFunctions) mFunctions->SetItems(funcs);
}

// For a quest received from NPC 5 and completed at NPC 9, accepting it refreshes only the page of
// 5, progress or completion only that of 9, and deletion either. The refresh goes back to the
// first page, so a text set by Show is replaced.
void NpcDialogView::RefreshForQuest(std::int16_t questId, bool receive, bool complete) {
    const QuestTmpl* quest = QuestTmpl::Find(questId);
    if (!quest) return;
    if ((receive && quest->receiveNpcId == npcId) || (complete && quest->CompleteNpcId == npcId)) ReturnNpcFirstPage();
}

void NpcDialogView::OnQuestDataInited() {
    ReturnNpcFirstPage();
}

void NpcDialogView::OnQuestCompleted(std::int16_t questId) {
    RefreshForQuest(questId, false, true);
}

void NpcDialogView::OnQuestProgressChanged(std::int16_t questId) {
    RefreshForQuest(questId, false, true);
}

void NpcDialogView::OnQuestAccept(std::int16_t questId) {
    RefreshForQuest(questId, true, false);
}

void NpcDialogView::OnQuestDeleted(std::int16_t questId) {
    RefreshForQuest(questId, true, true);
}

}  // namespace game
