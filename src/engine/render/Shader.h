#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/NameHash.h"

namespace engine {

/// The GLSL that colours a surface. It can be made on any thread and without a screen: it is compiled when first drawn.
class Shader : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Shader;

    Shader(std::string name, std::string source);

    /// The main texture times the vertex colour.
    static const std::shared_ptr<Shader>& Default();

    /// Whether the source declares a uniform of that name.
    bool HasParameter(NameHash name) const;
};

}  // namespace engine
