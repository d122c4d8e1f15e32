/*
 * Brings the player to the NPC at either end of a quest and opens the quest's dialog there. The
 * base class holds the whole procedure; the two derived classes supply the quest state they serve
 * and the fields that name the NPC and its posthouse. Reaching the NPC takes at least two starts:
 * the first sets the walk, and when that ends the quest asks again, finds the player in range and
 * opens the dialog.
 */
#include "gameCore/actors/logic/AutoQuestNpcWork.h"

#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/logic/WalkFlag.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

constexpr std::string_view kQuestDetailView = "NpcQuestDetailView:{0}";

}  // namespace

AutoQuestNpcWork::AutoQuestNpcWork(CPlayerEntity& host, std::uint8_t questState)
    : host(host), mQuestState(questState), mAreaRange(GAMECFG::Instance().npcExchangeDistance) {}

bool AutoQuestNpcWork::TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl,
                                           std::uint8_t questState) {
    if (questState != mQuestState) return false;
    mQuestTmpl = &questTmpl;
    const std::int32_t npcTmplId = NpcOf(questTmpl);
    const GameScene* scene = host.Scene();
    // A quest without an NPC (id 0) leaves this null and skips both travel and walk: the dialog
    // opens wherever the player stands.
    const CEntity* npc = npcTmplId != 0 && scene ? scene->FindNpcByNpcTmplId(npcTmplId) : nullptr;
    if (npcTmplId != 0 && !npc) {
        // No walk is due in this branch. An older destination would otherwise send the player off
        // if the quest resumes before travelling.
        mDestination = host.Position();
        if (const std::int32_t posthouse = PosthouseOf(questTmpl); posthouse != 0) {
            af.TravelBy(posthouse);
            return true;
        }
        // Nothing to do here until the player starts the quest again; without the pause the tip would come back
        // every frame.
        Tip::Show(StringConfig::GetValue("E_QuestC_12"), Tip::kShowTime);
        af.SetPause(true);
        return true;
    }
    if (npc && !host.IsUnitInAreaRange(mAreaRange, *npc)) {
        mDestination = npc->Position();
        return true;
    }
    mDestination = host.Position();
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OpenView(sulo::Format(kQuestDetailView, questTmpl.id));
    // Without the pause, the finished walk would make the quest start this work again and reopen
    // the dialog over and over. InitQuest lifts it.
    af.SetPause(true);
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoQuestNpcWork::OnUpdate(bool isLockState) {
    if (isLockState) return CPlayerEntity::LogicStateUpdateFlag::none;
    // Pauses need no check here, because the quest does not update its works while paused.
    return FlagOfWalk(host.GoToPointRange(mDestination, mAreaRange, kCollisionTimeout));
}

AutoQuestAccept::AutoQuestAccept(CPlayerEntity& host) : AutoQuestNpcWork(host, Constants::kQuestState_canAccept) {}

std::int32_t AutoQuestAccept::NpcOf(const data::config::QuestTmpl& quest) const {
    return quest.receiveNpcId;
}

// Accepting and handing in read separate posthouse fields, since the two NPCs may be on different
// maps.
std::int32_t AutoQuestAccept::PosthouseOf(const data::config::QuestTmpl& quest) const {
    return quest.sceneMoveId;
}

AutoQuestFinish::AutoQuestFinish(CPlayerEntity& host) : AutoQuestNpcWork(host, Constants::kQuestState_canFinish) {}

std::int32_t AutoQuestFinish::NpcOf(const data::config::QuestTmpl& quest) const {
    return quest.CompleteNpcId;
}

std::int32_t AutoQuestFinish::PosthouseOf(const data::config::QuestTmpl& quest) const {
    return quest.sceneMoveId2;
}

}  // namespace game
