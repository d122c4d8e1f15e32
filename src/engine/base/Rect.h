#pragma once

#include <glm/common.hpp>

#include "engine/base/Math.h"

namespace engine {

/// An axis-parallel rectangle; (x, y) is its bottom-left corner.
struct Rect {
    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5F; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The left and bottom edges belong to it, the other two do not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return x + width > other.x && other.x + other.width > x && y + height > other.y && other.y + other.height > y;
    }

    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace engine
