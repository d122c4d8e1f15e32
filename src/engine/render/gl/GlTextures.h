#pragma once

#include "engine/render/gl/GlImage.h"
#include "engine/render/gl/GpuCopies.h"

namespace engine {

/// The GPU's copies of the textures and render targets that have been drawn with.
class GlTextures {
public:
    /// Brings the copy up to date and binds it to that texture unit.
    const GlImage& Bind(const Texture& texture, int unit = 0);
    void DropOrphans() { mImages.DropOrphans(); }

private:
    GpuCopies<GlImage> mImages;
};

}  // namespace engine
