#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace test {

/// A creature of the template standing at the point, as the server brings it into view; `host` is its master.
inline nolt::NET_SIS_get_remote_creature_state CreatureInView(std::int32_t id, std::int32_t tmpl, engine::Vec2 at,
                                                              std::int32_t host = 0) {
    nolt::NET_SIS_get_remote_creature_state data;
    data.CreatureData.dwID = id;
    data.CreatureData.dw_data_id = tmpl;
    data.CreatureData.fPos0 = at.x;
    data.CreatureData.fPos2 = at.y;
    data.CreatureData.fDestPos0 = at.x;
    data.CreatureData.fDestPos2 = at.y;
    data.CreatureData.dwTargetID = host;
    data.CreatureData.fScale = 1;
    return data;
}

/// Another player's role standing at the point, as the server brings it into view.
inline nolt::NET_SIS_get_remote_role_state RoleInView(std::int32_t id, engine::Vec2 at) {
    nolt::NET_SIS_get_remote_role_state data;
    data.RoleData.dwID = id;
    data.RoleData.fPos0 = at.x;
    data.RoleData.fPos2 = at.y;
    data.RoleData.destfPos0 = at.x;
    data.RoleData.destfPos2 = at.y;
    return data;
}

}  // namespace test
