#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Material;
}

namespace game {

/// A full-screen effect of the camera beside it: once the camera has drawn, its picture passes through the mask
/// material; without one it stays as it is. The material goes when the mask is disabled.
class ScreenEffectAreaMask : public engine::Component {
public:
    const std::shared_ptr<engine::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<engine::Material> mask);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<engine::Material> material;

    DAVO_FIELDS(ScreenEffectAreaMask, material);
};

}  // namespace game
