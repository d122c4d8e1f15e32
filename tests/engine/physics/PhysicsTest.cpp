/*
 * Places colliders in a world and checks the answers of the Physics queries: points, circle
 * overlaps, rays, circle casts and rays through the depths. The fixture's helpers give each
 * collider a root node of its own, and the tests then move, scale, hide or disable these. No step
 * is run between a change and a query, so the queries themselves must notice what changed. Several
 * queries fill a buffer of the caller's, whose size limits the number of results.
 */
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LayerMask kAll = LayerMask::All();
constexpr float kCastTolerance = 0.005F;

class PhysicsTest : public test::WorldTest {
protected:
    template <class T>
    T& Add(Vec3 position, Layer layer) {
        Node& node = AddRoot("collider");
        node.SetLocalPosition(position);
        node.SetLayer(layer);
        return node.AddComponent<T>();
    }

    BoxCollider& AddBox(Vec3 position, Vec2 size, Layer layer = {}) {
        auto& box = Add<BoxCollider>(position, layer);
        box.SetSize(size);
        return box;
    }

    CircleCollider& AddCircle(Vec3 position, float radius) {
        auto& circle = Add<CircleCollider>(position, {});
        circle.SetRadius(radius);
        return circle;
    }

    std::vector<Collider*> Around(Vec2 center, float radius, std::size_t most = 16) {
        std::vector<Collider*> found(most);
        // Only the size of the returned range is needed, since the query has written into found
        // itself. The default of 16 is just enough for the 16 colliders of the random cast test,
        // so none can be crowded out there.
        found.resize(physics.OverlapCircle(center, radius, kAll, found).size());
        return found;
    }

    Collider* At(Vec2 point, LayerMask layers = kAll) { return physics.OverlapPoint(point, layers); }

    Physics physics;
    const Layer ground = Layer::Define("Ground");
    const Layer unit = Layer::Define("Unit");
};

TEST_F(PhysicsTest, ATapFindsTheFrontUnitBeforeTheGroundWhateverTheirDepths) {
    auto& map = AddBox({0, 0, -5}, {48000, 25600}, ground);
    // Offset and size shrink by 0.01, so the map covers x 0 to 480 and y 0 to 256. That is why 479
    // lies on it and 481 does not.
    map.SetOffset({24000, 12800});
    map.GetNode().SetLocalScale({0.01F, 0.01F, 0});
    // This unit spans x 300.0 to 300.6 and the next one 299.7 to 300.3, so they share x 300.2,
    // while 300.5 is on this one alone. Where they overlap, the smaller z wins, 2 before 2.004,
    // yet the map at -5 comes after both.
    auto& behind = AddBox({300.3F, 200.4F, 2.004F}, {0.6F, 1}, unit);
    auto& front = AddBox({300, 200, 2}, {0.6F, 1}, unit);
    const auto tap = [&](Vec2 point, LayerMask layers) {
        // A ray without a direction works as a point probe: it finds what lies under the point
        // even with StartInside::Misses. Without a hit, the default Hit has a null collider.
        return physics.Raycast(point, Vec2(0), 100, layers, StartInside::Misses).value_or(Hit{});
    };

    EXPECT_EQ(tap({300.2F, 200.2F}, {ground, unit}).collider, &front);
    EXPECT_EQ(tap({300.5F, 200.2F}, {ground, unit}).collider, &behind);
    EXPECT_EQ(tap({300.2F, 200.2F}, ground).collider, &map);
    EXPECT_EQ(tap({479, 255}, {ground, unit}).collider, &map);
    EXPECT_EQ(tap({479, 255}, {ground, unit}).point, Vec2(479, 255));
    EXPECT_EQ(tap({479, 255}, unit).collider, nullptr);
    EXPECT_EQ(tap({481, 255}, {ground, unit}).collider, nullptr);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    auto& box = AddBox({0, 0, 0}, {2, 1});
    Node& parent = AddRoot("parent");
    Node& node = box.GetNode();
    node.SetParent(&parent);
    EXPECT_EQ(At({0.9F, 0}), &box);

    parent.SetLocalPosition({10, 0, 0});
    // Reading the matrix between the two moves lets a cached one settle; the second move must
    // still reach the collider.
    node.WorldMatrix();
    parent.SetLocalPosition({20, 0, 0});
    EXPECT_EQ(At({0.9F, 0}), nullptr);
    EXPECT_EQ(At({20.9F, 0}), &box);

    box.SetOffset({3, 0});
    parent.SetLocalScale({-2, 2, 2});
    // The offset box spans x 2 to 4 and y -0.5 to 0.5. The quarter turn makes that x -0.5 to 0.5
    // and y 2 to 4, and the parent's scale and position then give x 19 to 21 and y 4 to 8. The
    // later size of 2 by 2 widens x to 18 to 22, which takes in 21.1.
    node.SetLocalRotation(EulerRotation({0, 0, 90}));
    EXPECT_EQ(At({20.9F, 7.9F}), &box);
    EXPECT_EQ(At({21.1F, 6}), nullptr);
    box.SetSize({2, 2});
    EXPECT_EQ(At({21.1F, 6}), &box);

    node.SetLayer(unit);
    EXPECT_EQ(At({20, 6}, Layer::kDefault), nullptr);
    box.SetEnabled(false);
    EXPECT_EQ(At({20, 6}), nullptr);
    box.SetEnabled(true);

    // As a pool treats it.
    parent.SetShown(false);
    parent.ExpireSubtreeRefs();
    EXPECT_EQ(At({20, 6}), nullptr);
    // Moved while hidden, so showing it again must use the new place and not the one it was hidden
    // at.
    parent.SetLocalPosition({30, 0, 0});
    parent.SetShown(true);
    EXPECT_EQ(At({30, 6}, unit), &box);

    // A move directly before the destruction leaves both to be handled together; nothing of the
    // box may remain.
    parent.SetLocalPosition({30, 0.1F, 0});
    parent.Destroy();
    RunFrames();
    EXPECT_EQ(At({30, 6}), nullptr);
}

TEST_F(PhysicsTest, OverlapsComeNearestFirstAndTiesInTheOrderOfEnabling) {
    auto& far = AddCircle({0, 4, 0}, 1);
    auto& left = AddBox({-2, 0, 0}, {1, 1});
    auto& right = AddBox({2, 0, 0}, {1, 1});
    auto& here = AddCircle({0, 0, 0}, 0.5F);
    AddBox({3, 3, 0}, {1, 1});

    // Distance is measured to the nearest point of the shape: 0 for here, 1.5 for both boxes and
    // exactly 3 for far, which still counts. The unnamed box's nearest corner is about 3.54 away.
    EXPECT_THAT(Around({0, 0}, 3), ElementsAre(&here, &left, &right, &far));
    left.GetNode().SetLocalPosition({50, 0, 0});
    EXPECT_THAT(Around({0, 0}, 2.9F), ElementsAre(&here, &right));
    left.GetNode().SetLocalPosition({-2, 0, 0});
    // Left is back after its trip and still precedes right, so moving does not cost a collider its
    // rank. With room for two, the nearest two are kept.
    EXPECT_THAT(Around({0, 0}, 9, 2), ElementsAre(&here, &left));
    EXPECT_THAT(Around({0, 0}, 9, 0), IsEmpty());
}

TEST_F(PhysicsTest, RaysAndCastsStopAtTheFirstSurface) {
    AddBox({5, 0, 0}, {2, 2});
    AddBox({8, 0, 0}, {1, 1});
    AddCircle({0, 5, 0}, 2);
    // A square with a side of root 2, turned by 45 degrees, has its corners exactly 1 from its
    // center, so it reaches from x -6 to -4.
    AddBox({-5, 0, 0}, Vec2(std::sqrt(2.0F))).GetNode().SetLocalRotation(EulerRotation({0, 0, 45}));

    struct Case {
        Vec2 origin;
        float radius;
        Vec2 direction;
        float distance;
        Vec2 point;
        Vec2 normal;
    };
    // The distance is how far the circle's center travels, and the point is where it touches. In
    // the fifth case the circle meets the box's corner at (4, 1): it is 0.3 higher, so with radius
    // 0.5 it stops 0.4 before it, at x 3.6, and the normal is (-0.4, 0.3) / 0.5. Directions of
    // length 3 must not stretch the distance.
    const std::vector<Case> cases{
        {{0, 0.5F}, 0, {3, 0}, 4, {4, 0.5F}, {-1, 0}},
        {{0, 0}, 0, {0, 1}, 3, {0, 3}, {0, -1}},
        {{0, 0.5F}, 0, {-1, 0}, 4.5F, {-4.5F, 0.5F}, glm::normalize(Vec2(1))},
        {{0, 0.5F}, 0.5F, {3, 0}, 3.5F, {4, 0.5F}, {-1, 0}},
        {{0, 1.3F}, 0.5F, {1, 0}, 3.6F, {4, 1}, {-0.8F, 0.6F}},
        {{0, 0}, 0.5F, {0, 1}, 2.5F, {0, 3}, {0, -1}},
        {{0, 0}, 0.5F, {-1, 0}, 3.5F, {-4, 0}, {1, 0}},
    };
    for (const Case& is : cases) {
        SCOPED_TRACE(&is - cases.data());
        const auto cast = [&](float distance) {
            return is.radius == 0
                       ? physics.Raycast(is.origin, is.direction, distance, kAll, StartInside::Hits)
                       : physics.CircleCast(is.origin, is.radius, is.direction, distance, kAll, StartInside::Hits);
        };
        const auto hit = cast(INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, is.distance, kCastTolerance);
        EXPECT_LT(glm::distance(hit->point, is.point), kCastTolerance);
        EXPECT_LT(glm::distance(hit->normal, is.normal), 0.01F);
        EXPECT_FALSE(cast(is.distance - 0.01F));
    }
    // At height 1.52 the circle passes the corner at height 1 by 0.52, just more than its radius.
    EXPECT_FALSE(physics.CircleCast({0, 1.52F}, 0.5F, {1, 0}, 20, kAll, StartInside::Hits));
}

TEST_F(PhysicsTest, ACircleCastStopsWhereAnOverlapWouldBegin) {
    Random::Seed(1);
    // Around (400, 400) floats are coarser than near the origin, which puts the tolerance to a
    // harder test.
    const auto anywhere = [] { return Vec2(400) + Vec2{Random::Range(-8.0F, 8.0F), Random::Range(-8.0F, 8.0F)}; };
    for (int i = 0; i < 8; ++i) {
        AddCircle(Vec3(anywhere(), 0), 0.1F * static_cast<float>(i + 1));
        Node& box = AddBox(Vec3(anywhere(), 0), {4.0F / static_cast<float>(i + 1), 0.5F}).GetNode();
        box.SetLocalRotation(EulerRotation({0, 0, 45 * i}));
    }

    for (int i = 0; i < 2000; ++i) {
        const Vec2 origin = anywhere();
        const Vec2 direction = i % 2 == 0 ? Vec2(1, 0) : glm::normalize(anywhere() - origin);
        const float radius = Random::Range(0.02F, 1.0F);
        const auto hit = physics.CircleCast(origin, radius, direction, 10, kAll, StartInside::Hits);
        const Vec2 way = direction * (hit ? hit->distance : 10);
        if (hit) {
            // At the reported stop, a slightly larger circle must touch the collider that was hit.
            ASSERT_THAT(Around(origin + way, radius + 2 * kCastTolerance), testing::Contains(hit->collider));
        }
        // Along the way, a slightly smaller circle must touch nothing. A cast that starts inside
        // something has a distance of 0 and is skipped, as its start does overlap. The smallest
        // radius, 0.02, stays positive after the tolerance is taken off.
        for (int step = 1; way != Vec2(0) && step <= 20; ++step) {
            ASSERT_THAT(Around(origin + way * (static_cast<float>(step) / 20), radius - kCastTolerance), IsEmpty());
        }
    }
}

TEST_F(PhysicsTest, TheCallerSaysWhetherStartingInsideCounts) {
    auto& map = AddBox({0, 0, 0}, {100, 200});
    auto& wall = AddBox({45, 0, 0}, {1, 1});

    const Hit inside = physics.CircleCast({40, 0}, 0.3F, {1, 0}, 20, kAll, StartInside::Hits).value();
    EXPECT_EQ(inside.collider, &map);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.normal, Vec2(1, 0));
    EXPECT_EQ(physics.CircleCast({40, 0}, 0.3F, {1, 0}, 20, kAll, StartInside::Misses).value().collider, &wall);
    // The map's own edge at x 50 lies within the cast's reach, but a collider that the cast starts
    // in is ignored altogether, also on the way out.
    EXPECT_FALSE(physics.CircleCast({40, 5}, 0.3F, {1, 0}, 20, kAll, StartInside::Misses));

    EXPECT_EQ(physics.Raycast({40, 0}, {1, 0}, 20, kAll, StartInside::Hits).value().collider, &map);
    EXPECT_EQ(physics.Raycast({40, 0}, {1, 0}, 20, kAll, StartInside::Misses).value().collider, &wall);
}

TEST_F(PhysicsTest, OnlyCircleCastsPassWhatDoesNotBlock) {
    auto& second = AddBox({6, 0, 0}, {1, 1});
    auto& first = AddBox({4, 0, 0}, {1, 1});
    auto& pet = AddBox({2, 0, 0}, {1, 1});
    pet.SetBlocking(false);

    std::array<Hit, 4> buffer;
    // The farther box was added first, so the order of the hits has to come from the distance.
    const auto hits = physics.CircleCastAll({0, 0}, 0.3F, {1, 0}, 10, kAll, StartInside::Hits, buffer);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider, &first);
    EXPECT_EQ(hits[1].collider, &second);
    EXPECT_EQ(At({2, 0}), &pet);
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 10, kAll, StartInside::Hits).value().collider, &pet);
}

TEST_F(PhysicsTest, ARayThroughTheDepthsFindsWhatItPiercesWithinItsLength) {
    // Each collider is flat at its own z. From z -10 with a length of 15, the ray starts past -11
    // and ends at 5, short of 5.5; crown is met after 8 and trunk after 14.
    AddBox({0, 0, -11}, {1, 1});
    AddBox({0, 0, 5.5F}, {1, 1});
    auto& trunk = AddBox({0, 0, 4}, {1, 1});
    auto& crown = AddCircle({1, 0, -2}, 3);
    auto& aside = AddBox({10, 0, 0}, {1, 1});
    const auto pierced = [&](Vec3 direction, std::size_t most) {
        std::vector<Hit> buffer(most);
        std::vector<Collider*> found;
        const auto hits = physics.Raycast3D({0, 0, -10}, direction, 15, kAll, buffer);
        std::ranges::transform(hits, std::back_inserter(found), &Hit::collider);
        return found;
    };

    EXPECT_THAT(pierced({0, 0, 1}, 8), ElementsAre(&crown, &trunk));
    EXPECT_THAT(pierced({0, 0, 1}, 1), ElementsAre(&crown));
    // The slanted ray crosses z 0 at x 10, about 14.1 along its way, so the length is measured
    // along the ray and not in depth.
    EXPECT_THAT(pierced({1, 0, 1}, 8), ElementsAre(&aside));
    // This ray runs parallel to the colliders' planes and pierces none.
    EXPECT_THAT(pierced({1, 0, 0}, 8), IsEmpty());
}

TEST_F(PhysicsTest, SenselessNumbersFindNothingAndDoNoHarm) {
    auto& sound = AddBox({3, 0, 0}, {1, 1});
    // 3e38 is finite, but its square overflows a float.
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38F, 0.0F}) {
        AddBox({0, 0, 0}, {1, bad});
        AddCircle({0, 0, 0}, bad);
        AddBox({0, 0, 0}, {1, 1}).GetNode().SetLocalScale({bad, 1, 1});
        AddCircle({0, 0, 0}, 1).GetNode().SetLocalScale({1, bad, 1});
        // Zero makes a shape senseless, but it is a valid position, so the queries below do not
        // apply to it.
        if (bad == 0) continue;

        auto& lost = AddBox({0, 0, 0}, {1, 1});
        // The misshapen colliders at the same spot must not hide this one.
        ASSERT_EQ(At({0, 0}), &lost);
        lost.GetNode().SetLocalPosition({0, bad, 0});
        std::array<Hit, 1> buffer;
        EXPECT_FALSE(At({bad, 0}));
        EXPECT_THAT(Around({3, 0}, bad), IsEmpty());
        EXPECT_FALSE(physics.Raycast({0, 0}, {bad, 0}, 9, kAll, StartInside::Hits));
        EXPECT_FALSE(physics.CircleCast({0, 0}, bad, {1, 0}, 9, kAll, StartInside::Hits));
        EXPECT_THAT(physics.Raycast3D({3, 0, bad}, {0, 0, 1}, 9, kAll, buffer), IsEmpty());
    }

    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, NAN, kAll, StartInside::Hits));
    EXPECT_FALSE(physics.CircleCast({0, 0}, 1, {0, 0}, 9, kAll, StartInside::Hits));
    EXPECT_THAT(Around({0, 0}, 1000), ElementsAre(&sound));
}

}  // namespace
}  // namespace engine
