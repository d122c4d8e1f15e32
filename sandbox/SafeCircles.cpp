/*
 * Stores each circle as drawn and works out its radius from the elapsed time on request, so no
 * timer shrinks it, and a spent one stays stored until Live or Clear removes it.
 */
#include "sandbox/SafeCircles.h"

#include <algorithm>

namespace sandbox {

float SafeCircles::Circle::RadiusAt(Clock::time_point now) const {
    const float seconds = std::chrono::duration<float>(now - drawn).count();
    // Radius 90 at speed 0.5 leaves 60 after 60 seconds and 0 from 180 on. A moment before the
    // drawing gives the full radius.
    return std::max(radius - speed * std::max(seconds, 0.0F), 0.0F);
}

nolt::item::NET_S2C_tvt_map_center_pos SafeCircles::Circle::MessageAt(Clock::time_point now) const {
    return {centre.x, centre.y, RadiusAt(now), speed};
}

const SafeCircles::Circle& SafeCircles::Draw(std::int32_t mapId, Point centre, float radius, float speed,
                                             Clock::time_point now) {
    // The reference lasts only until the map's list next changes, through Draw, Live or Clear.
    return mCircles[mapId].emplace_back(Circle{centre, radius, speed, now});
}

std::vector<SafeCircles::Circle> SafeCircles::Live(std::int32_t mapId, Clock::time_point now) {
    const auto found = mCircles.find(mapId);
    if (found == mCircles.end()) return {};
    std::erase_if(found->second, [now](const Circle& circle) { return circle.RadiusAt(now) <= 0; });
    return found->second;
}

}  // namespace sandbox
