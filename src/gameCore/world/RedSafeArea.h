#pragma once

#include "engine/base/Math.h"

namespace nolt::item {
struct NET_S2C_tvt_map_center_pos;
}

namespace game {

/// A safe circle of a team-battle map: the ground outside it hurts, and it shrinks at its own pace until nothing is
/// left of it.
class RedSafeArea {
public:
    /// The server gives the centre as its x and z.
    static RedSafeArea Create(const nolt::item::NET_S2C_tvt_map_center_pos& data);

    /// Shrinks by the step's share of the speed, down to 0.
    void OnSceneUpdate(float dt);

    /// The centre, in world units.
    engine::Vec2 pos{0};
    /// In world units.
    float radius = 0;
    /// Radius lost a second.
    float lessenSpeed = 0;
};

}  // namespace game
