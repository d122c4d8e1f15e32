#pragma once

#include <optional>

#include <box2d/b2_collision.h>

#include "engine/physics/Physics.h"

namespace engine {

/// A collider's box or circle as it lies in the world, and the geometry of the queries. For Physics alone.
class PlacedShape {
public:
    /// No coordinate, size or distance beyond this reaches Box2D.
    static constexpr float kLargest = 1e6F;

    /// Nothing for a shape that has no area or lies nowhere.
    static std::optional<PlacedShape> Place(const Mat4& world, Vec2 offset, Vec2 size, float radius);

    float Area() const;
    float Depth() const { return mDepth; }
    b2AABB Bounds() const;

    /// From a point to the shape: the distance is 0 for a point inside, and the normal shows the shortest way out.
    Hit Nearest(Vec2 point) const;
    /// Moves a circle, or with radius 0 a point, along a unit vector.
    std::optional<Hit> Sweep(Vec2 origin, float radius, Vec2 direction, float distance, StartInside start) const;

private:
    std::optional<Hit> SweepPoint(Vec2 origin, Vec2 direction, float distance) const;
    std::optional<Hit> SweepCircle(Vec2 origin, float radius, Vec2 direction, float distance) const;

    b2Transform mFrame{};
    Vec2 mHalfSize{0};
    float mRadius = 0;
    float mDepth = 0;
};

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace engine
