#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/ListenerList.h"
#include "gameProtocal/chat/ChatItems.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/world/Names.h"

namespace game {

class GameItemGrid;

/// What the client learns about other roles and guilds by id: role names, guild names and stall titles. A name that
/// is not cached yet gives nothing and is queued; once a frame each kind's queued ids go to the game server in one
/// lookup, and the dispatcher stores the answers here. Main thread only.
class DataPool {
public:
    /// Views that wait for a role's name to finish their text.
    class RoleNameListener {
    public:
        virtual void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) = 0;

    protected:
        ~RoleNameListener() = default;
    };

    /// The wire's count of ids is 16 bits; more wait for the next frame's lookup.
    static constexpr std::size_t kMostIdsPerLookup = 32767;

    /// Made on first use; there is never a second.
    static DataPool& Instance();
    /// Forgets every name and title, and what was waiting for a lookup. The listeners stay.
    static void ClearInstance();

    // Ids 0 and -1 name no role or guild: nothing for them, and nothing is queued.
    std::optional<std::string> RequestRoleName(std::int32_t roleId);
    std::optional<std::string> RequestGuildName(std::int32_t guildId);
    /// Queues any id, 0 and -1 too.
    std::optional<std::string> RequestStallName(std::int32_t roleId);

    // These never queue a lookup.
    std::optional<std::string> TryGetRoleName(std::int32_t roleId) const;
    std::optional<std::string> TryGetGuildName(std::int32_t guildId) const;

    /// Tells every role-name listener, also when the name was cached already.
    void SetRoleName(std::int32_t roleId, std::string name);
    void SetGuildName(std::int32_t guildId, std::string name);
    void SetStallName(std::int32_t roleId, std::string name);

    void AddRoleNameListener(engine::Ref<RoleNameListener> listener) { roleNameListeners.Add(std::move(listener)); }
    void RemoveRoleNameListener(const RoleNameListener* listener) { roleNameListeners.Remove(listener); }

    /// Sends the lookups that were queued since the last call, at most one of each kind: role names, stall titles,
    /// then guild names. Called once a frame while the game channel is connected.
    void RequestUpdatePool();

    // The items that players linked in chat, by serial; the first of two records of one serial in a message counts.

    /// Holds the newest kMostChatItems; older ones leave first.
    static constexpr std::size_t kMostChatItems = 256;
    void AddItem(const nolt::NET_SIS_chat_item& data);
    /// Null for a serial that never came or has left.
    std::shared_ptr<GameItemGrid> TryGet(std::int64_t itemId) const;

private:
    /// Ids waiting for a lookup, each once, in the order of their first request.
    class PendingIds {
    public:
        void Add(std::int32_t id);
        bool IsEmpty() const { return mOrder.empty(); }
        /// Moves up to kMostIdsPerLookup of them, oldest first, into `ids`.
        void TakeInto(std::vector<std::int32_t>& ids);
        /// Ahead of the others, as they were before they were taken.
        void PutBack(const std::vector<std::int32_t>& ids);
        void Clear();

    private:
        std::vector<std::int32_t> mOrder;
        std::unordered_set<std::int32_t> mMembers;
    };

    using NameMap = std::unordered_map<std::int32_t, std::string>;

    static std::optional<std::string> Find(const NameMap& names, std::int32_t id);
    static std::optional<std::string> Request(const NameMap& names, PendingIds& pending, std::int32_t id);
    /// Sends one lookup over the request's own id array, so that steady traffic allocates nothing.
    template <class Lookup>
    static void SendLookup(Lookup& request, std::vector<std::int32_t>& ids, PendingIds& pending);

    NameMap guildNameCache;
    PendingIds requestGuildNames;
    nolt::NET_SIC_get_guild_name guild_name_req;
    engine::ListenerList<RoleNameListener> roleNameListeners;
    NameMap roleNameCache;
    PendingIds requestRoleNames;
    nolt::NET_SIC_role_set_some_name role_name_req;
    NameMap stallNameCache;
    PendingIds requestStallNames;
    nolt::NET_SIC_stall_get_title role_stall_name_req;

    /// A slot of its own for each serial, out of every container.
    std::shared_ptr<GameItemGrid>& ChatItemSlot(std::int64_t serial);
    std::unordered_map<std::int64_t, std::shared_ptr<GameItemGrid>> itemCache;
    /// Oldest first.
    std::deque<std::int64_t> itemCacheOrder;
};

}  // namespace game
