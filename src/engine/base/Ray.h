/*
 * Pairs an origin with a direction, which nothing here normalises.
 */
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

}  // namespace engine
