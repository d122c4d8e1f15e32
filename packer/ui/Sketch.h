#pragma once

#include <functional>
#include <vector>

#include "engine/render/Picture.h"

namespace packer {

/// How far a point lies outside a shape; negative inside.
using Shape = std::function<float(engine::Vec2)>;

Shape Disc(engine::Vec2 center, float radius);
Shape RoundBox(engine::Vec2 center, engine::Vec2 halfSize, float radius);
Shape Line(engine::Vec2 from, engine::Vec2 to, float width);
Shape Polygon(std::vector<engine::Vec2> corners);
Shape Union(Shape first, Shape second);
Shape Intersection(Shape first, Shape second);
/// A negative margin shrinks it.
Shape Grown(Shape shape, float margin);
/// A band along the inside of its edge.
Shape Rim(Shape shape, float width);

/// Paints shapes with smooth edges into a picture. The origin is in the middle, and y runs up.
class Sketch {
public:
    explicit Sketch(engine::IVec2 pixels, float pixelsPerUnit = 1);

    void Paint(const std::function<engine::Color(engine::Vec2)>& colorAt);
    void Fill(const Shape& shape, engine::Color color) { Fill(shape, color, color); }
    /// With a gradient over the whole picture's height.
    void Fill(const Shape& shape, engine::Color top, engine::Color bottom);
    /// Light or shadow that fades over `reach` around the shape's edge.
    void Glow(const Shape& shape, engine::Color color, float reach);

    engine::IVec2 Size() const { return mPixels; }
    engine::Picture ToPicture() const;

private:
    engine::IVec2 mPixels;
    float mPixelsPerUnit;
    /// From the top row down, with the alpha multiplied in.
    std::vector<engine::Vec4> mColors;
};

}  // namespace packer
