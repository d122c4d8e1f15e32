#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Store.h"

namespace sandbox {

/// The refusals of the social requests, as the client's "E_Social_" texts name them. 64 and 65 are not refusals:
/// they are the texts of a new friend and of a role put on the black list.
struct SocialRefusal {
    static constexpr std::int32_t kUnknownRole = 1;
    static constexpr std::int32_t kYourself = 2;
    static constexpr std::int32_t kAlreadyFriend = 3;
    static constexpr std::int32_t kFriendListFull = 4;
    static constexpr std::int32_t kNotFriend = 5;
    static constexpr std::int32_t kAlreadyBlocked = 6;
    static constexpr std::int32_t kBlackListFull = 7;
    static constexpr std::int32_t kNotBlocked = 8;
    /// The role has put the asker on its black list.
    static constexpr std::int32_t kBlockedByThem = 9;
    static constexpr std::int32_t kAlreadyEnemy = 10;
    static constexpr std::int32_t kNotEnemy = 11;
    static constexpr std::int32_t kEnemyListFull = 12;
    // Marriage.
    static constexpr std::int32_t kNoPartnerNear = 20;
    static constexpr std::int32_t kAlreadyMarried = 21;
    static constexpr std::int32_t kPartnerMarried = 22;
    static constexpr std::int32_t kNoProposal = 23;
    static constexpr std::int32_t kProposalRefused = 24;
    static constexpr std::int32_t kNotMarried = 25;
    static constexpr std::int32_t kProposerGone = 26;
};

/// What another role is to a role: the list that holds it.
enum class Tie : std::int32_t {
    friendOf = 1,
    blocked = 2,
    enemy = 3,
    /// The other role is the role's master; its apprentices are the roles that name it so.
    master = 4,
    spouse = 5,
};

/// The most that a friendship grows to.
constexpr std::int32_t kMostFriendship = 9'999;

/// One entry of a role's list, in the order that the list gained it.
struct SocialEntry {
    std::int32_t roleId = 0;
    Tie tie = Tie::friendOf;
    std::int32_t otherId = 0;
    /// An enemy's: how often the role killed it, and how often it killed the role.
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    /// A friend's friendship value.
    std::int32_t value = 0;

    bool operator==(const SocialEntry&) const = default;
};

/// One sworn brother: the brotherhood, the rank in it (0 is the eldest) and the brotherhood value.
struct Oath {
    std::int32_t groupId = 0;
    std::int32_t roleId = 0;
    std::int32_t rank = 0;
    std::int32_t brotherhood = 0;

    bool operator==(const Oath&) const = default;
};

/// Every role's friends, black list, enemies, master, spouse and sworn brothers, kept in the store at each change.
/// The simulated players take part under their unit ids; the store keeps their names too, so that a world whose
/// units are numbered otherwise finds them again. A list holds a role once.
class SocialBook {
public:
    static constexpr std::size_t kMostFriends = 50;
    static constexpr std::size_t kMostBlocked = 50;
    static constexpr std::size_t kMostEnemies = 50;
    /// The brotherhood value of one who has just sworn.
    static constexpr std::int32_t kFirstBrotherhood = 10;

    /// `strollers` are the simulated players of this world by unit id; entries of simulated players that it no
    /// longer has are dropped.
    SocialBook(Store& store, std::map<std::int32_t, std::string> strollers);

    bool Has(std::int32_t roleId, Tie tie, std::int32_t otherId) const;
    std::optional<SocialEntry> Find(std::int32_t roleId, Tie tie, std::int32_t otherId) const;
    /// The role's list of that tie, oldest first.
    std::vector<SocialEntry> List(std::int32_t roleId, Tie tie) const;
    /// Adds the entry, or replaces the one of the same role, tie and other role in its place.
    void Put(const SocialEntry& entry);
    /// False when there was none.
    bool Remove(std::int32_t roleId, Tie tie, std::int32_t otherId);

    /// 0 when the role may put the other on that list, else the refusal. A friend or an enemy needs room, a
    /// friend also a role that has not blocked the asker; nobody lists itself.
    std::int32_t CanAdd(std::int32_t roleId, Tie tie, std::int32_t otherId) const;

    std::optional<std::int32_t> SpouseOf(std::int32_t roleId) const;
    std::optional<std::int32_t> MasterOf(std::int32_t roleId) const;
    /// The roles whose master it is, oldest first.
    std::vector<std::int32_t> ApprenticesOf(std::int32_t roleId) const;

    /// The role's brotherhood by rank, the role among them; empty for one who has sworn with nobody.
    std::vector<Oath> BrotherhoodOf(std::int32_t roleId) const;
    /// The other role joins the role's brotherhood as its youngest, or the two found one; one who has sworn with
    /// others already leaves them first. False when they are sworn already, or the same role.
    bool Swear(std::int32_t roleId, std::int32_t otherId);
    /// The role leaves its brotherhood; one left alone leaves it too. False when it had none.
    bool Forswear(std::int32_t roleId);

    /// Everyone who would see the role come or go: whoever lists it as friend, blocked role or enemy, its master,
    /// its apprentices and their fellows under the same master.
    std::vector<std::int32_t> WatchersOf(std::int32_t roleId) const;

private:
    void Load(const std::map<std::int32_t, std::string>& strollers);
    /// The name that the store keeps beside a simulated player's id; empty for a player's role.
    std::string StrollerName(std::int32_t id) const;
    void SaveRole(std::int32_t roleId);
    void SaveOaths();

    Store& mStore;
    std::map<std::int32_t, std::string> mStrollers;
    std::vector<SocialEntry> mEntries;
    std::vector<Oath> mOaths;
    std::int32_t mNextGroupId = 1;
};

}  // namespace sandbox
