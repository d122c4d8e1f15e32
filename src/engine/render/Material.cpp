#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string name, std::shared_ptr<Shader> shader) : Asset(kKind, std::move(name)) {
    SetShader(std::move(shader));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    mShader = std::move(shader);
    if (!mShader) mShader = Shader::Default();
}

void Material::Set(NameHash name, Value value) {
    auto found = std::ranges::find(mParameters, name, &Parameter::name);
    if (found == mParameters.end()) found = mParameters.insert(found, {name, Vec4(0)});
    found->value = std::move(value);
}

template <class T>
T Material::Get(NameHash name, T unset) const {
    const auto found = std::ranges::find(mParameters, name, &Parameter::name);
    const T* value = found == mParameters.end() ? nullptr : std::get_if<T>(&found->value);
    return value ? *value : unset;
}

Vec4 Material::GetVector(NameHash name) const {
    return Get(name, Vec4(0));
}

Mat4 Material::GetMatrix(NameHash name) const {
    return Get(name, Mat4(0));
}

std::shared_ptr<Texture> Material::GetTexture(NameHash name) const {
    return Get(name, std::shared_ptr<Texture>());
}

}  // namespace engine
