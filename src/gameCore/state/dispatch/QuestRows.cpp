#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/world/MapChange.h"

namespace game::dispatch {
namespace {

constexpr std::int32_t kQuestAcceptedEffect = 8894;
constexpr std::int32_t kQuestCompletedEffect = 8895;

/// Plays the effect where the player stands, while there is one.
void PlayOnPlayer(std::int32_t effectId) {
    const GameScene* scene = GameScene::Current();
    const CPlayerEntity* player = scene ? scene->playerActor() : nullptr;
    if (!player) return;
    GameEffectManager::Instance().PlayLocation(effectId, engine::Vec3(player->Position(), 0), engine::Vec2(0));
}

}  // namespace

// The script hears of quests and posthouse journeys too, so most rows leave the message to it. A refused accept or
// hand-in only shows why: nothing celebrates it, and the script is not told that a quest was completed.

void AddQuestRows(DispatchTable& table) {
    using namespace nolt;
    constexpr bool kLeftToScript = false;
    table.Take<quest::NET_SIS_get_role_init_state_complete_quest>(
        [](const auto& msg) { DataCache::Instance().InitPlayerQuestCompleteList(*msg); }, kLeftToScript);
    table.Take<quest::NET_SIS_get_role_init_state_incomplete_quest>(
        [](sulo::Pooled<quest::NET_SIS_get_role_init_state_incomplete_quest>& msg) {
            DataCache::Instance().InitPlayerQuestList(std::move(*msg));
        },
        kLeftToScript);
    table.Take<quest::NET_SIS_complete_quest>(
        [](const auto& msg) {
            if (!DataCache::Instance().UpdateQuestData(*msg)) return;
            PlayOnPlayer(kQuestCompletedEffect);
            HotFix::InvokeMain("OnQuestCompleted", msg->u16QuestID);
        },
        kLeftToScript);
    table.Take<quest::NET_SIS_accept_quest>([](const auto& msg) {
        if (DataCache::Instance().UpdateQuestData(*msg)) PlayOnPlayer(kQuestAcceptedEffect);
    });
    table.Take<quest::NET_SIS_delete_quest>([](const auto& msg) { DataCache::Instance().UpdateQuestData(*msg); },
                                            kLeftToScript);
    table.Take<quest::NET_SIS_quest_update_kill_creature>(
        [](const auto& msg) { DataCache::Instance().UpdateQuestData(*msg); }, kLeftToScript);
    table.Take<NET_SIS_posthouse>(
        [](const auto& msg) {
            if (msg->dw_error_code == 0) return;
            Tip::ShowError("E_Dak", msg->dw_error_code);
            // The quest that asked for the journey stays where it is, waiting to be started again.
            AutoQuest::ForgetJourney();
        },
        kLeftToScript);
}

}  // namespace game::dispatch
