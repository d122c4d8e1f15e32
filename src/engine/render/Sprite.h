#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture, with a pivot and a slicing border.
class Sprite : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;

    /// All in pixels, y up. Margins are (left, bottom, right, top).
    struct Shape {
        /// Its place in the texture; empty means all of it.
        Rect region;
        /// From the bottom-left corner of the untrimmed sprite; the centre when absent.
        std::optional<Vec2> pivot;
        /// The edges that slicing does not stretch, measured from the untrimmed sprite's.
        Vec4 border{0};
        /// The transparent margin that was trimmed away around the region.
        Vec4 padding{0};
        float pixelsPerUnit = 100;
    };

    /// Raises a data Error for a shape that makes no sense or does not fit the texture.
    Sprite(std::string name, std::shared_ptr<Texture> texture, const Shape& shape);

    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    /// In pixels, padding included.
    Vec2 Size() const { return mSize; }
    Vec2 Pivot() const { return mPivot; }
    Vec4 Border() const { return mBorder; }
    Vec4 Padding() const { return mPadding; }
    float PixelsPerUnit() const { return mPixelsPerUnit; }

    const Rect& OuterUv() const { return mOuterUv; }
    /// Inside the border.
    Rect InnerUv() const;
    /// What OuterUv covers, in pixels from the pivot.
    const Rect& DrawnArea() const { return mDrawnArea; }

private:
    std::shared_ptr<Texture> mTexture;
    Rect mOuterUv;
    Rect mDrawnArea;
    float mPixelsPerUnit;
    Vec2 mSize{0};
    Vec2 mPivot{0};
    Vec4 mBorder;
    Vec4 mPadding;
};

}  // namespace engine
