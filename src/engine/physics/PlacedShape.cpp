/*
 * Places a collider's box or circle in the world and measures points, rays and moving circles
 * against it. Place refuses what has no usable extent; the other methods rely on that. A box has
 * radius 0 and a circle half size 0, so area, bounds and nearest point use one formula for both.
 * Sweep first settles contact at the start through Nearest, then leaves the motion to Box2D.
 */
#include "engine/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kSmallest = 1e-4F;

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

bool IsUsableLength(float length) {
    return length >= kSmallest && length <= PlacedShape::kLargest;
}

b2PolygonShape BoxOf(Vec2 halfSize) {
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    return box;
}

}  // namespace

std::optional<PlacedShape> PlacedShape::Place(const Mat4& world, Vec2 offset, Vec2 size, float radius) {
    const Vec3 center = TransformPoint(world, Vec3(offset, 0));
    // Lengths of the node's axes as seen in the plane, so a node turned 60 degrees about its y
    // axis is half as wide.
    const Vec2 scale(glm::length(Vec2(world[0])), glm::length(Vec2(world[1])));
    // Negated as a whole so that NaN is refused as well.
    if (!(glm::length(center) <= kLargest && scale.x > 0 && scale.y > 0)) return std::nullopt;

    PlacedShape shape;
    shape.mHalfSize = size * scale * 0.5F;
    shape.mRadius = radius * std::max(scale.x, scale.y);
    // Either a usable radius or two usable sides will do. A box squeezed flat in one direction is
    // refused.
    if (!IsUsableLength(shape.mRadius) && !(IsUsableLength(shape.mHalfSize.x) && IsUsableLength(shape.mHalfSize.y))) {
        return std::nullopt;
    }
    shape.mFrame.p = ToBox2D(Vec2(center));
    // Dividing by the scale leaves the cosine and sine of the turn. Only the x axis is read, which
    // is enough under mirroring because both shapes are symmetric.
    shape.mFrame.q.c = world[0].x / scale.x;
    shape.mFrame.q.s = world[0].y / scale.x;
    shape.mDepth = center.z;
    return shape;
}

float PlacedShape::Area() const {
    return 4 * mHalfSize.x * mHalfSize.y + std::numbers::pi_v<float> * mRadius * mRadius;
}

b2AABB PlacedShape::Bounds() const {
    // Half size (2, 1) turned by 90 degrees has the axis (0, 1), and so reaches 1 sideways and 2
    // upwards.
    const Vec2 axis = glm::abs(FromBox2D(mFrame.q.GetXAxis()));
    const b2Vec2 reach = ToBox2D(axis * mHalfSize.x + Vec2(axis.y, axis.x) * mHalfSize.y + mRadius);
    return {mFrame.p - reach, mFrame.p + reach};
}

Hit PlacedShape::Nearest(Vec2 point) const {
    const Vec2 local = FromBox2D(b2MulT(mFrame, ToBox2D(point)));
    // Zero inside a box. For a circle the clamp yields its centre, so this is the way from the
    // centre to the point.
    const Vec2 outside = local - glm::clamp(local, -mHalfSize, mHalfSize);
    Vec2 normal = NormalizedOrZero(outside);
    // Inside a box, or at a circle's very centre, there is no way out to follow, so the normal is
    // that of the closest side. With 0.2 of room in x and 0.5 in y it points along x, to the side
    // the point is on.
    if (normal == Vec2(0)) {
        const Vec2 room = mHalfSize - glm::abs(local);
        const int axis = room.x < room.y ? 0 : 1;
        normal[axis] = std::copysign(1.0F, local[axis]);
    }

    normal = FromBox2D(b2Mul(mFrame.q, ToBox2D(normal)));
    const float distance = std::max(glm::length(outside) - mRadius, 0.0F);
    return {.point = point - normal * distance, .normal = normal, .distance = distance};
}

std::optional<Hit> PlacedShape::Sweep(Vec2 origin, float radius, Vec2 direction, float distance,
                                      StartInside start) const {
    // Box2D cannot tell a circle that is closer than its slop from one that overlaps.
    Hit nearest = Nearest(origin);
    if (nearest.distance <= (radius > 0 ? radius + b2_linearSlop : 0)) {
        nearest.distance = 0;
        return start == StartInside::Hits ? std::optional(nearest) : std::nullopt;
    }
    if (direction == Vec2(0) || distance == 0) return std::nullopt;
    // A circle thinner than Box2D's polygon skin travels as a point; its radius counts only in the
    // check at the start.
    return radius < b2_polygonRadius ? SweepPoint(origin, direction, distance)
                                     : SweepCircle(origin, radius, direction, distance);
}

std::optional<Hit> PlacedShape::SweepPoint(Vec2 origin, Vec2 direction, float distance) const {
    // With a unit vector for the segment, its fractions are distances.
    const b2RayCastInput input{b2Vec2(0, 0), ToBox2D(direction), distance};
    // The shape is shifted so that the sweep starts at zero; the origin is added back to the hit
    // point.
    const b2Transform frame(mFrame.p - ToBox2D(origin), mFrame.q);
    b2RayCastOutput output{};
    b2CircleShape circle;
    circle.m_radius = mRadius;
    if (!(mRadius > 0 ? circle.RayCast(&output, input, frame, 0)
                      : BoxOf(mHalfSize).RayCast(&output, input, frame, 0))) {
        return std::nullopt;
    }
    return Hit{nullptr, origin + direction * output.fraction, FromBox2D(output.normal), output.fraction};
}

std::optional<Hit> PlacedShape::SweepCircle(Vec2 origin, float radius, Vec2 direction, float distance) const {
    // For a circle the four corners coincide at the centre, so its proxy takes just one of them
    // and adds mRadius. The proxies keep pointers to `box` and `center`, so both must live until
    // the cast is done.
    const b2PolygonShape box = BoxOf(mHalfSize);
    const b2Vec2 center(0, 0);
    b2ShapeCastInput input{};
    // The cast sinks into a shape by the skin that it expects every shape to have.
    input.proxyA.Set(box.m_vertices, mRadius > 0 ? 1 : box.m_count, mRadius + b2_polygonRadius);
    input.proxyB.Set(&center, 1, radius);
    input.transformA = b2Transform(mFrame.p - ToBox2D(origin), mFrame.q);
    input.transformB.SetIdentity();
    input.translationB = ToBox2D(direction * distance);
    b2ShapeCastOutput output{};
    if (!b2ShapeCast(&output, &input)) return std::nullopt;

    // Lambda is the part of the way travelled: 0.25 of a distance of 8 is 2. Nearest, asked from
    // where the circle stops, supplies the contact point and normal, but its distance is the gap
    // to the circle's centre and is replaced by the way travelled.
    Hit hit = Nearest(origin + direction * (distance * output.lambda));
    hit.distance = distance * output.lambda;
    return hit;
}

}  // namespace engine
