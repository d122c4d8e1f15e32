#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that a camera draws into: filtered, clamped, and transparent at first. With one channel it keeps the red
/// of what is drawn, so white shapes on black give their coverage. Low quality levels give it fewer pixels than it
/// asks for.
class RenderTarget : public Texture {
public:
    RenderTarget(std::string name, IVec2 size, PixelFormat format = PixelFormat::Rgba)
        : Texture(std::move(name), size, format) {}
};

}  // namespace engine
