#pragma once

#include <vector>

namespace engine {

/// The two keys between which a time lies, and how far between them. Outside the keys both are the nearest one.
template <class Key>
struct KeysAround {
    /// `keys` is not empty, and in any order.
    KeysAround(const std::vector<Key>& keys, float time) {
        for (const Key& key : keys) {
            if (key.time <= time) {
                if (!before || key.time >= before->time) before = &key;
            } else if (!after || key.time < after->time) {
                after = &key;
            }
        }
        if (before && after) fraction = (time - before->time) / (after->time - before->time);
        if (!before) before = after;
        if (!after) after = before;
    }

    const Key* before = nullptr;
    const Key* after = nullptr;
    float fraction = 0;
};

}  // namespace engine
