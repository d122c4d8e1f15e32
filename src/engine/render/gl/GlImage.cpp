/*
 * Holds a texture on the GPU, uploads pictures to it and reads them back. Pictures run from the
 * top down with plain alpha, while OpenGL's rows here run from the bottom up with alpha multiplied
 * in, so Upload converts both. Upload writes to whichever texture is bound.
 */
#include "engine/render/gl/GlImage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kAlpha = 3;

void MultiplyAlphaIn(sulo::ByteSpan pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + kAlpha];
        if (alpha == 255) continue;
        for (std::uint8_t& channel : pixels.subspan(i, kAlpha)) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        }
    }
}

}  // namespace

GlImage::GlImage(IVec2 size, PixelFormat format, Filter filter, Wrap wrap)
    : mSize(size), mFormat(format), mTexture(GlName::Texture()) {
    const auto set = [](std::initializer_list<GLenum> parameters, GLint value) {
        for (const GLenum parameter : parameters) glTexParameteri(GL_TEXTURE_2D, parameter, value);
    };
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    set({GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
    set({GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    // Shaders then read the one stored channel in all four.
    if (format == PixelFormat::Alpha) set({GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}, GL_RED);
}

void GlImage::MakeDrawable(IVec2 size, PixelFormat format) {
    if (mFramebuffer != 0 && size == mSize && format == mFormat) return;
    // Storage made by glTexStorage2D cannot change its size, so a new image replaces the old one.
    GlImage image(size, format);
    // New storage has undefined content; this makes it transparent. It relies on the constructor
    // having left the texture bound.
    image.Upload(Picture(size, format), 0, size.y);
    image.mFramebuffer = GlName::Framebuffer();

    // Attaches through the read binding and then restores it, so the current draw target is not
    // disturbed.
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, image.mFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.mTexture, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
    *this = std::move(image);
}

void GlImage::Upload(const Picture& picture, int first, int end) {
    sulo::Bytes pixels;
    pixels.reserve(picture.Row(first).size() * (end - first));
    // Last row first: in a texture 100 high, rows 10 to 20 go to y = 80, beginning with row 19.
    for (int y = end - 1; y >= first; --y) pixels.insert(pixels.end(), picture.Row(y).begin(), picture.Row(y).end());
    if (mFormat == PixelFormat::Rgba) MultiplyAlphaIn(pixels);

    // One-channel rows may have a width that is not a multiple of four, the default alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mSize.y - end, mSize.x, end - first,
                    mFormat == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
}

Picture GlImage::Download() const {
    Picture picture(mSize);
    sulo::Bytes pixels(picture.Pixels().size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // The result is opaque. The colours keep their multiplied-in alpha, so they look as if drawn
    // over black.
    for (std::size_t i = kAlpha; i < pixels.size(); i += 4) pixels[i] = 255;
    for (int y = 0; y < mSize.y; ++y) {
        // OpenGL's row 0 is the bottom one, so it goes to the picture's last row.
        const sulo::ByteSpan row = picture.Row(mSize.y - 1 - y);
        std::copy_n(&pixels[y * row.size()], row.size(), row.begin());
    }
    return picture;
}

}  // namespace engine
