#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sandbox/FrameServer.h"
#include "sandbox/LoginBook.h"
#include "sandbox/Store.h"

namespace sandbox {

/// One connection to the game server, from the join to the choice of a role: the role list, creation and selection,
/// the clock, the heartbeat and the role's settings block.
class GameSession final : public PacketSession {
public:
    // The codes of the role messages' refusals.
    static constexpr std::int32_t kJoinRefused = 1;
    static constexpr std::int32_t kNotJoined = 2;
    static constexpr std::int32_t kNameTaken = 3;
    static constexpr std::int32_t kNameNotAllowed = 4;
    static constexpr std::int32_t kNoFreeSlot = 5;
    static constexpr std::int32_t kClassOrSexUnknown = 6;
    static constexpr std::int32_t kNotYourRole = 7;

    static constexpr std::size_t kMaxRoles = 3;
    static constexpr std::size_t kMaxNameLength = 10;
    static constexpr std::size_t kMaxSettingsSize = 6144;

    /// Whether a role may carry the name: 1 to 10 UTF-16 units, and nothing that breaks a list or a rich text.
    static bool IsRoleNameAllowed(std::string_view name);

    GameSession(Store& store, LoginBook& book) : mStore(store), mBook(book) {}

    void OnPacket(const sulo::Packet& packet, Replies& replies) override;

private:
    struct Joined {
        std::int32_t accountId = 0;
        std::int32_t serverId = 0;
    };

    void Join(const sulo::Packet& packet, Replies& replies);
    void EnumRoles(const sulo::Packet& packet, Replies& replies);
    void CreateRole(const sulo::Packet& packet, Replies& replies);
    void SelectRole(const sulo::Packet& packet, Replies& replies);
    void GetSettings(Replies& replies);
    void SetSettings(const sulo::Packet& packet);

    Store& mStore;
    LoginBook& mBook;
    std::optional<Joined> mJoined;
    /// The role chosen on this connection; the settings block is this role's.
    std::optional<std::int32_t> mRoleId;
};

}  // namespace sandbox
