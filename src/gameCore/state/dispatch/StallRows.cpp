#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameProtocal/stall/Stall.h"

namespace game::dispatch {

void AddStallRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_G2C_NEW_STALL_UPDATE_ITEM>([](const auto& msg) {
        DataCache& cache = DataCache::Instance();
        if (msg->dwRoleID == cache.playerRoleId()) cache.UpdateRoleStall(*msg);
    });
}

}  // namespace game::dispatch
