// The world's social lists: friends, the black list, enemies, masters and apprentices, sworn brothers and marriage,
// with the simulated players' part in them.
#include <algorithm>
#include <limits>

#include "gameProtocal/role/InitState.h"
#include "gameProtocal/social/Brothers.h"
#include "sandbox/Messages.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using namespace nolt::social;
using nolt::master::tagMPMember;

// The friendship that a whisper adds.
constexpr std::int32_t kWhisperFriendship = 1;
// How many roles one recommendation names.
constexpr std::size_t kRecommended = 6;
// How long a simulated player thinks over a proposal before it says yes.
constexpr std::chrono::milliseconds kProposalThought{2'000};
// When a simulated player befriends a newcomer who has no friends, after it came into the world.
constexpr std::chrono::seconds kSoonestGreeting{30};
// Both ends count: the wait is drawn evenly in whole seconds from 30 to 60. This bound must not
// fall below the soonest one, since the uniform distribution in SocialJoined needs its lower bound
// first.
constexpr std::chrono::seconds kLatestGreeting{60};

// Clamps before narrowing, so that a large count stays at the top instead of wrapping to a
// negative one: 40000 goes out as 32767, where a bare cast would give -25536. A count below zero
// becomes 0.
std::int16_t WireCount(std::int32_t count) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(count, 0, std::numeric_limits<std::int16_t>::max()));
}

// Levels are 16 bits wide here but one byte in the mentor packets. A level of 300 goes out as 255,
// where a bare cast would make it 44, and -1 goes out as 0 instead of 255.
std::uint8_t WireLevel(std::int16_t level) {
    return static_cast<std::uint8_t>(std::clamp<std::int16_t>(level, 0, std::numeric_limits<std::uint8_t>::max()));
}

}  // namespace

// Has to run once the residents are in place and before any other method here, since those reach
// through mSocial without testing it. The names are gathered first because the lists are built
// with them; the spouses can only be read back in a second pass, when the lists exist.
void World::SetupSocial() {
    std::map<std::int32_t, std::string> strollers;
    for (const auto& [id, resident] : mResidents) {
        if (resident.isRole) strollers.emplace(id, resident.name);
    }
    mSocial.emplace(mStore, std::move(strollers));
    for (auto& [id, resident] : mResidents) {
        // The resident keeps a copy of its spouse's id, with 0 for none. SetSpouse keeps that copy
        // in step from here on.
        if (resident.isRole) resident.spouseId = mSocial->SpouseOf(id).value_or(0);
    }
}

// One way only: asks whether the first role has the second on its black list. A caller that cares
// about both directions has to ask twice with the ids swapped, as Recommend and Propose do.
bool World::IsBlocked(std::int32_t blockerId, std::int32_t roleId) const {
    return mSocial->Has(blockerId, Tie::blocked, roleId);
}

// Residents share one id map, whether they play a role or not; only those with isRole count as
// simulated players. An unknown id, or that of a real player, gives false.
bool World::IsStroller(std::int32_t unitId) const {
    const auto found = mResidents.find(unitId);
    return found != mResidents.end() && found->second.isRole;
}

std::optional<World::ListedRole> World::Listed(std::int32_t roleId) const {
    // The places are searched from the most current to the least: players in the world, then
    // residents, then the store. The last field of the result is whether the role is online. No
    // result means that the id names no role, and callers skip or refuse it.
    if (const auto player = mPlayers.find(roleId); player != mPlayers.end()) {
        const Role& role = player->second.role;
        return ListedRole{roleId, role.level, static_cast<std::uint8_t>(role.classType), role.sex, true};
    }
    if (const auto resident = mResidents.find(roleId); resident != mResidents.end()) {
        const Resident& stroller = resident->second;
        // A resident that is no role ends the search here, so its id is never looked up in the
        // store.
        if (!stroller.isRole) return std::nullopt;
        return ListedRole{roleId, stroller.level, static_cast<std::uint8_t>(stroller.classType), stroller.sex,
                          !mOfflineStrollers.contains(roleId)};
    }
    // Ids from firstResidentId upwards are left to the residents, so the store is asked only about
    // those below. Were the first resident id 1000, then 1 to 999 would reach the store, and 0,
    // negative ids and 1000 would not.
    if (roleId <= 0 || roleId >= mOptions.firstResidentId) return std::nullopt;
    const auto role = mStore.FindRole(roleId);
    if (!role) return std::nullopt;
    // Whoever is found only in the store is not among the players in the world, hence offline.
    return ListedRole{roleId, role->level, static_cast<std::uint8_t>(role->classType), role->sex, false};
}

// Packets for a role without an entry in mPlayers are dropped silently. Callers rely on this: they
// send to simulated players and absent roles alike without looking first.
void World::SendTo(std::int32_t roleId, const Replies& packets) const {
    if (const auto found = mPlayers.find(roleId); found != mPlayers.end()) found->second.link->Send(packets);
}

// The lists as the client asks for them.

std::optional<World::Replies> World::SocialState(std::int32_t roleId, std::int32_t kind) const {
    // Shared by the two request kinds that want friends. An entry whose role can no longer be
    // found is left out of the answer, but stays in the stored list.
    const auto friends = [&] {
        NET_SIS_send_friend_list list{};
        for (const SocialEntry& entry : mSocial->List(roleId, Tie::friendOf)) {
            const auto listed = Listed(entry.otherId);
            if (!listed) continue;
            list.FriendInfo.push_back({listed->id, entry.value, 0, listed->level, listed->classType, listed->sex,
                                       static_cast<std::uint8_t>(listed->online), 0, 0});
        }
        return list;
    };
    Replies answer;
    switch (kind) {
        case NET_SIC_get_role_init_state::ERIT_FrindAndEnemy: {
            // The client asks once for the three lists, and takes the black list and the enemies in this order.
            Messages::Reply(answer, friends());
            NET_SIS_send_black_list blacks{};
            for (const SocialEntry& entry : mSocial->List(roleId, Tie::blocked)) {
                const auto listed = Listed(entry.otherId);
                if (!listed) continue;
                blacks.BlackInfo.push_back({listed->id, listed->level, listed->classType, listed->sex,
                                            static_cast<std::uint8_t>(listed->online), 0});
            }
            Messages::Reply(answer, blacks);
            NET_SIS_send_enemy_list enemies{};
            for (const SocialEntry& entry : mSocial->List(roleId, Tie::enemy)) {
                const auto listed = Listed(entry.otherId);
                if (!listed) continue;
                enemies.EnemyInfo.push_back({listed->id, listed->level, 0, listed->classType, listed->sex,
                                             static_cast<std::uint8_t>(listed->online), 0, WireCount(entry.kills),
                                             WireCount(entry.deaths)});
            }
            Messages::Reply(answer, enemies);
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_Friend: Messages::Reply(answer, friends()); return answer;
        case NET_SIC_get_role_init_state::ERIT_MasterPrentice:
            Messages::Reply(answer, MentorList(roleId));
            return answer;
        case NET_SIC_get_role_init_state::ERIT_Brother: return BrotherhoodState(roleId);
        // An empty optional, unlike an empty set of packets, tells the caller that this kind of
        // request is not answered here.
        default: return std::nullopt;
    }
}

// Friends.

std::int32_t World::AddFriend(std::int32_t roleId, std::int32_t otherId) {
    // Adds one direction only and tells only the role whose list grows; Befriend is there for
    // both. Returns 0 on success, otherwise the refusal code, and leaves telling the client of a
    // refusal to the caller.
    const auto listed = Listed(otherId);
    if (!listed) return SocialRefusal::kUnknownRole;
    // CanAdd gives 0 when the tie is allowed. It is asked before anything changes, so a refused
    // friend also stays on the black list.
    if (const std::int32_t refusal = mSocial->CanAdd(roleId, Tie::friendOf, otherId)) return refusal;
    // A role on the black list leaves it when it becomes a friend.
    if (mSocial->Remove(roleId, Tie::blocked, otherId))
        SendTo(roleId, Messages::Alone(NET_SIS_delete_black_list{otherId, 0}));
    mSocial->Put({roleId, Tie::friendOf, otherId});
    SendTo(roleId, Messages::Alone(NET_SIS_role_make_friend{0, otherId, listed->level, listed->classType, listed->sex,
                                                            static_cast<std::uint8_t>(listed->online), 0, 0}));
    return 0;
}

// Each direction is tested by itself, so a friendship that was one-sided is completed without
// writing the existing entry again, which would reset its friendship value. Refusals are ignored:
// one list may gain its entry while the other does not.
void World::Befriend(std::int32_t roleId, std::int32_t otherId) {
    if (!mSocial->Has(roleId, Tie::friendOf, otherId)) AddFriend(roleId, otherId);
    if (!mSocial->Has(otherId, Tie::friendOf, roleId)) AddFriend(otherId, roleId);
}

void World::RaiseFriendship(std::int32_t roleId, std::int32_t otherId) {
    // The two directions are separate entries with values of their own. Where only one role lists
    // the other, only that entry rises; a missing one is skipped, not created.
    for (const auto& [a, b] : {std::pair{roleId, otherId}, std::pair{otherId, roleId}}) {
        auto entry = mSocial->Find(a, Tie::friendOf, b);
        if (!entry || entry->value >= kMostFriendship) continue;
        // An entry at 5 goes to 6, and one at the maximum was already skipped above. The min keeps
        // the ceiling even if the step becomes larger than 1.
        entry->value = std::min(entry->value + kWhisperFriendship, kMostFriendship);
        mSocial->Put(*entry);
    }
}

// Sends only the refusal itself, because AddFriend has already sent the packet for a success. When
// the other role is a real player its own list is not touched.
void World::MakeFriend(std::int32_t roleId, const NET_SIC_role_make_friend& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    if (const std::int32_t refusal = AddFriend(roleId, otherId)) {
        NET_SIS_role_make_friend answer{};
        answer.dw_error_code = refusal;
        answer.dwDestRoleID = otherId;
        return SendTo(roleId, Messages::Alone(answer));
    }
    // A simulated player says yes at once, and lists the role in turn.
    if (IsStroller(otherId) && !mSocial->Has(otherId, Tie::friendOf, roleId)) AddFriend(otherId, roleId);
}

void World::CancelFriend(std::int32_t roleId, const NET_SIC_role_cancel_friend& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    // Removal doubles as the test: it reports false when there was no such friend, and then
    // nothing has changed.
    if (!mSocial->Remove(roleId, Tie::friendOf, otherId)) {
        return SendTo(roleId, Messages::Alone(NET_SIS_role_cancel_friend{otherId, 0, SocialRefusal::kNotFriend}));
    }
    // Only a simulated player drops the role in turn. A real player keeps its own entry, since
    // each player's list is its own to change.
    if (IsStroller(otherId)) mSocial->Remove(otherId, Tie::friendOf, roleId);
    SendTo(roleId, Messages::Alone(NET_SIS_role_cancel_friend{otherId, 0, 0}));
}

NET_SIS_MakeFriendsMany World::Recommend(std::int32_t roleId) {
    std::vector<std::int32_t> candidates;
    const auto consider = [&](std::int32_t id) {
        // A block in either direction rules a candidate out, so neither side is shown a role it
        // shut out or one that shut it out. Simulated players who are offline are not considered
        // at all.
        const bool fits = id != roleId && !mSocial->Has(roleId, Tie::friendOf, id) && !IsBlocked(roleId, id) &&
                          !IsBlocked(id, roleId);
        if (fits) candidates.push_back(id);
    };
    for (const auto& [id, player] : mPlayers) consider(id);
    for (const auto& [id, resident] : mResidents) {
        if (resident.isRole && !mOfflineStrollers.contains(id)) consider(id);
    }
    // Another set each time, when there are more than one set holds.
    std::ranges::shuffle(candidates, mRandom);
    // Cutting after the shuffle is what makes the choice random: of ten candidates the first six
    // in shuffled order remain, while four are all kept.
    if (candidates.size() > kRecommended) candidates.resize(kRecommended);
    NET_SIS_MakeFriendsMany answer{};
    for (const std::int32_t id : candidates) {
        // Needs no test for an empty result: every candidate came from mPlayers or is a resident
        // with isRole, and Listed finds both.
        const auto listed = Listed(id);
        answer.Item.push_back({id, listed->level, 0, listed->classType, listed->sex, 0});
    }
    return answer;
}

// The black list and the enemies.

void World::Block(std::int32_t roleId, const NET_SIC_move_to_black_list& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    NET_SIS_move_to_black_list answer{};
    answer.dwDestRoleID = otherId;
    const auto listed = Listed(otherId);
    // An unknown role is refused before CanAdd is asked. Both checks come before the first change,
    // so a refused block leaves friends and proposals as they were.
    answer.dw_error_code = listed ? mSocial->CanAdd(roleId, Tie::blocked, otherId) : SocialRefusal::kUnknownRole;
    if (answer.dw_error_code != 0) return SendTo(roleId, Messages::Alone(answer));
    // A friend who is blocked is a friend no more, and the client hears that first.
    if (mSocial->Remove(roleId, Tie::friendOf, otherId)) {
        SendTo(roleId, Messages::Alone(NET_SIS_role_cancel_friend{otherId, 0, 0}));
    }
    if (IsStroller(otherId)) mSocial->Remove(otherId, Tie::friendOf, roleId);
    // A proposal from the blocked role that still waits for this one's answer is withdrawn, so it
    // can no longer be accepted through AnswerProposal.
    std::erase_if(mProposals, [&](const Proposal& p) { return p.proposerId == otherId && p.partnerId == roleId; });
    mSocial->Put({roleId, Tie::blocked, otherId});
    // These fields are filled only now, as a refusal goes out with just the id and the error code.
    answer.nLevel = listed->level;
    answer.eClassType = listed->classType;
    answer.by_sex = listed->sex;
    answer.bOnline = static_cast<std::uint8_t>(listed->online);
    SendTo(roleId, Messages::Alone(answer));
}

void World::Unblock(std::int32_t roleId, const NET_SIC_delete_black_list& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    // The client gets an answer either way, with 0 or the refusal. Unblocking does not bring back
    // a friendship that Block ended.
    const bool removed = mSocial->Remove(roleId, Tie::blocked, otherId);
    SendTo(roleId, Messages::Alone(NET_SIS_delete_black_list{otherId, removed ? 0 : SocialRefusal::kNotBlocked}));
}

void World::AddEnemy(std::int32_t roleId, const NET_SIC_add_enemy& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    const auto listed = Listed(otherId);
    // The answer has no room for a refusal: a refused enemy is not added, and the client hears nothing.
    if (!listed || mSocial->CanAdd(roleId, Tie::enemy, otherId) != 0) {
        sulo::Logger::Debug("game server: role {0} may not list {1} as an enemy", roleId, otherId);
        return;
    }
    // An enemy listed by hand starts without kills or deaths, which is why the packet carries
    // zeros for them; CountPkKill raises them later.
    mSocial->Put({roleId, Tie::enemy, otherId});
    SendTo(roleId, Messages::Alone(NET_SIS_add_enemy{{otherId, listed->level, 0, listed->classType, listed->sex,
                                                      static_cast<std::uint8_t>(listed->online), 0, 0, 0}}));
}

void World::DeleteEnemy(std::int32_t roleId, const NET_SIC_delete_enemy_list& request) {
    const std::int32_t otherId = request.dwDestRoleID;
    const bool removed = mSocial->Remove(roleId, Tie::enemy, otherId);
    SendTo(roleId, Messages::Alone(NET_SIS_delete_enemy_list{otherId, removed ? 0 : SocialRefusal::kNotEnemy}));
}

// One killing can touch two lists. Say B kills A for the first time, and B already lists A with 0
// kills and 1 death: A's list gains B with one death, and B's entry for A becomes 1 kill and 1
// death.
void World::CountPkKill(std::int32_t victimId, std::int32_t killerId) {
    // Only a victim who is a player in the world is counted, and a death by one's own hand is not.
    if (victimId == killerId || !mPlayers.contains(victimId)) return;
    const auto tell = [this](const SocialEntry& entry, bool wasListed) { TellEnemy(entry, wasListed); };
    // A killer that is no role, such as an ordinary resident, makes no enemy.
    if (!Listed(killerId)) return;
    if (auto entry = mSocial->Find(victimId, Tie::enemy, killerId)) {
        // Deaths are counted from the list owner's side: how often this enemy has killed it.
        ++entry->deaths;
        mSocial->Put(*entry);
        tell(*entry, true);
    } else if (mSocial->CanAdd(victimId, Tie::enemy, killerId) == 0) {
        // The killing that puts the killer on the list is already counted in the new entry, so its
        // count begins at 1.
        const SocialEntry added{victimId, Tie::enemy, killerId, 0, 1};
        mSocial->Put(added);
        tell(added, false);
    }
    // The killer's side is updated only when it already lists the victim. Killing someone never
    // adds the victim to the killer's enemies.
    if (auto revenge = mSocial->Find(killerId, Tie::enemy, victimId)) {
        ++revenge->kills;
        mSocial->Put(*revenge);
        tell(*revenge, true);
    }
}

void World::TellEnemy(const SocialEntry& entry, bool wasListed) const {
    const auto listed = Listed(entry.otherId);
    if (!listed) return;
    Replies packets;
    // New counts reach the client as a removal followed by an addition. Both travel in one batch
    // and must keep this order, or the removal would take away the fresh entry. A new enemy needs
    // only the addition.
    if (wasListed) Messages::Reply(packets, NET_SIS_delete_enemy_list{entry.otherId, 0});
    Messages::Reply(packets, NET_SIS_add_enemy{{entry.otherId, listed->level, 0, listed->classType, listed->sex,
                                                static_cast<std::uint8_t>(listed->online), 0, WireCount(entry.kills),
                                                WireCount(entry.deaths)}});
    SendTo(entry.roleId, packets);
}

// Masters and apprentices.

tagMPMember World::MentorMember(std::int32_t roleId, std::uint8_t memberType) const {
    // A role that Listed cannot find still gives a member with its id and type; the other fields
    // stay zero.
    tagMPMember member{};
    member.dw_role_id = roleId;
    member.eMemberType = memberType;
    if (const auto listed = Listed(roleId)) {
        member.byLevel = WireLevel(listed->level);
        member.bOnline = static_cast<std::uint8_t>(listed->online);
        member.eClass = listed->classType;
        member.bySex = listed->sex;
    }
    return member;
}

master::NET_SIS_master_and_prentices World::MentorList(std::int32_t roleId) const {
    master::NET_SIS_master_and_prentices list{};
    // The list has up to three parts: the master, the other apprentices of that master, and the
    // role's own apprentices. A role can have both a master and apprentices, so the last part does
    // not depend on the first.
    if (const auto masterId = mSocial->MasterOf(roleId)) {
        list.stMember.push_back(MentorMember(*masterId, tagMPMember::EMPMT_MASTER));
        for (const std::int32_t fellow : mSocial->ApprenticesOf(*masterId)) {
            // The master's apprentices include the role itself, which must not appear as its own
            // fellow.
            if (fellow != roleId) list.stMember.push_back(MentorMember(fellow, tagMPMember::EMPMT_BROTHER));
        }
    }
    for (const std::int32_t apprentice : mSocial->ApprenticesOf(roleId)) {
        list.stMember.push_back(MentorMember(apprentice, tagMPMember::EMPMT_PRENTICE));
    }
    return list;
}

bool World::Teach(std::int32_t masterId, std::int32_t apprenticeId) {
    // An apprentice has at most one master, and two roles cannot be each other's master. Comparing
    // an empty optional with an id is simply false, so a master without a master of its own
    // passes. Nothing has been written yet when this refuses.
    const bool refused = masterId == apprenticeId || mSocial->MasterOf(apprenticeId) ||
                         mSocial->MasterOf(masterId) == apprenticeId || !Listed(masterId) || !Listed(apprenticeId);
    if (refused) return false;
    // Taken before the new tie is stored, so the newcomer is not among them. Read afterwards, the
    // list would have it told of itself as a fellow.
    const auto fellows = mSocial->ApprenticesOf(masterId);
    // The tie belongs to the apprentice and points to the master. Remove in BreakMentorship and
    // Graduate needs the ids in this same order.
    mSocial->Put({apprenticeId, Tie::master, masterId});
    SendTo(masterId,
           Messages::Alone(master::NET_SIS_new_prentice{MentorMember(apprenticeId, tagMPMember::EMPMT_PRENTICE)}));
    for (const std::int32_t fellow : fellows) {
        SendTo(fellow,
               Messages::Alone(master::NET_SIS_new_prentice{MentorMember(apprenticeId, tagMPMember::EMPMT_BROTHER)}));
    }
    // The others get just the one new member, while the apprentice needs the whole list, as its
    // master and all its fellows are new to it.
    SendTo(apprenticeId, Messages::Alone(MentorList(apprenticeId)));
    return true;
}

bool World::BreakMentorship(std::int32_t roleId, std::int32_t otherId) {
    // Either side may end the tie, so the roles are worked out first. With 7 the master of 9, a
    // call with (7, 9) sets isMaster and one with (9, 7) does not, yet both arrive at master 7 and
    // apprentice 9.
    const bool isMaster = mSocial->MasterOf(otherId) == roleId;
    if (!isMaster && mSocial->MasterOf(roleId) != otherId) return false;
    const std::int32_t masterId = isMaster ? roleId : otherId;
    const std::int32_t apprenticeId = isMaster ? otherId : roleId;
    mSocial->Remove(apprenticeId, Tie::master, masterId);
    // The flag tells who ended it, true for the master, and is the same in both packets; the id is
    // in each case that of the other party.
    SendTo(masterId, Messages::Alone(master::NET_SIS_master_prentice_break{isMaster, apprenticeId}));
    // The apprentice loses its fellows with its master: it and they get their lists anew.
    Replies apprentice;
    Messages::Reply(apprentice, master::NET_SIS_master_prentice_break{isMaster, masterId});
    Messages::Reply(apprentice, MentorList(apprenticeId));
    SendTo(apprenticeId, apprentice);
    // Read after the removal, so these are the remaining apprentices, and their new lists no
    // longer hold the one who left.
    for (const std::int32_t fellow : mSocial->ApprenticesOf(masterId))
        SendTo(fellow, Messages::Alone(MentorList(fellow)));
    return true;
}

bool World::Graduate(std::int32_t masterId, std::int32_t apprenticeId) {
    // Removal is also the check that this pair is master and apprentice. The order of the ids
    // matters here, unlike in BreakMentorship, because only the master's side can graduate
    // someone.
    if (!mSocial->Remove(apprenticeId, Tie::master, masterId)) return false;
    SendTo(masterId, Messages::Alone(master::NET_SIS_prentice_graduate{apprenticeId}));
    SendTo(apprenticeId, Messages::Alone(MentorList(apprenticeId)));
    for (const std::int32_t fellow : mSocial->ApprenticesOf(masterId))
        SendTo(fellow, Messages::Alone(MentorList(fellow)));
    return true;
}

void World::AddMaster(std::int32_t roleId) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || mSocial->MasterOf(roleId)) return;
    const Player& player = found->second;
    // The time is read once, so all moving roles are placed at the same instant and their
    // distances can be compared.
    const Clock::time_point now = mOptions.now();
    const Point at = player.motion.At(now);
    std::optional<std::pair<float, std::int32_t>> nearest;
    const auto consider = [&](std::int32_t id, std::int32_t mapId, std::uint8_t level, Point where) {
        // A master must be on the same map, of a strictly higher level, and must not have blocked
        // the role.
        if (id == roleId || mapId != player.mapId || level <= player.role.level || IsBlocked(id, roleId)) return;
        const float distance = Distance(at, where);
        // Strictly nearer wins, so on equal distance the one considered first stays. Players are
        // looked at before residents and thus win a tie against them.
        if (!nearest || distance < nearest->first) nearest = std::pair{distance, id};
    };
    for (const auto& [id, other] : mPlayers) consider(id, other.mapId, other.role.level, other.motion.At(now));
    for (const auto& [id, resident] : mResidents) {
        if (resident.isRole) consider(id, resident.mapId, resident.level, resident.motion.At(now));
    }
    // Only the nearest candidate is asked; when Teach refuses that one, the search ends without a
    // master.
    if (!nearest || !Teach(nearest->second, roleId)) {
        sulo::Logger::Debug("game server: role {0} found no master", roleId);
    }
}

// Sworn brothers.

World::Replies World::BrotherhoodState(std::int32_t roleId) const {
    NET_S2C_SyncBrotherMemberList list{};
    NET_S2C_RoleBrotherInfo own{};
    for (const Oath& oath : mSocial->BrotherhoodOf(roleId)) {
        // The role's own oath does not go into the member list: it supplies the role's position
        // there and the brotherhood value of the second packet. Without an oath both packets go
        // out empty, which is how a role that has left is told.
        if (oath.roleId == roleId) {
            list.byBrotherPos = static_cast<std::uint8_t>(oath.rank);
            own.nBrotherhood = oath.brotherhood;
            continue;
        }
        const auto listed = Listed(oath.roleId);
        if (!listed) continue;
        list.sInfo.push_back({oath.roleId, listed->level, listed->classType, static_cast<std::uint8_t>(oath.rank),
                              listed->sex, oath.brotherhood});
    }
    Replies answer;
    Messages::Reply(answer, list);
    Messages::Reply(answer, own);
    return answer;
}

void World::SendBrotherhood(std::int32_t roleId) const {
    const auto members = mSocial->BrotherhoodOf(roleId);
    // A role outside any brotherhood has no members to walk through, so it is sent its empty state
    // directly.
    if (members.empty()) return SendTo(roleId, BrotherhoodState(roleId));
    // Each member gets a state built for it alone, since the list leaves out its receiver and
    // carries the receiver's own position.
    for (const Oath& oath : members) SendTo(oath.roleId, BrotherhoodState(oath.roleId));
}

// Marriage.

void World::SetSpouse(std::int32_t roleId, std::int32_t spouseId) {
    // Updates only the copies kept with players and residents; the tie itself lives in mSocial and
    // is changed by the caller. An absent player has no copy, and gets one from SocialJoined on
    // its return.
    if (const auto player = mPlayers.find(roleId); player != mPlayers.end()) player->second.spouseId = spouseId;
    if (const auto resident = mResidents.find(roleId); resident != mResidents.end()) {
        resident->second.spouseId = spouseId;
    }
}

// Turns "no spouse" into 0, the form used in packets and in the copies.
std::int32_t World::SpouseIdOf(std::int32_t roleId) const {
    return mSocial->SpouseOf(roleId).value_or(0);
}

void World::FillSocialAttributes(std::int32_t roleId, NET_SIS_get_role_init_state_att& block) const {
    block.dwSpouseID = SpouseIdOf(roleId);
    for (const Oath& oath : mSocial->BrotherhoodOf(roleId)) {
        // The brotherhood includes the other members too, but only the role's own oath fills the
        // block. Without one, the two brotherhood fields stay as the caller left them.
        if (oath.roleId != roleId) continue;
        block.nBrotherhood = oath.brotherhood;
        block.byBrotherPos = static_cast<std::uint8_t>(oath.rank);
    }
}

void World::Propose(std::int32_t roleId, const marry::NET_SIC_male_propose& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    const Player& player = found->second;
    const auto refuse = [&](std::int32_t code) {
        SendTo(roleId, Messages::Alone(marry::NET_SIS_propose_to_both{roleId, code}));
    };
    if (mSocial->SpouseOf(roleId)) return refuse(SocialRefusal::kAlreadyMarried);

    const Clock::time_point now = mOptions.now();
    const Point at = player.motion.At(now);
    std::optional<std::pair<float, std::int32_t>> nearest;
    // Remembers that a role who otherwise fitted was turned down for being married. It serves only
    // to choose the refusal code below.
    bool someoneMarried = false;
    const auto consider = [&](std::int32_t id, std::int32_t mapId, std::uint8_t sex, Point where) {
        // A destination of 0 means whoever is nearest; any other value admits that one role only.
        const bool wanted = request.dwDestRoleID == 0 || request.dwDestRoleID == id;
        if (!wanted || id == roleId || mapId != player.mapId || sex == player.role.sex) return;
        if (IsBlocked(id, roleId) || IsBlocked(roleId, id)) return;
        // Comes after the checks of map, sex and blocks, so that a married role which would not
        // have fitted anyway does not count.
        if (mSocial->SpouseOf(id)) {
            someoneMarried = true;
            return;
        }
        const float distance = Distance(at, where);
        if (!nearest || distance < nearest->first) nearest = std::pair{distance, id};
    };
    for (const auto& [id, other] : mPlayers) {
        if (other.inView) consider(id, other.mapId, other.role.sex, other.motion.At(now));
    }
    for (const auto& [id, resident] : mResidents) {
        // A stall keeper minds its stall.
        if (resident.isRole && !mOfflineStrollers.contains(id) && !IsStallKeeper(id)) {
            consider(id, resident.mapId, resident.sex, resident.motion.At(now));
        }
    }
    // Asking for role 12, who is near but married, gives kPartnerMarried. Asking for anyone while
    // all around are married gives kNoPartnerNear, because no particular partner was named.
    if (!nearest) {
        return refuse(someoneMarried && request.dwDestRoleID != 0 ? SocialRefusal::kPartnerMarried
                                                                  : SocialRefusal::kNoPartnerNear);
    }
    const std::int32_t partnerId = nearest->second;
    // A new proposal takes the place of the proposer's earlier one.
    std::erase_if(mProposals, [&](const Proposal& p) { return p.proposerId == roleId; });
    // The time set here matters only when the partner is a simulated player, whom TickSocial
    // answers for. A real partner answers through AnswerProposal, at any time while the proposal
    // stands.
    mProposals.push_back({roleId, partnerId, now + kProposalThought});
    const auto asked = Messages::Alone(marry::NET_SIS_propose_to_both{roleId, 0});
    SendTo(roleId, asked);
    SendTo(partnerId, asked);
}

void World::AnswerProposal(std::int32_t roleId, const marry::NET_SIC_propose_reply& request) {
    const std::int32_t proposerId = request.dwSrcRoleID;
    const auto answered = [&](std::int32_t code) {
        return Messages::Alone(marry::NET_SIS_propose_reply_to_both{proposerId, roleId, code});
    };
    // Both ids must match, so a role can answer only a proposal that was really made to it.
    const auto proposal = std::ranges::find_if(
        mProposals, [&](const Proposal& p) { return p.proposerId == proposerId && p.partnerId == roleId; });
    if (proposal == mProposals.end()) return SendTo(roleId, answered(SocialRefusal::kNoProposal));
    // Taken out before the answer is judged: a proposal is used up by its first answer, whatever
    // comes of it. The ids used below are copies and do not depend on the erased entry.
    mProposals.erase(proposal);
    if (!mPlayers.contains(proposerId) && !IsStroller(proposerId)) {
        return SendTo(roleId, answered(SocialRefusal::kProposerGone));
    }
    std::int32_t refusal = 0;
    // The first reason found is the one sent. Both marriages are checked again, since either role
    // may have wed someone else after the proposal was made.
    if (!request.bAgree) {
        refusal = SocialRefusal::kProposalRefused;
    } else if (mSocial->SpouseOf(roleId)) {
        refusal = SocialRefusal::kAlreadyMarried;
    } else if (mSocial->SpouseOf(proposerId)) {
        refusal = SocialRefusal::kPartnerMarried;
    }
    if (refusal != 0) {
        // Both sides get the same code, worded from the view of the one who answers:
        // kAlreadyMarried means that one, kPartnerMarried the proposer.
        SendTo(roleId, answered(refusal));
        SendTo(proposerId, answered(refusal));
        return;
    }
    Wed(proposerId, roleId);
}

namespace {

/// Sends the packets to the two roles and to every player who sees either of them, each once.
template <class Players>
void ToBothAndViewers(const Players& players, std::int32_t a, std::int32_t b, std::optional<std::int32_t> mapA,
                      std::optional<std::int32_t> mapB, const PacketSession::Replies& packets) {
    for (const auto& [id, player] : players) {
        // An empty map id equals no player's map, so a role whose place is unknown brings in no
        // viewers.
        const bool sees = player.inView && (player.mapId == mapA || player.mapId == mapB);
        // One condition per player is what keeps it to a single copy, even for a spouse who also
        // sees the other.
        if (id == a || id == b || sees) player.link->Send(packets);
    }
}

}  // namespace

void World::Wed(std::int32_t proposerId, std::int32_t partnerId) {
    // Marriage is two mirrored entries, and SpouseOf must give the right answer from either side.
    // Nothing is checked here: both callers make sure first that neither role is married.
    mSocial->Put({proposerId, Tie::spouse, partnerId});
    mSocial->Put({partnerId, Tie::spouse, proposerId});
    SetSpouse(proposerId, partnerId);
    SetSpouse(partnerId, proposerId);
    // The spouse shows among the friends.
    Befriend(proposerId, partnerId);
    const auto mapA = WhereIs(proposerId);
    const auto mapB = WhereIs(partnerId);
    ToBothAndViewers(mPlayers, proposerId, partnerId, mapA ? std::optional(mapA->first) : std::nullopt,
                     mapB ? std::optional(mapB->first) : std::nullopt,
                     Messages::Alone(marry::NET_SIS_propose_reply_to_both{proposerId, partnerId, 0}));
    sulo::Logger::Debug("game server: roles {0} and {1} are married", proposerId, partnerId);
}

void World::Part(std::int32_t roleId, std::int32_t spouseId) {
    // Undoes what Wed wrote: both entries and both copies. The friendship that came with the
    // marriage stays.
    mSocial->Remove(roleId, Tie::spouse, spouseId);
    mSocial->Remove(spouseId, Tie::spouse, roleId);
    SetSpouse(roleId, 0);
    SetSpouse(spouseId, 0);
    const auto mapA = WhereIs(roleId);
    const auto mapB = WhereIs(spouseId);
    ToBothAndViewers(mPlayers, roleId, spouseId, mapA ? std::optional(mapA->first) : std::nullopt,
                     mapB ? std::optional(mapB->first) : std::nullopt,
                     Messages::Alone(marry::NET_SIS_remote_role_divorce{0, roleId, spouseId}));
}

void World::Divorce(std::int32_t roleId) {
    const auto spouseId = mSocial->SpouseOf(roleId);
    if (!spouseId) {
        return SendTo(roleId,
                      Messages::Alone(marry::NET_SIS_remote_role_divorce{SocialRefusal::kNotMarried, roleId, 0}));
    }
    // The spouse need not agree or be in the world; the ties are cut on both sides at once.
    Part(roleId, *spouseId);
}

// Coming and going, and the simulated players.

void World::SocialJoined(std::int32_t roleId) {
    // The role must already be in mPlayers, otherwise SetSpouse finds no record to fill. This also
    // picks up a marriage or divorce that happened while it was away.
    SetSpouse(roleId, SpouseIdOf(roleId));
    for (const std::int32_t watcher : mSocial->WatchersOf(roleId)) {
        SendTo(watcher, Messages::Alone(NET_SIS_login_to_relation{roleId}));
    }
    // Only a role with an empty friend list that was never greeted gets a date for a greeting, so
    // one who later removes all its friends is not greeted again.
    if (mSocial->List(roleId, Tie::friendOf).empty() && !mGreeted.contains(roleId)) {
        std::uniform_int_distribution<long> delay(kSoonestGreeting.count(), kLatestGreeting.count());
        mGreetings[roleId] = mOptions.now() + std::chrono::seconds(delay(mRandom));
    }
}

void World::SocialLeft(std::int32_t roleId) {
    const auto found = mPlayers.find(roleId);
    // The level is read from the player's record, so this should run while the role is still in
    // mPlayers; after that, watchers are sent level 0.
    const std::int16_t level = found == mPlayers.end() ? 0 : found->second.role.level;
    for (const std::int32_t watcher : mSocial->WatchersOf(roleId)) {
        SendTo(watcher, Messages::Alone(NET_SIS_logout_to_relation{roleId, 0, level}));
    }
    // Proposals end with either party's leaving, so nobody can accept one from a role that has
    // gone.
    std::erase_if(mProposals, [&](const Proposal& p) { return p.proposerId == roleId || p.partnerId == roleId; });
    // A greeting still pending is dropped without marking the role as greeted, so its next arrival
    // draws a new time.
    mGreetings.erase(roleId);
}

void World::TickSocial(Clock::time_point now) {
    // A simulated player says yes to a proposal once it has thought it over.
    const auto due = std::ranges::partition(
        mProposals, [&](const Proposal& p) { return !IsStroller(p.partnerId) || now < p.answersAt; });
    // The partition puts those still waiting first, so the tail holds the due ones. A proposal due
    // at second 12 stays at 11.9 and is taken at 12. Those made to real players never fall due
    // here. The due ones leave mProposals before any is acted on.
    std::vector<Proposal> answered(due.begin(), due.end());
    mProposals.erase(due.begin(), due.end());
    for (const Proposal& proposal : answered) {
        // Tested for each proposal in turn, because one handled earlier in the same tick may have
        // wed the partner. If two players ask the same simulated player, the second finds it
        // married, and its proposal lapses without a packet.
        const bool free = !mSocial->SpouseOf(proposal.proposerId) && !mSocial->SpouseOf(proposal.partnerId);
        if (free && mPlayers.contains(proposal.proposerId)) Wed(proposal.proposerId, proposal.partnerId);
    }

    // A newcomer without friends is befriended by the simulated player nearest to it, when one is on its map.
    for (auto greeting = mGreetings.begin(); greeting != mGreetings.end();) {
        // A copy, not a reference: the entry is erased below while the id is still in use.
        const auto [roleId, at] = *greeting;
        const auto player = mPlayers.find(roleId);
        if (now < at || player == mPlayers.end()) {
            // A greeting not yet due is kept for a later tick; one whose player has gone is
            // removed.
            greeting = player == mPlayers.end() ? mGreetings.erase(greeting) : std::next(greeting);
            continue;
        }
        // Erased before the attempt, so each greeting is tried once, and the iterator already
        // stands on the next entry for every continue below.
        greeting = mGreetings.erase(greeting);
        // The role may have found a friend while the greeting was pending.
        if (!mSocial->List(roleId, Tie::friendOf).empty()) continue;
        const Point place = player->second.motion.At(now);
        std::optional<std::pair<float, std::int32_t>> nearest;
        for (const auto& [id, resident] : mResidents) {
            const bool fits = resident.isRole && resident.mapId == player->second.mapId &&
                              !mOfflineStrollers.contains(id) && !IsBlocked(roleId, id);
            // The distance is worked out only for those who fit; the 0 for the rest is never
            // compared, because the next line tests the fit first.
            const float distance = fits ? Distance(place, resident.motion.At(now)) : 0;
            if (fits && (!nearest || distance < nearest->first)) nearest = std::pair{distance, id};
        }
        // With nobody suitable on the map the role is not marked as greeted, so it can get another
        // greeting when it next joins without friends.
        if (!nearest) continue;
        mGreeted.insert(roleId);
        // Writes both lists. The player learns of its new friend through the packet AddFriend
        // sends; the one for the simulated player goes nowhere.
        Befriend(nearest->second, roleId);
    }
}

}  // namespace sandbox
