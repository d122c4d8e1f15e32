#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameProtocal/social/Brothers.h"

namespace game::dispatch {

void AddRoleRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_get_world_level>([](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<social::NET_S2C_RoleBrotherInfo>(
        [](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<NET_SIS_get_role_init_state_att>([](sulo::Pooled<NET_SIS_get_role_init_state_att>& msg) {
        DataCache::Instance().InitPlayerRoleAttData(std::move(*msg));
    });
    table.Take<NET_SIS_change_role_exp>([](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<NET_SIS_mutiple_role_att_change>(
        [](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<NET_SIS_single_role_att_change>(
        [](const auto& msg) { DataCache::Instance().UpdatePlayerRoleAttData(*msg); });
    table.Take<NET_SIS_change_role_level>([](const auto& msg) {
        DataCache& cache = DataCache::Instance();
        if (msg->dw_role_id != cache.playerRoleId()) return;
        cache.UpdatePlayerRoleAttData(*msg);
        if (auto* sdk = SDK::SDKImpl::Instance()) sdk->ReportRoleLevelUp(msg->nLevel);
    });
}

}  // namespace game::dispatch
