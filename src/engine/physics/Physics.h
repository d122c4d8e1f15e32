#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Whether a ray or a cast hits, at distance 0, a collider that it touches from the start.
enum class StartInside { Hits, Misses };

/// Where a ray or a cast meets a collider. Whoever keeps the collider beyond the frame takes a Ref.
struct Hit {
    Collider* collider = nullptr;
    Vec2 point{0};
    /// Points out of the collider.
    Vec2 normal{0};
    float distance = 0;
};

/// Finds colliders, as they stand at the moment of the call. Nothing is simulated.
///
/// Where colliders are equally near, as when they lie under one point, the smaller comes first, so that a thing wins
/// over the ground it stands on; then the one nearer to the viewer; then the one that was enabled first.
/// A direction need not be a unit vector. A query with a number that is not finite finds nothing, but a distance may be
/// infinite. A query with a buffer returns the part that it has filled, nearest first. None allocates once warm.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics() override;

    Collider* OverlapPoint(Vec2 point, LayerMask layers);
    std::span<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer);

    /// A ray without direction, as a camera's is when seen along its view, is OverlapPoint whatever `start` says.
    std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, StartInside start);

    /// The first blocking collider that a moving circle would touch. Distances are good to about 0.005.
    std::optional<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                  StartInside start);
    std::span<Hit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                 StartInside start, std::span<Hit> buffer);

    /// The colliders that a ray pierces on its way through the depths, one at its very start included.
    std::span<Hit> Raycast3D(Vec3 origin, Vec3 direction, float distance, LayerMask layers, std::span<Hit> buffer);

private:
    friend class Collider;

    class Index;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void MarkStale(const Collider& collider);

    std::unique_ptr<Index> mIndex;
};

}  // namespace engine
