#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

struct sqlite3;

namespace sandbox {

class PasswordVault;

/// One account. Accounts of a channel login have no password, and their names live apart from the others'.
struct Account {
    std::int32_t id = 0;
    std::string name;
    std::int32_t channel = 0;
    sulo::Bytes sealedPassword;
};

/// One role of an account on one server.
struct Role {
    std::int32_t id = 0;
    std::int32_t accountId = 0;
    std::int32_t serverId = 0;
    std::string name;
    std::int32_t classType = 0;
    std::uint8_t sex = 0;
    std::uint8_t level = 0;
    /// Unix seconds.
    std::int64_t createdAt = 0;
    /// Where the role stood when it was last seen: a map id, 0 before its first entry, and a point of that map in
    /// world units.
    std::int32_t mapId = 0;
    float x = 0;
    float y = 0;
    /// The experience gained within its level.
    std::int64_t exp = 0;
};

/// The accounts, roles, settings blocks and items, in one SQLite file. Any thread may call; the calls take turns.
/// One skill that a role has learnt: its level and the proficiency gathered at that level.
struct SkillRecord {
    std::int32_t skillId = 0;
    std::int32_t level = 1;
    std::int32_t proficiency = 0;

    bool operator==(const SkillRecord&) const = default;
};

/// One title that a role owns: when it was gained, and the slot that wears it.
struct TitleRecord {
    std::int32_t titleId = 0;
    /// Unix seconds.
    std::int64_t gainedAt = 0;
    /// 0 to 2, or -1 while it is not worn.
    std::int32_t slot = -1;

    bool operator==(const TitleRecord&) const = default;
};

/// A role's quests: the ones that it has completed, in the order completed, and the ones that it runs, in the order
/// accepted, each with its kills of the quest's monsters so far.
struct QuestLog {
    static constexpr std::size_t kCountedMonsters = 6;
    struct Open {
        std::int16_t questId = 0;
        std::array<std::int16_t, kCountedMonsters> kills{};

        bool operator==(const Open&) const = default;
    };
    std::vector<std::int16_t> completed;
    std::vector<Open> open;

    bool operator==(const QuestLog&) const = default;
};

/// One entry of a role's social lists as the store keeps it. A simulated player's id comes with its name, which
/// outlives the numbering of the world's units; a player's role has an empty name here.
struct StoredTie {
    std::int32_t roleId = 0;
    std::string roleName;
    std::int32_t tie = 0;
    std::int32_t otherId = 0;
    std::string otherName;
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    std::int32_t value = 0;

    bool operator==(const StoredTie&) const = default;
};

/// One member of a sworn brotherhood as the store keeps it, named as a social entry is.
struct StoredOath {
    std::int32_t groupId = 0;
    std::int32_t roleId = 0;
    std::string roleName;
    std::int32_t rank = 0;
    std::int32_t brotherhood = 0;

    bool operator==(const StoredOath&) const = default;
};

/// One listing of the trading house as the store keeps it: the item's serial names it.
struct StoredListing {
    std::int64_t serial = 0;
    /// The item on offer, in the form of its equipment message record; its count is the count on offer.
    sulo::Bytes item;
    std::int32_t sellerId = 0;
    std::int32_t buyerId = 0;
    std::int32_t unitPrice = 0;
    std::int32_t state = 0;
    /// Unix seconds.
    std::int64_t listedAt = 0;
    std::int64_t endsAt = 0;
    /// The yuanbao that its sales earned the seller while it was away, not yet told.
    std::int64_t untold = 0;
    /// The pieces sold so far.
    std::int32_t sold = 0;

    bool operator==(const StoredListing&) const = default;
};

/// The accounts, roles and settings blocks, in one SQLite file. Any thread may call; the calls take turns.
class Store {
public:
    enum class CreateRoleRefusal { nameTaken, noFreeSlot };

    /// Throws a SandboxError when the file cannot be opened or is not a store.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// From now on the phone and identity numbers that accounts give, and the phones bound to them, are sealed with the
    /// vault, which must outlive the store; those that an older store kept in clear are sealed at once. Until then the
    /// store takes no such number but an empty one.
    void SealWith(const PasswordVault& vault);

    bool HasPasswordAccounts();
    std::optional<Account> FindAccount(std::string_view name, std::int32_t channel);
    /// Nothing when the name is taken. The phone and identity numbers are sealed; empty ones stay empty.
    std::optional<std::int32_t> AddAccount(const Account& account, std::string_view phone, std::string_view identity);

    /// Oldest first.
    std::vector<Role> Roles(std::int32_t accountId, std::int32_t serverId);
    std::optional<Role> FindRole(std::int32_t roleId);
    /// The roles of every account on a server, highest level first and then by name, at most `count` of them.
    std::vector<Role> TopRoles(std::int32_t serverId, std::int32_t count);
    /// Names are unique on a server, without regard to the case of ASCII letters.
    std::variant<Role, CreateRoleRefusal> CreateRole(const Role& role, std::size_t maxRolesPerServer);

    void SetRolePlace(std::int32_t roleId, std::int32_t mapId, float x, float y);
    void SetRoleProgress(std::int32_t roleId, std::uint8_t level, std::int64_t exp);

    /// Nothing when none was stored.
    std::optional<sulo::Bytes> Settings(std::int32_t roleId);
    void SetSettings(std::int32_t roleId, sulo::ByteView data);

    /// A role's item containers, in the form of the role's item block, and its silver.
    struct RoleItems {
        sulo::Bytes contents;
        std::int64_t silver = 0;
    };
    /// Nothing before the role first came into the world.
    std::optional<RoleItems> Items(std::int32_t roleId);
    /// `lastSerial` is the highest item serial handed out so far.
    void SetItems(std::int32_t roleId, const RoleItems& items, std::int64_t lastSerial);
    /// The highest item serial that the store has seen handed out; 0 for none.
    std::int64_t LastItemSerial();
    // A role's skills and titles.

    /// In the order learnt; nothing before the role first came into the world.
    std::optional<std::vector<SkillRecord>> Skills(std::int32_t roleId);
    void SetSkills(std::int32_t roleId, const std::vector<SkillRecord>& skills);
    /// In the order gained.
    std::vector<TitleRecord> Titles(std::int32_t roleId);
    void SetTitles(std::int32_t roleId, const std::vector<TitleRecord>& titles);
    // A role's quests.

    QuestLog Quests(std::int32_t roleId);
    void SetQuests(std::int32_t roleId, const QuestLog& quests);
    // The social lists and the sworn brotherhoods.

    /// Every role's entries, each role's in the order that it gained them.
    std::vector<StoredTie> Ties();
    /// Replaces the entries of the role, the simulated players' among them.
    void SetTies(std::int32_t roleId, const std::vector<StoredTie>& ties);
    std::vector<StoredOath> Oaths();
    void SetOaths(const std::vector<StoredOath>& oaths);
    // The trading house and every role's yuanbao.

    /// Every listing, oldest first.
    std::vector<StoredListing> Listings();
    void SetListing(const StoredListing& listing);
    /// Many at once, in one step.
    void SetListings(const std::vector<StoredListing>& listings);
    void RemoveListing(std::int64_t serial);
    void RemoveListings(const std::vector<std::int64_t>& serials);
    /// The highest serial among the listings; 0 for none.
    std::int64_t LastListingSerial();
    /// What the role holds; a role whose yuanbao never changed holds the starting amount.
    std::int64_t Yuanbao(std::int32_t roleId);
    /// Adds the change, which may be negative, in one step: the new amount, or nothing, with no change, when it would
    /// fall below 0 or rise above what the client's money record holds.
    std::optional<std::int64_t> ChangeYuanbao(std::int32_t roleId, std::int64_t change);
    /// What a new role holds.
    static constexpr std::int64_t kStartingYuanbao = 1'000;
    // The phones bound to accounts, and what each role may still buy of the mall's offers with a limit.

    /// Nothing while none is bound.
    std::optional<std::int64_t> BoundPhone(std::int32_t accountId);
    /// Nothing unbinds it.
    void SetBoundPhone(std::int32_t accountId, std::optional<std::int64_t> phone);
    /// By offer id; an offer that the role never bought of is not there.
    std::map<std::int32_t, std::int32_t> MallLimits(std::int32_t roleId);
    /// Nothing forgets the count, so that the offer's whole limit holds again.
    void SetMallLimit(std::int32_t roleId, std::int32_t offerId, std::optional<std::int32_t> left);

private:
    class Statement;

    void Execute(std::string_view sql);
    /// Ends the open transaction, if SQLite has not ended it already (as it does on a full disk), and never raises, so
    /// that the error that brought it here is the one that goes on.
    void RollBack() noexcept;
    /// Adds the columns that later versions of the store have and an older file lacks.
    void Upgrade();
    /// Seals what an older store keeps in clear; whether there was any.
    bool SealClearNumbers();
    /// The number sealed for its owner as that kind of number, or empty text when it is empty.
    void BindSealed(Statement& statement, std::string_view number, std::string_view owner, std::string_view kind) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDb;
    const PasswordVault* mVault = nullptr;
    std::mutex mMutex;
};

}  // namespace sandbox
