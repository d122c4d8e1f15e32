#pragma once

#include "sulo.CoreModule/Network/NetClient.h"

namespace sulo {

/// The owner's side of a NetClient. The two calls never overlap.
class INetEventHandler {
public:
    virtual ~INetEventHandler() = default;

    /// The connection broke and is closed. May come on the socket thread. False has the client log the error.
    virtual bool OnNetDisconnect(NetClient::ErrorCode ec) = 0;
    /// Comes inside Update. False offers the packet to the handler that waits for it as a reply.
    virtual bool Dispatch(const Packet& p) = 0;
};

}  // namespace sulo
