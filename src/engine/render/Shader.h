#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/NameHash.h"
#include "engine/render/GpuKey.h"

namespace engine {

/// The GLSL that colours a surface. It can be made on any thread and without a screen: it is compiled when first drawn.
/// One that does not compile logs an error, once, and draws like the default.
///
/// The source is GLSL ES 3.00 without a version line. It defines Shade, and its uniforms (float, vec2, vec3, vec4, mat4
/// or sampler2D) are a material's parameters:
///
///     uniform float _Opacity;
///
///     vec4 Shade() {
///         return texture(mainTexture, uv) * color * _Opacity;
///     }
///
/// These are given:
///
///     sampler2D mainTexture   the sprite's or mesh's; in a full-screen effect, the picture so far
///     vec2 uv                 (0, 0) is a texture's bottom-left corner
///     vec4 color              the vertex colour, tint included
///     vec3 worldPosition
///     float time              game time in seconds; starts again every hour, to stay precise
///
/// Here every colour has its alpha multiplied in: `color`, what a texture gives and what Shade returns. A one-channel
/// texture gives its value in all four channels.
///
/// After a line `#vertex` may follow a function Place, with uniforms of its own. It runs for each vertex and may change
/// worldPosition, uv and color, or hand further values to Shade by `out` and `in`:
///
///     #vertex
///     uniform vec2 _Wind;
///
///     void Place() {
///         worldPosition.xy += _Wind * uv.y * sin(time);
///     }
class Shader : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Shader;

    Shader(std::string name, std::string source);

    /// The main texture times the vertex colour.
    static const std::shared_ptr<Shader>& Default();

    const std::string& Source() const { return mSource; }
    /// Whether the source declares a uniform of that name.
    bool HasParameter(NameHash name) const;

private:
    friend class GlPrograms;

    std::string_view FragmentSection() const { return std::string_view(mSource).substr(0, mVertexMark); }
    std::string_view VertexSection() const;

    std::string mSource;
    std::size_t mVertexMark;
    std::vector<NameHash> mParameters;
    GpuKey mGpuKey;
};

}  // namespace engine
