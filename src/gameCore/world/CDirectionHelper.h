#pragma once

#include <array>

#include "engine/base/Math.h"
#include "gameCore/world/CDirection.h"

namespace game {

/// Turns vectors into directions and back. Each direction owns a sector of 45 degrees centred on its axis or on the
/// 45-degree diagonal, while the diagonal vectors follow the slope of the staggered tiles, (3, 2). The compass angles
/// of the diagonals are whole multiples of 45 degrees all the same.
class CDirectionHelper {
public:
    CDirectionHelper() = delete;

    static constexpr float tan22_5 = 0.41421357F;
    static constexpr float tan67_5 = 2.4142137F;

    /// Compass angles in degrees, clockwise from Up, by direction.
    static const std::array<float, kDirectionCount> directionAngleValue;
    /// Unit vectors by direction.
    static const std::array<engine::Vec2, kDirectionCount> directionV2Value;

    /// The sector that the vector points into. Its length does not matter; the zero vector and NaN give None. On a
    /// sector's edge the horizontal wins over the diagonal, and the diagonal over the vertical.
    static CDirection ConvertValue(engine::Vec2 v);
    /// The unit vector; (0, 0) for None and for any value that names no direction.
    static engine::Vec2 ConvertValue(CDirection d);
    /// The compass angle; 0 for None and for any value that names no direction.
    static float ConvertToAngle(CDirection d);
};

}  // namespace game
