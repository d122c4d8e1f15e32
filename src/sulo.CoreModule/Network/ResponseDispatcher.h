#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "sulo.CoreModule/Network/Packet.h"

namespace sulo {

/// Takes a reply, which is null when it did not decode.
template <class T>
using NetRecivedCallBack = std::function<void(Pooled<T>)>;

/// The handlers that wait for replies: at most one for each type code, and each runs once.
class ResponseDispatcher {
public:
    /// Replaces the handler that waits for the same class.
    template <DataObject T>
    void Register(NetRecivedCallBack<T> handler) {
        Register(typeid(T), [handler = std::move(handler)](const Packet& p) {
            if (handler) handler(p.TryGet<T>());
        });
    }

    /// False when no handler waits for the packet. The handler may register its successor, or destroy the dispatcher.
    bool Dispatch(const Packet& p);

private:
    using PacketHandler = std::function<void(const Packet&)>;

    void Register(std::type_index type, PacketHandler handler);

    std::unordered_map<std::int32_t, PacketHandler> mHandlerDic;
};

}  // namespace sulo
