#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

#include "gameProtocal/session/CrossServer.h"

namespace sandbox {

/// The hop between the two game servers of the sandbox: the home server, where roles live, and the cross server,
/// where roles of every realm meet on a map of its own. Both share the sandbox's world and store, so a role keeps its
/// bag, skills and quests across the hop. A server hands a role over and names the other's address; the other takes
/// the role's join only while that hand-over stands, with the account's verify code as the home server takes it.
/// Every call comes on the game server's thread.
class CrossServer {
public:
    using Clock = std::chrono::steady_clock;

    /// The kind of server; its number is the `byCrossType` of the map messages of its maps.
    enum class Realm : std::uint8_t { home = 0, cross = 1 };

    /// The join types of the NPCs' cross-server functions.
    static constexpr std::int32_t kToCross = 1;
    static constexpr std::int32_t kToHome = 2;
    /// Where a role arrives on the cross server.
    static constexpr std::int32_t kArenaMapId = 5;

    // The codes of a refused hop.
    static constexpr std::int32_t kUnknownJoinType = 1;
    static constexpr std::int32_t kAtHomeAlready = 2;
    static constexpr std::int32_t kOnCrossAlready = 3;
    static constexpr std::int32_t kDead = 5;
    static constexpr std::int32_t kCrossDown = 6;

    /// How long a handed-over role has to join the other server.
    static constexpr std::chrono::seconds kHandOverLifetime{60};

    CrossServer() = default;
    /// `crossPort` 0 for a cross server that is down.
    CrossServer(std::uint16_t homePort, std::uint16_t crossPort) : mHomePort(homePort), mCrossPort(crossPort) {}

    /// Where the servers listen, once they do.
    void SetPorts(std::uint16_t homePort, std::uint16_t crossPort) {
        mHomePort = homePort;
        mCrossPort = crossPort;
    }

    static Realm RealmOfMap(std::int32_t mapId) { return mapId == kArenaMapId ? Realm::cross : Realm::home; }

    /// The answer to a role that asks a server of `realm` whether it may go by the join type. Its `bCross` says which
    /// way the client asks next: a refusal names the way it stands already, so that its next ask changes nothing.
    nolt::NET_S2C_can_connect_ret CanConnect(Realm realm, std::int32_t joinType, bool isDead) const;

    /// Hands the role over from a server of `from` to the other, for the client's next join there: the address that
    /// its client connects to, or nothing when the other server is down.
    std::optional<nolt::NET_S2C_connect_server> HandOver(Realm from, std::int32_t roleId, std::int32_t accountId);
    /// Takes the role's join on a server of `to`, the hand-over used up; false when no hand-over of that role and
    /// account to that realm stands.
    bool TakeOver(Realm to, std::int32_t roleId, std::int32_t accountId);

private:
    struct HandedOver {
        Realm to = Realm::home;
        std::int32_t accountId = 0;
        Clock::time_point until{};
    };

    std::uint16_t mHomePort = 0;
    std::uint16_t mCrossPort = 0;
    /// By role id: the latest hand-over of each.
    std::map<std::int32_t, HandedOver> mHandedOver;
};

}  // namespace sandbox
