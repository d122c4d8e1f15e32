#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace nolt::map {
struct tag_map_trigger_info;
}

namespace game {

/// A trigger box of the current map, one of the exits to other maps among them. Stepping into it tells the game
/// server, which decides what follows.
class GameMapConnect {
public:
    /// Seconds before a trigger that has fired may fire again.
    static constexpr float kTrigWaitTime = 3;

    GameMapConnect(const nolt::map::tag_map_trigger_info& sInfo, std::int32_t mapId);

    /// Tells the server when the player, at a point of the scene plane in world units, has stepped in; true when this
    /// call did. A player who stays where it last fired does not fire it again.
    bool TestCollision(float pos_x, float pos_y, float dt);

    /// In the scene plane, in world units: the server's x and z.
    engine::Rect areaRect;
    std::int32_t uid = 0;
    std::int32_t mapId = 0;
    std::int32_t e_type = 0;
    std::int32_t dst_map_id = 0;
    std::int32_t dst_way_point_id = 0;
    std::int32_t dst_quest_id = 0;
    float trigWaitTime = 0;
    engine::Vec2 preSendPlayerPos{-std::numeric_limits<float>::infinity()};
};

}  // namespace game
