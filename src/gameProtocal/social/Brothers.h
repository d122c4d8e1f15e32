#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::social {

/// One sworn brother.
struct SBrotherMemberSync {
    std::int32_t dwRoleId{};
    std::int16_t nLevel{};
    std::uint8_t byClass{};
    std::uint8_t byPos{};  // rank; 0 is the eldest
    std::uint8_t bySex{};
    std::int32_t nBrotherhood{};
};
DAVO_MESSAGE(SBrotherMemberSync, dwRoleId, nLevel, byClass, byPos, bySex, nBrotherhood);

/// The sworn brothers: the answer to ERIT_Brother.
struct NET_S2C_SyncBrotherMemberList {
    std::uint8_t byBrotherPos{};  // the player's own rank
    std::vector<SBrotherMemberSync> sInfo{};
};
DAVO_MESSAGE(NET_S2C_SyncBrotherMemberList, byBrotherPos, sInfo);

/// The player's own standing among the sworn brothers.
struct NET_S2C_RoleBrotherInfo {
    std::int32_t nBrotherhood{};
    std::int32_t nFriendship{};
};
DAVO_MESSAGE(NET_S2C_RoleBrotherInfo, nBrotherhood, nFriendship);

}  // namespace nolt::social
