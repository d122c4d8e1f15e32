#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "sulo.CoreModule/Network/IPEndPoint.h"
#include "sulo.CoreModule/Network/NetEventLink.h"
#include "sulo.CoreModule/Network/PacketQueue.h"

namespace sulo {

/// One socket and the thread that serves it, from the connect to the close. Every connect gets a new one, so nothing
/// that is late from the last can reach the next. It is used, and destroyed, with the anchor's lock held.
class TcpConnection {
public:
    struct Options {
        std::size_t rcvBuffSize = 0;
        std::size_t sndBuffSize = 0;
        bool isNoDelay = false;
    };

    /// Called on the socket thread with the anchor's lock held, and never once the connection is destroyed.
    class Listener {
    public:
        virtual void OnConnected() = 0;
        virtual void OnConnectFailed(std::string_view reason) = 0;
        virtual void OnReceiveFailed() = 0;
        virtual void OnSendFailed() = 0;

    protected:
        ~Listener() = default;
    };

    /// Starts to connect. Throws when it cannot even try.
    TcpConnection(IPEndPoint remote, const Options& options, std::shared_ptr<NetAnchor> anchor, Listener& listener);
    /// Does not wait. What was sent before still goes out, as far as the system takes it at once.
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    const IPEndPoint& Remote() const { return mRemote; }
    std::uint64_t TotalBytesReceived() const;
    /// Whole frames cut so far: a stream that goes on sending without completing one is not alive.
    std::uint64_t FramesCut() const;

    void Send(const PacketPtr& packet);
    /// Takes nothing, rather than wait, while the socket thread is cutting packets.
    void TakeReceived(PacketQueue& packets);

private:
    class Worker;

    IPEndPoint mRemote;
    std::shared_ptr<Worker> mWorker;
};

}  // namespace sulo
