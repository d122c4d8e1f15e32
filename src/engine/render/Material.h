#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Alpha, Additive, Multiply, Opaque };

/// A shader with values for its parameters. Copy a shared one before changing it.
class Material : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Material;

    explicit Material(std::string name, std::shared_ptr<Shader> shader = Shader::Default());

    const std::shared_ptr<Shader>& GetShader() const;
    /// The parameters keep their values.
    void SetShader(std::shared_ptr<Shader> shader);
    Blend GetBlend() const;
    void SetBlend(Blend blend);

    /// For meshes that bring no texture of their own.
    const std::shared_ptr<Texture>& MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    bool HasParameter(NameHash name) const;
    void SetFloat(NameHash name, float value);
    /// Serves a vec2, vec3 or vec4.
    void SetVector(NameHash name, Vec4 value);
    void SetTexture(NameHash name, std::shared_ptr<Texture> texture);
    /// Zero when it was never set.
    float GetFloat(NameHash name) const;
    Vec4 GetVector(NameHash name) const;
};

}  // namespace engine
