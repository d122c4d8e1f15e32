// The world's fight: casts and their blows, buffs and stuns, forced moves, deaths and revivals, and the switches of
// PK mode and automatic use.
#include <algorithm>
#include <cmath>

#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/skill/Buffs.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/Skills.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::BuffTmpl;
using game::data::config::ItemTmpl;
using game::data::config::MonsterTmpl;
using game::data::config::SkillShow;
using game::data::config::SkillTmpl;
using Clock = World::Clock;
using std::chrono::milliseconds;

// The value of a monster template's type that makes a creature a monster to IsEnemy. Residents of
// other types can't be fought.
constexpr std::int32_t kMonsterType = 1;
// The use type of skills that SetAutoUse lets a role switch on; TickFight then casts them again
// whenever they can be cast.
constexpr std::int32_t kSwitchSkill = 3;
// Skills of this use type are refused when a client tries to cast them.
constexpr std::int32_t kPassiveSkill = 2;
// The aiming kinds of a skill.
constexpr std::int32_t kAtUnit = 0;
constexpr std::int32_t kAtSelf = 1;
constexpr std::int32_t kAtPoint = 2;
constexpr std::int32_t kAlongDirection = 3;
// The target rule of skills meant for oneself or a friend. Under any other rule a skill aimed at a
// unit needs an enemy.
constexpr std::int32_t kFriendly = 1;

// A cast may reach a little farther than its range: the client's idea of where the units stand runs ahead.
constexpr float kRangeSlack = 1.5F;
// The part of a cast's swing before its blow or projectile leaves.
constexpr milliseconds kSwingTime{600};
// The time between two strokes of a held spell; the first comes one gap after the cast.
constexpr milliseconds kStrokeGap{500};
// The time between two strokes of a buff that does damage.
constexpr milliseconds kBuffStroke{1'000};
constexpr milliseconds kCorpseTime{3'000};
// Each living role recovers once per gap: a share of its full mana and of its full health, in
// hundredths, as given below.
constexpr milliseconds kRegainGap{2'000};
constexpr std::int32_t kHpRegainInHundred = 4;
constexpr std::int32_t kMpRegainInHundred = 5;
// A line of knives or a charge is at least this wide.
constexpr float kNarrowestStrip = 0.8F;
// Where a dash ends short of the unit it goes for.
constexpr float kBesideTarget = 0.6F;
// The share of a blow that still gets through the shield, not the share it stops: a blow of 100
// does 70.
constexpr float kSpiritShieldTakes = 0.7F;
constexpr float kWarCryGives = 1.3F;

// Rounds up, so a buff with 200 ms left still shows one second rather than none.
std::int32_t SecondsUp(Clock::duration duration) {
    return static_cast<std::int32_t>(std::chrono::ceil<std::chrono::seconds>(duration).count());
}

bool HasBuff(const auto& buffs, std::int32_t id) {
    return std::ranges::any_of(buffs, [id](const auto& buff) { return buff.id == id; });
}

// The time left is held at zero or above, because a buff may be past its end until the next tick
// removes it.
tagBuffMsgInfo BuffRecord(const auto& buff, Clock::time_point now, std::int32_t lasts) {
    return {buff.sourceId, buff.id, SecondsUp(std::max(buff.end - now, Clock::duration::zero())), lasts / 1'000, 1};
}

std::int32_t MaxMpOf(const Role& role) {
    return VitalsOf(role.classType, role.level).maxMp;
}

}  // namespace

// Gives players and creatures one handle, so that the fight treats both alike. Simulated players
// are left out: nobody can strike, heal or stun them. An unknown ID gives an empty handle, which
// callers test as false. The handle points into the world's own entries, so anything that waits,
// such as a pending hit, keeps the ID and looks the unit up again.
World::Fighter World::FindFighter(std::int32_t unitId) {
    if (const auto player = mPlayers.find(unitId); player != mPlayers.end()) {
        return {unitId, player->second.mapId, &player->second, nullptr};
    }
    if (const auto resident = mResidents.find(unitId); resident != mResidents.end() && !resident->second.isRole) {
        return {unitId, resident->second.mapId, nullptr, &resident->second};
    }
    return {};
}

std::int32_t World::MaxHpOf(const Fighter& unit) const {
    if (unit.player) return PlayerVitals(*unit.player).maxHp;
    return unit.resident->maxHp;
}

// The war cry is worked in when the attack is read, so it counts for a blow that lands while the
// buff lasts, not one cast under it. The result is cut to a whole number: 105 becomes 136.5 and
// then 136.
std::int32_t World::AttackOf(const Fighter& unit) const {
    const float attack = static_cast<float>(unit.player ? PlayerAttack(*unit.player) : unit.resident->stats.attack);
    return static_cast<std::int32_t>(HasBuff(unit.Buffs(), Combat::kWarCry) ? attack * kWarCryGives : attack);
}

Point World::PlaceOf(const Fighter& unit, Clock::time_point now) const {
    return unit.player ? unit.player->motion.At(now) : unit.resident->motion.At(now);
}

// Decides who may strike whom, and gives false for an empty handle, for oneself and across maps.
// Area skills use it to pick their targets and Cast to refuse a blow at a friend.
bool World::IsEnemy(const Fighter& caster, const Fighter& target) const {
    if (!caster || !target || caster.id == target.id || caster.mapId != target.mapId) return false;
    // A creature with an owner is no monster here, whatever its template says. That keeps pets
    // from being struck by roles or by one another.
    const auto isMonster = [](const Resident& creature) {
        const MonsterTmpl* tmpl = MonsterTmpl::Find(creature.tmpl);
        return tmpl && tmpl->type == kMonsterType && creature.ownerId == 0;
    };
    if (caster.resident && target.resident) {
        // Pets fight monsters, and monsters one another never.
        return (caster.resident->ownerId != 0 && isMonster(*target.resident)) ||
               (target.resident->ownerId != 0 && isMonster(*caster.resident));
    }
    // From here at least one side is a role. An unowned monster may strike it, a pet may not.
    if (caster.resident) return caster.resident->ownerId == 0 && isMonster(*caster.resident);
    if (target.resident) return isMonster(*target.resident);
    // Roles fight one another outside the town when the caster has left peace.
    return caster.player->pkMode != NET_SIS_get_role_init_state_att::ERolePK_Peace && caster.mapId != kFirstMap;
}

// Mana is kept as the amount used, so what is left follows from the full amount for the role's
// class and level. The role and its viewers get separate messages, because they number the
// attribute differently.
void World::SendMana(Player& player) {
    const std::int32_t left = MaxMpOf(player.role) - player.mpUsed;
    player.link->Send(Messages::Alone(NET_SIS_single_role_att_change{player.role.id, OwnAttribute::kMp, left}));
    ToViewers(player.mapId,
              Messages::Alone(NET_SIS_single_remote_att_change{player.role.id, RemoteAttribute::kMp, left}),
              player.role.id);
}

// Answers the caster alone, naming the skill and target it asked for, so that the client can tell
// which cast failed.
void World::RefuseCast(Player& player, const NET_SIC_skill& cast, std::int32_t code) {
    NET_SIS_skill refusal{};
    refusal.dwSrcRoleID = player.role.id;
    refusal.dwTarRoleID = cast.dwTargetRoleID;
    refusal.dwSkillID = cast.dwSkillID;
    refusal.dw_error_code = code;
    player.link->Send(Messages::Alone(refusal));
    sulo::Logger::Debug("game server: refused the cast {0} of role {1} at {2}: {3}", cast.dwSkillID, player.role.id,
                        cast.dwTargetRoleID, code);
}

// Checks the whole cast first, then settles its aim, and only after that pays for it and hands it
// to Release. A refusal must come before the payment, or the role would lose mana and cooldown for
// nothing.
void World::Cast(std::int32_t roleId, const NET_SIC_skill& cast) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView) return;
    Player& player = found->second;
    const Fighter caster = FindFighter(roleId);
    const Clock::time_point now = mOptions.now();
    const auto refuse = [&](std::int32_t code) { RefuseCast(player, cast, code); };

    if (caster.IsDead()) return refuse(Combat::kCasterDead);
    // A keeper does not fight from behind its stall.
    if (IsStalling(roleId)) return refuse(Combat::kSilentRefusal);
    // The last two digits pick the row within a skill: 1203 belongs to skill 12. The row the role
    // has learnt must be exactly the one asked for, so another row of the same skill is refused.
    // Cooldowns and automatic use are kept under the short number and thus apply to the skill as a
    // whole.
    const std::int32_t skillId = cast.dwSkillID / 100;
    const SkillTmpl* skill = LearntSkill(player, skillId);
    if (!skill || skill->id != cast.dwSkillID) return refuse(Combat::kUnknownSkill);
    const SkillShow* show = SkillShow::Find(skillId * 100 + 1);
    if (show && show->UseType == kPassiveSkill) return refuse(Combat::kPassive);
    if ((player.state & Combat::kDizzy) != 0) return refuse(Combat::kStunned);
    if (const auto ready = player.readyAt.find(skillId); ready != player.readyAt.end() && ready->second > now) {
        return refuse(Combat::kCoolingDown);
    }
    if (MaxMpOf(player.role) - player.mpUsed < skill->MP) return refuse(Combat::kNoMana);
    const nolt::tagItem* consumed = nullptr;
    if (skill->skillConsumeType != 0) {
        consumed = player.bag->Find(cast.n64ItemId);
        const ItemTmpl* row = consumed ? ItemTmpl::Find(consumed->dw_data_id) : nullptr;
        // The item the client names is used only if its kind suits the skill. Otherwise any
        // suitable one from the bag takes its place, and the cast fails only when there is none.
        if (!row || row->skillConsumeType != skill->skillConsumeType) {
            consumed = player.bag->FindConsumable(skill->skillConsumeType);
        }
        if (!consumed) return refuse(Combat::kNoConsumable);
    }

    const Point at = player.motion.At(now);
    std::int32_t targetId = 0;
    Point point = at;
    Point direction = DirectionTo({}, {cast.vFaceDir0, cast.vFaceDir1}, player.facing);
    switch (skill->skillTarget) {
        case kAtUnit: {
            const Fighter target = FindFighter(cast.dwTargetRoleID);
            // With no target given, a friendly skill falls to the caster, while an attack goes
            // ahead as a swing that strikes nobody and still costs its mana. An ID that leads to
            // no unit is refused for an attack, but a friendly skill again turns to the caster.
            if (cast.dwTargetRoleID == 0 || !target) {
                // A swing at nothing, or a mending of oneself.
                if (cast.dwTargetRoleID != 0 && skill->targetRule != kFriendly) return refuse(Combat::kNoTarget);
                if (skill->targetRule == kFriendly) targetId = roleId;
                break;
            }
            if (target.IsDead() || target.mapId != player.mapId || (target.resident && target.resident->isGone)) {
                return refuse(Combat::kNoTarget);
            }
            const bool hostile = IsEnemy(caster, target);
            if (skill->targetRule == kFriendly) {
                // A friendly skill aimed at an enemy mends the caster instead of being refused.
                targetId = hostile ? roleId : target.id;
            } else {
                if (!hostile) return refuse(Combat::kNotAnEnemy);
                targetId = target.id;
            }
            // Looked up again by targetId, which may by now be the caster and not the unit that
            // was clicked.
            const Point there = PlaceOf(FindFighter(targetId), now);
            // With a range of 3 and the slack of 1.5, a target 4.5 away can still be reached.
            if (Distance(at, there) > skill->attackRange + kRangeSlack) return refuse(Combat::kOutOfRange);
            point = there;
            direction = DirectionTo(at, there, direction);
            break;
        }
        case kAtSelf: targetId = roleId; break;
        case kAtPoint: {
            const Point wanted{cast.vDesPos0, cast.vDesPos2};
            // Aimed too far, it lands at the edge of its range.
            const float reach = std::min(Distance(at, wanted), skill->attackRange);
            direction = DirectionTo(at, wanted, direction);
            // With a range of 8, a point 12 away becomes the one 8 away in the same direction.
            // Coordinates that are infinite or not numbers would spoil the place for all who use
            // it, so the cast then lands at the caster.
            point = std::isfinite(wanted.x) && std::isfinite(wanted.y) ? Along(at, direction, reach) : at;
            break;
        }
        default: break;
    }

    // No refusal comes after this line: from here on the cast is paid for and happens.
    player.mpUsed += skill->MP;
    player.readyAt[skillId] = now + milliseconds(skill->cd);
    // This has to come before Release, which may start a new held spell that would otherwise be
    // stopped at once.
    StopChannel(player);
    player.facing = direction;
    // A cast stops a walk where it has got to.
    player.motion = {at, at, now, 0};
    // The halt above must be set first, since a dash in Release writes its own end into the motion
    // and would be undone by it.
    Release(caster, *skill, targetId, point, direction, now);
    Replies own;
    Messages::Reply(own, NET_SIS_update_skill_cool_down{skillId, skill->cd});
    if (consumed) player.bag->Take(consumed->n64_serial, 1, own);
    player.link->Send(std::move(own));
    // The item has been handed over by now, so the pointer only tells that one was used.
    if (consumed) SendWeight(player);
    if (skill->MP != 0) SendMana(player);
    Practise(player, skillId, Skills::kProficiencyPerCast);
}

// Carries out a cast that its caller has checked and paid for, be it Cast or the automatic use in
// TickFight. It shows the cast, applies what works at once, and either starts a held spell or
// queues one hit for each target.
void World::Release(const Fighter& caster, const SkillTmpl& skill, std::int32_t targetId, Point point, Point direction,
                    Clock::time_point now) {
    NET_SIS_skill echo{};
    echo.dwSrcRoleID = caster.id;
    echo.dwTarRoleID = targetId;
    echo.dwSkillID = skill.id;
    echo.vDesPos0 = point.x;
    echo.vDesPos2 = point.y;
    echo.vFaceDir0 = direction.x;
    echo.vFaceDir1 = direction.y;
    ToViewers(caster.mapId, Messages::Alone(echo));

    const Combat::SkillEffect effect = Combat::EffectOf(skill.id / 100);
    const Point from = PlaceOf(caster, now);
    // Targets and starting place are taken before the dash below moves the caster, so an area or
    // strip is measured from where the cast began.
    const auto struck = TargetsOf(caster, skill, targetId, point, direction, now);
    if (effect.selfBuff != 0) AddBuff(caster, effect.selfBuff, caster.id, now);
    if (effect.summons != 0 && caster.player) Summon(*caster.player, effect.summons, now);
    if (effect.dashes) {
        const Fighter target = FindFighter(targetId);
        // A dash at another unit stops 0.6 short of it: a target 10 away is approached to 9.4. Any
        // other dash runs the skill's full range.
        const Point to = skill.skillTarget == kAtUnit && target && target.id != caster.id
                             ? Along(PlaceOf(target, now), direction, -kBesideTarget)
                             : Along(from, direction, skill.attackRange);
        ForceMove(caster, to, NET_SIS_special_move::ESMT_Assault, skill.id, now);
    }
    if (skill.PilotTime > 0 && caster.player) {
        // A held spell queues no hits here. TickFight strokes the target until the end: held for
        // 2000 ms, with prompt ticks, it strikes at 500, 1000 and 1500, while at 2000 it is over.
        caster.player->channel =
            Player::Channel{skill.id, targetId, now + kStrokeGap, now + milliseconds(skill.PilotTime)};
        return;
    }
    for (const std::int32_t id : struck) {
        const Fighter target = FindFighter(id);
        const float flight = skill.ballisticSpeed > 0
                                 ? Distance(from, PlaceOf(target, now)) / static_cast<float>(skill.ballisticSpeed)
                                 : 0;
        // The delay is the swing scaled by ReadyTime, plus the flight in seconds. At a ReadyTime
        // of 1 and a speed of 20, a target 10 away is hit after 600 ms and another 500 ms.
        const auto delay = std::chrono::duration_cast<Clock::duration>(kSwingTime * skill.ReadyTime +
                                                                       std::chrono::duration<float>(flight));
        // The hit keeps the place it was sent from, because Land pushes the target away from there
        // even if the caster has moved on.
        mPendingHits.push_back({now + delay, caster.id, id, skill.id, from});
    }
}

// A skill aimed at a unit strikes that unit alone, and a skill with neither power nor a buff for
// its target strikes nobody. The rest test every living enemy on the map against their shape.
std::vector<std::int32_t> World::TargetsOf(const Fighter& caster, const SkillTmpl& skill, std::int32_t targetId,
                                           Point point, Point direction, Clock::time_point now) {
    const Combat::SkillEffect effect = Combat::EffectOf(skill.id / 100);
    if (effect.power <= 0 && effect.hitBuff == 0) return {};
    if (skill.skillTarget == kAtUnit) return targetId != 0 ? std::vector{targetId} : std::vector<std::int32_t>{};
    const Point from = PlaceOf(caster, now);
    const auto isStruck = [&](Point at) {
        switch (skill.skillTarget) {
            // A radius of zero means that a skill cast on oneself has no area, so nobody around is
            // struck.
            case kAtSelf: return skill.OperationRaduis > 0 && Distance(from, at) <= skill.OperationRaduis;
            case kAtPoint: return Distance(point, at) <= skill.OperationRaduis;
            case kAlongDirection: {
                // Splits the way to the unit into a part along the direction and a part across it,
                // which takes a direction of length one. From (0, 0) facing (0, 1), a unit at
                // (0.5, 4) is 4 along and 0.5 across: inside the narrowest strip if the range is
                // at least 4.
                const float along = (at.x - from.x) * direction.x + (at.y - from.y) * direction.y;
                const float across = std::abs((at.x - from.x) * direction.y - (at.y - from.y) * direction.x);
                return along >= 0 && along <= skill.attackRange &&
                       across <= std::max(skill.OperationRaduis, kNarrowestStrip);
            }
            default: return false;
        }
    };
    std::vector<std::int32_t> struck;
    // Weeds out the dead, creatures that are gone and players not in view before measuring. Since
    // nobody is their own enemy, the caster can't be struck by its own area.
    const auto consider = [&](std::int32_t id) {
        const Fighter unit = FindFighter(id);
        if (!unit || unit.IsDead() || (unit.resident && unit.resident->isGone)) return;
        if (unit.player && !unit.player->inView) return;
        if (IsEnemy(caster, unit) && isStruck(PlaceOf(unit, now))) struck.push_back(id);
    };
    for (const auto& [id, resident] : mResidents) {
        if (resident.mapId == caster.mapId) consider(id);
    }
    for (const auto& [id, player] : mPlayers) {
        if (player.mapId == caster.mapId) consider(id);
    }
    return struck;
}

// Works out a blow when it arrives, not when it was cast: attack, shields and health are those of
// this moment. Queued hits and strokes of held spells both end here.
void World::Land(const PendingHit& hit, Clock::time_point now) {
    const Fighter caster = FindFighter(hit.casterId);
    const Fighter target = FindFighter(hit.targetId);
    const SkillTmpl* skill = SkillTmpl::Find(hit.tmplId);
    // Much may have changed since the cast, so the hit lapses if either unit is missing or the
    // target is dead or gone.
    if (!caster || !target || !skill || target.IsDead() || (target.resident && target.resident->isGone)) return;
    // A target that has changed maps in the meantime escapes the blow.
    if (caster.mapId != target.mapId) return;
    const Combat::SkillEffect effect = Combat::EffectOf(hit.tmplId / 100);
    const float power = effect.power * Skills::LevelPower(hit.tmplId);
    const Combat::Blow blow = Combat::RollBlow(AttackOf(caster), power, effect.heals, mRandom);
    // Healing ends here, so it makes no enemies, wears no gear and passes through no shield.
    if (effect.heals) {
        return ChangeHp(target, blow.amount, NET_SIS_role_hp_change::ERHPCC_SkillDamage, caster.id, hit.tmplId, false,
                        false);
    }
    // The struck creature turns on whoever struck it; a role remembers its foe for its pet.
    if (target.resident && target.resident->enemyId == 0) target.resident->enemyId = caster.id;
    if (target.player) target.player->lastFoe = caster.id;
    if (caster.player) caster.player->lastFoe = target.id;
    // A miss still makes foes of the two, as that is noted above, but brings no wear, buff or
    // push.
    if (blow.miss) {
        return ChangeHp(target, 0, NET_SIS_role_hp_change::ERHPCC_SkillDamage, caster.id, hit.tmplId, true, false);
    }
    // A skill without power does no damage and is there only for its buff or push.
    std::int32_t amount = effect.power > 0 ? blow.amount : 0;
    if (HasBuff(target.Buffs(), Combat::kSpiritShield)) {
        amount = static_cast<std::int32_t>(std::lround(static_cast<float>(amount) * kSpiritShieldTakes));
    }
    if (target.player && HasBuff(target.Buffs(), Combat::kManaShield)) {
        const std::int32_t mana = MaxMpOf(target.player->role) - target.player->mpUsed;
        // Mana takes up to half of what the spirit shield has let through. A blow of 100 comes
        // here as 70; with 20 mana left, 20 is absorbed and 50 hurts. With ample mana it would be
        // 35 and 35.
        const std::int32_t absorbed = std::min(amount / 2, mana);
        target.player->mpUsed += absorbed;
        amount -= absorbed;
        if (absorbed > 0) SendMana(*target.player);
    }
    // A skill with power is shown even when the shields or the roll leave nothing; one without
    // power sends no change of health.
    if (amount > 0 || effect.power > 0) {
        ChangeHp(target, -amount, NET_SIS_role_hp_change::ERHPCC_SkillDamage, caster.id, hit.tmplId, false, blow.crit);
    }
    // Blows wear the weapon that strikes and the armour that is struck, for a smith to mend.
    if (amount > 0 && caster.player) WearDown(*caster.player, ItemRules::kRightHand);
    if (amount > 0 && target.player) WearDown(*target.player, -1);
    // ChangeHp may have killed the target, and a dead unit must be neither stunned nor pushed.
    if (target.IsDead()) return;
    if (effect.hitBuff != 0) AddBuff(target, effect.hitBuff, caster.id, now);
    if (effect.pushBack > 0) {
        const Point at = PlaceOf(target, now);
        ForceMove(target, Along(at, DirectionTo(hit.from, at, {0, -1}), effect.pushBack),
                  NET_SIS_special_move::ESMT_Repel, hit.tmplId, now);
    }
}

// The way damage and healing change health: a positive change heals, a negative one hurts. It
// stores the result, tells the viewers and the role itself, and starts the death if health has
// just reached zero.
void World::ChangeHp(const Fighter& unit, std::int32_t change, std::int32_t cause, std::int32_t fromId,
                     std::int32_t skillTmpl, bool miss, bool crit) {
    const std::int32_t maxHp = MaxHpOf(unit);
    const std::int32_t before = maxHp - unit.Hurt();
    // Health is kept as damage taken, so the clamp keeps it between zero and full. With 100 full
    // and 70 taken, a change of -50 leaves 0 health and 100 taken, while the message still shows
    // the whole -50.
    const std::int32_t after = std::clamp(before + change, 0, maxHp);
    unit.Hurt() = maxHp - after;

    NET_SIS_role_hp_change shown{};
    shown.dw_role_id = unit.id;
    shown.eCause = cause;
    shown.bMiss = miss;
    shown.bCrit = crit;
    shown.nHPChange = change;
    shown.dwSrcRoleID = fromId;
    shown.dwMisc = skillTmpl;
    Replies toOthers;
    Messages::Reply(toOthers, shown);
    Messages::Reply(toOthers, NET_SIS_single_remote_att_change{unit.id, RemoteAttribute::kHp, after});
    ToViewers(unit.mapId, toOthers, unit.id);
    if (unit.player) {
        // The role's own client numbers its attributes otherwise.
        Replies toItself;
        Messages::Reply(toItself, shown);
        Messages::Reply(toItself, NET_SIS_single_role_att_change{unit.id, OwnAttribute::kHp, after});
        unit.player->link->Send(std::move(toItself));
    }
    // Only the step from above zero down to zero kills, so a further blow can't make a unit die
    // twice.
    if (after == 0 && before > 0) {
        const bool byBuff = cause == NET_SIS_role_hp_change::ERHPCC_BuffDamage;
        Die(unit, fromId, byBuff ? NET_SIS_role_dead::ERDC_Buff : NET_SIS_role_dead::ERDC_Skill, skillTmpl);
    }
}

void World::SetState(const Fighter& unit, std::int32_t state) {
    unit.State() = state;
    ToViewers(unit.mapId, Messages::Alone(NET_SIS_set_state{unit.id, state}));
}

// Order matters here: state, message, buffs and queued hits come first for every unit; then a
// role's death is counted and ends, while a creature goes on to its corpse, its return and the
// reward.
void World::Die(const Fighter& unit, std::int32_t killerId, std::uint8_t cause, std::int32_t misc) {
    const Clock::time_point now = mOptions.now();
    if (unit.player) StopChannel(*unit.player);
    // The bit first: whoever hears of the death finds the unit dead already.
    SetState(unit, (unit.State() | Combat::kDead) & ~Combat::kDizzy);
    NET_SIS_role_dead death{};
    death.dw_role_id = unit.id;
    death.eCause = cause;
    death.dwSrcRoleID = killerId;
    death.dwMisc = misc;
    if (const Fighter killer = FindFighter(killerId)) {
        death.nLevel = killer.player ? killer.player->role.level : killer.resident->stats.level;
        death.nProf = killer.player ? killer.player->role.classType : 0;
    }
    ToViewers(unit.mapId, Messages::Alone(death));
    // The stun bit is already off, so removing a stun here sends no second change of state.
    ClearBuffs(unit);
    // What the dead unit had on its way is dropped. Hits aimed at it may stay in the queue, as
    // Land passes over a dead target.
    std::erase_if(mPendingHits, [&](const PendingHit& hit) { return hit.casterId == unit.id; });
    sulo::Logger::Debug("game server: unit {0} was killed by {1}", unit.id, killerId);
    if (unit.player) {
        // A role's killer, or the master of the pet that killed it, becomes its enemy.
        const Fighter killer = FindFighter(killerId);
        const std::int32_t ownerId = killer.resident ? killer.resident->ownerId : 0;
        // The role stays where it is, dead, until it asks for Revive.
        CountPkKill(unit.id, ownerId != 0 ? ownerId : killerId);
        return;
    }

    Resident& creature = *unit.resident;
    creature.motion = {creature.motion.At(now), creature.motion.At(now), now, 0};
    creature.isMoving = false;
    creature.enemyId = 0;
    creature.leavesAt = now + kCorpseTime;
    // The return is counted from the death, not from when the corpse goes: with a respawn of 10
    // seconds, the corpse lasts 3 and the creature is due 7 later.
    creature.returnsAt = now + creature.stats.respawn;
    // A dead pet is taken from its master, if online, and gives neither loot nor experience.
    if (creature.ownerId != 0) {
        if (const auto owner = mPlayers.find(creature.ownerId); owner != mPlayers.end()) {
            owner->second.petId = 0;
            owner->second.link->Send(Messages::Alone(pet::NET_SIS_delete_pet{creature.id}));
        }
        return;
    }
    // A pet's kill is its master's.
    Fighter killer = FindFighter(killerId);
    if (killer.resident && killer.resident->ownerId != 0) killer = FindFighter(killer.resident->ownerId);
    // Without a role behind the kill there is no reward. That includes a pet whose master can't be
    // found.
    if (!killer.player) return;
    DropLoot(creature, killer.id, now);
    GainExp(*killer.player, creature.stats.exp, true);
    OnKill(*killer.player, creature);
}

// A unit holds one buff of each ID. Adding it again renews the entry in place, with a new source,
// end and stroke time, and viewers get an update instead of an addition. Unknown buffs and dead
// units are passed over.
void World::AddBuff(const Fighter& unit, std::int32_t buffId, std::int32_t sourceId, Clock::time_point now) {
    const BuffTmpl* tmpl = BuffTmpl::Find(buffId);
    if (!tmpl || unit.IsDead()) return;
    auto& buffs = unit.Buffs();
    const Fighter source = FindFighter(sourceId);
    const float strokePower = Combat::BuffTickPower(buffId);
    const auto existing = std::ranges::find(buffs, buffId, &ActiveBuff::id);
    const bool isNew = existing == buffs.end();
    ActiveBuff& buff = isNew ? buffs.emplace_back() : *existing;
    buff.id = buffId;
    buff.sourceId = sourceId;
    buff.end = now + milliseconds(tmpl->Time);
    buff.nextStroke = now + kBuffStroke;
    // The damage of a stroke is fixed now from the source's attack, so later changes to the source
    // don't alter it. It is at least 1 for a buff that strikes; 0 marks one that doesn't.
    buff.strokeAmount =
        source && strokePower > 0
            ? std::max(1, static_cast<std::int32_t>(std::lround(static_cast<float>(AttackOf(source)) * strokePower)))
            : 0;
    const tagBuffMsgInfo record = BuffRecord(buff, now, tmpl->Time);
    if (isNew) {
        ToViewers(unit.mapId, Messages::Alone(NET_SIS_add_role_buffer{unit.id, record}));
    } else {
        ToViewers(unit.mapId, Messages::Alone(NET_SIS_update_role_buffer{unit.id, record}));
    }
    // A second stun only prolongs matters: the unit has been halted already, so its state isn't
    // sent again.
    if (Combat::Stuns(buffId) && (unit.State() & Combat::kDizzy) == 0) {
        // A stunned unit stops where it stands.
        if (unit.player) unit.player->motion = {PlaceOf(unit, now), PlaceOf(unit, now), now, 0};
        if (unit.resident && unit.resident->isMoving) StandResident(*unit.resident, now);
        if (unit.player) StopChannel(*unit.player);
        SetState(unit, unit.State() | Combat::kDizzy);
    }
}

// Removing a buff that the unit doesn't have does nothing and sends nothing.
void World::RemoveBuff(const Fighter& unit, std::int32_t buffId) {
    auto& buffs = unit.Buffs();
    if (std::erase_if(buffs, [buffId](const ActiveBuff& buff) { return buff.id == buffId; }) == 0) return;
    ToViewers(unit.mapId, Messages::Alone(NET_SIS_remove_role_buffer{unit.id, buffId}));
    const bool stillStunned = std::ranges::any_of(buffs, [](const ActiveBuff& buff) { return Combat::Stuns(buff.id); });
    // Stuns may overlap under different IDs, so the bit goes only with the last of them.
    if (Combat::Stuns(buffId) && !stillStunned && (unit.State() & Combat::kDizzy) != 0) {
        SetState(unit, unit.State() & ~Combat::kDizzy);
    }
}

// Goes through RemoveBuff one at a time, so viewers hear of each and a stun is lifted properly.
// Each round takes at least the last entry, so the loop ends.
void World::ClearBuffs(const Fighter& unit) {
    while (!unit.Buffs().empty()) RemoveBuff(unit, unit.Buffs().back().id);
}

// Moves a unit at once for a dash or a push. The server puts it at the end straight away and
// leaves the motion in between to the clients.
void World::ForceMove(const Fighter& unit, Point to, std::int32_t type, std::int32_t skillTmpl, Clock::time_point now) {
    const WorldMap* map = FindMap(unit.mapId);
    const Point from = PlaceOf(unit, now);
    // It ends on open ground, where the way is blocked at the latest.
    Point end = map->Clip(from, to);
    // If even the clipped end can't be stood on, the unit stays where it was. The message still
    // goes out, with that place as its goal.
    if (!map->IsWalkable(end)) end = from;
    const Point facing = DirectionTo(from, end, unit.player ? unit.player->facing : unit.resident->facing);
    NET_SIS_special_move move{};
    move.eType = type;
    move.dw_role_id = unit.id;
    move.vDestPos0 = end.x;
    move.vDestPos2 = end.y;
    move.vDestDir0 = facing.x;
    move.vDestDir1 = facing.y;
    move.dwParam = skillTmpl;
    ToViewers(unit.mapId, Messages::Alone(move));
    if (unit.player) {
        unit.player->motion = {end, end, now, 0};
        unit.player->facing = facing;
        // Only a role's place is saved; a creature's lives in the world alone.
        SavePlace(*unit.player);
    } else {
        unit.resident->motion = {end, end, now, 0};
        unit.resident->isMoving = false;
    }
}

void World::StopChannel(Player& player) {
    player.channel.reset();
}

// Brings a dead role back with full health and mana, then settles where. A role that isn't dead
// gets an error and keeps everything as it is.
void World::Revive(std::int32_t roleId, const NET_SIC_role_revive& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const Fighter unit = FindFighter(roleId);
    if (!unit.IsDead()) {
        return player.link->Send(Messages::Alone(NET_SIS_role_revive{Combat::kNotDead, roleId, player.mapId, 0, 0, 0}));
    }
    const Clock::time_point now = mOptions.now();
    // The place of death is announced first. Place may then take the role elsewhere, so viewers on
    // this map have to be told before that.
    const Point at = player.motion.At(now);
    player.hurt = 0;
    player.mpUsed = 0;
    SetState(unit, player.state & ~Combat::kDead);
    ToViewers(player.mapId, Messages::Alone(NET_SIS_role_revive{0, roleId, player.mapId, at.x, 0, at.y}));
    const Vitals vitals = PlayerVitals(player);
    player.link->Send(Messages::Alone(NET_SIS_mutiple_role_att_change{
        roleId, {{OwnAttribute::kHp, vitals.maxHp}, {OwnAttribute::kMp, vitals.maxMp}}}));
    ToViewers(player.mapId,
              Messages::Alone(NET_SIS_mutiple_remote_att_change{
                  roleId, {{RemoteAttribute::kHp, vitals.maxHp}, {RemoteAttribute::kMp, vitals.maxMp}}}),
              roleId);
    // The first kinds leave the role where it fell. A kind not named here counts as a return to
    // the town.
    switch (request.eType) {
        case NET_SIC_role_revive::ERRT_Locus:
        case NET_SIC_role_revive::ERRT_FreeLocus:
        case NET_SIC_role_revive::ERRT_QRZ: return;
        case NET_SIC_role_revive::ERRT_QRZSafe: {
            // At the camp of the map: where roles come into it.
            const WorldMap& map = *FindMap(player.mapId);
            return Place(player, map, map.Born().at, map.Born().facing, nullptr);
        }
        default: {
            // Back in the town, at the place where roles are born.
            const WorldMap* town = FindMap(kFirstMap);
            if (town) Place(player, *town, town->Born().at, town->Born().facing, nullptr);
        }
    }
}

// The answer carries the mode that holds afterwards: the new one, or on refusal the old one, so
// that the client can set its switch back.
void World::ChangePkMode(std::int32_t roleId, const NET_SIC_change_pk_value& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_SIS_change_pk_state answer{roleId, request.eState, 0};
    // This relies on the modes being numbered without gaps from peace to justice.
    if (request.eState < NET_SIS_get_role_init_state_att::ERolePK_Peace ||
        request.eState > NET_SIS_get_role_init_state_att::ERolePK_Justice) {
        answer.ePKState = player.pkMode;
        answer.dwError = Combat::kUnknownMode;
    } else {
        player.pkMode = request.eState;
    }
    player.link->Send(Messages::Alone(answer));
}

// Only a learnt skill of the switch kind can be set. A refusal reports whether the skill is on at
// present, so the client's switch can show the truth. Switching on twice changes nothing.
void World::SetAutoUse(std::int32_t roleId, const NET_C2S_skill_auto_use& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const std::int32_t skillId = request.dwSkillId / 100;
    const SkillTmpl* skill = LearntSkill(player, skillId);
    const SkillShow* show = SkillShow::Find(skillId * 100 + 1);
    NET_S2C_skill_auto_use answer{0, request.dwHeroId, request.dwSkillId, request.bAutoUse};
    if (!skill || !show || show->UseType != kSwitchSkill) {
        answer.dwError = Combat::kUnknownSkill;
        answer.bAutoUse = player.autoUse.contains(skillId);
    } else if (request.bAutoUse) {
        player.autoUse.insert(skillId);
    } else {
        player.autoUse.erase(skillId);
    }
    player.link->Send(Messages::Alone(answer));
}

// This only notes the wish; others ask for it through IsHanging, which answers false for a role
// that isn't in the world.
void World::Hang(std::int32_t roleId, const NET_SIC_start_hang& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    found->second.hangs = request.bStart;
    sulo::Logger::Debug("game server: role {0} {1} fighting by itself", roleId, request.bStart ? "starts" : "stops");
}

bool World::IsHanging(std::int32_t roleId) const {
    const auto found = mPlayers.find(roleId);
    return found != mPlayers.end() && found->second.hangs;
}

// One step of the fight: due hits first, then each unit's buffs, held spell, automatic skills and
// recovery, and the loot on the ground last.
void World::TickFight(Clock::time_point now) {
    // Blows that are due; a blow may kill, and a death may drop what else was on its way.
    std::vector<PendingHit> due;
    // Due hits are moved to a list of their own first, because a death in Land erases from
    // mPendingHits. Those already moved are no longer erased, so two units whose blows fall due in
    // the same tick can kill each other.
    std::erase_if(mPendingHits, [&](const PendingHit& hit) {
        if (hit.at > now) return false;
        due.push_back(hit);
        return true;
    });
    for (const PendingHit& hit : due) Land(hit, now);

    // Buffs that run out or strike, held spells and the roles' own recovery.
    std::vector<std::int32_t> ids;
    // The IDs are copied because the work below can change the maps, for instance when a skill
    // summons a creature. Each unit is looked up again when its turn comes.
    for (const auto& [id, player] : mPlayers) ids.push_back(id);
    for (const auto& [id, resident] : mResidents) {
        if (!resident.isRole && !resident.isGone) ids.push_back(id);
    }
    for (const std::int32_t id : ids) {
        const Fighter unit = FindFighter(id);
        if (!unit) continue;
        // Ends and strokes are gathered first and carried out after the loop, since removing a
        // buff or dying changes the very list being walked.
        std::vector<std::int32_t> ended;
        std::vector<std::pair<std::int32_t, std::int32_t>> strokes;
        for (ActiveBuff& buff : unit.Buffs()) {
            // The end is tested before the stroke: a buff of 3000 ms strikes at 1000 and 2000, and
            // at 3000 it is removed without a blow.
            if (now >= buff.end) {
                ended.push_back(buff.id);
            } else if (buff.strokeAmount > 0 && now >= buff.nextStroke) {
                // Counts on from the planned time, not from now, so late ticks don't stretch the
                // rhythm. A stroke that was missed is made up on a later tick, one each time.
                buff.nextStroke += kBuffStroke;
                strokes.emplace_back(buff.sourceId, buff.strokeAmount);
            }
        }
        for (const std::int32_t buffId : ended) RemoveBuff(unit, buffId);
        for (const auto& [source, amount] : strokes) {
            if (!unit.IsDead())
                ChangeHp(unit, -amount, NET_SIS_role_hp_change::ERHPCC_BuffDamage, source, 0, false, false);
        }
        // What follows is for living roles only, so the dead neither cast nor recover.
        if (!unit.player || unit.IsDead()) continue;
        Player& player = *unit.player;
        if (player.channel) {
            if (now >= player.channel->end) {
                player.channel.reset();
            } else if (now >= player.channel->nextStroke) {
                player.channel->nextStroke += kStrokeGap;
                const SkillTmpl* skill = SkillTmpl::Find(player.channel->tmplId);
                const Fighter target = FindFighter(player.channel->targetId);
                // A target out of reach misses this stroke, but the spell goes on and may reach it
                // again at the next.
                if (skill && target &&
                    Distance(PlaceOf(unit, now), PlaceOf(target, now)) <= skill->attackRange + kRangeSlack) {
                    Land({now, id, target.id, skill->id, PlaceOf(unit, now)}, now);
                }
            }
        }
        for (const std::int32_t skillId : player.autoUse) {
            const SkillTmpl* skill = LearntSkill(player, skillId);
            const Combat::SkillEffect effect = Combat::EffectOf(skillId);
            const auto ready = player.readyAt.find(skillId);
            if (!skill || (ready != player.readyAt.end() && ready->second > now) || !player.inView) continue;
            // A skill whose buff is still running waits until the buff ends, so mana isn't spent
            // on renewing it early.
            if (HasBuff(player.buffs, effect.selfBuff) || (player.state & Combat::kDizzy) != 0) continue;
            if (MaxMpOf(player.role) - player.mpUsed < skill->MP) continue;
            player.mpUsed += skill->MP;
            player.readyAt[skillId] = now + milliseconds(skill->cd);
            // The mana and the cooldown were taken just above, because Release doesn't charge for
            // a cast itself.
            Release(unit, *skill, id, PlaceOf(unit, now), player.facing, now);
            player.link->Send(Messages::Alone(NET_SIS_update_skill_cool_down{skillId, skill->cd}));
            SendMana(player);
        }
        if (now < player.nextRegain) continue;
        player.nextRegain = now + kRegainGap;
        const Vitals vitals = PlayerVitals(player);
        if (player.mpUsed > 0) {
            // Takes back at least 1, or a small maximum would round to nothing: 5 in 100 of 15 is
            // 0. With 400 full mana, 20 comes back each time.
            player.mpUsed = std::max(0, player.mpUsed - std::max(1, vitals.maxMp * kMpRegainInHundred / 100));
            SendMana(player);
        }
        if (player.hurt > 0) {
            // Recovery writes the damage taken directly instead of using ChangeHp, so it isn't
            // shown as a heal. With 1200 full health it gives 48 each time.
            player.hurt = std::max(0, player.hurt - std::max(1, vitals.maxHp * kHpRegainInHundred / 100));
            const std::int32_t hp = vitals.maxHp - player.hurt;
            player.link->Send(Messages::Alone(NET_SIS_single_role_att_change{id, OwnAttribute::kHp, hp}));
            ToViewers(player.mapId, Messages::Alone(NET_SIS_single_remote_att_change{id, RemoteAttribute::kHp, hp}),
                      id);
        }
    }

    // Loot that has lain long enough.
    for (auto item = mGroundItems.begin(); item != mGroundItems.end();) {
        if (now < item->second.vanishesAt) {
            ++item;
            continue;
        }
        NET_SIS_role_ground_item_disappear one{};
        one.n64_serial.push_back(item->first);
        ToViewers(item->second.mapId, Messages::Alone(one));
        item = mGroundItems.erase(item);
    }
}

// Lists the buffs with the time each has left at the given moment. One whose template can't be
// found is still listed, with a full length of 0.
std::vector<nolt::tagBuffMsgInfo> World::BuffRecords(const std::vector<ActiveBuff>& buffs, Clock::time_point now) {
    std::vector<tagBuffMsgInfo> records;
    for (const ActiveBuff& buff : buffs) {
        const BuffTmpl* tmpl = BuffTmpl::Find(buff.id);
        records.push_back(BuffRecord(buff, now, tmpl ? tmpl->Time : 0));
    }
    return records;
}

}  // namespace sandbox
