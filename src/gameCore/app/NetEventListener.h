#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "sulo.CoreModule/Network/NetClient.h"

namespace game {

/// A component that receives the messages of the game channel. It registers with the NetManager when it starts and
/// leaves when it is destroyed; the one that started last is asked first. Classes that override OnStart or
/// OnDestroyed call these.
class NetEventListener : public engine::Component {
public:
    /// The game channel broke. True keeps the notice from the listeners that registered before.
    virtual bool OnNetDisconnected(sulo::NetClient::ErrorCode ec) = 0;
    /// True when this listener has taken the packet.
    virtual bool OnNetRecived(const sulo::Packet& p) = 0;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(NetEventListener);
};

}  // namespace game
