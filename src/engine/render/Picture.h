#pragma once

#include "engine/base/Color.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

enum class PixelFormat {
    Rgba,
    /// One channel, which draws as white with that opacity.
    Alpha,
};

/// Pixels in main memory: rows from the top down as in a file, alpha not multiplied in.
class Picture {
public:
    static constexpr int kLongestSide = 8192;

    /// Raises an Error unless both sides are from 1 to kLongestSide.
    static void CheckSize(IVec2 size);

    Picture() = default;
    /// Fully transparent. Raises an Error for a size out of range.
    explicit Picture(IVec2 size, PixelFormat format = PixelFormat::Rgba);

    /// PNG or JPEG. Raises a data Error that says what is wrong. Safe on any thread.
    static Picture Decode(sulo::ByteView file);
    sulo::Bytes EncodePng() const;

    IVec2 Size() const { return mSize; }
    PixelFormat Format() const { return mFormat; }
    sulo::ByteView Pixels() const { return mPixels; }
    sulo::ByteSpan Row(int y);
    sulo::ByteView Row(int y) const;
    int BytesPerPixel() const { return mFormat == PixelFormat::Rgba ? 4 : 1; }

    /// y counts from the top. A place outside raises an Error.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);

private:
    std::size_t Offset(int x, int y) const;

    IVec2 mSize{0};
    PixelFormat mFormat = PixelFormat::Rgba;
    sulo::Bytes mPixels;
};

}  // namespace engine
