/*
 * Runs the shared game world on one clock: Populate fills the maps with creatures and simulated
 * players, and a role passes from Join, which enters it, to LoadComplete, which puts it in view,
 * until Leave. Positions are not stored step by step; a Motion holds start, end and duration, and
 * whoever needs a position computes it for that moment. Walk, Stop, Place and Tick replace motions
 * and announce them through ToViewers, which reaches only loaded players on the same map. A change
 * of map clears inView, so LoadComplete must come again before the role sees or is seen.
 */
#include "sandbox/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include "gameConfigs/MonsterTmpl.h"
#include "sandbox/CrossServer.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::MonsterTmpl;
using Clock = World::Clock;

constexpr std::int32_t kNpcType = 3;
constexpr float kMonsterSpeed = 1.4F;
constexpr float kStrollSpeed = 1.6F;
constexpr float kStrollRadius = 3.0F;
constexpr float kShortestMove = 0.3F;
// A walk goes at this part of a run's speed.
constexpr float kWalkingPace = 0.5F;
// Shorter than this, a move has no direction.
constexpr float kStill = 1e-5F;
constexpr int kPlacementTries = 8;
constexpr std::chrono::milliseconds kShortestRest{2'000};
constexpr std::chrono::milliseconds kLongestRest{7'000};

// The refusals of a trigger, as the client's texts name them.
constexpr std::int32_t kUnknownTrigger = 1;
constexpr std::int32_t kTriggerTooFar = 2;
constexpr std::int32_t kGateLeadsNowhere = 3;

/// The simulated players of the town: who they are and what they wear over their heads.
struct Stroller {
    std::string_view name;
    std::int32_t classType;
    std::uint8_t sex;
    std::uint8_t level;
    std::int32_t titleId;
    std::int32_t guildId;
};
constexpr std::array<Stroller, 8> kStrollers{{{"Brannoc", 1, 1, 12, 4, 1},
                                              {"Isolde", 2, 0, 9, 1, 0},
                                              {"Kestrel", 4, 0, 15, 5, 2},
                                              {"Oswin", 3, 1, 7, 3, 0},
                                              {"Maelis", 2, 0, 11, 2, 1},
                                              {"Torvald", 1, 1, 18, 4, 2},
                                              {"Wren", 4, 1, 5, 1, 0},
                                              {"Seren", 3, 0, 8, 3, 1}}};

float ToSeconds(Clock::duration duration) {
    return std::chrono::duration<float>(duration).count();
}

// Fills the attribute list that remote records carry: health is the maximum less the damage taken,
// so 100 with 30 hurt shows 70, mana is shown full, and slots not set here stay 0.
std::vector<std::int32_t> RemoteAttributes(std::int32_t maxHp, std::int32_t hurt, std::int32_t maxMp, float speed) {
    std::vector<std::int32_t> attributes(RemoteAttribute::kCount, 0);
    attributes[RemoteAttribute::kMaxHp] = maxHp;
    attributes[RemoteAttribute::kHp] = maxHp - hurt;
    attributes[RemoteAttribute::kMaxMp] = maxMp;
    attributes[RemoteAttribute::kMp] = maxMp;
    attributes[RemoteAttribute::kSpeed] = WireSpeed(speed);
    return attributes;
}

// The flat Point's y goes into the coordinate numbered 2, here and in the other messages.
// `seconds` is the length of the whole walk, not the time gone by.
NET_SIS_synchronize_walk WalkMessage(std::int32_t id, Point from, Point to, float seconds, float speed,
                                     std::int32_t type, bool walks) {
    NET_SIS_synchronize_walk walk{};
    walk.dw_role_id = id;
    walk.srcPos0 = from.x;
    walk.srcPos2 = from.y;
    walk.dstPos0 = to.x;
    walk.dstPos2 = to.y;
    walk.curTime = seconds;
    walk.fXZSpeed = speed;
    walk.dw_type_id = type;
    walk.bIsWalk = walks;
    return walk;
}

NET_SIS_synchronize_stand StandMessage(std::int32_t id, Point at, Point facing, std::int32_t type) {
    return {id, at.x, 0, at.y, facing.x, facing.y, type};
}

}  // namespace

std::string World::Describe(std::string_view map, Point at) {
    return sulo::Format("{0} ({1:F2}, {2:F2})", map, at.x, at.y);
}

// Blends from start to end by the share of time elapsed: going from (0, 0) to (4, 0) in 2 seconds,
// it is at (1, 0) after half a second. The clamp holds it at the end once the time is up. A
// duration of 0 marks someone standing and must return before the division.
Point World::Motion::At(Clock::time_point now) const {
    if (seconds <= 0) return to;
    const float t = std::clamp(ToSeconds(now - start) / seconds, 0.0F, 1.0F);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

bool World::Motion::IsMoving(Clock::time_point now) const {
    return seconds > 0 && ToSeconds(now - start) < seconds;
}

// Members are initialised in the order of their declaration, so mOptions must be declared ahead of
// mRandom, whose seed is read from it and not from the moved-from parameter. Populate comes first
// in the body, as it creates the residents and sets mNextResidentId.
World::World(Store& store, std::map<std::int32_t, std::shared_ptr<const WorldMap>> maps, Options options)
    : mStore(store), mMaps(std::move(maps)), mOptions(std::move(options)), mRandom(mOptions.seed) {
    Populate();
    SetupSocial();
    FormStrollerTeams();
    SetupStallKeepers();
}

const WorldMap* World::FindMap(std::int32_t mapId) const {
    const auto found = mMaps.find(mapId);
    return found == mMaps.end() ? nullptr : found->second.get();
}

void World::Populate() {
    const Clock::time_point now = mOptions.now();
    // Ids run on without gaps over all maps and then the strollers, in the order of creation; a
    // creature missing from the tables takes none.
    std::int32_t nextId = mOptions.firstResidentId;
    for (const auto& [mapId, map] : mMaps) {
        for (const Spawn& spawn : map->Spawns()) {
            const MonsterTmpl* tmpl = MonsterTmpl::Find(spawn.tmpl);
            if (!tmpl) {
                sulo::Logger::Warn("game server: map {0} spawns the unknown creature {1}", mapId, spawn.tmpl);
                continue;
            }
            const bool stands = tmpl->type == kNpcType || spawn.isNpc;
            for (std::int32_t i = 0; i < spawn.count; ++i) {
                Resident creature;
                creature.id = nextId++;
                creature.mapId = mapId;
                creature.tmpl = tmpl->id;
                creature.name = tmpl->name;
                creature.stats = Combat::StatsOf(tmpl->id);
                creature.maxHp = creature.stats.maxHp;
                creature.level = static_cast<std::uint8_t>(creature.stats.level);
                creature.home = spawn.at;
                // A radius of 0 keeps a standing creature from strolling in Tick, while its
                // starting point below is still scattered by the spawn's own radius.
                creature.radius = stands ? 0 : spawn.radius;
                creature.speed = kMonsterSpeed;
                creature.facing = spawn.facing;
                const Point at = OpenPointNear(*map, spawn.at, spawn.radius);
                creature.motion = {at, at, now, 0};
                creature.nextMove = NextRest(now);
                AddResident(std::move(creature));
            }
        }
    }
    const WorldMap* town = FindMap(kFirstMap);
    if (!town) return;
    const auto& homes = town->Waypoints();
    for (std::size_t i = 0; i < std::min(mOptions.strollers, kStrollers.size()); ++i) {
        const Stroller& who = kStrollers[i];
        Resident stroller = SimulatedPlayer(nextId++, who.name, who.classType, who.sex, who.level);
        stroller.titleId = who.titleId;
        stroller.guildId = who.guildId;
        stroller.outfit = StrollerOutfit(who.name, who.classType, who.sex);
        // Homes are handed out in turn: with three waypoints the fifth stroller, i = 4, gets index
        // 1, shared with the second.
        stroller.home = homes.empty() ? town->Born().at : homes[i % homes.size()];
        stroller.radius = kStrollRadius;
        stroller.speed = kStrollSpeed;
        stroller.strolls = true;
        // Apart from one another, so that two who share a home do not stand in one spot.
        const Point at = OpenPointNear(*town, stroller.home, kStrollRadius);
        stroller.motion = {at, at, now, 0};
        stroller.nextMove = NextRest(now);
        AddResident(std::move(stroller));
    }
    mNextResidentId = nextId;
}

// isRole makes EnteringView describe this resident with a role's record, not a creature's, though
// no connection stands behind it.
World::Resident World::SimulatedPlayer(std::int32_t id, std::string_view name, std::int32_t classType, std::uint8_t sex,
                                       std::uint8_t level) {
    Resident player;
    player.id = id;
    player.mapId = kFirstMap;
    player.isRole = true;
    player.name = name;
    player.classType = classType;
    player.sex = sex;
    player.level = level;
    player.maxHp = VitalsOf(classType, level).maxHp;
    return player;
}

// Tries random points in the square reaching `radius` to each side of the centre and takes the
// first that is open. After eight misses, or with a radius of 0, the centre itself is returned
// without a check of its ground.
Point World::OpenPointNear(const WorldMap& map, Point centre, float radius) {
    std::uniform_real_distribution<float> offset(-radius, radius);
    for (int attempt = 0; attempt < kPlacementTries && radius > 0; ++attempt) {
        const Point tried{centre.x + offset(mRandom), centre.y + offset(mRandom)};
        // In sight of the centre, so that nobody starts in the room behind a wall.
        if (map.IsWalkable(tried) && Distance(map.Clip(centre, tried), tried) < kStill) return tried;
    }
    return centre;
}

// emplace keeps the resident already there if the id is taken, so callers must bring a fresh one.
void World::AddResident(Resident resident) {
    const std::int32_t id = resident.id;
    mResidents.emplace(id, std::move(resident));
}

Clock::time_point World::NextRest(Clock::time_point now) {
    std::uniform_int_distribution<long> rest(kShortestRest.count(), kLongestRest.count());
    return now + std::chrono::milliseconds(rest(mRandom));
}

// Enters a role and returns where it starts; its record goes to the others only with LoadComplete.
// An earlier presence is ended and saved first, because FindRole below reads the place back from
// the store.
nolt::NET_SIS_goto_new_map World::Join(std::int32_t roleId, std::shared_ptr<PacketSession::Link> link,
                                       std::optional<std::int32_t> arrival) {
    if (const auto found = mPlayers.find(roleId); found != mPlayers.end()) {
        // The same connection joins again: the old presence is cleared here step by step, and
        // SavePlace has to run before the erase ends the player.
        if (found->second.link == link) {
            LeaveStalls(roleId);
            Dismiss(found->second);
            RemoveFromView(found->second);
            SavePlace(found->second);
            mPlayers.erase(found);
            OnTeamMemberGone(roleId);
        } else {
            // Its leave comes back at once, and keeps where the role stood.
            const auto earlier = found->second.link;
            earlier->Drop("the role came in on another connection");
            // Drop may already have led to Leave and erased the entry, which is why `earlier` is a
            // copy of the link and `found` is not used after it. If the role is still there it
            // leaves now, so that the emplace below finds the id free.
            if (mPlayers.contains(roleId)) Leave(roleId, *earlier);
        }
    }
    Player player;
    // A role the store does not know starts as a default one under the same id.
    player.role = mStore.FindRole(roleId).value_or(Role{});
    player.role.id = roleId;
    player.link = std::move(link);
    player.speed = VitalsOf(player.role.classType, player.role.level).speed;
    SetupFight(player);
    SetupProgress(player);
    SetupQuests(player);

    const WorldMap* map = FindMap(player.role.mapId);
    Point at{player.role.x, player.role.y};
    // An arrival on a map that exists outranks the stored place; an unknown one is ignored and the
    // stored place is tried as usual.
    if (const WorldMap* cross = arrival ? FindMap(*arrival) : nullptr) {
        map = cross;
        at = cross->Born().at;
        player.facing = cross->Born().facing;
    } else if (!map || !map->IsWalkable(at) || CrossServer::RealmOfMap(map->Id()) != CrossServer::Realm::home) {
        // The stored place is given up when its map is unknown, its ground cannot be walked on or
        // the map is not of the home realm; the role then starts at the first map's birth point.
        // Without that map the throw comes before the role is entered in mPlayers.
        map = FindMap(kFirstMap);
        if (!map) throw std::runtime_error("the world has no first map");
        at = map->Born().at;
        player.facing = map->Born().facing;
    }
    player.mapId = map->Id();
    player.motion = {at, at, mOptions.now(), 0};

    NET_SIS_goto_new_map entry{};
    entry.dwMapID = player.mapId;
    entry.pos0 = at.x;
    entry.pos2 = at.y;
    entry.faceTo0 = player.facing.x;
    entry.faceTo1 = player.facing.y;
    entry.byCrossType = static_cast<std::uint8_t>(CrossServer::RealmOfMap(player.mapId));
    sulo::Logger::Debug("game server: role {0} enters {1}", roleId, Describe(map->Name(), at));
    mPlayers.emplace(roleId, std::move(player));
    SocialJoined(roleId);
    return entry;
}

bool World::IsDead(std::int32_t roleId) const {
    const auto found = mPlayers.find(roleId);
    // A role that is not in the world counts as not dead.
    return found != mPlayers.end() && (found->second.state & Combat::kDead) != 0;
}

// Ignores a leave from any link but the one the role now holds, so a connection that closes late
// cannot throw out the role's newer one.
void World::Leave(std::int32_t roleId, const PacketSession::Link& link) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || found->second.link.get() != &link) return;
    // A stall closes when its keeper goes.
    LeaveStalls(roleId);
    // What needs the player comes before the erase: RemoveFromView reads its map and view,
    // SavePlace its motion. OnTeamMemberGone follows, and so runs when the role is no longer in
    // mPlayers.
    Dismiss(found->second);
    RemoveFromView(found->second);
    SavePlace(found->second);
    SocialLeft(roleId);
    mPlayers.erase(found);
    OnTeamMemberGone(roleId);
}

void World::SaveAll() {
    for (const auto& [id, player] : mPlayers) SavePlace(player);
}

void World::SavePlace(const Player& player) {
    // A save during a walk takes the point reached so far, not the end of the path.
    const Point at = player.motion.At(mOptions.now());
    // The home server keeps where a role stood before it went to the cross server.
    if (CrossServer::RealmOfMap(player.mapId) == CrossServer::Realm::home)
        mStore.SetRolePlace(player.role.id, player.mapId, at.x, at.y);
    // Items and skills are saved on cross-server maps too; only the place is held back there.
    SaveItems(player);
    SaveSkills(player);
}

// Reads the player's present map, so it must run before mapId changes. A role not in view yet is
// skipped, as its record has not gone out to the others.
void World::RemoveFromView(const Player& player) {
    if (!player.inView) return;
    NET_SIS_remove_remote gone{};
    gone.dw_role_id.push_back(player.role.id);
    ToViewers(player.mapId, Messages::Alone(gone), player.role.id);
}

void World::ToViewers(std::int32_t mapId, const Replies& packets, std::int32_t exceptId) {
    for (const auto& [id, player] : mPlayers) {
        if (player.mapId == mapId && player.inView && id != exceptId) player.link->Send(packets);
    }
}

// Sends the newcomer the map's triggers, residents and loaded players, then shows it to those
// players. A repeated call does nothing, as inView is set by then, until Place clears it for
// another map.
void World::LoadComplete(std::int32_t roleId, Replies& replies) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || found->second.inView) return;
    Player& player = found->second;
    const WorldMap* map = FindMap(player.mapId);
    const Clock::time_point now = mOptions.now();

    map::NET_S2C_sync_map_trigger triggers{};
    for (const Gate& gate : map->Gates()) {
        map::tag_map_trigger_info info{};
        info.dw_att_id = gate.id;
        const Point centre = gate.area.Centre();
        info.boxPos = {centre.x, 0, centre.y};
        info.boxSize = {gate.area.w, 1, gate.area.h};
        info.dw_map_id = gate.toMap;
        triggers.sInfo.push_back(info);
    }
    Messages::Reply(replies, triggers);
    for (const auto& [id, resident] : mResidents) {
        if (resident.mapId == player.mapId && !resident.isGone) replies.push_back(EnteringView(resident, now));
    }
    for (const auto& [id, other] : mPlayers) {
        // A role still loading is left out; it announces itself to this one when its own
        // LoadComplete runs.
        if (id != roleId && other.mapId == player.mapId && other.inView) Messages::Reply(replies, RecordOf(other, now));
    }
    // From here on ToViewers reaches this role, so later arrivals and moves are sent to it; what
    // stood on the map before is already in `replies`.
    player.inView = true;
    ToViewers(player.mapId, Messages::Alone(RecordOf(player, now)), roleId);
    for (const auto& [serial, item] : mGroundItems) {
        if (item.mapId == player.mapId) SendGroundItem(item, &player);
    }
    SendSafeCircles(player);
    OnTeamMemberLoaded(player, replies);
    TellTradingSales(player);
}

void World::Walk(std::int32_t roleId, const NET_SIC_mouse_walk& walk) {
    const auto found = mPlayers.find(roleId);
    // A walk for a map other than the role's present one is dropped, since its coordinates would
    // mean another place here.
    if (found == mPlayers.end() || !found->second.inView || walk.dwMapID != found->second.mapId) return;
    Player& player = found->second;
    // A dead or stunned role stays where it is, and a keeper behind its stall; a held spell ends with the first step.
    if ((player.state & (Combat::kDead | Combat::kDizzy)) != 0 || IsStalling(roleId)) return;
    StopChannel(player);
    const Clock::time_point now = mOptions.now();
    // The start is the server's own reckoning of where the role is, so a new walk in mid-stride
    // sets off from the point reached.
    const Point from = player.motion.At(now);
    // The client announces where a straight walk would end; the map's ground has the last word on how far it gets.
    const Point to = FindMap(player.mapId)->Clip(from, {walk.dstPos0, walk.dstPos2});
    const float speed = walk.bIsWalk ? player.speed * kWalkingPace : player.speed;
    // At a run speed of 4, a walk goes at 2 and covers 6 units in 3 seconds, a run in 1.5.
    const float seconds = Distance(from, to) / speed;
    // Tried in turn: the direction of the path, the facing that the client told, and the present
    // one if neither gives a direction.
    player.facing = DirectionTo(from, to, DirectionTo({}, {walk.faceTo0, walk.faceTo1}, player.facing));
    player.motion = {from, to, now, seconds};
    // When Clip leaves no way to go, the role only turns; the others get a stand, as a walk of no
    // duration has nothing to play.
    if (seconds <= 0) {
        ToViewers(player.mapId, Messages::Alone(StandMessage(roleId, to, player.facing, 0)), roleId);
        return;
    }
    ToViewers(player.mapId, Messages::Alone(WalkMessage(roleId, from, to, seconds, speed, 0, walk.bIsWalk)), roleId);
}

void World::Stop(std::int32_t roleId, const NET_SIC_stop_walk& stop) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView || stop.dwMapID != found->second.mapId) return;
    Player& player = found->second;
    StopChannel(player);
    const Clock::time_point now = mOptions.now();
    const Point told{stop.curPos0, stop.curPos2};
    // The client knows best where it stands, unless that is somewhere no one can stand.
    const Point at = FindMap(player.mapId)->IsWalkable(told) ? told : player.motion.At(now);
    player.facing = DirectionTo({}, {stop.faceTo0, stop.faceTo1}, player.facing);
    player.motion = {at, at, now, 0};
    ToViewers(player.mapId, Messages::Alone(StandMessage(roleId, at, player.facing, 0)), roleId);
    SavePlace(player);
}

void World::Trigger(std::int32_t roleId, const map::NET_SIC_role_map_trigger& trigger, Replies& replies) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView) return;
    Player& player = found->second;
    const WorldMap* map = FindMap(player.mapId);
    // The gate is looked up only when the client names the map that the role is on; an id meant
    // for another map is refused as unknown.
    const Gate* gate = trigger.dwMapID == player.mapId ? map->FindGate(trigger.dwTriggerID) : nullptr;
    const auto refuse = [&](std::int32_t code) { Messages::Reply(replies, map::NET_SIS_role_map_trigger{code}); };
    if (!gate) return refuse(kUnknownTrigger);
    // Widens the gate's area on each side, hence twice the slack in width and height: an area from
    // 10 to 14 with a slack of 1 would reach from 9 to 15. The position tested is the server's,
    // which may differ a little from the client's.
    const Area near{gate->area.x - kTriggerSlack, gate->area.y - kTriggerSlack, gate->area.w + 2 * kTriggerSlack,
                    gate->area.h + 2 * kTriggerSlack};
    if (!near.Contains(player.motion.At(mOptions.now()))) return refuse(kTriggerTooFar);
    const WorldMap* destination = FindMap(gate->toMap);
    if (!destination) return refuse(kGateLeadsNowhere);
    // The acceptance goes into `replies` ahead of the map message that Place appends.
    Messages::Reply(replies, map::NET_SIS_role_map_trigger{0});
    const Entrance& entrance = destination->EntranceNamed(gate->toEntrance);
    Place(player, *destination, entrance.at, entrance.facing, &replies);
}

// Puts a player down at a point of the same or another map, ending any walk. On another map the
// role stays out of view until its LoadComplete.
void World::Place(Player& player, const WorldMap& map, Point at, Point facing, Replies* replies) {
    const Clock::time_point now = mOptions.now();
    NET_SIS_goto_new_map message{};
    message.dwMapID = map.Id();
    message.pos0 = at.x;
    message.pos2 = at.y;
    message.faceTo0 = facing.x;
    message.faceTo1 = facing.y;
    message.byCrossType = static_cast<std::uint8_t>(CrossServer::RealmOfMap(map.Id()));
    if (map.Id() == player.mapId) {
        // A jump within the map: the client stays, and the others see the role stand at its new place.
        message.bSameMap = true;
        if (player.inView)
            ToViewers(player.mapId, Messages::Alone(StandMessage(player.role.id, at, facing, 0)), player.role.id);
    } else {
        // A stall stays on its map.
        LeaveStalls(player.role.id);
        // RemoveFromView tells the viewers of the old map, so it must come while mapId and inView
        // still hold the old values.
        Dismiss(player);
        RemoveFromView(player);
        player.inView = false;
        player.mapId = map.Id();
    }
    player.facing = facing;
    player.motion = {at, at, now, 0};
    sulo::Logger::Debug("game server: role {0} goes to {1}", player.role.id, Describe(map.Name(), at));
    // With a request at hand the message joins its answers in order; otherwise it goes straight to
    // the player's link.
    if (replies) {
        Messages::Reply(*replies, message);
    } else {
        player.link->Send(Messages::Alone(message));
    }
    // Comes last, so that the save works from the new map and point.
    SavePlace(player);
}

// Sets off from where the resident is now, even in mid-walk. A path of no length becomes a stand,
// so that isMoving is not set for a motion that is already over.
void World::MoveResident(Resident& resident, Point to, Clock::time_point now) {
    const Point from = resident.motion.At(now);
    const float seconds = Distance(from, to) / resident.speed;
    if (seconds <= 0) return StandResident(resident, now);
    resident.facing = DirectionTo(from, to, resident.facing);
    resident.motion = {from, to, now, seconds};
    resident.isMoving = true;
    ToViewers(resident.mapId, Messages::Alone(WalkMessage(resident.id, from, to, seconds, resident.speed, resident.tmpl,
                                                          resident.strolls)));
}

// Freezes the resident where it is and draws a new rest, so the pause is counted from the stop and
// not from the start of the walk.
void World::StandResident(Resident& resident, Clock::time_point now) {
    const Point at = resident.motion.At(now);
    resident.motion = {at, at, now, 0};
    resident.isMoving = false;
    resident.nextMove = NextRest(now);
    ToViewers(resident.mapId, Messages::Alone(StandMessage(resident.id, at, resident.facing, resident.tmpl)));
}

void World::Tick() {
    // One reading of the clock serves the whole tick, so its steps judge by the same moment.
    const Clock::time_point now = mOptions.now();
    TickFight(now);
    TickChat(now);
    TickSocial(now);
    TickTeams(now);
    TickTrading(now);
    TickStalls(now);
    if (now >= mNextTitleCheck) {
        mNextTitleCheck = now + kTitleCheckGap;
        for (auto& [id, player] : mPlayers) ExpireTitles(player);
    }
    // Erasing the current entry inside this loop would break the iteration, so gone pets are
    // removed in one go after it.
    for (auto& [id, resident] : mResidents) {
        // A resident that FightOf takes charge of does not stroll in the same tick.
        if (FightOf(resident, now)) continue;
        // A keeper stays behind its stall.
        if (IsStalling(id)) continue;
        if (resident.isMoving) {
            // A walk of another player's role waits at its end until a stand says that it is over.
            if (!resident.motion.IsMoving(now)) StandResident(resident, now);
            continue;
        }
        if (resident.radius <= 0 || now < resident.nextMove) continue;
        std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
        std::uniform_real_distribution<float> reach(0, resident.radius);
        // Draws a direction and a distance around the home, not around the present place, so
        // strolls do not add up to a drift away. Clip below then limits how much of the path can
        // be walked.
        const float a = angle(mRandom);
        const float r = reach(mRandom);
        const Point wanted{resident.home.x + std::cos(a) * r, resident.home.y + std::sin(a) * r};
        const Point from = resident.motion.At(now);
        const Point to = FindMap(resident.mapId)->Clip(from, wanted);
        // A path cut short can leave next to nothing; below 0.3 the resident rests again instead
        // of announcing a twitch.
        if (Distance(from, to) < kShortestMove) {
            resident.nextMove = NextRest(now);
            continue;
        }
        MoveResident(resident, to, now);
    }
    // Pets that are gone do not come back.
    std::erase_if(mResidents, [](const auto& entry) { return entry.second.isSummoned && entry.second.isGone; });
}

// Builds the part that players and simulated ones share. Both role overloads of RecordOf start
// from it and then overwrite what they know better; the starter clothes set here stay only when no
// bag or outfit replaces them.
nolt::NET_SIS_get_remote_role_state World::RoleRecord(const RoleLooks& looks, const Motion& motion, Point facing,
                                                      Clock::time_point now) {
    NET_SIS_get_remote_role_state state{};
    tagRemoteRoleData& data = state.RoleData;
    const Point at = motion.At(now);
    // Someone standing, or past the end of a walk, gets its own position as destination, so the
    // record describes no walk.
    const Point to = motion.IsMoving(now) ? motion.to : at;
    data.dwID = looks.id;
    data.nLevel = looks.level;
    data.nSex = looks.sex;
    data.fPos0 = at.x;
    data.fPos2 = at.y;
    data.destfPos0 = to.x;
    data.destfPos2 = to.y;
    data.fFaceTo0 = facing.x;
    data.fFaceTo1 = facing.y;
    data.dwGuildID = looks.guildId;
    data.u16CurActTitleID0 = looks.titleId;
    data.Avatar.bySex = looks.sex;
    data.AvatarEquip = StarterAvatar(looks.classType, looks.sex);
    const Vitals vitals = VitalsOf(looks.classType, looks.level);
    data.nAtt = RemoteAttributes(vitals.maxHp, looks.hurt, vitals.maxMp, looks.runSpeed);
    data.eClassType = looks.classType;
    data.dwState = looks.state;
    data.ePKState = static_cast<std::uint8_t>(looks.pkMode);
    data.Buff = looks.buffs;
    return state;
}

nolt::NET_SIS_get_remote_role_state World::RecordOf(const Player& player, Clock::time_point now) const {
    const Role& role = player.role;
    auto record = RoleRecord({.id = role.id,
                              .classType = role.classType,
                              .sex = role.sex,
                              .level = role.level,
                              .guildId = player.guildId,
                              .hurt = player.hurt,
                              .runSpeed = player.speed,
                              .state = player.state,
                              .pkMode = player.pkMode,
                              .buffs = BuffRecords(player.buffs, now)},
                             player.motion, player.facing, now);
    // It shows what it wears, and the health that its pieces lend.
    if (player.bag) record.RoleData.AvatarEquip = player.bag->Avatar();
    // Replaces the attributes from RoleRecord, which knew only class and level.
    const Vitals vitals = PlayerVitals(player);
    record.RoleData.nAtt = RemoteAttributes(vitals.maxHp, player.hurt, vitals.maxMp, player.speed);
    const Titles::Worn worn = Titles::WornOf(player.titles);
    record.RoleData.u16CurActTitleID0 = worn[0];
    record.RoleData.u16CurActTitleID1 = worn[1];
    record.RoleData.u16CurActTitleID2 = worn[2];
    record.RoleData.dw_spouseID = player.spouseId;
    // Its teammates mark it as one of theirs.
    record.RoleData.dwTeamID = mTeams.TeamIdOf(role.id);
    record.RoleData.n64RoleState = RoleStateBits(role.id);
    return record;
}

// A stroller at 1.6 reports 1.6 / 0.5 = 3.2 as its run, and half of that is again the speed that
// its WalkMessage tells.
nolt::NET_SIS_get_remote_role_state World::RecordOf(const Resident& resident, Clock::time_point now) const {
    // Its record tells the pace of a run, of which a stroll is a part.
    auto record = RoleRecord({.id = resident.id,
                              .classType = resident.classType,
                              .sex = resident.sex,
                              .level = resident.level,
                              .guildId = resident.guildId,
                              .titleId = resident.titleId,
                              .hurt = resident.hurt,
                              .runSpeed = resident.speed / kWalkingPace},
                             resident.motion, resident.facing, now);
    // A simulated player shows what it wears.
    if (resident.outfit) record.RoleData.AvatarEquip = resident.outfit->Avatar();
    record.RoleData.dw_spouseID = resident.spouseId;
    record.RoleData.dwTeamID = mTeams.TeamIdOf(resident.id);
    record.RoleData.n64RoleState = RoleStateBits(resident.id);
    return record;
}

nolt::NET_SIS_get_remote_creature_state World::CreatureRecordOf(const Resident& resident, Clock::time_point now) const {
    NET_SIS_get_remote_creature_state state{};
    tagRemoteCreatureData& data = state.CreatureData;
    const Point at = resident.motion.At(now);
    const Point to = resident.motion.IsMoving(now) ? resident.motion.to : at;
    data.dwID = resident.id;
    data.dw_data_id = resident.tmpl;
    data.nLevel = resident.level;
    data.fPos0 = at.x;
    data.fPos2 = at.y;
    data.fDestPos0 = to.x;
    data.fDestPos2 = to.y;
    data.fFaceTo0 = resident.facing.x;
    data.fFaceTo1 = resident.facing.y;
    data.nAtt = RemoteAttributes(resident.maxHp, resident.hurt, 0, resident.speed);
    data.fScale = 1;
    data.dwState = resident.state;
    data.dwTargetID = resident.ownerId;
    // Only an owned creature carries a pet id, which is its own; for the rest both this and the
    // target id are 0.
    data.dwPetId = resident.ownerId != 0 ? resident.id : 0;
    data.Buff = BuffRecords(resident.buffs, now);
    return state;
}

// Callers need not know which kind they have: isRole picks the role's record, and anything else
// goes out as a creature.
sulo::PacketPtr World::EnteringView(const Resident& resident, Clock::time_point now) const {
    if (resident.isRole) return sulo::Packet::Creat(RecordOf(resident, now), false);
    return sulo::Packet::Creat(CreatureRecordOf(resident, now), false);
}

}  // namespace sandbox
