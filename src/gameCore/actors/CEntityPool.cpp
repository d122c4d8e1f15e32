/*
 * Keeps retired unit nodes as children of one hidden node; the child list itself is the store, and
 * the unit put last is picked first.
 */
#include "gameCore/actors/CEntityPool.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameCore/actors/CEntity.h"

namespace game {

DAVO_COMPONENT(CEntityPool, engine::Component);

CEntityPool& CEntityPool::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot(kNodeName);
    auto& pool = node.AddComponent<CEntityPool>();
    sInstance = &pool;
    return pool;
}

void CEntityPool::OnStart() {
    GetNode().SetShown(false);
}

void CEntityPool::OnDestroyed() {
    // Only the registered pool clears the slot, so another one's end leaves it alone.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void CEntityPool::Put(CEntity& e) {
    engine::Node& node = e.GetNode();
    node.SetParent(&GetNode());
    // The objects live on, but references taken before now read as null, so old holders cannot
    // touch the node's next unit.
    node.ExpireSubtreeRefs();
}

CEntity* CEntityPool::Pick(engine::Node& mountNode) {
    engine::Node& own = GetNode();
    if (own.ChildCount() == 0) return nullptr;
    engine::Node& node = own.Child(own.ChildCount() - 1);
    node.SetParent(&mountNode);
    // Set after the move, so the values are relative to the new parent.
    node.SetLocalPosition(engine::Vec3{0});
    node.SetLocalRotation(engine::kNoRotation);
    node.SetLocalScale(engine::Vec3{1});
    auto* unit = node.GetComponent<CEntity>();
    if (unit) unit->ClearChildNodes();
    return unit;
}

std::size_t CEntityPool::Count() const {
    return GetNode().ChildCount();
}

}  // namespace game
