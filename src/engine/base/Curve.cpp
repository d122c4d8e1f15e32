/*
 * Blends the values and slopes of the two keys that KeysAround finds.
 */
#include "engine/base/Curve.h"

#include "engine/base/KeysAround.h"

namespace engine {

Curve Curve::Linear(float from, float to) {
    const float slope = to - from;
    return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [before, after, s] = KeysAround(keys, time);

    // A cubic Hermite segment.
    const float ease = s * s * (3 - 2 * s);
    // Slopes are per unit of time, hence the key distance below. Linear(0, 1) at 0.25 gives
    // 0.15625 + 0.09375 = 0.25.
    const float bend = s * (1 - s) * ((1 - s) * before->outTangent - s * after->inTangent);
    return before->value + (after->value - before->value) * ease + (after->time - before->time) * bend;
}

}  // namespace engine
