#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Fields.h"

namespace engine {

/// A colour, opacity included, that blends evenly from key to key. Before its first key and after its last it stands
/// still; without keys it is white. The keys may come in any order.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        DAVO_FIELDS(Key, time, color)
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;

    DAVO_FIELDS(Gradient, keys)
};

}  // namespace engine
