// The role's model as the script module reaches it: its own role, money, items, buffs, mentors, team and titles, the
// name caches, and the role's settings. The entry into a game server replaces the model, so the module's handles find
// the current one on every use.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "startup/script/bindings/ClassPatch.h"
#include "startup/script/bindings/Lookup.h"

namespace startup::script {
namespace {

using game::DataCache;
using game::DataPool;
using game::GameBuffData;
using game::GameItemGrid;
using game::PlayerSetting;

/// Nothing while the model has no such list; else a copy of it.
template <class T>
std::optional<std::vector<T>> CopyOf(const std::vector<T>* list) {
    if (!list) return std::nullopt;
    return *list;
}

void BindItemGrid() {
    Bind<GameItemGrid>("GameItemGrid", Holding::Copy)
        .Constructor<std::int32_t>()
        .Method("item", [](const GameItemGrid& grid) { return grid.item(); })
        .Method("equipSpec", &GameItemGrid::equipSpec)
        .Method("tmpl", &GameItemGrid::tmpl)
        .Method("IsEmpty", &GameItemGrid::IsEmpty);
    // A plain item and a piece of equipment take one argument each.
    AddRawMethod<GameItemGrid>("Init", 1, [](lua_State* L) {
        return detail::Guarded(L, [L] {
            GameItemGrid& grid = ScriptValue<GameItemGrid>::Get(L, 1);
            if (IsHandleOf<nolt::tagEquip>(L, 2)) {
                grid.Init(ScriptValue<nolt::tagEquip>::Get(L, 2));
            } else {
                grid.Init(ScriptValue<nolt::tagItem>::Get(L, 2));
            }
            return 0;
        });
    });
}

void BindBuff() {
    Bind<GameBuffData>("GameBuffData", Holding::Copy).Field("buffID", &GameBuffData::buffID);
}

void BindDataCache() {
    using Att = nolt::NET_SIS_get_role_init_state_att;
    using Money = nolt::NET_SIS_get_role_init_state_money;
    Bind<DataCache>("DataCache", Holding::Static)
        .Static("Instance", [] { return Lookup<DataCache>{[] { return &DataCache::Instance(); }}; })
        // The module reads and writes fields of the two records, so they are the model's own and not copies.
        .Method("PlayerRoleAttData",
                [](const DataCache&) {
                    return Lookup<Att>{[] { return const_cast<Att*>(DataCache::Instance().PlayerRoleAttData()); }};
                })
        .Method("PlayerMoney",
                [](const DataCache&) {
                    return Lookup<Money>{[] { return const_cast<Money*>(DataCache::Instance().PlayerMoney()); }};
                })
        .Method("playerRoleId", &DataCache::playerRoleId)
        .Method("playerRoleName", &DataCache::playerRoleName)
        .Method("playerRoleProf", &DataCache::playerRoleProf)
        .Method("playerRoleSex", &DataCache::playerRoleSex)
        .Method("playerRoleLevel", &DataCache::playerRoleLevel)
        .Method("playerGuildId", &DataCache::playerGuildId)
        .Method("playerMapId", &DataCache::playerMapId)
        .Method("playerMaxPAtk", &DataCache::playerMaxPAtk)
        .Method("playerMaxMAtk", &DataCache::playerMaxMAtk)
        .Method("playerMaxDAtk", &DataCache::playerMaxDAtk)
        .Method("UpdatePlayerEnemyGuildId", &DataCache::UpdatePlayerEnemyGuildId)
        .Method("UpdatePlayerLeagueGuildId", &DataCache::UpdatePlayerLeagueGuildId)
        .Method("UpdateCurrentQRZGuildId", &DataCache::UpdateCurrentQRZGuildId)
        // Lists reach the script as tables of the model's own slots, buffs and members.
        .Method("GetItemsContainer",
                [](const DataCache& cache, std::int32_t containerType) {
                    return CopyOf(cache.GetItemsContainer(containerType));
                })
        .Method("GetCurrentItemsContainerSpace", &DataCache::GetCurrentItemsContainerSpace)
        .Method("FindItem", &DataCache::FindItem)
        .Method("FindItemIndex", &DataCache::FindItemIndex)
        .Method("RecycleItems",
                [](DataCache& cache, std::optional<std::vector<std::int32_t>> enabledRecycleTypes) {
                    return cache.RecycleItems(enabledRecycleTypes ? &*enabledRecycleTypes : nullptr);
                })
        .Method("buffList", [](const DataCache& cache) { return CopyOf(cache.buffList()); })
        .Method("PlayerMentorList", [](const DataCache& cache) { return CopyOf(cache.PlayerMentorList()); })
        .Method("PlayerRoleTitleList", [](const DataCache& cache) { return CopyOf(cache.PlayerRoleTitleList()); })
        .Method("TeamMembers", [](DataCache& cache) {
            const auto members = cache.TeamMembers();
            return std::vector<std::int32_t>(members.begin(), members.end());
        });
}

void BindDataPool() {
    Bind<DataPool>("DataPool", Holding::Static)
        .Static("Instance", [] { return &DataPool::Instance(); })
        .Method("RequestGuildName", &DataPool::RequestGuildName)
        .Method("TryGetRoleName", &DataPool::TryGetRoleName);
}

/// The role's settings have no members of the module's own; it keeps what it needs in the free variables.
void BindPlayerSetting() {
    Bind<PlayerSetting>("PlayerSetting", Holding::Static)
        .Static("Instance", [] { return &PlayerSetting::Instance(); })
        .Method("GetVariable", &PlayerSetting::GetVariable)
        .Method("SetVariable", &PlayerSetting::SetVariable)
        .Method("RequestSaveToServer", &PlayerSetting::RequestSaveToServer);
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindDataModel) {
    BindItemGrid();
    BindBuff();
    BindDataCache();
    BindDataPool();
    BindPlayerSetting();
}

}  // namespace startup::script
