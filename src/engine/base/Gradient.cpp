/*
 * KeysAround does the search; outside the keys it gives one key twice, so the blend yields its
 * colour.
 */
#include "engine/base/Gradient.h"

#include "engine/base/KeysAround.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto [before, after, fraction] = KeysAround(keys, time);
    return Lerp(before->color, after->color, fraction);
}

}  // namespace engine
