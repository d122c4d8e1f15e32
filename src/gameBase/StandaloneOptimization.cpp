/*
 * Start hangs one component on a new root of the persistent scene, and its update then blocks the
 * calling thread for at least a millisecond.
 */
#include "gameBase/StandaloneOptimization.h"

#include <chrono>
#include <thread>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace gamebase {

DAVO_COMPONENT(StandaloneOptimization, engine::Component);

void StandaloneOptimization::Start() {
    // A repeated call must not add a second sleeper.
    if (sInstance) return;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_StandaloneOptimization");
    sInstance = &node.AddComponent<StandaloneOptimization>();
}

void StandaloneOptimization::OnUpdate() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace gamebase
