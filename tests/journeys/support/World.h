#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "journeys/support/Journey.h"

namespace game {
class CEntity;
class GameScene;
class ITilemapNavigation;
}  // namespace game

namespace journey {

/// A journey in the world: into the town with a new role, and about it on foot, as a player goes, by tapping the
/// ground and pushing the joystick. Positions are the world's, in world units.
class WorldJourney : public Journey {
protected:
    /// The map ids of the three maps.
    static constexpr std::int32_t kTown = 1;
    static constexpr std::int32_t kField = 2;
    static constexpr std::int32_t kCave = 3;

    /// From the first start of the game (started here unless it runs already), with its download, to a new role of that
    /// class standing in the town, made on a new account of that name.
    void EnterWorldAs(std::string_view account, std::string_view role, std::string_view profession = "Warrior",
                      std::string_view sex = "Male");
    /// Until the map of that id is loaded, with the player's unit in it and the loading view gone.
    void WaitForMap(std::int32_t mapId);
    /// Walks by tapping the ground along the way that the map's grid gives, until the player stands within `within`.
    void WalkTo(engine::Vec2 point, float within = 0.3F);
    /// Walks into the gate that leads to that map, and waits until that map is loaded.
    void WalkThroughGateTo(std::int32_t mapId);
    /// Until the names of the other roles in view have come and the figures had time to load, which take real time
    /// on the servers' side and the loader's, for a screenshot that shows the place as a player sees it.
    void LetThePlaceSettle();
    /// Holds the joystick pushed that way, a unit vector on the screen, for that long.
    void PushJoystick(engine::Vec2 direction, double seconds);

    /// Whether a loading view is at work.
    static bool IsLoading();
    /// Null while no map is loaded.
    static game::GameScene* Scene();
    /// The player's own unit; null while there is none.
    static game::CEntity* Me();
    static engine::Vec2 MyPosition();
    /// The unit of another role of that name that is in view, or null.
    static game::CEntity* UnitNamed(std::string_view roleName);
    /// The middle of the gate of the current map that leads to that map, as the map file places it.
    static std::optional<engine::Vec2> GateTo(std::int32_t mapId);
    /// The place of the current map's posthouse of that id, as the map file places it.
    static std::optional<engine::Vec2> PosthouseAt(std::int32_t posthouseId);
    /// The spawn point of monsters on the current map that lies nearest to the player, as the map file places it.
    static std::optional<engine::Vec2> NearestMonsterSpawn();
    /// Whether the point shows on the screen, clear of its edges and of the interface's panels.
    static bool IsOnScreen(engine::Vec2 point);
    /// Whether a tap at the point would reach the world rather than a panel of the interface.
    static bool IsOverTheWorld(engine::Vec2 point);
    static engine::Vec2 ToScreen(engine::Vec2 point);
    /// Whether a tap there, or a finger's width beside it, would reach the ground: the game's own hit test finds no
    /// unit in front of it, so that one that moves on by a frame or two still leaves the tap to the ground.
    static bool IsClearOfUnits(engine::Vec2 point);
    /// Whether the player could stand there: no other unit whose body blocks the way stands on it.
    static bool HasRoomAt(engine::Vec2 point);
    /// A point of open ground near that one, nearest first: on the screen, on a cell that the grid lets the player
    /// reach, with room to stand and clear of units for a tap. Units stroll, so it waits, a bounded number of frames,
    /// while they crowd every such point. For a walk whose journey needs only to get somewhere near.
    engine::Vec2 OpenGroundNear(engine::Vec2 point);
    /// A point to tap on the way from one point to the other, as far along as it misses the units, or beside its
    /// end; nothing when units crowd all of them.
    static std::optional<engine::Vec2> ClearTapNear(engine::Vec2 from, engine::Vec2 to,
                                                    const game::ITilemapNavigation& grid);
    /// A point to tap that ends the walk: within `within` of the point, the point itself first, where the player can
    /// stand and a tap reaches the ground; nothing while units take every one.
    static std::optional<engine::Vec2> EndTapNear(engine::Vec2 point, float within,
                                                  const game::ITilemapNavigation& grid);
};

}  // namespace journey
