#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// One buff on a unit.
struct tagBuffMsgInfo {
    std::int32_t dwSrcRoleId{};
    std::int32_t dwBuffTypeID{};      // buff template id; divided by 100, the buff's group
    std::int32_t nPersistTimeLeft{};  // seconds; negative: no end
    std::int32_t nMaxPersistTime{};   // seconds; 0 or less: permanent
    std::int32_t nWarpTimes{};        // stack count
};
DAVO_MESSAGE(tagBuffMsgInfo, dwSrcRoleId, dwBuffTypeID, nPersistTimeLeft, nMaxPersistTime, nWarpTimes);

/// A buff was put on a unit.
struct NET_SIS_add_role_buffer {
    std::int32_t dw_role_id{};
    tagBuffMsgInfo Buff{};
};
DAVO_MESSAGE(NET_SIS_add_role_buffer, dw_role_id, Buff);

/// The time or the stack of a unit's buff changed.
struct NET_SIS_update_role_buffer {
    std::int32_t dw_role_id{};
    tagBuffMsgInfo Buff{};
};
DAVO_MESSAGE(NET_SIS_update_role_buffer, dw_role_id, Buff);

/// A buff left a unit.
struct NET_SIS_remove_role_buffer {
    std::int32_t dw_role_id{};
    std::int32_t dwBuffTypeID{};
};
DAVO_MESSAGE(NET_SIS_remove_role_buffer, dw_role_id, dwBuffTypeID);

}  // namespace nolt
