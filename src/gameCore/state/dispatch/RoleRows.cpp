/*
 * Applies attribute, experience and level messages to DataCache and to the actors of the current
 * scene. The cache is updated even when there is no scene or player actor, and the actors only
 * where one is found. Level messages may concern other roles, so that handler compares role ids,
 * while the attribute and experience handlers apply their values to the player directly.
 */
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/social/Brothers.h"
#include "sulo.CoreModule/Format.h"

namespace game::dispatch {
namespace {

/// Smaller gains float over the player; larger ones go to the message log.
constexpr std::int64_t kMostFloatingExp = 99'999;
constexpr std::string_view kExpGainRecord = "获得<sprite=6><color=#00F000>{0}";

void ShowExpGain(const nolt::NET_SIS_change_role_exp& msg) {
    // The whole 64-bit gain: a large one goes to the log as it is, never cut to a small or negative number.
    const std::int64_t gain = msg.nChange;
    GameScene* scene = GameScene::Current();
    // A change of zero or below shows nothing, although the caller has already passed it to the
    // cache.
    if (gain < 1 || !scene) return;
    // A gain of 99999 still floats over the player and 100000 goes to the log. The bound also
    // guarantees that the cast to 32 bits below loses nothing.
    if (gain <= kMostFloatingExp) {
        CPlayerEntity* player = scene->playerActor();
        GameWorldUI* ui = GameWorldUI::Installed();
        if (player && ui) {
            ui->ShowExpNumber(static_cast<std::int32_t>(gain), player->GetScreenPosition(CEntity::expPositionOffset));
        }
        // Small gains end here even when the player or the UI is absent, so they do not fall
        // through to the log.
        return;
    }
    GameUI* root = GameUI::Instance();
    if (root && root->textRecords) root->textRecords->Show(sulo::Format(kExpGainRecord, gain), false);
}

}  // namespace

void AddRoleRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_get_world_level>([](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<social::NET_S2C_RoleBrotherInfo>(
        [](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<NET_SIS_get_role_init_state_att>([](sulo::Pooled<NET_SIS_get_role_init_state_att>& msg) {
        DataCache::Instance().InitPlayerRoleAttData(std::move(*msg));
        // TryAddPlayerActor is given no data, so the attributes are put in the cache before it is
        // called.
        if (GameScene* scene = GameScene::Current()) scene->TryAddPlayerActor();
    });
    table.Take<NET_SIS_change_role_exp>([](const auto& msg) {
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
        ShowExpGain(*msg);
    });
    table.Take<NET_SIS_mutiple_role_att_change>([](const auto& msg) {
        // One message can carry several attributes. The actor gets them one by one, while the
        // cache takes the message as a whole, even without an actor.
        if (CPlayerEntity* player = GameScene::CurrentPlayer()) {
            for (const auto& value : msg->value) player->SetPlayerRemoteAttribute(value.eType, value.nValue);
        }
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
    });
    table.Take<NET_SIS_single_role_att_change>([](const auto& msg) {
        if (CPlayerEntity* player = GameScene::CurrentPlayer())
            player->SetPlayerRemoteAttribute(msg->eType, msg->nValue);
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
    });
    table.Take<NET_SIS_change_role_level>([](const auto& msg) {
        DataCache& cache = DataCache::Instance();
        // The player's own level is cached and reported to the SDK before the scene is searched,
        // so neither depends on the actor being there.
        if (msg->dw_role_id == cache.playerRoleId()) {
            cache.UpdatePlayerRoleAttData(*msg);
            if (auto* sdk = SDK::SDKImpl::Instance()) sdk->ReportRoleLevelUp(msg->nLevel);
        }
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        unit->RemoteSync(*msg);
        // Every unit found in the scene is synced with its new level, but OnLevelUp runs only for
        // the player's own actor, and only after that sync.
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); player && unit == player) player->OnLevelUp(*msg);
    });
}

}  // namespace game::dispatch
