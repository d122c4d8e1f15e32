/*
 * Answers overlap, ray and cast queries from an index of the enabled colliders. Each query checks
 * its numbers and passes Index::Find a bounding box and an exact test; Find brings stale entries
 * up to date, asks the tree for candidates, tests them and writes the best into the caller's
 * buffer. Colliders that come, go or move only mark their slot, and the work waits for the next
 * query. All queries share the index's working lists, so a test must not start another query.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include <box2d/b2_dynamic_tree.h>
#include <glm/common.hpp>

#include "engine/physics/PlacedShape.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The comparisons are phrased so that NaN fails them. An infinite point or radius fails too, but
// an infinite distance passes, and the casts then cut it to kLargest.
bool IsUsable(Vec2 point, float radius, float distance) {
    return glm::length(point) <= PlacedShape::kLargest && radius >= 0 && radius <= PlacedShape::kLargest &&
           distance >= 0;
}

// The box around both ends, grown by the radius: from (0, 0) to (4, -2) with radius 1 it spans
// (-1, -3) to (5, 1).
b2AABB BoundsOfSweep(Vec2 from, Vec2 to, float radius) {
    return {ToBox2D(glm::min(from, to) - radius), ToBox2D(glm::max(from, to) + radius)};
}

}  // namespace

/// The active colliders in Box2D's tree. One that has moved is placed anew at the next query.
class Physics::Index {
public:
    // A new entry is first listed as free, so that fresh and reused slots take the same path. A
    // slot reused before any query may still have its old proxy, which Place then moves instead of
    // creating one.
    void Add(Collider& collider) {
        if (mFreeSlots.empty()) {
            mFreeSlots.push_back(mEntries.size());
            mEntries.emplace_back();
        }
        collider.mSlot = mFreeSlots.back();
        mFreeSlots.pop_back();
        mEntries[collider.mSlot].collider = &collider;
        // Renewed at each enabling, so a collider that is disabled and enabled again ranks as the
        // newest.
        mEntries[collider.mSlot].age = ++mAddCount;
        MarkStale(collider.mSlot);
    }

    // The proxy stays in the tree until the next query, where Place finds no collider and destroys
    // it.
    void Remove(std::size_t slot) {
        mEntries[slot].collider = nullptr;
        MarkStale(slot);
        mFreeSlots.push_back(slot);
    }

    void MarkStale(std::size_t slot) {
        // The flag keeps a slot from being listed twice, however often its collider moves between
        // two queries.
        if (!std::exchange(mEntries[slot].isStale, true)) mStaleSlots.push_back(slot);
    }

    /// Fills the buffer with the first hits that `test(collider, shape)` reports for the colliders within the bounds.
    template <class T, class Test>
    std::span<T> Find(const b2AABB& bounds, LayerMask layers, std::span<T> buffer, const Test& test) {
        // This must come before the tree is asked: a removed collider may still have a proxy
        // there, and its entry's null pointer would be followed below.
        for (const std::size_t slot : mStaleSlots) Place(slot);
        mStaleSlots.clear();
        mCandidates.clear();
        // Reports through QueryCallback. The tree keeps its boxes somewhat larger than the shapes,
        // so the candidates are only a first choice and `test` decides.
        mTree.Query(this, bounds);

        mFound.clear();
        for (const Entry* entry : mCandidates) {
            if (!layers.Contains(entry->collider->GetNode().GetLayer())) continue;
            if (std::optional<Hit> hit = test(*entry->collider, entry->shape)) {
                hit->collider = entry->collider;
                // The tuple compares left to right. Two colliders under one point both have
                // distance 0, so one of area 1 comes before one of area 9; depth and then age
                // settle what is still equal.
                mFound.push_back({*hit, {hit->distance, entry->shape.Area(), entry->shape.Depth(), entry->age}});
            }
        }

        // Sorts just as many hits as fit. With 10 found and room for 3, the best 3 are put in
        // order and the rest are dropped.
        buffer = buffer.first(std::min(buffer.size(), mFound.size()));
        std::ranges::partial_sort(mFound, mFound.begin() + std::ssize(buffer), {}, &Found::rank);
        for (std::size_t i = 0; i < buffer.size(); ++i) Store(buffer[i], mFound[i].hit);
        return buffer;
    }

    /// Called by the tree.
    bool QueryCallback(int proxy) {
        // The tree's user data is not an address but the slot number itself, as Place stored it.
        mCandidates.push_back(&mEntries[reinterpret_cast<std::size_t>(mTree.GetUserData(proxy))]);
        return true;
    }

private:
    struct Entry {
        /// Null in a free slot.
        Collider* collider = nullptr;
        // Holds good only while the entry has a proxy and is not stale.
        PlacedShape shape;
        std::uint64_t age = 0;
        int proxy = b2_nullNode;
        bool isStale = false;
    };

    struct Found {
        Hit hit;
        std::tuple<float, float, float, std::uint64_t> rank;
    };

    // The two overloads let Find fill a buffer of hits or one of bare colliders.
    static void Store(Hit& place, const Hit& hit) { place = hit; }
    static void Store(Collider*& place, const Hit& hit) { place = hit.collider; }

    static std::optional<PlacedShape> ShapeOf(const Collider* collider) {
        if (!collider) return std::nullopt;
        const auto [size, radius] = collider->LocalExtent();
        return PlacedShape::Place(collider->GetNode().WorldMatrix(), collider->Offset(), size, radius);
    }

    // A collider without a usable shape, such as one scaled to zero, loses its proxy but keeps its
    // slot. The next change marks it stale again, and it returns to the tree once it has an area.
    void Place(std::size_t slot) {
        Entry& entry = mEntries[slot];
        entry.isStale = false;
        const auto shape = ShapeOf(entry.collider);
        if (!shape) {
            if (entry.proxy != b2_nullNode) mTree.DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
            return;
        }

        entry.shape = *shape;
        if (entry.proxy == b2_nullNode) {
            entry.proxy = mTree.CreateProxy(shape->Bounds(), reinterpret_cast<void*>(slot));
        } else {
            // The zero displacement tells the tree not to stretch the box ahead in a direction of
            // motion.
            mTree.MoveProxy(entry.proxy, shape->Bounds(), b2Vec2(0, 0));
        }
    }

    b2DynamicTree mTree;
    // Indexed by slot. Entries may move in memory as the list grows, so colliders and proxies
    // remember the number and not a pointer.
    std::vector<Entry> mEntries;
    std::vector<std::size_t> mFreeSlots;
    std::vector<std::size_t> mStaleSlots;
    std::uint64_t mAddCount = 0;

    // Kept between queries for their room.
    std::vector<const Entry*> mCandidates;
    std::vector<Found> mFound;
};

Physics::Physics() : mIndex(std::make_unique<Index>()) {}

// Defined here because destroying the unique_ptr needs the complete Index.
Physics::~Physics() = default;

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    Collider* first = nullptr;
    OverlapCircle(point, 0, layers, {&first, 1});
    return first;
}

std::span<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer) {
    if (!IsUsable(center, radius, 0)) return {};
    return mIndex->Find(BoundsOfSweep(center, center, radius), layers, buffer,
                        [&](const Collider&, const PlacedShape& shape) {
                            // The distance is 0 anywhere inside a collider, which is why a radius
                            // of 0 serves OverlapPoint.
                            const Hit nearest = shape.Nearest(center);
                            return nearest.distance <= radius ? std::optional(nearest) : std::nullopt;
                        });
}

std::optional<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, StartInside start) {
    if (!IsUsable(origin, 0, distance) || !IsFinite(direction)) return std::nullopt;
    // An infinite distance times a direction component of 0 would be NaN and spoil the bounds.
    distance = std::min(distance, PlacedShape::kLargest);
    direction = NormalizedOrZero(direction);
    // With Misses, Sweep would find nothing for a ray that goes nowhere.
    if (direction == Vec2(0)) start = StartInside::Hits;

    Hit first;
    mIndex->Find(
        BoundsOfSweep(origin, origin + direction * distance, 0), layers, std::span(&first, 1),
        [&](const Collider&, const PlacedShape& shape) { return shape.Sweep(origin, 0, direction, distance, start); });
    // Sweep leaves the collider null and Find fills it in, so null here means that nothing was
    // stored.
    return first.collider ? std::optional(first) : std::nullopt;
}

std::optional<Hit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                       StartInside start) {
    Hit first;
    CircleCastAll(origin, radius, direction, distance, layers, start, {&first, 1});
    return first.collider ? std::optional(first) : std::nullopt;
}

std::span<Hit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                                      StartInside start, std::span<Hit> buffer) {
    if (!IsUsable(origin, radius, distance) || !IsFinite(direction)) return {};
    distance = std::min(distance, PlacedShape::kLargest);
    direction = NormalizedOrZero(direction);

    return mIndex->Find(BoundsOfSweep(origin, origin + direction * distance, radius), layers, buffer,
                        [&](const Collider& collider, const PlacedShape& shape) {
                            // Colliders that do not block are refused inside the test, so they
                            // take up no room in the buffer.
                            return collider.IsBlocking() ? shape.Sweep(origin, radius, direction, distance, start)
                                                         : std::nullopt;
                        });
}

std::span<Hit> Physics::Raycast3D(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                  std::span<Hit> buffer) {
    // IsUsable sees only x and y, hence the separate look at the whole origin.
    if (!IsUsable(Vec2(origin), 0, distance) || !IsFinite(origin) || !IsFinite(direction)) return {};
    distance = std::min(distance, PlacedShape::kLargest);
    direction = NormalizedOrZero(direction);
    // Such a ray stays at one depth and crosses none, and the division below needs a z.
    if (direction.z == 0) return {};

    return mIndex->Find(BoundsOfSweep(Vec2(origin), Vec2(origin + direction * distance), 0), layers, buffer,
                        [&](const Collider&, const PlacedShape& shape) -> std::optional<Hit> {
                            // How far the ray runs to reach the collider's depth. From z = -8
                            // along (0.6, 0, 0.8) to depth 0 it is 8 / 0.8 = 10, which puts the
                            // point 6 further along x.
                            const float along = (shape.Depth() - origin.z) / direction.z;
                            if (along < 0 || along > distance) return std::nullopt;
                            const Vec2 point(origin + direction * along);
                            if (shape.Nearest(point).distance > 0) return std::nullopt;
                            return Hit{.point = point, .distance = along};
                        });
}

void Physics::Add(Collider& collider) {
    mIndex->Add(collider);
}

void Physics::Remove(const Collider& collider) {
    mIndex->Remove(collider.mSlot);
}

void Physics::MarkStale(const Collider& collider) {
    mIndex->MarkStale(collider.mSlot);
}

}  // namespace engine
