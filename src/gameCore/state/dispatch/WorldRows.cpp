/*
 * Applies the server's world messages to the scene's units, the player's model in DataCache and
 * the world interface. Rows added with TakeInScene work on the current scene, while those added
 * with Take look after a missing scene or player themselves or pass the message to
 * SyncUnitAndOwnRole. The player's own unit is often a special case: stand and walk messages skip
 * it, and state changes go to its own handlers and to DataCache.
 */
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game::dispatch {
namespace {

// Dereferences without a check, so a scene must be current; call it only from rows added with
// TakeInScene.
GameScene& Scene() {
    return *GameScene::Current();
}

/// Another role's change that may also be the player's own: the unit follows it, and the role's model too when it is
/// the player's.
template <class T>
void SyncUnitAndOwnRole(const T& msg) {
    // The two steps do not depend on each other: with no unit in view the player's model is still
    // updated, and another role's message never touches that model.
    if (CEntity* unit = SceneUnit(msg.dw_role_id)) unit->RemoteSync(msg);
    if (msg.dw_role_id == DataCache::Instance().playerRoleId()) DataCache::Instance().UpdatePlayerRoleAttData(msg);
}

/// Another unit follows it; the player's own, which moves by itself, does not.
template <class T, class Push>
void PushToOtherUnit(const T& msg, Push push) {
    // Pushing the server's stand or walk onto the player's own unit would set it against the
    // movement it makes itself.
    CEntity* unit = SceneUnit(msg.dw_role_id);
    if (unit && !unit->IsPlayerActor()) push(*unit, msg);
}

/// The unit's new values show on the target panel while it is the target.
void RefreshTargetPanel(std::int32_t unitId) {
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->RefreshTargetPanel(unitId);
}

}  // namespace

void AddWorldRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_move_failed>([](const auto& msg) {
        // Only the player's unit needs to hear of this, so without one the message is dropped.
        if (CPlayerEntity* player = GameScene::CurrentPlayer()) player->OnRemoteMoveFailed(*msg);
    });
    table.TakeInScene<NET_SIS_get_remote_creature_state>([](const auto& msg) { Scene().AddUnit(*msg); });
    table.TakeInScene<map::NET_S2C_sync_map_trigger>([](const auto& msg) { Scene().AddMapConnect(*msg); });
    table.TakeInScene<map::NET_SIS_role_map_trigger>([](const auto& msg) {
        if (msg->dwError != 0) Tip::ShowError("E_Map", msg->dwError);
    });
    table.TakeInScene<NET_SIS_change_creuture_adscription>([](const auto& msg) {
        if (CEntity* unit = SceneUnit(msg->dwCreatureID)) unit->UpdateLootBelong(*msg);
    });
    table.TakeInScene<NET_SIS_get_remote_role_state>([](const auto& msg) { Scene().AddUnit(*msg); });
    table.TakeInScene<NET_SIS_remove_remote>([](const auto& msg) {
        // Goes through the ids from last to first, so the order of removal is the reverse of the
        // message's.
        for (auto id = msg->dw_role_id.rbegin(); id != msg->dw_role_id.rend(); ++id) Scene().RemoveUnit(*id);
    });
    table.TakeInScene<NET_SIS_synchronize_stand>([](const auto& msg) {
        PushToOtherUnit(*msg, [](CEntity& unit, const auto& stand) { unit.PushBevStand(stand); });
    });
    table.TakeInScene<NET_SIS_synchronize_walk>([](const auto& msg) {
        PushToOtherUnit(*msg, [](CEntity& unit, const auto& walk) { unit.PushBevMove(walk); });
    });
    table.TakeInScene<NET_SIS_mutiple_remote_att_change>([](const auto& msg) {
        if (CEntity* unit = SceneUnit(msg->dw_role_id)) unit->RemoteSync(*msg);
        // Runs after the sync, so that the panel is refreshed once the unit has its new values; it
        // is called even when no unit was found.
        RefreshTargetPanel(msg->dw_role_id);
    });
    table.TakeInScene<NET_SIS_single_remote_att_change>([](const auto& msg) {
        if (CEntity* unit = SceneUnit(msg->dw_role_id)) unit->RemoteSync(*msg);
        RefreshTargetPanel(msg->dw_role_id);
    });
    table.TakeInScene<NET_SIS_role_hp_change>([](const auto& msg) {
        if (CEntity* unit = SceneUnit(msg->dw_role_id)) unit->RemoteSync(*msg);
    });
    table.TakeInScene<NET_SIS_set_state>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        // Without a player the comparison is skipped and the unit is synced like any other.
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); player && unit == player) {
            player->OnRemoteStateChanged(*msg);
            DataCache::Instance().UpdatePlayerRoleAttData(*msg);
        } else {
            unit->RemoteSync(*msg);
        }
    });
    table.TakeInScene<NET_SIS_set_role_state>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); player && unit == player) {
            // The cache is written first here, before the player's handler runs; in the
            // NET_SIS_set_state row the handler runs first. Keep each order, as a handler that
            // reads the cache would see a different state.
            DataCache::Instance().UpdatePlayerRoleAttData(*msg);
            player->OnRemoteRoleStateChanged(*msg);
        } else {
            unit->RemoteSync(*msg);
        }
    });
    // Registered with Take, so the handler checks for the scene itself before it touches the
    // interface or the player.
    table.Take<NET_SIS_change_pk_state>([](const auto& msg) {
        if (!GameScene::Current()) return;
        if (msg->dwError != 0) {
            GameWorldUI* ui = GameWorldUI::Installed();
            // Without the interface's root neither the drop-down nor the tip is touched.
            if (!ui || !ui->HasRoot()) return;
            // The drop-down goes back to the mode that holds.
            ui->RefreshPkMode();
            Tip::ShowError("E_PK", msg->dwError);
            return;
        }
        CPlayerEntity* player = GameScene::CurrentPlayer();
        // Takes the change only for the player's own unit: an id that SceneUnit does not find
        // gives null, which differs from the player and ends here too.
        if (!player || SceneUnit(msg->dw_role_id) != player) return;
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
        player->OnChangePKState(*msg);
    });
    // This row and the three below use Take rather than TakeInScene, and the shared helper brings
    // the player's own change to DataCache whether or not a unit is found.
    table.Take<NET_SIS_change_pk_value>([](const auto& msg) { SyncUnitAndOwnRole(*msg); });
    table.Take<NET_SIS_avatar_equip_change>([](const auto& msg) { SyncUnitAndOwnRole(*msg); });
    table.Take<NET_SIS_avatar_equip>([](const auto& msg) { SyncUnitAndOwnRole(*msg); });
    table.Take<NET_SIS_remote_role_guild_info_change>([](const auto& msg) { SyncUnitAndOwnRole(*msg); });
}

}  // namespace game::dispatch
