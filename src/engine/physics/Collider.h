#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Physics;

/// A flat shape that the queries of Physics find while it is active. It lies on its node's layer and at its depth, and
/// moves, turns and scales with it. One without an area is not found.
class Collider : public Component {
public:
    /// Of its centre, in the node's own space.
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset);

    /// Circle casts pass through one that does not block. Every other query finds it.
    bool IsBlocking() const { return mIsBlocking; }
    void SetBlocking(bool blocking) { mIsBlocking = blocking; }

    void OnFieldsChanged() override { MarkStale(); }

protected:
    /// A box has no radius, and a circle no size.
    struct Extent {
        Vec2 size{0};
        float radius = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { MarkStale(); }

    void MarkStale();

private:
    friend class Physics;

    virtual Extent LocalExtent() const = 0;

    Vec2 mOffset{0};
    bool mIsBlocking = true;

    Ref<Physics> mPhysics;
    /// Its place in the list that Physics keeps.
    std::size_t mSlot = 0;

    DAVO_FIELDS(Collider, mOffset, mIsBlocking)
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);

private:
    Extent LocalExtent() const override { return {.size = mSize}; }

    Vec2 mSize{1};

    DAVO_FIELDS(BoxCollider, mSize)
};

/// Under an uneven scale it stays round, and takes the larger one.
class CircleCollider : public Collider {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

private:
    Extent LocalExtent() const override { return {.radius = mRadius}; }

    float mRadius = 0.5F;

    DAVO_FIELDS(CircleCollider, mRadius)
};

}  // namespace engine
