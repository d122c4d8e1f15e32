#pragma once

#include <memory>

#include "engine/assets/Asset.h"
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

    IVec2 Size() const;

    /// Overwrites a part with a picture of the same format; `topLeft` counts from the top. For glyph pages.
    void Write(IVec2 topLeft, const Picture& patch);
};

}  // namespace engine
