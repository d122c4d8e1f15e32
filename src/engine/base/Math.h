#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

/// x runs to the right, y up and z away from the viewer. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation(1, 0, 0, 0);

/// Turns about z, then x, then y. A positive turn about z is counter-clockwise on the screen.
Quat EulerRotation(Vec3 degrees);
/// Takes the z axis to `forward`, keeping the y axis as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vec>
Vec NormalizedOrZero(const Vec& vector) {
    constexpr float kShortest = 1e-5F;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec(0);
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Whether a product or sum has kept a usable value.
template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return vector * 0.0F == glm::vec<N, float>(0);
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

}  // namespace engine
