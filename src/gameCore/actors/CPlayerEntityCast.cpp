/*
 * Turns a wish to cast into a queued request and the server's answer into an action state. The
 * UI's casts, the automatic buffs and summons and the automatic fight's choice go through
 * PrepareSkillCast, which checks the skill and fills a SkillCastParam. RequestCast then queues the
 * cast in playerSyncOpration but plays nothing; the cast or spell state starts when
 * OnSyncSkillCast gets an answer without an error. Cooldowns, learned skills and bag items are
 * read from DataCache, while preCastSkillTime tells when a skill's request last left. The range
 * functions compare squared distances and walk through the move-to state.
 */
#include <optional>
#include <span>

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerCast.h"
#include "gameCore/actors/states/PlayerSpell.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameWorldUI.h"

// The player's own casts: the checks, the aim by the skill's kind, the request to the server and its answer, the
// buffs and summons used by themselves, the automatic fight's choice of skill and the walk into range.

namespace game {

using data::config::SkillShow;
using data::config::SkillTmpl;

namespace {

// Whom a skill may go to.
constexpr std::int32_t kHostileRule = 0;
// With a target selected, rule 0 demands an enemy, while rule 1 turns the cast back to the player
// if the selected target is an enemy.
constexpr std::int32_t kFriendlyRule = 1;

/// However much the server slows the player's attacks, the global cooldown stays below this, in seconds.
constexpr float kLongestGcd = 10;
/// A second request of the same skill within this time after the first left is a repeat.
constexpr float kRepeatCastGap = 0.1F;
/// Seconds that a refused cast's tip shows.
constexpr float kCastErrorTipTime = 1;
/// The server refuses silently with this code.
constexpr std::int32_t kSilentRefusal = 81;
/// A skill with at least this many milliseconds of channel time is channelled.
constexpr std::int32_t kLeastPilotTime = 1;
/// Warriors fall back on their normal attack while their other skills cool down.
constexpr std::int32_t kWarriorProf = 1;
/// `hpPercent` thresholds of the automatic fight come in ten-thousandths.
constexpr float kHangUpShare = 0.0001F;

// The automatic fight's rules for a skill.
constexpr std::int32_t kHangUpAlways = 1;
// Needs strictly more than `hangUpPar2` enemies within radius `hangUpPar1` of the target.
constexpr std::int32_t kHangUpCrowd = 2;
// Cast on the player while the buff `hangUpPar1` is absent. TryAutoUseSkill handles this rule;
// SelectAutoFightSkill passes it over.
constexpr std::int32_t kHangUpBuff = 3;
// `hangUpPar1` is the health threshold, scaled by kHangUpShare.
constexpr std::int32_t kHangUpLowHealth = 4;
// `hangUpPar1` is the buff that the current target must not have yet; without a target the skill
// is passed over.
constexpr std::int32_t kHangUpTargetLacksBuff = 5;
// `hangUpPar1` to `hangUpPar2` is the range of monster ids, both ends included, that counts as
// already summoned. Like the buff rule, it is served by TryAutoUseSkill.
constexpr std::int32_t kHangUpSummon = 6;
/// `skillReleaseState` of a skill that is released by itself when ready.
constexpr std::int32_t kReleasedWhenReady = 1;

using LearnedSkill = nolt::tagSkillMsgInfo;

/// The role's learned skills in the order that they came; empty before the list came.
std::span<const LearnedSkill> LearnedSkills() {
    // The span views the cache's own list without copying it, so use it at once and don't keep it
    // across a change of that list.
    const auto* list = DataCache::Instance().PlayerRoleSkillList();
    return list ? std::span<const LearnedSkill>(*list) : std::span<const LearnedSkill>();
}

/// The skills that the automatic fight and the automatic use may take.
bool IsOpenForAutoFight(std::int32_t skillId) {
    return DataCache::Instance().GetOpenAutoFightSkills().contains(skillId);
}

/// The serial of a bag item of that kind that a skill uses up.
std::optional<std::int64_t> FindConsumeItem(std::int32_t skillConsumeType) {
    // An empty result keeps "no such item" apart from any serial, which lets the precondition
    // check report ItemLacked.
    const auto grid = DataCache::Instance().FindSkillConsumeItemInBag(skillConsumeType);
    if (!grid) return std::nullopt;
    return grid->Serial();
}

/// The row of the skill at its learned level; null when the table lacks it.
const SkillTmpl* LearnedTemplate(const LearnedSkill& skill) {
    // A key may fail to form for an id and level, so callers get null both for that and for a
    // missing row.
    const auto key = SkillTmpl::Key(skill.dwID, skill.nLevel);
    return key ? SkillTmpl::Find(*key) : nullptr;
}

// End times are compared with the real-time clock, so `now` must come from Clock::RealTimeFloat. A
// skill whose end time equals `now` is ready.
bool IsCoolingDown(std::int32_t skillId, float now) {
    return DataCache::Instance().TryGetRoleSkillCoolDownEndTime(skillId) > now;
}

}  // namespace

// Checks and aim.

CPlayerEntity::CastError CPlayerEntity::CheckSkillCastPrecondition(const SkillTmpl& skill,
                                                                   SkillCastParam& param) const {
    // The order decides which error is reported: a skill that is cooling down and also lacks mana
    // gives InCDing. SelectAutoFightSkill relies on this to tell waiting skills from unaffordable
    // ones.
    if (IsCoolingDown(skill.SkillId(), engine::Clock::RealTimeFloat())) return CastError::InCDing;
    if (mp < skill.MP) return CastError::MPLacked;
    // Reset first, so that a param used for several skills in a row doesn't carry the item of an
    // earlier one. Zero stands for a cast that uses up no item.
    param.consumeItem = 0;
    if (skill.skillConsumeType != 0) {
        const auto item = FindConsumeItem(skill.skillConsumeType);
        if (!item) return CastError::ItemLacked;
        param.consumeItem = *item;
    }
    return CastError::None;
}

// Fills the param by the skill's target kind once the preconditions hold. Fields that a branch
// doesn't write keep the caller's values, such as the point that the UI chose for a position
// skill, so callers must set those beforehand. On an error the param may already be partly written
// and must not be sent.
CPlayerEntity::CastError CPlayerEntity::PrepareSkillCast(const SkillTmpl& skill, SkillCastParam& param) const {
    if (const CastError err = CheckSkillCastPrecondition(skill, param); err != CastError::None) return err;
    const engine::Vec2 own = Position();
    const engine::Vec2 facing = GetDirectionV2();
    const auto atSelf = [&] {
        param.targetUnitId = uid;
        param.targetDirection = facing;
        param.targetPoint = own;
    };
    const CEntity* target = currentTarget();
    switch (skill.skillTarget) {
        case Constants::kSkillSelectTargetTypeNormal:
            // With nobody selected the cast still goes out, aimed straight ahead from the player's
            // own spot with unit id 0.
            if (!target) {
                param.targetUnitId = 0;
                param.targetDirection = facing;
                param.targetPoint = own;
            } else if (skill.targetRule == kHostileRule) {
                if (!IsCanbeEnemyTarget(*target)) return CastError::TargetCannotBeAttacked;
                param.targetUnitId = target->uid;
                // This is the plain offset to the target and is not normalized, unlike the
                // direction of a manually placed position skill below.
                param.targetDirection = target->Position() - own;
            } else if (skill.targetRule == kFriendlyRule) {
                // A friendly skill never helps an enemy: with one selected it goes to the player.
                if (IsCanbeEnemyTarget(*target)) {
                    atSelf();
                } else {
                    const engine::Vec2 toTarget = target->Position() - own;
                    param.targetUnitId = target->uid;
                    // A target on the same spot gives a zero offset, which has no direction, so
                    // the player's facing is used instead.
                    param.targetDirection = toTarget == engine::Vec2(0) ? facing : toTarget;
                }
            }
            return CastError::None;
        case Constants::kSkillSelectTargetTypeSelf: atSelf(); return CastError::None;
        case Constants::kSkillSelectTargetTypePosition:
            param.targetUnitId = 0;
            // The automatic fight has no finger to place the point, so it takes the target's
            // position and fails without a target. A manual cast brings its own point in the
            // param.
            if (param.isAutoFightCast) {
                if (!target) return CastError::TargetIsEmpty;
                param.targetPoint = target->Position();
            } else {
                const engine::Vec2 d = param.targetPoint - own;
                // Normalizing a zero vector would divide by zero, so a point right under the
                // player leaves the direction at zero.
                param.targetDirection = d == engine::Vec2(0) ? d : glm::normalize(d);
            }
            return CastError::None;
        case Constants::kSkillSelectTargetTypeDirection:
            param.targetUnitId = 0;
            // The direction isn't written here: it stays as the caller put it in the param.
            param.targetPoint = own;
            return CastError::None;
        case Constants::kSkillSelectTargetTypeNull:
            param.targetUnitId = 0;
            param.targetDirection = facing;
            param.targetPoint = own;
            return CastError::None;
        default: return CastError::None;
    }
}

void CPlayerEntity::ShowCastErrorTips(const SkillTmpl& skill, CastError err) {
    const auto code = static_cast<std::int32_t>(err);
    // Only this error's text takes an argument, the name of the item kind. An unknown kind is
    // shown as an empty name.
    if (err == CastError::ItemLacked) {
        const auto kind = Constants::TryGetSkillConsumeItemTypeName(skill.skillConsumeType);
        Tip::Show(StringConfig::GetFormatValueById("E_SkillCast", code, std::string(kind.value_or(""))),
                  kCastErrorTipTime);
        return;
    }
    Tip::Show(StringConfig::GetValue("E_SkillCast", code), kCastErrorTipTime);
}

// Requests.

bool CPlayerEntity::RequestCast(const SkillTmpl& skillTmpl, const SkillCastParam& param) {
    // A skill with an action stops the walk and takes the global cooldown even when the repeat below is refused.
    if (skillTmpl.action != 0) {
        // Both walking states are ended, since the skill's action takes over from them.
        if (IsInState(StateCode::move) || IsInState(StateCode::moveTo)) SetState(StateCode::idle);
        const float pace = attackAcceleration + 1;
        // The cooldown is the inverse of the pace: an acceleration of 0.25 gives 1 / 1.25 = 0.8
        // seconds. At a pace of 0.1 or less, such as 0.05 from an acceleration of -0.95, the fixed
        // 10 seconds apply, which also keeps zero and negative paces out of the division.
        gcd = pace > 1 / kLongestGcd ? 1 / pace : kLongestGcd;
    }
    const auto sent = preCastSkillTime.find(skillTmpl.id);
    // The stored time is set in PlayerSyncLocalOpration when the request really leaves, not here.
    // Until then a second request passes this check, but the outbox has one cast message, so the
    // newer one replaces the older. The key is the row's `id`, whereas cooldowns go by SkillId().
    if (sent != preCastSkillTime.end() && engine::Clock::RealTimeFloat() - sent->second < kRepeatCastGap) return false;
    // Ground positions are two-dimensional: the vector's y travels as the message's z, and the
    // height is sent as 0.
    playerSyncOpration.PushCast(skillTmpl.id, param.targetUnitId, param.targetPoint.x, 0, param.targetPoint.y,
                                param.targetDirection.x, param.targetDirection.y, param.consumeItem);
    return true;
}

// Takes the cast that the UI holds, if any, and sends it, refuses it with a tip or starts the
// approach. True doesn't mean that a request left: a cast refused by PrepareSkillCast also returns
// true, while a target out of range without automatic attack shows its tip and returns false.
bool CPlayerEntity::TryDoCast() {
    GameWorldUI* ui = GameWorldUI::Installed();
    if (!ui || !ui->HasRoot()) return false;
    // Tested before GetCastSkill, so during the global cooldown the UI isn't asked for its skill
    // at all.
    if (gcd > 0) return false;
    const SkillTmpl* skill = nullptr;
    SkillCastParam param;
    if (!ui->GetCastSkill(skill, param) || !skill) return false;

    if (const CastError err = PrepareSkillCast(*skill, param); err != CastError::None) {
        ShowCastErrorTips(*skill, err);
        return true;
    }
    switch (skill->skillTarget) {
        case Constants::kSkillSelectTargetTypeSelf:
        case Constants::kSkillSelectTargetTypePosition:
        case Constants::kSkillSelectTargetTypeDirection:
        // These kinds aren't aimed at a selected unit, so there is no range to check and no
        // approach to make.
        case Constants::kSkillSelectTargetTypeNull: RequestCast(*skill, param); return true;
        case Constants::kSkillSelectTargetTypeNormal: break;
        default: return false;
    }

    const CEntity* target = currentTarget();
    // A cast that goes to the player itself needs no approach, whoever is selected.
    if (!target || param.targetUnitId == uid) {
        RequestCast(*skill, param);
        return true;
    }
    const bool autoAttack = PlayerSetting::Instance().isOpenAutoAttack;
    if (IsOutOfSkillAreaRange(*skill, *target)) {
        if (!autoAttack) {
            ShowCastErrorTips(*skill, CastError::TargetOutOfRange);
            return false;
        }
        // While the player steers by hand, no automatic walk may take over the movement.
        if (IsControlMoving()) return false;
        // Nothing is sent yet: the logic state gets the skill and the cast is left to it.
        StartAutoCastLogicState(skill);
        return true;
    }
    RequestCast(*skill, param);
    // The first cast goes out at once, and the logic state is started after it to carry on.
    if (autoAttack) StartAutoCastLogicState(skill);
    return true;
}

// The server's answer.

void CPlayerEntity::OnSyncSkillCast(const nolt::NET_SIS_skill& data) {
    // Just this branch starts an action; an error code leads to a tip or to silence, and the
    // player's current state stays as it is.
    if (data.dw_error_code == 0) {
        TryStartCast(data);
        return;
    }
    if (data.dw_error_code == kSilentRefusal) return;
    Tip::ShowError("E_Combat", data.dw_error_code);
}

// Starts the state that plays an accepted cast. Returns false when the player is dead, the skill's
// row is missing, or a state of higher priority is running.
bool CPlayerEntity::TryStartCast(const nolt::NET_SIS_skill& data) {
    const SkillTmpl* skill = SkillTmpl::Find(data.dwSkillID);
    if (Dead() || !skill) return false;
    // A self skill without an action has nothing to play, so the player's present state goes on
    // undisturbed.
    if (skill->skillTarget == Constants::kSkillSelectTargetTypeSelf && skill->action == 0) return false;
    const auto enter = [&](auto* state) {
        // A running state of equal priority gives way, so one cast can follow another; only a
        // higher one holds its place.
        if (!state || (mState && mState->priority() > state->priority())) return false;
        // Init must come before SetState, so that the state has its skill and the server's data
        // when it is entered.
        state->Init(data, *skill);
        // Remembered for StartAutoAttackTarget, which goes on with this skill instead of the
        // normal attack.
        if (skill->autoAttackType >= 1) preCastAutoAttackSkill = skill;
        SetState(state);
        return true;
    };
    bool isRunning = false;
    // A PilotTime of 0 gives the cast state; 1 or more gives the spell state.
    if (skill->PilotTime < kLeastPilotTime) return enter(TryGetState<PlayerCast>(StateCode::cast, isRunning));
    return enter(TryGetState<PlayerSpell>(StateCode::spell, isRunning));
}

// Automatic use while standing.

void CPlayerEntity::TryAutoUseSkill() {
    // Leaves early when nothing is opened for automatic use, which saves the walk through the
    // learned skills.
    if (DataCache::Instance().GetOpenAutoFightSkills().empty()) return;
    const float now = engine::Clock::RealTimeFloat();
    for (const LearnedSkill& learned : LearnedSkills()) {
        if (!IsOpenForAutoFight(learned.dwID)) continue;
        // A skill that the table lacks is passed over.
        const SkillTmpl* st = LearnedTemplate(learned);
        if (!st || st->skillReleaseState != kReleasedWhenReady || IsCoolingDown(learned.dwID, now)) continue;
        const bool used = st->hangUpTepy == kHangUpSummon ? TryAutoUseSummonSkill(*st)
                          : st->hangUpTepy == kHangUpBuff ? TryAutoUseBuffSkill(*st)
                                                          : false;
        // At most one skill is requested per call. One that is refused, for instance by lacking
        // mana or as a repeat, lets the next learned skill have its turn.
        if (used) return;
    }
}

bool CPlayerEntity::TryAutoUseBuffSkill(const SkillTmpl& st) {
    // The buff is looked for on the player, so the skill isn't cast again while its effect lasts.
    if (ExistedBuff(st.hangUpPar1)) return false;
    SkillCastParam param;
    param.targetUnitId = uid;
    // Errors stay silent here, because the player didn't ask for this cast and shouldn't see a tip
    // about it.
    if (PrepareSkillCast(st, param) != CastError::None) return false;
    return RequestCast(st, param);
}

bool CPlayerEntity::TryAutoUseSummonSkill(const SkillTmpl& st) {
    // One living entry in the range is enough to hold back the summon, however many the skill
    // could call.
    if (IsPetlistContains(st.hangUpPar1, st.hangUpPar2)) return false;
    SkillCastParam param;
    param.targetUnitId = uid;
    if (PrepareSkillCast(st, param) != CastError::None) return false;
    return RequestCast(st, param);
}

// Both bounds are included: with 100 and 110, a pet whose template id is 110 counts. Entries whose
// entity is gone or has no monster template are skipped.
bool CPlayerEntity::IsPetlistContains(std::int32_t minMonsterId, std::int32_t maxMonsterId) const {
    for (auto it = petList.rbegin(); it != petList.rend(); ++it) {
        const CEntity* pet = it->Get();
        if (!pet || !pet->monsterTmpl) continue;
        const std::int32_t id = pet->monsterTmpl->id;
        if (id >= minMonsterId && id <= maxMonsterId) return true;
    }
    return false;
}

// The automatic fight's choice.

const SkillTmpl* CPlayerEntity::SelectAutoFightSkill(SkillCastParam& param) {
    // Turned false only by a skill of the always or crowd rule that failed on its cooldown.
    // Lacking mana or an item doesn't count, so a caster without mana can still fall back on the
    // normal attack.
    bool noneCoolingDown = true;
    // The sequence's order is the priority: the first open skill that meets its rule and passes
    // PrepareSkillCast wins. The param then belongs to the returned skill; after a null result its
    // contents mean nothing.
    for (const SkillTmpl* st : DataCache::Instance().PlayerRoleSkillSequence()) {
        if (!st || !IsOpenForAutoFight(st->SkillId())) continue;
        CastError err = CastError::None;
        switch (st->hangUpTepy) {
            case kHangUpAlways: err = PrepareSkillCast(*st, param); break;
            case kHangUpCrowd:
                // The comparison is strict: with a `hangUpPar2` of 2, two enemies near the target
                // aren't enough and three are.
                if (GetCurrentTargetNearEnemyCount(static_cast<float>(st->hangUpPar1)) <= st->hangUpPar2) continue;
                err = PrepareSkillCast(*st, param);
                break;
            case kHangUpLowHealth:
                // A threshold of 3000 becomes 0.3, so the skill is considered only while hpPercent
                // is below that.
                if (!(hpPercent < static_cast<float>(st->hangUpPar1) * kHangUpShare)) continue;
                err = PrepareSkillCast(*st, param);
                break;
            case kHangUpTargetLacksBuff: {
                const CEntity* target = currentTarget();
                if (!target || target->ExistedBuff(st->hangUpPar1)) continue;
                err = PrepareSkillCast(*st, param);
                break;
            }
            default: continue;
        }
        if (err == CastError::None) return st;
        if (err == CastError::InCDing && (st->hangUpTepy == kHangUpAlways || st->hangUpTepy == kHangUpCrowd)) {
            noneCoolingDown = false;
        }
    }
    // A caster whose attacking skills only cool down waits for them rather than swinging its staff.
    if (!noneCoolingDown && prof != kWarriorProf) return nullptr;
    // Reached by a warrior in any case, and by others only when no attacking skill is waiting for
    // its cooldown.
    const SkillTmpl* normal = GetNormalAttackSkill();
    if (normal && PrepareSkillCast(*normal, param) == CastError::None) return normal;
    return nullptr;
}

// Counts hostile units around the target, not around the player. The target isn't left out, so it
// counts too if its collider is among those found.
std::int32_t CPlayerEntity::GetCurrentTargetNearEnemyCount(float r) {
    const CEntity* target = currentTarget();
    if (!target) return 0;
    std::int32_t count = 0;
    for (engine::Collider*& collider : OverlapUnits(target->Position(), r, "Unit")) {
        // The collider may sit on a child node, so the entity is searched for upwards through the
        // parents.
        const CEntity* unit = collider->GetNode().GetComponentInParents<CEntity>();
        // The loop runs by reference and empties each slot after reading it, so no collider
        // pointer stays behind in the returned range.
        collider = nullptr;
        if (!unit) continue;
        // Other players count, and monsters only if their `type2` lies below the ore kind; a
        // monster without a template is left out.
        const bool kind = unit->IsOtherRoleActor() || (unit->IsMonster() && unit->monsterTmpl &&
                                                       unit->monsterTmpl->type2 < Constants::kMonsterType2Ore);
        if (kind && IsCanbeEnemyTarget(*unit)) ++count;
    }
    return count;
}

const SkillTmpl* CPlayerEntity::GetNormalAttackSkill() {
    const auto skills = LearnedSkills();
    // The first learned skill is taken as the normal attack, so this depends on the order in which
    // the list came.
    return skills.empty() ? nullptr : LearnedTemplate(skills.front());
}

const SkillTmpl* CPlayerEntity::SeletNextAutoAttackSkill() const {
    const float now = engine::Clock::RealTimeFloat();
    const auto skills = LearnedSkills();
    // Runs from the last learned skill to the first, so the normal attack at the front is reached
    // only when no later skill qualifies.
    for (auto it = skills.rbegin(); it != skills.rend(); ++it) {
        if (IsCoolingDown(it->dwID, now)) continue;
        const auto showKey = SkillShow::Key(it->dwID);
        const SkillShow* show = showKey ? SkillShow::Find(*showKey) : nullptr;
        if (!show || show->UseType != Constants::kSkillUseTyeActive) continue;
        const SkillTmpl* st = LearnedTemplate(*it);
        if (!st || st->MP > mp) continue;
        if (st->skillConsumeType != 0 && !FindConsumeItem(st->skillConsumeType)) continue;
        // Only a hostile skill aimed at a selected unit fits an attack that repeats on the current
        // target. Whether there is a target, and whether it is in range, is left to the caller.
        if (st->targetRule == kHostileRule && st->skillTarget == Constants::kSkillSelectTargetTypeNormal) return st;
    }
    return nullptr;
}

// Range.

float CPlayerEntity::GetSkillCastRange(const SkillTmpl& st) {
    return st.attackRange;
}

bool CPlayerEntity::IsOutOfSkillAreaRange(const SkillTmpl& st, const CEntity& ga) const {
    const float reach = EdgeReach(st.attackRange, ga);
    // Squares are compared to spare a root. Standing exactly at the reach is still in range: with
    // a reach of 5, a squared distance of 25 passes and 26 is out.
    return SqrDistanceTo(ga) > reach * reach;
}

CPlayerEntity::GoToRangeError CPlayerEntity::GoToSkillCastRange(const SkillTmpl& st, const CEntity& target,
                                                                float collisionTimeout) {
    // Tested before the range, so a player who can't move gets disableMove even when the target is
    // already close enough.
    if (disableMove()) return GoToRangeError::disableMove;
    if (!IsOutOfSkillAreaRange(st, target)) return GoToRangeError::successed;
    return WalkIntoRange(target.Position(), st.attackRange, collisionTimeout);
}

CPlayerEntity::GoToRangeError CPlayerEntity::GoToUnitRange(const CEntity& unit, float distance,
                                                           float collisionTimeout) {
    if (disableMove()) return GoToRangeError::disableMove;
    if (IsUnitInAreaRange(distance, unit)) return GoToRangeError::successed;
    // The stop distance is the same edge reach that depends on the unit, so the walk ends by the
    // unit's edge and not by its centre alone.
    return WalkIntoRange(unit.Position(), EdgeReach(distance, unit), collisionTimeout);
}

}  // namespace game
