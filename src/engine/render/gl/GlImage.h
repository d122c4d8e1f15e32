#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// Pixels on the GPU: rows from the bottom up, alpha multiplied in so that filtering leaves no dark fringes.
class GlImage {
public:
    GlImage() = default;
    /// Leaves it bound to the active texture unit.
    GlImage(IVec2 size, PixelFormat format, Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);

    IVec2 Size() const { return mSize; }
    GLuint TextureName() const { return mTexture; }
    GLuint FramebufferName() const { return mFramebuffer; }

    /// Makes it something to draw into, of that size. If it was not, it is transparent now.
    /// The framebuffer bindings stay as they are; the active texture unit's does not.
    void MakeDrawable(IVec2 size, PixelFormat format = PixelFormat::Rgba);
    /// Takes the rows from `first` up to but without `end` from a picture of its size and format. It must be bound.
    void Upload(const Picture& picture, int first, int end);
    /// An opaque copy of a drawable one.
    Picture Download() const;

private:
    IVec2 mSize{0};
    PixelFormat mFormat = PixelFormat::Rgba;
    GlName mTexture;
    GlName mFramebuffer;
};

}  // namespace engine
