/*
 * Keeps two maps of random, expiring credentials behind one mutex: tickets keyed by their token,
 * and verify codes keyed by account. Each operation that takes the lock first sweeps out expired
 * entries of both maps, so the lookup that follows needs no expiry check of its own. Lookups leave
 * the entry in place until its lifetime ends.
 */
#include "sandbox/LoginBook.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <openssl/rand.h>

#include "sulo.CoreModule/Utils.h"

namespace sandbox {
namespace {

constexpr std::size_t kTokenBytes = 32;

template <std::size_t N>
std::array<std::uint8_t, N> RandomBytes() {
    std::array<std::uint8_t, N> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

}  // namespace

std::string LoginBook::IssueTicket(Ticket ticket) {
    // Drawn before the lock is taken; if the random source fails, the exception leaves the book
    // unchanged.
    const std::string token = sulo::Utils::ToHexString(RandomBytes<kTokenBytes>());
    const std::lock_guard lock(mMutex);
    const auto now = Clock::now();
    DropExpired(now);
    mTickets.insert_or_assign(token, Expiring<Ticket>{std::move(ticket), now + mTicketLifetime});
    return token;
}

std::optional<LoginBook::Ticket> LoginBook::FindTicket(const std::string& token) {
    const std::lock_guard lock(mMutex);
    DropExpired(Clock::now());
    const auto entry = mTickets.find(token);
    if (entry == mTickets.end()) return std::nullopt;
    // Returns a copy, because another thread may erase the entry once the lock is released.
    return entry->second.value;
}

std::int32_t LoginBook::IssueVerifyCode(std::int32_t accountId, std::int32_t serverId) {
    std::int32_t code = 0;
    // Zero is drawn again; negative codes are possible, since all 32 bits are random.
    while (code == 0) {
        const auto bytes = RandomBytes<sizeof(code)>();
        std::memcpy(&code, bytes.data(), sizeof(code));
    }
    const std::lock_guard lock(mMutex);
    const auto now = Clock::now();
    DropExpired(now);
    mVerifyCodes.insert_or_assign(accountId, Expiring<VerifyCode>{{code, serverId}, now + mVerifyCodeLifetime});
    return code;
}

std::optional<std::int32_t> LoginBook::CheckVerifyCode(std::int32_t accountId, std::int32_t code) {
    const std::lock_guard lock(mMutex);
    DropExpired(Clock::now());
    const auto entry = mVerifyCodes.find(accountId);
    if (entry == mVerifyCodes.end() || entry->second.value.code != code) return std::nullopt;
    return entry->second.value.serverId;
}

void LoginBook::RenewVerifyCode(std::int32_t accountId) {
    const std::lock_guard lock(mMutex);
    const auto now = Clock::now();
    // Sweeping before the search keeps an expired code from being revived.
    DropExpired(now);
    const auto entry = mVerifyCodes.find(accountId);
    if (entry != mVerifyCodes.end()) entry->second.expiresAt = now + mVerifyCodeLifetime;
}

// The caller must hold mMutex. An entry ends exactly at its expiry time: issued at 0 s for 60 s,
// it is gone at 60 s.
void LoginBook::DropExpired(Clock::time_point now) {
    std::erase_if(mTickets, [now](const auto& entry) { return entry.second.expiresAt <= now; });
    std::erase_if(mVerifyCodes, [now](const auto& entry) { return entry.second.expiresAt <= now; });
}

}  // namespace sandbox
