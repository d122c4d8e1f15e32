#include "engine/render/Picture.h"

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace engine {

void Picture::CheckSize(IVec2 size) {
    if (size.x >= 1 && size.y >= 1 && size.x <= kLongestSide && size.y <= kLongestSide) return;
    throw sulo::Error(
        sulo::ErrorKind::ArgumentOutOfRange,
        sulo::Format("A picture cannot be {0}x{1} pixels: a side is from 1 to {2}", size.x, size.y, kLongestSide));
}

Picture::Picture(IVec2 size, PixelFormat format) : mSize(size), mFormat(format) {
    CheckSize(size);
    mPixels.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel());
}

sulo::ByteSpan Picture::Row(int y) {
    return sulo::ByteSpan(mPixels).subspan(Offset(0, y), mSize.x * BytesPerPixel());
}

sulo::ByteView Picture::Row(int y) const {
    return Pixels().subspan(Offset(0, y), mSize.x * BytesPerPixel());
}

Color32 Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &mPixels[Offset(x, y)];
    if (mFormat == PixelFormat::Alpha) return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Picture::Set(int x, int y, Color32 color) {
    std::uint8_t* pixel = &mPixels[Offset(x, y)];
    if (mFormat == PixelFormat::Rgba) {
        *pixel++ = color.r;
        *pixel++ = color.g;
        *pixel++ = color.b;
    }
    *pixel = color.a;
}

std::size_t Picture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= mSize.x || y >= mSize.y) {
        throw sulo::Error(sulo::ErrorKind::IndexOutOfRange,
                          sulo::Format("({0}, {1}) lies outside a picture of {2}x{3}", x, y, mSize.x, mSize.y));
    }
    return (static_cast<std::size_t>(y) * mSize.x + x) * BytesPerPixel();
}

}  // namespace engine
