/*
 * Stamps a pooled instance with its bundle and requested name, and moves its node between the
 * pool's store and the current scene.
 */
#include "gameBase/ABObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace gamebase {

DAVO_COMPONENT(ABObject, engine::Component);

void ABObject::Init(std::string abName, std::string prefabName) {
    mAbName = std::move(abName);
    mPrefabName = std::move(prefabName);
}

bool ABObject::IsChildOf(const engine::Node* t) const {
    return t && GetNode().Parent() == t;
}

void ABObject::SetParent(engine::Node& t) {
    GetNode().SetParent(&t, engine::Keep::Local);
}

void ABObject::OnReused() {
    engine::Node& node = GetNode();
    // Leaves the hidden store first; under it the node would not show.
    node.MoveToScene(engine::World::Instance().CurrentScene(), engine::Keep::Local);
    node.SetShown(true);
}

}  // namespace gamebase
