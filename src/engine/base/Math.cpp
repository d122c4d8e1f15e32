/*
 * Builds rotations from angles or from a viewing direction.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat EulerRotation(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first: a vector turns about z, then x, then y.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = NormalizedOrZero(forward);
    if (z == Vec3(0)) return kNoRotation;

    Vec3 x = NormalizedOrZero(glm::cross(up, z));
    // Needed when up is zero or parallel to forward. With both (0, 1, 0), x becomes (1, 0, 0).
    if (x == Vec3(0)) x = glm::normalize(glm::cross(glm::abs(z.z) < 0.5F ? Vec3(0, 0, -1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
