#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sulo.CoreModule/Network/Packet.h"

namespace sandbox {

/// What one connection of a FrameServer knows and does: it takes the client's packets one by one and names the
/// packets that answer each.
class PacketSession {
public:
    using Replies = std::vector<sulo::PacketPtr>;

    virtual ~PacketSession() = default;

    /// Throws to close the connection, for a message that is not what its type code says.
    virtual void OnPacket(const sulo::Packet& packet, Replies& replies) = 0;
};

/// A TCP server on the loopback address that speaks the client's framing: each frame from the client is its length and
/// one packet, each frame to it the length twice and then the packets. A frame that breaks these rules, or is larger
/// than the limit, closes that one connection. It serves on a thread of its own until it is destroyed.
class FrameServer {
public:
    struct Limits {
        std::size_t maxFrameSize = 8192;
        std::size_t maxConnections = 256;
        /// A connection that sends nothing for this long is closed.
        std::chrono::seconds idleTimeout{600};
    };

    using SessionFactory = std::function<std::unique_ptr<PacketSession>()>;

    /// Listens at once; throws a SandboxError that names the port when it cannot.
    FrameServer(std::string name, std::uint16_t port, SessionFactory factory, Limits limits);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    std::uint16_t Port() const;

    /// A port on the loopback address that nothing listens on, for a server that is down.
    static std::uint16_t ClosedPort(std::uint16_t wanted);

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace sandbox
