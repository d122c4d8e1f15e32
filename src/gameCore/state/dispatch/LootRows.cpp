/*
 * Passes ground item messages to the loot list of the current scene and shows a tip when a pickup
 * is refused.
 */
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/item/GroundItems.h"

namespace game::dispatch {

void AddLootRows(DispatchTable& table) {
    using namespace nolt;
    // The handler dereferences GameScene::Current() without a check, so it has to be registered
    // with TakeInScene and not with Take.
    table.TakeInScene<NET_SIS_synchronize_item>(
        [](const auto& msg) { GameScene::Current()->lootList().SyncLootItem(*msg); });
    table.TakeInScene<NET_SIS_role_ground_item_disappear>(
        [](const auto& msg) { GameScene::Current()->lootList().SyncLootItem(*msg); });
    table.Take<NET_SIS_role_pickup_item>([](const auto& msg) {
        if (msg->dw_error_code != 0) Tip::ShowError("E_Pick", msg->dw_error_code);
    });
}

}  // namespace game::dispatch
