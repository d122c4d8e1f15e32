#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/GpuKey.h"
#include "engine/render/Picture.h"

namespace engine {

enum class Filter { Linear, Nearest };
enum class Wrap { Clamp, Repeat };

/// A picture to draw with. It can be made on any thread and without a screen: it goes to the GPU when first drawn.
class Texture : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Texture;

    Texture(std::string name, Picture picture, Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);

    static const std::shared_ptr<Texture>& White();

    IVec2 Size() const { return mSize; }
    PixelFormat Format() const { return mFormat; }
    Filter GetFilter() const { return mFilter; }
    Wrap GetWrap() const { return mWrap; }
    /// Empty for a render target, whose pixels are on the GPU only.
    const Picture& GetPicture() const { return mPicture; }

    /// Overwrites a part with a picture of the same format; `topLeft` counts from the top. For glyph pages.
    void Write(IVec2 topLeft, const Picture& patch);

protected:
    Texture(std::string name, IVec2 size, PixelFormat format);

private:
    friend class GlTextures;

    /// From `first` up to but without `end`.
    struct Rows {
        int first = Picture::kLongestSide;
        int end = 0;
    };

    Picture mPicture;
    IVec2 mSize;
    PixelFormat mFormat;
    Filter mFilter = Filter::Linear;
    Wrap mWrap = Wrap::Clamp;
    GpuKey mGpuKey;
    /// What has been written since the GPU's copy was last brought up to date.
    mutable Rows mWrittenRows;
};

}  // namespace engine
