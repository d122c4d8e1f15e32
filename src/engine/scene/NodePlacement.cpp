/*
 * Converts between local and world placement and caches each node's world matrix. A change of
 * position, rotation or scale marks the node and its descendants stale; the matrix is rebuilt when
 * next asked for, pulling the parents' up to date on the way. World rotation and scale are not
 * taken from the matrix but multiplied up the chain of parents.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
    if (position == mPosition) return;
    Place(position);
    OnLocalPositionSet();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == mRotation) return;
    mRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == mScale) return;
    mScale = scale;
    MarkMoved();
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->WorldToLocal(position) : position);
}

Quat Node::WorldRotation() const {
    return mParent ? mParent->WorldRotation() * mRotation : mRotation;
}

void Node::SetWorldRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn off
    // again.
    SetLocalRotation(mParent ? glm::conjugate(mParent->WorldRotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    // Undoes the placement from the root down, and at each node in the order position, rotation,
    // scale. Unturned at 10 with scale 2, a point at 14 gives (14 - 10) / 2 = 2.
    Vec3 local = glm::conjugate(mRotation) * ((mParent ? mParent->WorldToLocal(point) : point) - mPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = mScale[axis] != 0 ? local[axis] / mScale[axis] : 0;
    return local;
}

// Moves the node without calling OnLocalPositionSet, so a RectNode can place itself from its
// layout without having the layout worked out anew.
void Node::Place(Vec3 position) {
    if (position == mPosition) return;
    mPosition = position;
    MarkMoved();
}

void Node::MarkMoved() {
    // Below a stale node all are stale.
    if (mIsWorldStale) return;
    mIsWorldStale = true;
    if (mComponentsHearMoves) {
        bool hears = false;
        for (const auto& component : mComponents) {
            if (component->IsActive()) component->OnMoved();
            hears = hears || component->mHearsMoves;
        }
        // Cleared once no component listens, which spares later moves the loop; AddComponent sets
        // it again.
        mComponentsHearMoves = hears;
    }
    for (const auto& child : mChildren) child->MarkMoved();
}

void Node::RefreshWorldMatrix() const {
    Mat4 local = mRotation == kNoRotation ? Mat4(1) : glm::mat4_cast(mRotation);
    // Scales the columns, which are the node's axes, so that scale applies before rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= mScale[axis];
    local[3] = Vec4(mPosition, 1);
    mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
    mIsWorldStale = false;
}

}  // namespace engine
