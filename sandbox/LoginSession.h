#pragma once

#include <cstdint>

#include "sandbox/FrameServer.h"
#include "sandbox/LoginBook.h"

namespace sandbox {

/// One connection to the login server: it takes the ticket of a sign-in and names the game server.
class LoginSession final : public PacketSession {
public:
    /// The channel id whose logins come through the host's channel.
    static constexpr std::int32_t kChannelId = 1020;

    // Codes of the proof result.
    static constexpr std::int32_t kTicketRefused = 1;
    static constexpr std::int32_t kServerUnknown = 2;
    static constexpr std::int32_t kVersionNotSupported = 3;

    LoginSession(LoginBook& book, std::uint16_t gamePort) : mBook(book), mGamePort(gamePort) {}

    void OnPacket(const sulo::Packet& packet, Replies& replies) override;

private:
    LoginBook& mBook;
    const std::uint16_t mGamePort;
};

}  // namespace sandbox
