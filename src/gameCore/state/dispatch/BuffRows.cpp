#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameProtocal/skill/Buffs.h"

namespace game::dispatch {
namespace {

/// The unit in view shows the buff; the role's model keeps it too when it is the player's own.
template <class T, class Show>
void OnBuff(const T& msg, Show show) {
    if (CEntity* unit = SceneUnit(msg.dw_role_id)) show(*unit);
    if (msg.dw_role_id == DataCache::Instance().playerRoleId()) DataCache::Instance().UpdateRoleBuff(msg);
}

}  // namespace

void AddBuffRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_add_role_buffer>(
        [](const auto& msg) { OnBuff(*msg, [&msg](CEntity& unit) { unit.AddBuff(msg->Buff); }); });
    table.Take<NET_SIS_remove_role_buffer>(
        [](const auto& msg) { OnBuff(*msg, [&msg](CEntity& unit) { unit.RemoveBuff(msg->dwBuffTypeID); }); });
    table.Take<NET_SIS_update_role_buffer>(
        [](const auto& msg) { OnBuff(*msg, [&msg](CEntity& unit) { unit.UpdateBuff(msg->Buff); }); });
}

}  // namespace game::dispatch
