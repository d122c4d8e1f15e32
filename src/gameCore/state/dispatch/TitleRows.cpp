/*
 * Brings title messages into DataCache, and a broadcast title change also to the unit in the scene
 * that it names. The rows are independent of each other and keep no state here; what lasts lies in
 * DataCache.
 */
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameProtocal/title/Titles.h"

namespace game::dispatch {

// The script hears of the owned titles too, so those rows leave the message to it.

void AddTitleRows(DispatchTable& table) {
    using namespace nolt;
    constexpr bool kLeftToScript = false;
    table.Take<title::NET_SIS_get_role_titles>(
        [](sulo::Pooled<title::NET_SIS_get_role_titles>& msg) {
            // Moves the content out of the pooled message, hence the non-const parameter; nothing
            // may read msg after this.
            DataCache::Instance().InitPlayerRoleTitleList(std::move(*msg));
        },
        kLeftToScript);
    table.Take<title::NET_SIS_net_titles>([](const auto& msg) { DataCache::Instance().UpdateRoleTitle(*msg); },
                                          kLeftToScript);
    table.Take<title::NET_SIS_delete_title>([](const auto& msg) { DataCache::Instance().UpdateRoleTitle(*msg); },
                                            kLeftToScript);
    table.Take<NET_SIS_role_title_change_broad>([](const auto& msg) {
        if (CEntity* unit = SceneUnit(msg->dw_role_id)) unit->RemoteSync(*msg);
        // Independent of the unit above: the player's title reaches the cache even when SceneUnit
        // finds nothing.
        if (msg->dw_role_id == DataCache::Instance().playerRoleId()) DataCache::Instance().UpdateRoleTitle(*msg);
    });
}

}  // namespace game::dispatch
