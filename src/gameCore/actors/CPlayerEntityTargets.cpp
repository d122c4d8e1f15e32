/*
 * Keeps the player's current target and settles which units may be attacked. The automatic choices
 * all run the same way: OverlapUnits gathers colliders around the player, NearestEnemy drops those
 * that the caller's filter, IsCanbeEnemyTarget or a recent pick rules out, and the closest one
 * left is returned. The "Next" methods also store that unit as the target and note the time in
 * autoSelectTargetRecord, which later searches read in order to move on to another unit.
 * TryAdjustSkillTarget uses the same search to replace a target that doesn't suit a skill.
 */
#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/TargetSelectShow.h"

// Who the player fights: the target, whether a unit may be attacked, the automatic choice of the nearest enemy and
// the distances that casting and the automatic logic measure.

namespace game {
namespace {

/// Where the unit stands over x, y and its drawing depth, so that units drawn far apart count as apart.
engine::Vec3 ScenePosition(const CEntity& unit) {
    return unit.GetNode().LocalPosition();
}

// A unit without a template counts as ore too, so the monster search never picks a monster whose
// kind is unknown.
bool IsOreLike(const CEntity& unit) {
    return !unit.monsterTmpl || unit.monsterTmpl->type2 >= Constants::kMonsterType2Ore;
}

/// The `targetRule` of a skill that goes to enemies.
constexpr std::int32_t kHostileRule = 0;

}  // namespace

// The target.

void CPlayerEntity::SetCurrentTarget(CEntity* target, bool isAutoSelect) {
    // The player may be its own target, for skills that go to itself, but the panel and the ring
    // are then given null as if nothing were chosen. The automatic mark is dropped together with
    // the target.
    mCurrentTarget = target;
    mIsAutoSelectCurrentTarget = target && isAutoSelect;
    CEntity* shown = target == this ? nullptr : target;
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->SetTargetPanel(shown);
    if (TargetSelectShow* ring = TargetSelectShow::Instance()) ring->Select(shown);
}

// Another role is judged by its own guild, team or PK state, and a monster with a host by those of
// its host. The checks that hold in every PK mode come before the switches.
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
    // A monster without a host may be fought in every mode, even Peace, so this stands before the
    // mode is looked at. The player's own pets are ruled out next.
    if (IsNoId(ga.monsterHost)) return true;
    if (ga.monsterHost == uid) return false;

    // The owner is null when the scene has no such unit. Guild and Justice then allow the attack,
    // while Team needs only the owner's id.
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
    // The team list knows members who are out of view too, such as the owner of a pet that came near.
    if (IsNoId(unitId) || unitId == uid) return false;
    return DataCache::Instance().FindTeamMemberIndex(unitId) >= 0;
}

// Stricter than IsCanbeEnemyTarget: a monster with a host is no enemy here, even when the PK mode
// would allow a blow against it.
bool CPlayerEntity::IsCurrentTargetIsEnemy() const {
    const CEntity* target = currentTarget();
    // A chest or an NPC that the player chose stays chosen, but is nothing to fight.
    return target && target->IsMonster() && target->monsterHost == 0 && IsCanbeEnemyTarget(*target);
}

// Automatic choice.

std::span<engine::Collider*> CPlayerEntity::OverlapUnits(engine::Vec2 center, float radius, std::string_view layer) {
    // The result is a view into the one buffer that all searches of this player share, so it must
    // be used up before the next call. The buffer is made at the first search and kept. Without
    // physics or a layer of that name the result is empty.
    engine::Physics* physics = engine::Physics::TryInstance();
    const auto mask = engine::Layer::Find(layer);
    if (!physics || !mask) return {};
    if (!colliderCache) colliderCache = std::make_unique<std::array<engine::Collider*, kColliderCacheSize>>();
    return physics->OverlapCircle(center, radius, *mask, *colliderCache);
}

// A null set of templates allows every template; a given set also rejects units that have none.
// The filters are joined, so each one that is switched on must pass, for roles found on this layer
// as well as for monsters.
CEntity* CPlayerEntity::TryAutoSelectMonsterEnemy(float autoLockTargetArea, float sameSelectTimeInterval,
                                                  const std::unordered_set<std::int32_t>* onlyMonsterTmpls,
                                                  bool excludeOthersBelongingMonster, bool isInAutoFight) {
    const auto found = OverlapUnits(Position(), autoLockTargetArea, "Unit");
    return NearestEnemy(found, sameSelectTimeInterval, [&](const CEntity& unit) {
        const data::config::MonsterTmpl* tmpl = unit.monsterTmpl;
        if (onlyMonsterTmpls && !(tmpl && onlyMonsterTmpls->contains(tmpl->id))) return false;
        if (excludeOthersBelongingMonster && !unit.IsMonsterLootBelongToPlayer()) return false;
        if (isInAutoFight && !(tmpl && tmpl->type2 == Constants::kMonsterType2None)) return false;
        return unit.IsOtherRoleActor() || (unit.IsMonster() && !IsOreLike(unit));
    });
}

CEntity* CPlayerEntity::TryAutoSelectOtherRoleEnemy(float autoLockTargetArea, float sameSelectTimeInterval) {
    const auto found = OverlapUnits(Position(), autoLockTargetArea, "OtherPlayer");
    return NearestEnemy(found, sameSelectTimeInterval, [](const CEntity& unit) { return unit.IsOtherRoleActor(); });
}

// Returns null when nothing passes. Squared distances are enough to compare, which spares the
// square root.
template <class Accept>
CEntity* CPlayerEntity::NearestEnemy(std::span<engine::Collider*> found, float sameSelectTimeInterval,
                                     const Accept& accept) const {
    const float now = engine::Clock::RealTimeFloat();
    CEntity* best = nullptr;
    float bestSqr = 0;
    for (engine::Collider*& collider : found) {
        CEntity* unit = collider->GetNode().GetComponentInParents<CEntity>();
        // Clears the slot in the shared buffer, so that no pointer to a collider outlives the
        // search. It comes before the checks because they may skip the rest of the round.
        collider = nullptr;
        if (!unit || !accept(*unit) || !IsCanbeEnemyTarget(*unit)) continue;
        // With an interval of 3, a unit picked at 10 s is passed over at 12 s and may be picked
        // again from 13 s on. An interval of 0 leaves the record unread.
        if (sameSelectTimeInterval > 0) {
            const auto picked = autoSelectTargetRecord.find(unit->uid);
            if (picked != autoSelectTargetRecord.end() && now - picked->second < sameSelectTimeInterval) continue;
        }
        // On equal distances the first found stays.
        const float sqr = SqrDistanceTo(*unit);
        if (!best || sqr < bestSqr) {
            best = unit;
            bestSqr = sqr;
        }
    }
    return best;
}

CEntity* CPlayerEntity::TryAutoSelectEnemy(float autoLockTargetArea, float sameSelectTimeInterval,
                                           bool excludeOthersBelongingMonster) {
    // Roles go first: a monster is looked for only when no role qualifies, even if the monster
    // stands nearer.
    if (CEntity* role = TryAutoSelectOtherRoleEnemy(autoLockTargetArea, sameSelectTimeInterval)) return role;
    return TryAutoSelectMonsterEnemy(autoLockTargetArea, sameSelectTimeInterval, nullptr, excludeOthersBelongingMonster,
                                     false);
}

// Repeated calls walk through the enemies nearby. With A nearer than B and an interval of 5, calls
// at 0 s and 1 s choose A and B, a call at 2 s finds neither and leaves B chosen, and one at 5 s
// takes A again. The target is stored as not automatic, so TryAdjustSkillTarget doesn't drop it
// for its distance.
bool CPlayerEntity::TryAutoSelectNextEnemyTarget(float sameSelectTimeInterval, bool excludeOthersBelongingMonster) {
    const float area = GAMECFG::Instance().autoLockTargetArea;
    CEntity* found = TryAutoSelectEnemy(area, sameSelectTimeInterval, excludeOthersBelongingMonster);
    if (!found) return false;
    SetCurrentTarget(found, false);
    autoSelectTargetRecord[found->uid] = engine::Clock::RealTimeFloat();
    return true;
}

bool CPlayerEntity::TryAutoSelectNextMonsterEnemyTarget(float sameSelectTimeInterval,
                                                        const std::unordered_set<std::int32_t>* onlyMonsterTmpls,
                                                        bool excludeOthersBelongingMonster, bool isInAutoFight) {
    const float area = GAMECFG::Instance().autoLockTargetArea;
    CEntity* found = TryAutoSelectMonsterEnemy(area, sameSelectTimeInterval, onlyMonsterTmpls,
                                               excludeOthersBelongingMonster, isInAutoFight);
    if (!found) return false;
    SetCurrentTarget(found, false);
    autoSelectTargetRecord[found->uid] = engine::Clock::RealTimeFloat();
    return true;
}

CEntity* CPlayerEntity::TryAutoSelectSkillTarget(const data::config::SkillTmpl& skill) {
    float area = 0;
    switch (skill.skillTarget) {
        case Constants::kSkillSelectTargetTypeNormal:
            // A normal skill may find an enemy beyond its own reach: a range of 3 with a lock area
            // of 10 searches 10. Skills aimed at a position or a direction search only their own
            // range.
            area = std::max(skill.attackRange, GAMECFG::Instance().autoLockTargetArea);
            break;
        case Constants::kSkillSelectTargetTypePosition:
        case Constants::kSkillSelectTargetTypeDirection: area = skill.attackRange; break;
        default: return nullptr;
    }
    // A skill that isn't for enemies falls on the player, but only for the kinds of target handled
    // above; other kinds give null first.
    if (skill.targetRule != kHostileRule) return this;
    return TryAutoSelectEnemy(area, 0, false);
}

void CPlayerEntity::TryAdjustSkillTarget(const data::config::SkillTmpl& skill) {
    const float range = GAMECFG::Instance().autoLockTargetArea;
    CEntity* target = currentTarget();
    if (target && skill.targetRule == kHostileRule) {
        // Neither the player itself nor a unit that it may not attack takes a blow: the nearest enemy does.
        if (target == this || (!target->Dead() && !IsCanbeEnemyTarget(*target))) {
            SetCurrentTarget(nullptr, false);
            target = nullptr;
        } else if (mIsAutoSelectCurrentTarget && !IsInArea(target, range)) {
            SetCurrentTarget(nullptr, false);
            target = nullptr;
        }
    }
    // A living target that passed the checks is kept. A dead one is replaced only when the search
    // finds something, otherwise it stays chosen.
    if (target && !target->Dead()) return;
    if (CEntity* unit = TryAutoSelectSkillTarget(skill)) SetCurrentTarget(unit, true);
}

CEntity* CPlayerEntity::TryAutoSelectFriend(float /*autoLockTargetArea*/) {
    return this;
}

// Distances.

float CPlayerEntity::SqrDistanceTo(const CEntity& ga) const {
    const engine::Vec3 d = ScenePosition(ga) - ScenePosition(*this);
    return glm::dot(d, d);
}

bool CPlayerEntity::IsInArea(const CEntity* ga, float range) const {
    return ga && SqrDistanceTo(*ga) <= range * range;
}

// Unlike IsInArea, this measures on Position() without the drawing depth, and from body edge to
// body edge.
bool CPlayerEntity::IsUnitInAreaRange(float distance, const CEntity& unit) const {
    const engine::Vec2 d = unit.Position() - Position();
    const float s = EdgeReach(distance, unit);
    return glm::dot(d, d) <= s * s;
}

// With a radius of 0.5 at scale 1, a distance of 3 and a unit of radius 1 at scale 2, the centres
// may be 0.5 + 3 + 2 = 5.5 apart.
float CPlayerEntity::EdgeReach(float distance, const CEntity& unit) const {
    return bodyRadius * bodyScale + distance + unit.bodyRadius * unit.bodyScale;
}

}  // namespace game
