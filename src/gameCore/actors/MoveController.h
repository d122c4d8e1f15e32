#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class ITilemapNavigation;

/// How a step of the player's mover went; bits, several of which may be set.
enum class MoveFlag : std::uint8_t {
    /// Straight, as asked.
    none = 0,
    /// Slid along a collider.
    collisioningModifyDirection = 1,
    /// Slid along a blocked edge of the grid.
    navModifyDirection = 2,
    /// Did not move: no direction, or a collider in the way.
    blockedFlag = 4,
    collisioningBlocked = 4,
    error = 4,
    /// Did not move: the grid blocks both the step and the slide.
    navBlocked = 8,
};

constexpr MoveFlag operator|(MoveFlag a, MoveFlag b) {
    return static_cast<MoveFlag>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr MoveFlag& operator|=(MoveFlag& a, MoveFlag b) {
    return a = a | b;
}
/// Whether any bit of `flag` is set in `value`.
constexpr bool HasFlag(MoveFlag value, MoveFlag flag) {
    return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(flag)) != 0;
}

/// Moves the local player over the map's tile grid: the only place where its position changes while it walks. A step
/// that the grid blocks turns into a slide of the full step along the blocking edge, taken from where the player
/// stood, or into no step at all; the player never creeps up to the hit point. It writes its node's position, with the
/// depth following y. Positions and distances are world units; the grid works in pixels.
class MoveController : public engine::Component {
public:
    static constexpr std::size_t kHitBufferSize = 16;
    static constexpr std::size_t kTangentHitBufferSize = 8;
    /// The body's radius when the node carries no unit.
    static constexpr float kDefaultBodyRadius = 0.3F;

    /// Whether the player bumps into other units; otherwise only the ground stops it.
    void EnableCollisioningUnitLayer(bool value) { mCollisioningUnitLayer = value; }
    bool IsCollisioningUnitLayer() const { return mCollisioningUnitLayer; }

    /// At most `distance` along the unit vector `direction`, over the current scene's grid; the new position. With no
    /// grid everything is blocked. A step of no length moves nothing and looks at nothing.
    engine::Vec2 Move(engine::Vec2 direction, float distance, MoveFlag& flag);
    engine::Vec2 Move(const ITilemapNavigation& nav, engine::Vec2 direction, float distance, MoveFlag& flag);
    /// The same contract against the colliders of the ground (and of units, when enabled) instead of the grid's
    /// edges; the grid only refuses an end point on a blocked cell.
    engine::Vec2 Move0(engine::Vec2 direction, float distance, MoveFlag& flag);
    engine::Vec2 Move0(const ITilemapNavigation& nav, engine::Vec2 direction, float distance, MoveFlag& flag);

    /// The body's position: the node's x and y.
    engine::Vec2 Position() const;

private:
    void Place(engine::Vec2 q);
    float BodyRadius() const;
    /// The layers that stop Move0.
    engine::LayerMask BlockingLayers() const;

    std::array<engine::Hit, kHitBufferSize> raycastHit2DList{};
    std::array<engine::Hit, kTangentHitBufferSize> tangentRaycastHit2DList{};
    bool mCollisioningUnitLayer = false;

    DAVO_FIELDS(MoveController);
};

}  // namespace game
