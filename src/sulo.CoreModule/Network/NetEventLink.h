#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace sulo {

class INetEventHandler;

/// What a client shares with its socket thread and with its handler's owner, any of which may be the last to go.
struct NetAnchor {
    /// Held around every call out of the client. Re-entrant, since those calls call back.
    std::recursive_mutex mutex;
    bool isClientAlive = true;
    INetEventHandler* handler = nullptr;
    /// Counts the handlers that were set, so that an old link cannot remove its successor.
    std::uint32_t handlerSerial = 0;
};

/// A client's way to its event handler. Dropping the link cuts that way, and waits for a call that the socket thread
/// is making. Make it the handler's last member, so that it is the first to go.
class [[nodiscard]] NetEventLink {
public:
    NetEventLink() = default;
    NetEventLink(std::shared_ptr<NetAnchor> anchor, INetEventHandler& handler);
    NetEventLink(NetEventLink&&) noexcept = default;
    ~NetEventLink();

    NetEventLink& operator=(NetEventLink other) noexcept {
        std::swap(mAnchor, other.mAnchor);
        std::swap(mSerial, other.mSerial);
        return *this;
    }

private:
    std::shared_ptr<NetAnchor> mAnchor;
    std::uint32_t mSerial = 0;
};

}  // namespace sulo
