/*
 * Lends a mask material to the camera on the same node while the component is active, and takes it
 * back on disabling.
 */
#include "gameCore/world/ScreenEffectAreaMask.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(ScreenEffectAreaMask, engine::Component);

void ScreenEffectAreaMask::SetMaterial(std::shared_ptr<engine::Material> mask) {
    material = std::move(mask);
    if (!IsActive()) return;
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) camera->SetEffect(material);
}

void ScreenEffectAreaMask::OnEnabled() {
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) camera->SetEffect(material);
}

void ScreenEffectAreaMask::OnDisabled() {
    auto* camera = GetNode().GetComponent<engine::Camera>();
    // An effect that something else has put on the camera since then stays.
    if (camera && camera->Effect() == material) camera->SetEffect(nullptr);
    // Enabling again shows nothing until SetMaterial is called.
    material = nullptr;
}

}  // namespace game
