#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

/// A number that changes smoothly over time. Before its first key and after its last it stands still; without keys it
/// is 0. The keys may come in any order.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes with which the curve arrives and leaves.
        float inTangent = 0;
        float outTangent = 0;

        DAVO_FIELDS(Key, time, value, inTangent, outTangent)
    };

    /// A straight line from time 0 to time 1.
    static Curve Linear(float from = 0, float to = 1);

    float Evaluate(float time) const;

    std::vector<Key> keys;

    DAVO_FIELDS(Curve, keys)
};

}  // namespace engine
