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

    Sprite(std::string name, std::shared_ptr<Texture> texture, const Shape& shape);

    const std::shared_ptr<Texture>& GetTexture() const;
    /// In pixels, padding included.
    Vec2 Size() const;
    Vec2 Pivot() const;
    Vec4 Border() const;
    Vec4 Padding() const;
    float PixelsPerUnit() const;

    const Rect& OuterUv() const;
    /// Inside the border.
    Rect InnerUv() const;
    /// What OuterUv covers, in pixels from the pivot.
    const Rect& DrawnArea() const;
};

}  // namespace engine
