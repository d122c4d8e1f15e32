#pragma once

#include "engine/base/Math.h"

namespace game {

/// Where a ray met a blocked cell: the cell, the point, and the side of the diamond that it crossed, running
/// clockwise around the cell it belongs to. All in pixels.
struct TilemapGridHitInfo {
    engine::IVec2 gridPosition{0};
    engine::Vec2 hitPosition{0};
    engine::Vec2 edgeStart{0};
    engine::Vec2 edgeEnd{0};

    bool operator==(const TilemapGridHitInfo&) const = default;
};

}  // namespace game
