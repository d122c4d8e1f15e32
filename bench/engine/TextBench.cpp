/*
 * Times what it costs to move 300 world texts and batch them again, and counts the allocations.
 * The texts are set once and no world frame runs: the loop places the nodes itself and asks the
 * camera to collect.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/WorldText.h"
#include "support/Allocations.h"
#include "support/Figure.h"

namespace bench {
namespace {

using namespace engine;

/// Moves 300 outlined names of two lines and batches them, without the GL driver.
void MovingNames(benchmark::State& state) {
    World world;
    auto& camera = world.CurrentScene().AddRoot("camera").AddComponent<Camera>();
    std::vector<Node*> names;
    for (int i = 0; i < 300; ++i) {
        auto& text = world.CurrentScene().AddRoot("name").AddComponent<WorldText>();
        text.SetStyle({.fontSize = 18, .wrap = false, .outlineWidth = 1});
        text.SetText("<color=#00FFFF>黎明行会\n<color=#ffffff>Ayla" + std::to_string(i));
        names.push_back(&text.GetNode());
    }

    DrawList list;
    // Collected once before counting, so that first-time work on the text stays out of the
    // allocations.
    camera.Collect(list);
    float x = 0;
    const auto before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        // Moves on by 0.013 until it reaches 4, then starts over, so no two frames in a row leave
        // the names in place.
        x = x < 4 ? x + 0.013F : 0;
        for (Node* name : names) name->SetLocalPosition({x, 0, 0});
        camera.Collect(list);
    }
    state.counters["moving_names_allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(MovingNames)->Unit(benchmark::kMicrosecond);

const Figure kAllocations = Figure::Counter("moving_names_allocations", "MovingNames");

}  // namespace
}  // namespace bench
