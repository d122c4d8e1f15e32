#pragma once

#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

namespace packer {

/// Pictures packed onto as few textures as they fit, each then a sprite of its own.
class Atlas {
public:
    /// The longest side of a texture, which every device draws.
    static constexpr int kPageSide = 2048;

    /// `pivot` in pixels from the picture's bottom-left corner. The picture may be at most a page.
    void Add(std::string sprite, engine::Picture picture, engine::Vec2 pivot);
    bool IsEmpty() const { return mPieces.empty(); }

    /// Adds the textures, called `prefix` and a number, and the sprites, at `pixelsPerUnit`.
    void Write(engine::BundleWriter& bundle, const std::string& prefix, float pixelsPerUnit) const;

private:
    struct Piece {
        std::string sprite;
        engine::Picture picture;
        engine::Vec2 pivot;
    };

    std::vector<Piece> mPieces;
};

/// A picture made smaller by averaging, to fit a square of `side` pixels with its shape kept.
engine::Picture Shrink(const engine::Picture& picture, int side);

}  // namespace packer
