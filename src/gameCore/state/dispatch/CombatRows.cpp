/*
 * Routes deaths, forced moves, casts and revivals to the unit they concern, and safe circle
 * messages to the scene. The unit rows look the unit up by id and drop the message when it is not
 * there. The player's own unit then gets an On... handler, while other units get a PushBev...
 * call.
 */
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/item/SafeCircle.h"
#include "gameProtocal/world/Movement.h"

namespace game::dispatch {

void AddCombatRows(DispatchTable& table) {
    using namespace nolt;
    // TakeInScene has just checked that a scene exists, which is why Current() is used here
    // without a null test.
    table.TakeInScene<item::NET_S2C_tvt_map_center_pos>(
        [](const auto& msg) { GameScene::Current()->AddRedSafeArea(*msg); });
    table.TakeInScene<NET_SIS_role_dead>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        CPlayerEntity* player = GameScene::CurrentPlayer();
        // The unit is not null at this point, so without a player the comparison fails and the
        // death is handled as another unit's.
        if (unit == player) {
            player->OnDead(*msg);
            return;
        }
        unit->PushBevDead(*msg);
        // Drops the selection only when the dead unit is the one targeted; another target stays
        // selected.
        if (player && player->currentTarget() == unit) player->SetCurrentTarget(nullptr, false);
    });
    table.TakeInScene<NET_SIS_special_move>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); unit == player) {
            player->OnForceMove(*msg);
        } else {
            unit->PushBevSpecialMove(*msg);
        }
    });
    table.TakeInScene<NET_SIS_skill>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dwSrcRoleID);
        if (!unit) return;
        // The player's own casts are confirmed or refused here; other units only ever show a cast that took place.
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); unit == player) {
            // Passed on whatever the error code is, so the handler has to tell a refusal from a
            // confirmation.
            player->OnSyncSkillCast(*msg);
        } else if (msg->dw_error_code == 0) {
            unit->PushBevCast(*msg);
        }
    });
    table.TakeInScene<NET_SIS_role_revive>([](const auto& msg) {
        CEntity* unit = SceneUnit(msg->dw_role_id);
        if (!unit) return;
        if (CPlayerEntity* player = GameScene::CurrentPlayer(); unit == player) {
            // Only the player's own failed revival shows a tip; another unit's is ignored.
            if (msg->dw_error_code != 0) {
                Tip::ShowError("E_Combat", msg->dw_error_code);
            } else {
                player->OnRevive(*msg);
            }
        } else if (msg->dw_error_code == 0) {
            unit->PushBevRevive(*msg);
        }
    });
}

}  // namespace game::dispatch
