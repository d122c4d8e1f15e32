/*
 * Checks a sprite's shape against its texture and derives the texture coordinates and the drawn
 * area, both relative to what was left after trimming.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

Vec2 LeftBottom(Vec4 margin) {
    return {margin.x, margin.y};
}

Vec2 RightTop(Vec4 margin) {
    return {margin.z, margin.w};
}

// Comparing with the absolute value refuses negative sides.
bool IsMargin(Vec4 margin) {
    return IsFinite(margin) && margin == glm::abs(margin);
}

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, const Shape& shape)
    : Asset(kKind, std::move(name)),
      mTexture(std::move(texture)),
      mPixelsPerUnit(shape.pixelsPerUnit),
      mBorder(shape.border),
      mPadding(shape.padding) {
    const auto require = [this](bool isSound, const char* fault) {
        if (!isSound) throw sulo::Error(sulo::ErrorKind::Data, "The sprite " + Name() + " " + fault);
    };
    // Must come first, since the texture's size is read next.
    require(mTexture != nullptr, "has no texture");
    const Vec2 whole = mTexture->Size();
    const Rect region = shape.region.IsEmpty() ? Rect::FromCorners(Vec2(0), whole) : shape.region;
    require(region.x >= 0 && region.y >= 0 && region.Max().x <= whole.x && region.Max().y <= whole.y,
            "reaches outside its texture");
    require(IsMargin(mBorder) && IsMargin(mPadding), "has a bad border or padding");
    // Also refuses NaN, infinity and subnormal values, as renderers divide by this number.
    require(std::isnormal(mPixelsPerUnit) && mPixelsPerUnit > 0, "has a bad number of pixels per unit");

    // A 40x30 region with padding (5, 2, 5, 8) has size 50x40 and, by default, pivot (25, 20). Its
    // drawn area then starts at (-20, -18).
    mSize = LeftBottom(mPadding) + region.Size() + RightTop(mPadding);
    mPivot = shape.pivot.value_or(mSize / 2.0F);
    require(IsFinite(mPivot), "has a bad pivot");

    mOuterUv = Rect::FromCorners(region.Min() / whole, region.Max() / whole);
    mDrawnArea = {mPadding.x - mPivot.x, mPadding.y - mPivot.y, region.width, region.height};
}

Rect Sprite::InnerUv() const {
    // The border counts from the untrimmed edge: a border of 12 over a padding of 5 leaves 7
    // pixels.
    const Vec4 inset = glm::max(mBorder - mPadding, 0.0F);
    const Vec2 whole = mTexture->Size();
    // Borders that meet or overlap give an empty area, not an inverted one.
    const Vec2 min = glm::min(mOuterUv.Min() + LeftBottom(inset) / whole, mOuterUv.Max());
    return Rect::FromCorners(min, glm::max(min, mOuterUv.Max() - RightTop(inset) / whole));
}

}  // namespace engine
