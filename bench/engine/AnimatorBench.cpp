/*
 * Times frames of a scene whose 1200 sprite layers play from one shared animation controller, and
 * counts the allocations each frame makes. The scene is built and run once before the counting
 * starts, so what the first frame sets up is not charged to the rest. The benchmark stores the
 * count under a name that the figure at the end looks up, so the two strings have to agree.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "support/Allocations.h"
#include "support/Figure.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kLayers = 1200;
constexpr int kStates = 72;
constexpr int kPictures = 8;

// Names the states "0" to "71", since AnimateLayers hashes such numbers to choose what a layer
// plays.
AnimationDefinition FigureStates() {
    AnimationDefinition definition;
    for (int state = 0; state < kStates; ++state) {
        SpriteTrack track;
        for (int i = 0; i < kPictures; ++i) {
            track.frames.push_back(std::make_shared<Sprite>("", Texture::White(), Sprite::Shape{}));
        }
        definition.states.push_back({std::to_string(state), 0.533F, true, {track}});
    }
    return definition;
}

/// A frame of 300 running figures of four layers each, of which every frame a few turn.
void AnimateLayers(benchmark::State& state) {
    World world;
    Clock::Instance().SetStep(1.0 / 60);
    const AnimationRunner runner;
    const auto controller = std::make_shared<AnimationController>("figure", FigureStates());
    std::vector<Animator*> animators;
    for (int i = 0; i < kLayers; ++i) {
        Node& layer = world.CurrentScene().AddRoot("layer");
        layer.AddComponent<SpriteRenderer>();
        animators.push_back(&layer.AddComponent<Animator>());
        animators.back()->SetController(controller);
    }
    world.RunFrame();

    std::size_t turns = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        // The running count reaches each layer once in 60 frames. State numbers stop at 70, inside
        // the 72 that exist. As 1200 % 71 is 64, layer 0 gets state 0 and then 64 on its next
        // turn, so a turn changes the state.
        for (int i = 0; i < 20; ++i, ++turns) animators[turns % kLayers]->Play(NameHash(std::to_string(turns % 71)));
        world.RunFrame();
    }
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["animator_allocations"] = allocations / static_cast<double>(state.iterations());
    world.Clear();
}
BENCHMARK(AnimateLayers)->Unit(benchmark::kMicrosecond);

const Figure kAllocations = Figure::Counter("animator_allocations", "AnimateLayers");

}  // namespace
}  // namespace bench
