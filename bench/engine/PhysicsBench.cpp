/*
 * Times a frame that moves 300 box colliders and then runs four physics queries among them, and
 * counts its allocations. A fixed seed places the units alike in each run, and 100 frames go by
 * before the count starts.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/Allocations.h"
#include "support/Figure.h"

namespace bench {
namespace {

using namespace engine;

/// 300 units take a step, and then the player asks one question of each kind.
void QueryAmongWalkingUnits(benchmark::State& state) {
    World world;
    Physics physics;
    Random::Seed(1);
    for (int i = 0; i < 300; ++i) {
        Node& unit = world.CurrentScene().AddRoot("unit");
        unit.SetLocalPosition({Random::Range(-15.0F, 15.0F), Random::Range(-15.0F, 15.0F), 0});
        unit.AddComponent<BoxCollider>().SetSize({0.6F, 1});
    }

    // Results go into fixed arrays outside the heap, so holding them adds nothing to the
    // allocation count.
    std::array<Collider*, 256> colliders{};
    std::array<Hit, 8> hits;
    int frames = 0;
    const auto runFrame = [&] {
        // 0.0628319 is a hundredth of a full turn, so after 100 frames a unit's steps of 0.05 have
        // closed a circle and the crowd does not drift apart. The radian added for each unit sends
        // neighbours different ways.
        float angle = static_cast<float>(++frames % 100) * 0.0628319F;
        for (const auto& unit : world.CurrentScene().Roots()) {
            ++angle;
            unit->SetLocalPosition(unit->LocalPosition() + Vec3(std::cos(angle), std::sin(angle), 0) * 0.05F);
        }
        benchmark::DoNotOptimize(physics.OverlapCircle({0, 0}, 8, LayerMask::All(), colliders));
        benchmark::DoNotOptimize(physics.Raycast({1, 1}, {0, 0}, 100, LayerMask::All(), StartInside::Hits));
        benchmark::DoNotOptimize(physics.CircleCast({0, 0}, 0.3F, {1, 1}, 10, LayerMask::All(), StartInside::Misses));
        // Starting at depth -10 and reaching 15 along z, the ray passes through depth 0, where the
        // units stand.
        benchmark::DoNotOptimize(physics.Raycast3D({0, 0, -10}, {0, 0, 1}, 15, LayerMask::All(), hits));
    };
    while (frames < 100) runFrame();

    const std::uint64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) runFrame();
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["collider_query_allocations"] = allocations / static_cast<double>(state.iterations());
    world.Clear();
}
BENCHMARK(QueryAmongWalkingUnits)->Unit(benchmark::kMicrosecond);

const Figure kAllocations = Figure::Counter("collider_query_allocations", "QueryAmongWalkingUnits");

}  // namespace
}  // namespace bench
