#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "gameProtocal/item/SafeCircle.h"
#include "sandbox/WorldMap.h"

namespace sandbox {

/// The shrinking safe circles of the maps. A circle loses radius at its pace from the moment it is drawn until
/// nothing is left of it; a client that comes onto its map later gets it as it stands then.
class SafeCircles {
public:
    using Clock = std::chrono::steady_clock;

    /// The circle that the team-battle maps draw when their first role comes in: around the map's middle, as wide
    /// as the map, shrinking to nothing in three minutes.
    static constexpr std::chrono::seconds kBattleShrinkTime{180};

    struct Circle {
        Point centre;
        float radius = 0;
        /// Radius lost a second.
        float speed = 0;
        Clock::time_point drawn{};

        /// The radius that is left at that moment.
        float RadiusAt(Clock::time_point now) const;
        nolt::item::NET_S2C_tvt_map_center_pos MessageAt(Clock::time_point now) const;
    };

    /// Draws a circle on the map and returns it.
    const Circle& Draw(std::int32_t mapId, Point centre, float radius, float speed, Clock::time_point now);
    /// The circles of the map that have radius left, the ones that shrank to nothing dropped.
    std::vector<Circle> Live(std::int32_t mapId, Clock::time_point now);
    /// Forgets the map's circles. Clients that show them keep them until they leave the map.
    void Clear(std::int32_t mapId) { mCircles.erase(mapId); }

private:
    std::map<std::int32_t, std::vector<Circle>> mCircles;
};

}  // namespace sandbox
