/*
 * Holds the one login record and derives the role's id and name from its role record.
 */
#include "gameCore/app/LoginDataCache.h"

#include "sulo.CoreModule/CodingHelper.h"

namespace game {

LoginDataCache& LoginDataCache::Instance() {
    static LoginDataCache instance;
    return instance;
}

void LoginDataCache::SetPlayerSimRoleData(std::optional<nolt::tagSimRole> role) {
    mPlayerSimRoleData = role;
    // Both are reset without a record, so nothing of the previous role remains.
    mPlayerRoleId = mPlayerSimRoleData ? mPlayerSimRoleData->dw_role_id : 0;
    mPlayerRoleName = mPlayerSimRoleData ? sulo::CodingHelper::DecodeUnicode(mPlayerSimRoleData->szRoleName) : "";
}

}  // namespace game
