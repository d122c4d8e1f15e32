/*
 * Evaluates the curve with three weights that sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
 */
#include "gameBase/Bezier.h"

namespace gamebase {

engine::Vec3 Bezier::CalculatePoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t) {
    t = engine::Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

}  // namespace gamebase
