/*
 * Builds the overlay root from a template and hands its node to the persistent scene; the shared
 * instance reference is written only by the creation and destruction hooks, not by CreateInstance.
 */
#include "gameCore/world/GameStatic.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/world/HeadTextPool.h"

namespace game {

DAVO_COMPONENT(GameStatic, engine::Component);

void GameStatic::CreateInstance(const engine::Template& gamestatic) {
    if (sInstance) {
        engine::Log::Error("GameStatic CreateInstance failed! Instance Existed!");
        return;
    }
    std::unique_ptr<engine::Node> made = gamestatic.Build();
    made->SetLocalPosition(engine::Vec3(0));
    made->SetLocalRotation(engine::kNoRotation);
    // On this return the unique_ptr still owns the built node, so the node is freed with it.
    if (!made->GetComponent<GameStatic>()) {
        engine::Log::Error("The template {0} has no GameStatic", gamestatic.Name());
        return;
    }
    engine::World::Instance().PersistentScene().Adopt(std::move(made));
}

void GameStatic::RefreshAll() {
    if (auto* labels = HeadTextPool::Instance()) labels->Clear();
}

void GameStatic::OnCreated() {
    // Also catches a second instance that did not come through CreateInstance; the first one stays
    // registered.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "GameStatic");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void GameStatic::OnDestroyed() {
    // A rejected duplicate is destroyed too, and without this check it would clear the reference
    // to the surviving instance.
    if (sInstance.Get() == this) sInstance = nullptr;
}

}  // namespace game
