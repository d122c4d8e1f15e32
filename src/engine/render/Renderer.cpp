/*
 * Keeps the list of enabled renderers that cameras go through, and works out each one's own
 * material and world bounds.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<Renderer*> sActive;
std::uint32_t sLastSerial = 0;

}  // namespace

DAVO_COMPONENT(Renderer, Component);

std::span<Renderer* const> Renderer::AllActive() {
    return sActive;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    mOwnMaterial = nullptr;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // Later changes to the shared material do not reach this copy.
    if (!mOwnMaterial) mOwnMaterial = std::make_shared<Material>(mMaterial ? *mMaterial : Material("default"));
    return mOwnMaterial;
}

Rect Renderer::WorldBoundsOf(Vec3 min, Vec3 max) const {
    const Mat4& toWorld = GetNode().WorldMatrix();
    const Vec3 half = (max - min) * 0.5F;
    const Vec2 center = TransformPoint(toWorld, min + half);
    Vec2 reach(0);
    // Adds up how far each half edge reaches in x and y, whatever its sign. A 2x2 square turned by
    // 45 degrees reaches 0.71 + 0.71 = 1.41 from its centre.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec2(toWorld[axis]) * half[axis]);
    return Rect::FromCorners(center - reach, center + reach);
}

void Renderer::OnEnabled() {
    mSerial = ++sLastSerial;
    mActiveIndex = sActive.size();
    sActive.push_back(this);
}

void Renderer::OnDisabled() {
    // It is not listed if a subclass's OnEnabled failed before it came to this class's.
    if (mActiveIndex >= sActive.size() || sActive[mActiveIndex] != this) return;
    // The last entry fills the gap, so removal takes constant time but loses the order. It must
    // learn its new index, or its own removal would fail.
    sActive.back()->mActiveIndex = mActiveIndex;
    sActive[mActiveIndex] = sActive.back();
    sActive.pop_back();
}

}  // namespace engine
