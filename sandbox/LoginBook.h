#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace sandbox {

/// The tickets that the account server hands out and the login server takes, and the verify codes that the login
/// server hands out and the game server takes. Both are random and expire; any thread may call.
class LoginBook {
public:
    using Clock = std::chrono::steady_clock;

    /// What a ticket vouches for.
    struct Ticket {
        std::int32_t accountId = 0;
        std::string userId;
        /// The decimal text that the client must show with the ticket.
        std::string code;
        bool isChannelLogin = false;
    };

    LoginBook(Clock::duration ticketLifetime, Clock::duration verifyCodeLifetime)
        : mTicketLifetime(ticketLifetime), mVerifyCodeLifetime(verifyCodeLifetime) {}

    /// The token: 64 hexadecimal digits.
    std::string IssueTicket(Ticket ticket);
    /// Nothing for an unknown or expired token.
    std::optional<Ticket> FindTicket(const std::string& token);

    /// A fresh code for the account on that server, which replaces the account's earlier one. Never 0.
    std::int32_t IssueVerifyCode(std::int32_t accountId, std::int32_t serverId);
    /// The server that the code was issued for; nothing when the code is wrong or expired.
    std::optional<std::int32_t> CheckVerifyCode(std::int32_t accountId, std::int32_t code);
    /// Gives the account's current code its full lifetime again, for a client that goes on to another game server
    /// with it; nothing happens when the account has none.
    void RenewVerifyCode(std::int32_t accountId);

private:
    template <class T>
    struct Expiring {
        T value;
        Clock::time_point expiresAt;
    };
    struct VerifyCode {
        std::int32_t code = 0;
        std::int32_t serverId = 0;
    };

    void DropExpired(Clock::time_point now);

    const Clock::duration mTicketLifetime;
    const Clock::duration mVerifyCodeLifetime;
    std::mutex mMutex;
    std::map<std::string, Expiring<Ticket>, std::less<>> mTickets;
    std::map<std::int32_t, Expiring<VerifyCode>> mVerifyCodes;
};

}  // namespace sandbox
