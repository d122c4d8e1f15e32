#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sulo.CoreModule/Network/Packet.h"

namespace sandbox {

class ClientSteps;

/// What one connection of a FrameServer knows and does: it takes the client's packets one by one and names the
/// packets that answer each. A session may also send on its own, through the link that the server lends it.
class PacketSession {
public:
    using Replies = std::vector<sulo::PacketPtr>;

    /// The connection as its session reaches it outside an answer. Use it on the server's thread only; once the
    /// connection has gone, both calls do nothing.
    class Link {
    public:
        virtual ~Link() = default;
        /// The packets go out in one frame, after whatever was sent before.
        virtual void Send(Replies packets) = 0;
        /// Ends the connection at once, with a reset that the client notices on its next read; the session hears
        /// of it through OnClosed.
        virtual void Drop(const std::string& reason) = 0;
    };

    virtual ~PacketSession() = default;

    /// Once, before the first packet.
    virtual void OnOpened(std::shared_ptr<Link> link) { (void)link; }
    /// Throws to close the connection, for a message that is not what its type code says.
    virtual void OnPacket(const sulo::Packet& packet, Replies& replies) = 0;
    /// Once, when the connection has ended for any reason but the server's own end.
    virtual void OnClosed() {}
};

/// A TCP server on the loopback address that speaks the client's framing: each frame from the client is its length and
/// one packet, each frame to it the length twice and then the packets. A frame that breaks these rules, or is larger
/// than the limit, closes that one connection. It serves on a thread of its own until it is destroyed; every session
/// and every task runs on that thread.
class FrameServer {
public:
    struct Limits {
        std::size_t maxFrameSize = 8192;
        std::size_t maxConnections = 256;
        /// A connection that sends nothing for this long is closed.
        std::chrono::seconds idleTimeout{600};
        /// Each message received is a step of the client's; null for none.
        ClientSteps* steps = nullptr;
    };

    using SessionFactory = std::function<std::unique_ptr<PacketSession>()>;
    using Task = std::function<void()>;

    /// Listens at once; throws a SandboxError that names the port when it cannot.
    FrameServer(std::string name, std::uint16_t port, SessionFactory factory, Limits limits);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    std::uint16_t Port() const;
    /// Listens on a second port too, whose connections get sessions of their own kind; they are served on the same
    /// thread as the first port's, so that both kinds may share what the server's thread owns. Throws as the
    /// constructor does.
    std::uint16_t AlsoListen(std::string name, std::uint16_t port, SessionFactory factory);

    /// Runs the task on the server's thread and waits for it; an exception it throws comes back here. From the
    /// server's own thread, it runs the task at once.
    void Run(const Task& task);
    /// Runs the task on the server's thread every `period`, the first time one period from now, until the server ends.
    void Every(std::chrono::milliseconds period, Task task);

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

/// A port on the loopback address for a server that is down: nothing listens on it, so a connection is refused, and
/// while it is held no other program can take it, so the server can come back on it.
class ClosedPort {
public:
    /// 0 picks a free one.
    explicit ClosedPort(std::uint16_t wanted);
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    std::uint16_t Port() const { return mPort; }

private:
    std::uint16_t mPort = 0;
    /// Bound and never listening; -1 when the wanted port could not be held.
    int mSocket = -1;
};

}  // namespace sandbox
