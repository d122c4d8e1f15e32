#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameScene.h"

namespace game {
bool CPlayerEntity::IsCanbeEnemyTarget(const CEntity& ga) const {
    if (&ga == this || ga.Dead()) return false;
    const DataCache& cache = DataCache::Instance();
    const auto isOwnOrAlliedGuild = [&](std::int32_t guild) {
        return guild == guildId || guild == cache.playerLeagueGuildId();
    };

    if (ga.IsOtherRoleActor()) {
        switch (pkMode) {
            case Constants::ERolePK_Peace: return false;
            case Constants::ERolePK_Guild: return IsNoId(ga.guildId) || !isOwnOrAlliedGuild(ga.guildId);
            case Constants::ERolePK_All: return true;
            // Two roles without a team both have 0 and are no enemies.
            case Constants::ERolePK_Team: return ga.teamId != teamId;
            case Constants::ERolePK_Justice:
                return ga.pkValue > 0 || (ga.n64RoleState & Constants::ERS_IsGrayName) != 0;
            default: return true;
        }
    }
    if (!ga.IsMonster()) return false;
    if (ga.IsNpc() || ga.IsInteractiveElements()) return false;
    if (IsNoId(ga.monsterHost)) return true;
    if (ga.monsterHost == uid) return false;

    const CEntity* owner = FindSceneUnit(ga.monsterHost);
    switch (pkMode) {
        case Constants::ERolePK_Peace: return false;
        case Constants::ERolePK_Guild:
            if (!owner || IsNoId(owner->guildId)) return true;
            return !isOwnOrAlliedGuild(owner->guildId);
        case Constants::ERolePK_All: return true;
        case Constants::ERolePK_Team: return !IsMyTeammates(ga.monsterHost);
        case Constants::ERolePK_Justice:
            if (!owner || owner->pkValue >= GAMECFG::Instance().redNamePKValue) return true;
            // A pet answers for its owner: a grey owner makes it fair game.
            return (owner->n64RoleState & Constants::ERS_IsGrayName) != 0;
        default: return true;
    }
}

bool CPlayerEntity::IsMyTeammates(std::int32_t unitId) const {
    // The roles in view that carry the player's team id are its team.
    if (IsNoId(teamId) || IsNoId(unitId)) return false;
    const CEntity* unit = FindSceneUnit(unitId);
    return unit && unit != this && unit->IsRoleActor() && unit->teamId == teamId;
}

void CPlayerEntity::StartAutoAttackTarget(CEntity* tar) {
    if (!tar) return;
    SetCurrentTarget(tar, true);
}

}  // namespace game
