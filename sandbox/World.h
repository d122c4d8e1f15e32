#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/Names.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/FrameServer.h"
#include "sandbox/Store.h"
#include "sandbox/WorldMap.h"

namespace sandbox {

/// The maps and whoever is on them: the players' roles, the simulated players who stroll in the town, the townsfolk
/// and the monsters. It tells each player's client what comes into view, walks, stops and goes, and keeps where
/// each role stands. Every call comes on the game server's thread.
class World {
public:
    using Clock = std::chrono::steady_clock;
    using Replies = PacketSession::Replies;

    /// How often the residents are moved on.
    static constexpr std::chrono::milliseconds kTickPeriod{100};
    /// How far the server's idea of a walking role may lag behind its client before a trigger is not believed.
    static constexpr float kTriggerSlack = 2.0F;

    struct Options {
        /// The first unit id of the creatures and of the simulated players; the store's role ids stay below.
        std::int32_t firstResidentId = 1'000'000'000;
        /// How many simulated players stroll in the town.
        std::size_t strollers = 6;
        std::uint32_t seed = 20'260'101;
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
    };

    World(Store& store, std::map<std::int32_t, std::shared_ptr<const WorldMap>> maps, Options options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The role comes into the world on this connection: the answer names the map that its client loads, where the
    /// role stood when it was last seen. Another connection of the same role is dropped.
    nolt::NET_SIS_goto_new_map Join(std::int32_t roleId, std::shared_ptr<PacketSession::Link> link);
    /// The connection has gone: the role leaves the view of the others, and its place is kept. Nothing happens when
    /// the role has come in on another connection since.
    void Leave(std::int32_t roleId, const PacketSession::Link& link);
    /// Keeps the place of every role in the world, for a stop of the server.
    void SaveAll();

    /// The client has loaded the map: everyone on it comes into its view, and it into theirs.
    void LoadComplete(std::int32_t roleId, Replies& replies);
    void Walk(std::int32_t roleId, const nolt::NET_SIC_mouse_walk& walk);
    void Stop(std::int32_t roleId, const nolt::NET_SIC_stop_walk& stop);
    void Trigger(std::int32_t roleId, const nolt::map::NET_SIC_role_map_trigger& trigger, Replies& replies);
    /// The names of the roles that the world knows, the offline ones among them; others are left out.
    nolt::NET_SIS_role_get_some_name Names(const nolt::NET_SIC_role_set_some_name& request);
    nolt::NET_SIS_get_guild_name GuildNames(const nolt::NET_SIC_get_guild_name& request) const;

    /// A game master's command, for the role that gives it: "goto MAP [X Y]", "move UNIT X Y", "drop [ROLE]",
    /// "hurt UNIT AMOUNT" (a blow from the role that leaves the unit at least 1 health), "where". Its result, or why
    /// it was refused, in one line.
    std::string Command(std::int32_t roleId, std::string_view command);
    /// Whether a role of that id is in the world now.
    bool IsOnline(std::int32_t roleId) const { return mPlayers.contains(roleId); }
    /// The unit id of an online role or of a resident of that name; letter case aside.
    std::optional<std::int32_t> FindByName(std::string_view name) const;
    /// Where the world holds a unit to be now, when it knows it.
    std::optional<std::pair<std::int32_t, Point>> WhereIs(std::int32_t unitId) const;

    /// Moves the residents on.
    void Tick();

private:
    /// A straight move from one point to another, or a stand when both are the same.
    struct Motion {
        Point from;
        Point to;
        Clock::time_point start{};
        float seconds = 0;

        Point At(Clock::time_point now) const;
        bool IsMoving(Clock::time_point now) const;
    };

    /// A creature or a simulated player: the world moves it itself.
    struct Resident {
        std::int32_t id = 0;
        std::int32_t mapId = 0;
        bool isRole = false;
        // A creature's template, or a simulated player's looks, name and standing.
        std::int32_t tmpl = 0;
        std::string name;
        std::int32_t classType = 0;
        std::uint8_t sex = 0;
        std::uint8_t level = 1;
        std::int32_t titleId = 0;
        std::int32_t guildId = 0;
        std::int32_t maxHp = 0;
        /// How much of its health it has lost.
        std::int32_t hurt = 0;
        // Where it keeps to and how it goes.
        Point home;
        float radius = 0;
        float speed = 0;
        bool strolls = false;
        Point facing{0, -1};
        Motion motion;
        bool isMoving = false;
        Clock::time_point nextMove{};
    };

    /// A player's role on its connection.
    struct Player {
        Role role;
        std::shared_ptr<PacketSession::Link> link;
        std::int32_t mapId = 0;
        /// False while its client loads the map: nothing of the map is sent to it then.
        bool inView = false;
        Motion motion;
        Point facing{0, -1};
        /// World units a second, running.
        float speed = 0;
        /// How much of its health it has lost since it came into the world.
        std::int32_t hurt = 0;
    };

    /// A map's name and a point of it, for the log and a game master.
    static std::string Describe(std::string_view map, Point at);

    const WorldMap* FindMap(std::int32_t mapId) const;
    void Populate();
    void AddResident(Resident resident);
    /// A point on open ground within the radius of the centre and in its sight, or the centre itself when none comes
    /// up.
    Point OpenPointNear(const WorldMap& map, Point centre, float radius);

    /// Sends the map message that puts the player at the point, and takes it out of the others' view until its
    /// client has loaded the map; a point of the same map is a jump without loading.
    void Place(Player& player, const WorldMap& map, Point at, Point facing, Replies* replies);
    void RemoveFromView(const Player& player);
    void SavePlace(const Player& player);

    /// Sends the packets to every player who sees the map, but the one of `exceptId`.
    void ToViewers(std::int32_t mapId, const Replies& packets, std::int32_t exceptId = 0);
    void MoveResident(Resident& resident, Point to, Clock::time_point now);
    /// Takes health from a unit, tells everyone who sees it, and returns what it has left.
    std::int32_t Hurt(std::int32_t unitId, std::int32_t amount, std::int32_t fromId);
    void StandResident(Resident& resident, Clock::time_point now);
    Clock::time_point NextRest(Clock::time_point now);

    /// What another client sees of a role, whether a person or the world plays it.
    struct RoleLooks {
        std::int32_t id = 0;
        std::int32_t classType = 0;
        std::uint8_t sex = 0;
        std::uint8_t level = 0;
        std::int32_t guildId = 0;
        std::int32_t titleId = 0;
        /// Health below its most.
        std::int32_t hurt = 0;
        /// World units a second, running.
        float runSpeed = 0;
    };
    static nolt::NET_SIS_get_remote_role_state RoleRecord(const RoleLooks& looks, const Motion& motion, Point facing,
                                                          Clock::time_point now);
    static nolt::NET_SIS_get_remote_role_state RecordOf(const Player& player, Clock::time_point now);
    static nolt::NET_SIS_get_remote_role_state RecordOf(const Resident& resident, Clock::time_point now);
    nolt::NET_SIS_get_remote_creature_state CreatureRecordOf(const Resident& resident, Clock::time_point now) const;
    sulo::PacketPtr EnteringView(const Resident& resident, Clock::time_point now) const;

    Store& mStore;
    const std::map<std::int32_t, std::shared_ptr<const WorldMap>> mMaps;
    const Options mOptions;
    std::mt19937 mRandom;
    std::map<std::int32_t, Player> mPlayers;
    std::map<std::int32_t, Resident> mResidents;
};

}  // namespace sandbox
