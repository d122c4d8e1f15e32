/*
 * Ties a listener's registration with the NetManager to the component's own life.
 */
#include "gameCore/app/NetEventListener.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/NetManager.h"

namespace game {

DAVO_COMPONENT(NetEventListener, engine::Component);

void NetEventListener::OnStart() {
    NetManager* manager = NetManager::Instance();
    // The manager must exist first; nothing here tries again later.
    if (!manager) return engine::Log::Error("{0} started before the NetManager", "NetEventListener");
    manager->AddNetEventListener(*this);
}

void NetEventListener::OnDestroyed() {
    // At shutdown the manager may already be gone, which is no error.
    if (NetManager* manager = NetManager::Instance()) manager->RemoveNetEventListener(*this);
}

}  // namespace game
