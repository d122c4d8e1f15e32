/*
 * Builds pictures out of signed distance functions: a shape maps a point to its distance from the
 * edge, negative inside. Primitives make such functions and combinators wrap them, taking the
 * wrapped shape into the new closure. A sketch evaluates them at each pixel's centre and blends
 * the result over what is already there, so the order of calls is the order of layers.
 */
#include "packer/ui/Sketch.h"

namespace packer {

using namespace engine;

namespace {

// The ends must differ, since the squared length is the divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return glm::distance(point, from + way * Clamp01(glm::dot(point - from, way) / glm::dot(way, way)));
}

}  // namespace

Shape Disc(Vec2 center, float radius) {
    return [=](Vec2 point) { return glm::distance(point, center) - radius; };
}

Shape RoundBox(Vec2 center, Vec2 halfSize, float radius) {
    return [=](Vec2 point) {
        // Measured from the box shrunk by the radius, which should not exceed the smaller half
        // size. With half size (10, 5) and radius 5, the point (10, 0) gives (5, 0), hence
        // distance 0.
        const Vec2 beyond = glm::abs(point - center) - halfSize + radius;
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
    };
}

Shape Line(Vec2 from, Vec2 to, float width) {
    return [=](Vec2 point) { return DistanceToSegment(point, from, to) - width / 2; };
}

Shape Polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 point) {
        float distance = INFINITY;
        bool isInside = false;
        Vec2 from = corners.back();
        for (const Vec2 to : corners) {
            distance = std::min(distance, DistanceToSegment(point, from, to));
            // Counting one end of the edge but not the other keeps a shared corner from toggling
            // twice, and rules out a zero divisor below.
            const bool spans = (from.y > point.y) != (to.y > point.y);
            isInside ^= spans && point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
            from = to;
        }
        return isInside ? -distance : distance;
    };
}

Shape Union(Shape first, Shape second) {
    return [a = std::move(first), b = std::move(second)](Vec2 point) { return std::min(a(point), b(point)); };
}

Shape Intersection(Shape first, Shape second) {
    return [a = std::move(first), b = std::move(second)](Vec2 point) { return std::max(a(point), b(point)); };
}

Shape Grown(Shape shape, float margin) {
    return [inner = std::move(shape), margin](Vec2 point) { return inner(point) - margin; };
}

Shape Rim(Shape shape, float width) {
    // The band lies wholly within the edge: at width 3, distances 0 and -3 both become 0, and -1.5
    // becomes -1.5.
    return [inner = std::move(shape), width](Vec2 point) { return std::abs(inner(point) + width / 2) - width / 2; };
}

Sketch::Sketch(IVec2 pixels, float pixelsPerUnit)
    : mPixels(pixels), mPixelsPerUnit(pixelsPerUnit), mColors(pixels.x * pixels.y, Vec4(0)) {}

void Sketch::Paint(const std::function<Color(Vec2)>& colorAt) {
    for (int y = 0; y < mPixels.y; ++y) {
        for (int x = 0; x < mPixels.x; ++x) {
            // Row 0 is the top, while y points up in the sketch's space.
            const Color color = colorAt((Vec2(x, mPixels.y - 1 - y) + 0.5F - Vec2(mPixels) / 2.0F) / mPixelsPerUnit);
            Vec4& pixel = mColors[y * mPixels.x + x];
            // Colours accumulate multiplied by their alpha; ToPicture divides it out again.
            pixel = glm::mix(pixel, Vec4(color.r, color.g, color.b, 1), color.a);
        }
    }
}

void Sketch::Fill(const Shape& shape, Color top, Color bottom) {
    Paint([&](Vec2 point) {
        // The gradient spans the whole sketch's height, not the shape's.
        const Color color = Lerp(bottom, top, point.y * mPixelsPerUnit / static_cast<float>(mPixels.y) + 0.5F);
        // Coverage falls from 1 to 0 across one pixel centred on the edge, which smooths it.
        return color.WithAlpha(color.a * Clamp01(0.5F - shape(point) * mPixelsPerUnit));
    });
}

void Sketch::Glow(const Shape& shape, Color color, float reach) {
    // Half strength at the edge, full at `reach` inside, nothing at `reach` outside.
    Paint([&](Vec2 point) { return color.WithAlpha(color.a * glm::smoothstep(-reach, reach, -shape(point))); });
}

Picture Sketch::ToPicture() const {
    Picture picture(mPixels);
    for (int i = 0; i < mPixels.x * mPixels.y; ++i) {
        const Vec4 pixel = mColors[i];
        // An untouched pixel has no alpha to divide by.
        if (pixel.a <= 0) continue;
        picture.Set(i % mPixels.x, i / mPixels.x,
                    Color{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a});
    }
    return picture;
}

}  // namespace packer
