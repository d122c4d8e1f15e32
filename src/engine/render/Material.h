#pragma once

#include <variant>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Alpha, Additive, Multiply, Opaque };

/// A shader with values for its parameters. Copy a shared one before changing it.
class Material : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Material;

    explicit Material(std::string name, std::shared_ptr<Shader> shader = Shader::Default());

    const std::shared_ptr<Shader>& GetShader() const { return mShader; }
    /// The parameters keep their values. Null means the default.
    void SetShader(std::shared_ptr<Shader> shader);
    Blend GetBlend() const { return mBlend; }
    void SetBlend(Blend blend) { mBlend = blend; }

    /// For meshes that bring no texture of their own.
    const std::shared_ptr<Texture>& MainTexture() const { return mMainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mMainTexture = std::move(texture); }

    bool HasParameter(NameHash name) const { return mShader->HasParameter(name); }
    void SetFloat(NameHash name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    /// Serves a vec2, vec3 or vec4.
    void SetVector(NameHash name, Vec4 value) { Set(name, value); }
    void SetMatrix(NameHash name, const Mat4& value) { Set(name, value); }
    void SetTexture(NameHash name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }

    /// Zero when it was never set.
    float GetFloat(NameHash name) const { return GetVector(name).x; }
    Vec4 GetVector(NameHash name) const;
    Mat4 GetMatrix(NameHash name) const;
    /// Null when it was never set; the shader then samples white.
    std::shared_ptr<Texture> GetTexture(NameHash name) const;

private:
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

    struct Parameter {
        NameHash name;
        Value value;
    };

    void Set(NameHash name, Value value);
    template <class T>
    T Get(NameHash name, T unset) const;

    std::shared_ptr<Shader> mShader;
    std::shared_ptr<Texture> mMainTexture;
    Blend mBlend = Blend::Alpha;
    std::vector<Parameter> mParameters;
};

}  // namespace engine
