#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/RoleList.h"
#include "sandbox/CrossServer.h"
#include "sandbox/FrameServer.h"
#include "sandbox/GameMasterRole.h"
#include "sandbox/LoginBook.h"
#include "sandbox/Store.h"
#include "sandbox/World.h"

namespace sandbox {

/// One connection to the home or the cross game server: the join, the role list, creation and selection, the clock,
/// the heartbeat and the role's settings block; then the chosen role's life in the world, its state, walks, triggers,
/// name lookups, a game master's commands and the hop to the other server.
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

    /// `gameMasters` are the roles whose commands are carried out.
    GameSession(Store& store, LoginBook& book, World& world, const std::vector<GameMasterRole>& gameMasters,
                CrossServer& cross, CrossServer::Realm realm)
        : mStore(store), mBook(book), mWorld(world), mGameMasters(gameMasters), mCross(cross), mRealm(realm) {}

    void OnOpened(std::shared_ptr<Link> link) override { mLink = std::move(link); }
    void OnPacket(const sulo::Packet& packet, Replies& replies) override;
    void OnClosed() override;

private:
    struct Joined {
        std::int32_t accountId = 0;
        std::int32_t serverId = 0;
    };

    void Join(const sulo::Packet& packet, Replies& replies);
    // The hop between the servers.

    /// The join of a role that the other server handed over: straight into the world, without the role list.
    void JoinHandedOver(const nolt::NET_SIC_join_game& join, std::optional<std::int32_t> serverId, Replies& replies);
    /// The asks and requests of the hop; false for any other message.
    bool OnCrossPacket(const sulo::Packet& packet, Replies& replies);
    void HandOver(Replies& replies);
    void EnumRoles(const sulo::Packet& packet, Replies& replies);
    void CreateRole(const sulo::Packet& packet, Replies& replies);
    void SelectRole(const sulo::Packet& packet, Replies& replies);
    void GetSettings(Replies& replies);
    void SetSettings(const sulo::Packet& packet);
    /// The messages of a role in the world; false for any other.
    bool OnWorldPacket(const sulo::Packet& packet, Replies& replies);
    /// The messages of the fight; false for any other.
    bool OnFightPacket(const sulo::Packet& packet);
    /// The item requests: wearing, moving, sorting, using, dropping, selling and recycling.
    bool OnItemPacket(const sulo::Packet& packet);
    /// The role list's record of a role in the looks of what it wears.
    nolt::tagSimRole Dressed(nolt::tagSimRole record);
    /// The messages of a role's titles, skill levels, the look at another's equipment and the hall of fame; false for
    /// any other.
    bool OnProgressPacket(const sulo::Packet& packet, Replies& replies);
    // Talk and travel.

    /// Chat, quests, posthouses and repairs; false for any other message.
    bool OnTalkPacket(const sulo::Packet& packet, Replies& replies);
    // Friends, the black list, enemies, masters and marriage.

    /// The requests of the social lists and of marriage; false for any other message.
    bool OnSocialPacket(const sulo::Packet& packet, Replies& replies);
    // Teams.

    /// Invitations, applications, the team list and the team's changes; false for any other message.
    bool OnTeamPacket(const sulo::Packet& packet, Replies& replies);
    bool OnTradingPacket(const sulo::Packet& packet, Replies& replies);
    // Stalls, the mall and phone binding.

    /// The requests of stalls, their titles, the mall and phone binding; false for any other message.
    bool OnMarketPacket(const sulo::Packet& packet, Replies& replies);
    /// Carries out a game master's command for the chosen role and answers it on the chat's system channel; a
    /// role without the right is refused.
    void Command(std::string_view command, Replies& replies);
    bool IsGameMaster(const Role& role) const;

    Store& mStore;
    LoginBook& mBook;
    World& mWorld;
    const std::vector<GameMasterRole>& mGameMasters;
    CrossServer& mCross;
    const CrossServer::Realm mRealm;
    std::shared_ptr<Link> mLink;
    std::optional<Joined> mJoined;
    /// The role chosen on this connection; the settings block is this role's.
    std::optional<std::int32_t> mRoleId;
};

}  // namespace sandbox
