#pragma once

#include "engine/base/Math.h"

namespace gamebase {

/// A quadratic Bezier curve.
class Bezier {
public:
    /// The point at `t`, which is clamped to 0..1.
    static engine::Vec3 CalculatePoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
};

}  // namespace gamebase
