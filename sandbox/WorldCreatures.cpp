// The world's creatures in the fight: monsters that give chase and strike, go home and come back, and the pets that
// follow their masters.
#include <algorithm>

#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::MonsterTmpl;
using game::data::config::SkillTmpl;
using Clock = World::Clock;

// How far a creature chases from its home before it gives up, and how near it comes when it closes in.
constexpr float kLeash = 10;
// A share of the reach: with a reach of 2 the creature heads for a point 1.4 from its foe, so a
// small step back does not at once put the foe out of reach.
constexpr float kCloseIn = 0.7F;
// The goal must shift by more than this before a walking creature is sent anew, which spares a
// fresh move for each small step of its foe.
constexpr float kRechase = 0.5F;
constexpr float kShortestStep = 0.3F;
constexpr float kPetSpeed = 3.0F;
constexpr float kPetFollow = 2.0F;
constexpr float kPetPower = 0.6F;
constexpr std::int32_t kPetHpPerLevel = 30;
// How far to the side of its master a pet comes, and how much of that way a wall may take.
constexpr float kPetBeside = 1.0F;
constexpr float kBesideEnough = 0.8F;

}  // namespace

// Only sets the flag that FightOf reads on the pet's next turn; nothing moves here. A role without
// a pet and an unknown state get the same error, and the flag stays as it was.
void World::OrderPet(std::int32_t roleId, const pet::NET_SIC_pet_start_fighting& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    pet::NET_SIS_pet_start_fighting answer{request.eState, 0};
    const bool isOrder = request.eState == pet::NET_SIC_pet_start_fighting::EPFT_Fight ||
                         request.eState == pet::NET_SIC_pet_start_fighting::EPFT_Sleep;
    if (player.petId == 0 || !isOrder) {
        answer.dwError = Combat::kNoPet;
    } else {
        player.petFights = request.eState == pet::NET_SIC_pet_start_fighting::EPFT_Fight;
    }
    player.link->Send(Messages::Alone(answer));
}

// Gives the owner a new pet in place of any old one. The template and the map are checked first,
// so a failed call leaves the old pet alone. petFights is not reset here, so the last order
// carries over.
void World::Summon(Player& owner, std::int32_t tmpl, Clock::time_point now) {
    const MonsterTmpl* row = MonsterTmpl::Find(tmpl);
    const WorldMap* map = FindMap(owner.mapId);
    if (!row || !map) return;
    if (owner.petId != 0) Dismiss(owner);
    Resident pet;
    pet.id = mNextResidentId++;
    pet.mapId = owner.mapId;
    pet.tmpl = tmpl;
    pet.name = row->name;
    pet.stats = Combat::StatsOf(tmpl);
    // The attack comes from the master, not the template, and the cast cuts off the fraction: 52
    // gives 31.2, hence 31.
    pet.stats.attack = static_cast<std::int32_t>(
        static_cast<float>(Combat::RoleAttack(owner.role.classType, owner.role.level)) * kPetPower);
    pet.stats.level = owner.role.level;
    pet.level = owner.role.level;
    // A template with 100 health and a master of level 5 make 100 + 30 * 5 = 250.
    pet.maxHp = pet.stats.maxHp + kPetHpPerLevel * owner.role.level;
    pet.speed = kPetSpeed;
    pet.ownerId = owner.role.id;
    pet.isSummoned = true;
    // Beside its master, not on it, so that their names stand apart.
    const Point master = owner.motion.At(now);
    // This is the fallback. The loop tries the right side, then the left, and takes the first
    // where at least 0.8 of the way is open; a wall that leaves 0.5 on the right sends the pet to
    // the left.
    Point at = OpenPointNear(*map, master, 1);
    for (const float side : {kPetBeside, -kPetBeside}) {
        const Point beside = map->Clip(master, {master.x + side, master.y});
        if (Distance(master, beside) >= kPetBeside * kBesideEnough) {
            at = beside;
            break;
        }
    }
    pet.home = at;
    pet.motion = {at, at, now, 0};
    pet.facing = owner.facing;
    owner.petId = pet.id;
    const std::int32_t id = pet.id;
    AddResident(std::move(pet));
    const Resident& added = mResidents.at(id);
    ToViewers(owner.mapId, {EnteringView(added, now)});
    pet::tagPetInfo info{};
    info.dwPetId = id;
    info.dwTypeId = tmpl;
    info.nCurHp = added.maxHp;
    info.nMaxHp = added.maxHp;
    info.nLv = added.level;
    info.nMaxLv = added.level;
    info.bFighting = owner.petFights;
    owner.link->Send(Messages::Alone(pet::NET_SIS_add_pet{info}));
}

void World::Dismiss(Player& owner) {
    const auto pet = mResidents.find(owner.petId);
    // Cleared before the early return, so the owner does not keep the id of a pet that no longer
    // exists.
    owner.petId = 0;
    if (pet == mResidents.end()) return;
    NET_SIS_remove_remote gone{};
    gone.dw_role_id.push_back(pet->first);
    // The viewers are those of the pet's own map, which need not be the one its owner is on by
    // now.
    ToViewers(pet->second.mapId, Messages::Alone(gone));
    owner.link->Send(Messages::Alone(pet::NET_SIS_delete_pet{pet->first}));
    // Taken away at the end of the tick, so that no walk over the residents loses its place.
    pet->second.isGone = true;
    pet->second.state |= Combat::kDead;
    pet->second.ownerId = 0;
}

// Starts a new life in the same entry under the same id. Health is stored as damage taken, so a
// hurt of 0 means full health. The viewers are told last, since the message is built from the
// fields reset here.
void World::ReturnCreature(Resident& creature, Clock::time_point now) {
    creature.hurt = 0;
    creature.state = 0;
    creature.buffs.clear();
    creature.enemyId = 0;
    creature.swings = 0;
    creature.isGone = false;
    const Point at = OpenPointNear(*FindMap(creature.mapId), creature.home, creature.radius);
    creature.motion = {at, at, now, 0};
    creature.isMoving = false;
    creature.nextMove = NextRest(now);
    ToViewers(creature.mapId, {EnteringView(creature, now)});
}

// Returns true when the creature's turn is settled here, even if it merely waits, and false when
// the fight has no use for it. The order matters: gone, dead and dizzy creatures are dealt with
// before anything that moves or strikes.
bool World::FightOf(Resident& creature, Clock::time_point now) {
    if (creature.isRole) return false;
    if (creature.isGone) {
        if (!creature.isSummoned && now >= creature.returnsAt) ReturnCreature(creature, now);
        return true;
    }
    if ((creature.state & Combat::kDead) != 0) {
        if (now < creature.leavesAt) return true;
        NET_SIS_remove_remote gone{};
        gone.dw_role_id.push_back(creature.id);
        ToViewers(creature.mapId, Messages::Alone(gone));
        // Set along with the removal message, so the viewers hear it once; later calls take the
        // branch above and wait for returnsAt.
        creature.isGone = true;
        return true;
    }
    if ((creature.state & Combat::kDizzy) != 0) return true;
    // A chase or a follow that has got to its end stands there before it goes on.
    if (creature.isMoving && !creature.motion.IsMoving(now)) StandResident(creature, now);
    const Fighter self = FindFighter(creature.id);
    const auto goTo = [&](Point wanted) {
        const Point from = creature.motion.At(now);
        const Point to = FindMap(creature.mapId)->Clip(from, wanted);
        // Against a wall it waits rather than tread on the spot.
        if (Distance(from, to) >= kShortestStep) MoveResident(creature, to, now);
    };
    const Point at = creature.motion.At(now);
    Player* owner = nullptr;
    if (creature.ownerId != 0) {
        const auto found = mPlayers.find(creature.ownerId);
        if (found == mPlayers.end()) return true;
        owner = &found->second;
    }

    // Who it fights: a pet its master's foe, while it is told to fight; a monster whoever came too near.
    Fighter enemy = FindFighter(owner ? (owner->petFights ? owner->lastFoe : 0) : creature.enemyId);
    // The leash is measured from the foe to the creature's home, or to the master for a pet, not
    // to the creature itself. A foe 12 from home is given up even if the monster stands beside it.
    const auto isFit = [&](const Fighter& unit) {
        if (!unit || unit.IsDead() || !IsEnemy(self, unit) || (unit.resident && unit.resident->isGone)) return false;
        if (unit.player && !unit.player->inView) return false;
        return owner ? Distance(PlaceOf(unit, now), owner->motion.At(now)) <= kLeash
                     : Distance(PlaceOf(unit, now), creature.home) <= kLeash;
    };
    if (!isFit(enemy)) {
        enemy = {};
        creature.enemyId = 0;
        if (!owner && creature.stats.sight > 0) {
            // Starts at the sight range and shrinks with each nearer player, so it serves as both
            // limit and best so far. A player exactly at the edge still counts.
            float nearest = creature.stats.sight;
            for (auto& [id, player] : mPlayers) {
                const Fighter candidate = FindFighter(id);
                if (player.mapId != creature.mapId || player.isUnnoticed || !isFit(candidate)) continue;
                const float distance = Distance(at, player.motion.At(now));
                if (distance <= nearest) {
                    nearest = distance;
                    enemy = candidate;
                }
            }
            creature.enemyId = enemy.id;
        }
    }
    if (!enemy) {
        if (owner) {
            const Point master = owner->motion.At(now);
            const bool isGoing = creature.isMoving && Distance(creature.motion.to, master) < kPetFollow;
            // The pet aims for a point 1 from its master on its own side: with the master at (0,
            // 0) and the pet at (5, 0), that is (1, 0). As it sets out only beyond 2, it does not
            // twitch at each small step. isGoing keeps a walk that still ends near the master from
            // being started again.
            if (Distance(at, master) > kPetFollow && !isGoing) goTo(Along(master, DirectionTo(master, at, {0, -1}), 1));
            return true;
        }
        // Away from home after a fight, it goes back whole.
        if (creature.hurt > 0 && !creature.isMoving && Distance(at, creature.home) > creature.radius + 1) {
            // Resetting this also closes the branch, so the healing is announced once, and the
            // walk home goes on in later turns.
            creature.hurt = 0;
            ToViewers(creature.mapId, Messages::Alone(NET_SIS_single_remote_att_change{
                                          creature.id, RemoteAttribute::kHp, creature.maxHp}));
            goTo(creature.home);
            return true;
        }
        return false;
    }

    const Point there = PlaceOf(enemy, now);
    const float distance = Distance(at, there);
    const SkillTmpl* swing = SkillTmpl::Find(Combat::CreatureSkillOf(creature.tmpl, creature.swings));
    // Without a skill the creature still closes in to its own reach, but the check further down
    // keeps it from striking.
    const float reach = swing ? std::max(swing->attackRange, 0.5F) : creature.stats.reach;
    if (distance > reach) {
        const Point wanted = Along(there, DirectionTo(there, at, {0, -1}), reach * kCloseIn);
        if (!creature.isMoving || Distance(creature.motion.to, wanted) > kRechase) goTo(wanted);
        return true;
    }
    if (creature.isMoving) StandResident(creature, now);
    if (now < creature.nextSwing || !swing) return true;
    creature.facing = DirectionTo(at, there, creature.facing);
    // The next swing is timed from this one. The count goes up after the skill was chosen from it,
    // so the next turn asks CreatureSkillOf with the following number.
    creature.nextSwing = now + creature.stats.swing;
    ++creature.swings;
    Release(self, *swing, enemy.id, there, creature.facing, now);
    return true;
}

}  // namespace sandbox
