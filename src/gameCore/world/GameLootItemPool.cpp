/*
 * Keeps spare ground-item nodes as children of one hidden node in the persistent scene, so the
 * node's child count is the pool's whole state. Instance makes that node on demand, and OnCreated
 * records the component that later calls find. Put hangs an item under the node, and Pick takes
 * the last child off and resets its local transform for the new parent.
 */
#include "gameCore/world/GameLootItemPool.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/world/GameLootItem.h"

namespace game {

DAVO_COMPONENT(GameLootItemPool, engine::Component);

GameLootItemPool& GameLootItemPool::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot(std::string(kNodeName));
    auto& pool = node.AddComponent<GameLootItemPool>();
    // Parked items are hidden with their holder.
    node.SetShown(false);
    return pool;
}

void GameLootItemPool::OnCreated() {
    // A second component destroys its own node and leaves the first registered. OnDestroyed clears
    // the reference only for the registered one, so the duplicate's end changes nothing.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "GameLootItemPool");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void GameLootItemPool::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

std::size_t GameLootItemPool::ParkedCount() const {
    return GetNode().ChildCount();
}

GameLootItem* GameLootItemPool::Pick(engine::Node& mountNode) {
    // One stays parked, so that the holder is never left empty.
    if (ParkedCount() < 2) return nullptr;
    engine::Node& parked = GetNode().Child(ParkedCount() - 1);
    auto* item = parked.GetComponent<GameLootItem>();
    if (!item) {
        parked.Destroy();
        return nullptr;
    }
    parked.SetParent(&mountNode);
    parked.SetLocalPosition(engine::Vec3(0));
    parked.SetLocalRotation(engine::kNoRotation);
    parked.SetLocalScale(engine::Vec3(1));
    return item;
}

void GameLootItemPool::Put(GameLootItem& e) {
    engine::Node& node = e.Trans();
    if (ParkedCount() >= kMaxParked) {
        node.Destroy();
        return;
    }
    node.SetParent(&GetNode());
}

}  // namespace game
