/*
 * Keeps Physics informed about colliders: enabling adds one, disabling removes it, and the setters
 * here mark it stale so that the next query places it anew.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(Collider, Component);
DAVO_COMPONENT(BoxCollider, Collider);
DAVO_COMPONENT(CircleCollider, Collider);

void Collider::SetOffset(Vec2 offset) {
    mOffset = offset;
    MarkStale();
}

void Collider::OnEnabled() {
    mPhysics = Physics::TryInstance();
    if (mPhysics) mPhysics->Add(*this);
}

void Collider::OnDisabled() {
    // The reference is cleared along with the removal, so later changes to a disabled collider
    // stop in MarkStale and cannot touch a slot that may belong to another.
    if (const auto physics = std::exchange(mPhysics, nullptr)) physics->Remove(*this);
}

void Collider::MarkStale() {
    if (mPhysics) mPhysics->MarkStale(*this);
}

void BoxCollider::SetSize(Vec2 size) {
    mSize = size;
    MarkStale();
}

void CircleCollider::SetRadius(float radius) {
    mRadius = radius;
    MarkStale();
}

}  // namespace engine
