/*
 * Answers the packets of one game connection. OnPacket deals with the clock, the join, the role
 * list and the settings, and hands the rest to OnWorldPacket, which tries a chain of handlers that
 * mostly forward to mWorld. A connection first joins with an account and its verify code, which
 * sets mJoined, and then chooses a role, which sets mRoleId; a role handed over between the
 * servers gets both in one join. mRoleId is set only while mJoined is, and HandOver relies on that
 * when it reads the account.
 */
#include "sandbox/GameSession.h"

#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/AccountSecurity.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/stall/Stall.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/team/TeamList.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "gameProtocal/world/MapChange.h"
#include "sandbox/Containers.h"
#include "sandbox/HallOfFame.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/TimeUtil.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using namespace nolt;

// The first and last class are both allowed, so CreateRole takes 1 to 4 and refuses the 0 of a
// field left unset.
constexpr std::int32_t kFirstClass = 1;
// The chat's system channel, where the answers to a game master's commands show.
constexpr std::int32_t kSystemChannel = 0x100;
// What a game master's line of chat begins with when it is a command.
constexpr std::string_view kCommandPrefix = "/gm ";
constexpr std::int32_t kLastClass = 4;
constexpr std::uint8_t kStartLevel = 1;
// Characters that split the client's name lists or open its rich text.
constexpr std::u32string_view kRefusedCharacters = U"#<>:/\\\"'`,;";

/// Invisible characters are refused too, since a name that holds one can pass for another role's.
bool IsRefusedCharacter(char32_t c) {
    // The ideographic space U+3000 is refused like the plain one. The replacement character is
    // refused too, as it stands for text that could not be decoded, and different broken names
    // would look alike.
    return sulo::IsControlCharacter(c) || sulo::IsFormatCharacter(c) || c == U' ' || c == U'\u3000' ||
           c == sulo::kReplacementCharacter || kRefusedCharacters.find(c) != std::u32string_view::npos;
}

/// Acts on a message that only a chosen role may send: `handle(std::type_identity<T>{}, act)` is false for a packet
/// of another type. Each is read whether or not a role is chosen, so that a malformed one still closes the connection.
auto RoleMessages(const sulo::Packet& packet, bool hasRole) {
    // The packet is held by reference, so the handler must not outlive it. The std::type_identity
    // argument carries the message type, which lets a caller name T in an ordinary call. True
    // means that the type matched, even when no role is chosen and act did not run; this is what
    // ends the || chains below at the first match.
    return [&packet, hasRole]<class T>(std::type_identity<T>, auto act) {
        if (!Messages::Is<T>(packet)) return false;
        const auto message = Messages::Read<T>(packet);
        if (hasRole) act(message);
        return true;
    };
}

}  // namespace

// The length is counted in UTF-16 units and the characters are checked in UTF-32. A character
// outside the basic plane therefore uses up two units of kMaxNameLength but is tested once, as a
// whole. An empty name is refused.
bool GameSession::IsRoleNameAllowed(std::string_view name) {
    const std::size_t length = sulo::Utf16Length(name);
    if (length == 0 || length > kMaxNameLength) return false;
    return std::ranges::none_of(sulo::ToUtf32(name), IsRefusedCharacter);
}

// The types tested here work before a role is chosen; the methods they lead to check mJoined or
// mRoleId themselves where they need it. A type that nobody claims is logged and dropped, and the
// connection stays open.
void GameSession::OnPacket(const sulo::Packet& packet, Replies& replies) {
    if (Messages::Is<NET_SIC_heartbeat>(packet)) {
        // The client's own send time goes back unchanged, so it can measure the round trip without
        // comparing two clocks.
        return Messages::Reply(replies, NET_SIS_heartbeat{Messages::Read<NET_SIC_heartbeat>(packet).sendTime});
    }
    if (Messages::Is<NET_SIC_synchronize_time>(packet)) {
        const auto request = Messages::Read<NET_SIC_synchronize_time>(packet);
        // The request's time is returned beside the server's, so the client can tell which request
        // the server time belongs to.
        return Messages::Reply(replies, NET_SIS_synchronize_time{request.cTime, sulo::TimeUtil::GetUnixTime()});
    }
    if (Messages::Is<NET_SIC_join_game>(packet)) return Join(packet, replies);
    if (Messages::Is<NET_SIC_enum_role>(packet)) return EnumRoles(packet, replies);
    if (Messages::Is<NET_SIC_create_role>(packet)) return CreateRole(packet, replies);
    if (Messages::Is<NET_SIC_select_role>(packet)) return SelectRole(packet, replies);
    if (Messages::Is<NET_C2S_Get_Operation_Data>(packet)) {
        // The content is not used, but reading it makes a malformed message close the connection.
        Messages::Read<NET_C2S_Get_Operation_Data>(packet);
        return GetSettings(replies);
    }
    if (Messages::Is<NET_C2S_Set_Operation_Data>(packet)) return SetSettings(packet);
    if (OnWorldPacket(packet, replies)) return;
    sulo::Logger::Debug("game server: ignored a packet of type {0}", packet.msgDataTypeCode);
}

void GameSession::OnClosed() {
    // The world has a role from this session only once one is chosen. A connection that ends
    // earlier, or after a refused join, has nothing to take out of it.
    if (mRoleId) mWorld.Leave(*mRoleId, *mLink);
}

// True means that the type was recognised, not that something was done: a message sent before a
// role is chosen is read and then dropped without an answer. Only false lets OnPacket log the
// packet as ignored. A new message type has to be tested here or in one of the handlers called
// below, or it ends in that log line.
bool GameSession::OnWorldPacket(const sulo::Packet& packet, Replies& replies) {
    // Whatever comes before a role is chosen is read, so that a malformed one still closes the connection.
    const auto roleId = mRoleId.value_or(0);
    // The roleId above is 0 while no role is chosen. Each use of it below sits behind a test of
    // mRoleId, so that this 0 does not reach the world as a role's id.
    if (Messages::Is<NET_SIC_get_role_init_state>(packet)) {
        const auto request = Messages::Read<NET_SIC_get_role_init_state>(packet);
        // The role is looked up even when the world may answer, since the last fallback builds its
        // answer from the stored record. Without a role, or with one that the store no longer
        // finds, the request gets no answer.
        const auto role = mRoleId ? mStore.FindRole(roleId) : std::nullopt;
        if (!role) return true;
        // What the world keeps of a role in it is fresher than the store.
        auto answer = mWorld.RoleState(roleId, request.eType);
        // The social lists are the world's too, whether or not the role is in it.
        if (!answer) answer = mWorld.SocialState(roleId, request.eType);
        // Three sources are tried in order: the world's state of the role, its social lists, and
        // last the stored record. The packets are appended, so what is already in replies stays in
        // front of them.
        for (auto& reply : answer ? *answer : RoleStateAnswer(request.eType, *role))
            replies.push_back(std::move(reply));
        return true;
    }
    if (Messages::Is<NET_C2S_load_complete>(packet)) {
        Messages::Read<NET_C2S_load_complete>(packet);
        // The world gets the replies here, so what it adds goes out as the answer to this packet.
        if (mRoleId) mWorld.LoadComplete(roleId, replies);
        return true;
    }
    if (Messages::Is<NET_SIC_get_all_map_npc>(packet)) {
        // The map's townsfolk came into view with the rest when the load was complete.
        Messages::Read<NET_SIC_get_all_map_npc>(packet);
        // Claimed without an answer, so that it is not logged as an unknown type.
        return true;
    }
    if (Messages::Is<NET_SIC_mouse_walk>(packet)) {
        const auto walk = Messages::Read<NET_SIC_mouse_walk>(packet);
        // Walking and stopping pass no replies: the client gets no direct answer to its own step
        // from here.
        if (mRoleId) mWorld.Walk(roleId, walk);
        return true;
    }
    if (Messages::Is<NET_SIC_stop_walk>(packet)) {
        const auto stop = Messages::Read<NET_SIC_stop_walk>(packet);
        if (mRoleId) mWorld.Stop(roleId, stop);
        return true;
    }
    if (Messages::Is<map::NET_SIC_role_map_trigger>(packet)) {
        const auto trigger = Messages::Read<map::NET_SIC_role_map_trigger>(packet);
        if (mRoleId) mWorld.Trigger(roleId, trigger, replies);
        return true;
    }
    if (Messages::Is<NET_SIC_role_set_some_name>(packet)) {
        const auto request = Messages::Read<NET_SIC_role_set_some_name>(packet);
        // The names are asked for through the world without this role's id; having a chosen role
        // is the only condition.
        if (mRoleId) Messages::Reply(replies, mWorld.Names(request));
        return true;
    }
    if (Messages::Is<NET_SIC_get_guild_name>(packet)) {
        const auto request = Messages::Read<NET_SIC_get_guild_name>(packet);
        if (mRoleId) Messages::Reply(replies, mWorld.GuildNames(request));
        return true;
    }
    if (OnCrossPacket(packet, replies)) return true;
    if (OnFightPacket(packet)) return true;
    if (OnItemPacket(packet)) return true;
    if (OnProgressPacket(packet, replies)) return true;
    if (Messages::Is<NET_SIC_gm_command>(packet)) {
        // The command arrives in the client's encoding and is decoded first, as Command works on
        // plain text. No role is tested here, because Command does so itself, along with the
        // rights.
        const std::string command =
            sulo::CodingHelper::DecodeUnicode(Messages::Read<NET_SIC_gm_command>(packet).szCommand);
        Command(command, replies);
        return true;
    }
    if (OnTalkPacket(packet, replies)) return true;
    if (OnSocialPacket(packet, replies)) return true;
    if (OnTeamPacket(packet, replies)) return true;
    if (OnTradingPacket(packet, replies)) return true;
    if (OnMarketPacket(packet, replies)) return true;
    return false;
}

// Carries out a game master's command, from its own message type or from a line of chat. The
// rights are checked here, on each command and against the role's stored record, so a new caller
// need not check them but must not go round this method to mWorld.Command either.
void GameSession::Command(std::string_view command, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto role = mRoleId ? mStore.FindRole(roleId) : std::nullopt;
    // A refusal is logged but not answered, so the client learns nothing from it. The log shows
    // role 0 when none was chosen.
    if (!role || !IsGameMaster(*role)) {
        sulo::Logger::Warn("game server: refused a game master's command from role {0}", roleId);
        return;
    }
    sulo::Logger::Debug("game server: role {0} commands: {1}", roleId, command);
    const std::string result = mWorld.Command(roleId, command);
    NET_S2C_HearSayChannel3D answer{};
    answer.nChannel = kSystemChannel;
    // The answer's buffer is filled with UTF-16 units, while the world's result is a narrow
    // string; it is converted before it is copied, so the buffer's length is counted in units and
    // not in bytes.
    const std::u16string text = sulo::ToUtf16(result);
    answer.cBuffer.assign(text.begin(), text.end());
    Messages::Reply(replies, answer);
}

// Fighting, pets and the use of items. The || stops at the first type that matches, so at most one
// action runs for a packet. There are no replies to fill here: whatever the world sends because of
// these actions does not travel in this packet's answer.
bool GameSession::OnFightPacket(const sulo::Packet& packet) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    return handle(std::type_identity<NET_SIC_skill>{}, [&](const auto& m) { mWorld.Cast(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_role_revive>{}, [&](const auto& m) { mWorld.Revive(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_role_pickup_item>{}, [&](const auto& m) { mWorld.Pickup(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_use_item>{}, [&](const auto& m) { mWorld.UseItem(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_change_pk_value>{},
                  [&](const auto& m) { mWorld.ChangePkMode(roleId, m); }) ||
           handle(std::type_identity<NET_C2S_skill_auto_use>{}, [&](const auto& m) { mWorld.SetAutoUse(roleId, m); }) ||
           handle(std::type_identity<pet::NET_SIC_pet_start_fighting>{},
                  [&](const auto& m) { mWorld.OrderPet(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_start_hang>{}, [&](const auto& m) { mWorld.Hang(roleId, m); });
}

// Equipment, the bag, the shop and skill books, in the same manner as OnFightPacket. The session
// does not check the items or positions that a message names; they go to the world as they came,
// with the role's id from this session and not from the message.
bool GameSession::OnItemPacket(const sulo::Packet& packet) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    return handle(std::type_identity<NET_SIC_equip>{}, [&](const auto& m) { mWorld.Equip(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_unequip>{}, [&](const auto& m) { mWorld.Unequip(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_item_position_change>{},
                  [&](const auto& m) { mWorld.MoveItem(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_item_position_change_extend>{},
                  [&](const auto& m) { mWorld.MoveItemAcross(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_stack_item>{}, [&](const auto& m) { mWorld.StackItems(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_item_reorder>{}, [&](const auto& m) { mWorld.ReorderItems(roleId, m); }) ||
           handle(std::type_identity<item::NET_SIC_role_putdown_item>{},
                  [&](const auto& m) { mWorld.PutDown(roleId, m); }) ||
           handle(std::type_identity<item::NET_SIC_sell_to_shop>{}, [&](const auto& m) { mWorld.Sell(roleId, m); }) ||
           handle(std::type_identity<equip::NET_SIC_Decompose_begin>{},
                  [&](const auto& m) { mWorld.Recycle(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_use_luck_you>{}, [&](const auto& m) { mWorld.UseLuck(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_learn_skill>{}, [&](const auto& m) { mWorld.LearnFromBook(roleId, m); });
}

// Titles, skill levels, a look at another role's equipment and the hall of fame. Only the title
// list and the hall of fame are answered in the replies; the other actions just call the world.
bool GameSession::OnProgressPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    return handle(std::type_identity<title::NET_SIC_get_role_titles>{},
                  [&](const auto&) { Messages::Reply(replies, mWorld.TitleList(roleId)); }) ||
           handle(std::type_identity<title::NET_SIC_use_role_title>{},
                  [&](const auto& m) { mWorld.WearTitles(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_level_up_skill>{},
                  [&](const auto& m) { mWorld.LevelUpSkill(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_get_remote_role_equip_info>{},
                  [&](const auto& m) { mWorld.LookAtEquipment(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_get_hall_of_fame>{}, [&](const auto& m) {
               // The hall is read from the store for the server that the role belongs to, so the
               // record is needed for its serverId. If the store has no such role, no answer is
               // sent.
               if (const auto role = mStore.FindRole(roleId)) {
                   Messages::Reply(replies, HallOfFame::Answer(mStore, role->serverId, m));
               }
           });
}

// One matching entry is enough, and an empty list gives nobody the rights.
bool GameSession::IsGameMaster(const Role& role) const {
    return std::ranges::any_of(mGameMasters, [&role](const GameMasterRole& master) { return master.Is(role); });
}

// Starts a connection's stay with an account, or starts it over: a second join on the same
// connection drops the role chosen before. A role id of 0 is the usual join, after which the
// client lists and selects roles; any other id claims a role that the other server handed over.
void GameSession::Join(const sulo::Packet& packet, Replies& replies) {
    const auto join = Messages::Read<NET_SIC_join_game>(packet);
    // The old role leaves before the verify code is checked, so it is out of the world even when
    // the new join is refused. It must happen before mRoleId is reset or replaced, or the id to
    // remove would be lost.
    if (mRoleId) mWorld.Leave(*mRoleId, *mLink);
    const auto serverId = mBook.CheckVerifyCode(join.dw_account_id, join.dwVerifyCode);
    // This comes before the test of serverId because the two kinds of join fail differently: a
    // usual one is answered with an error code, a handed-over one ends the connection.
    if (join.dwRoleID != 0) return JoinHandedOver(join, serverId, replies);
    if (!serverId) {
        sulo::Logger::Warn("game server: refused the join of account {0}", join.dw_account_id);
        // Both are cleared, so after a refused join this connection cannot list, create or select
        // roles under the account it had before.
        mJoined.reset();
        mRoleId.reset();
        return Messages::Reply(replies, NET_SIS_join_game{kJoinRefused});
    }
    mJoined = Joined{join.dw_account_id, *serverId};
    // A new join begins without a role, even for the same account; the client has to select one
    // again.
    mRoleId.reset();
    Messages::Reply(replies, NET_SIS_join_game{0});
}

// The hop between the servers

void GameSession::JoinHandedOver(const NET_SIC_join_game& join, std::optional<std::int32_t> serverId,
                                 Replies& replies) {
    // A failed verify code leaves serverId empty and so gives no role. The test of role in the
    // next line therefore also protects the reading of *serverId, and role->id is read below only
    // when isOwn holds.
    const auto role = serverId ? mStore.FindRole(join.dwRoleID) : std::nullopt;
    const bool isOwn = role && role->accountId == join.dw_account_id && role->serverId == *serverId;
    // The hand-over is used up only by the role's own account with its verify code.
    if (!isOwn || !mCross.TakeOver(mRealm, role->id, join.dw_account_id)) {
        // Its client waits for a map without an answer to wait for: only a lost connection tells it.
        mJoined.reset();
        // Cleared before the drop, since that ends in OnClosed, which would otherwise take a role
        // out of the world that Join has already removed.
        mRoleId.reset();
        return mLink->Drop(sulo::Format("account {0} came with the role {1}, which was not handed over to it",
                                        join.dw_account_id, join.dwRoleID));
    }
    mJoined = Joined{join.dw_account_id, *serverId};
    // This takes the place of SelectRole: the role counts as chosen from here on, and the client
    // does not have to ask for it.
    mRoleId = role->id;
    Messages::Reply(replies, NET_SIS_join_game{0});
    // On the cross server the role arrives on the arena's map. On the home server no map is given,
    // just as when SelectRole joins the world.
    const auto arrival = mRealm == CrossServer::Realm::cross ? std::optional(CrossServer::kArenaMapId) : std::nullopt;
    // Sent after the join's own answer, so the client knows that it was let in before it is told
    // of a map.
    Messages::Reply(replies, mWorld.Join(role->id, mLink, arrival));
}

// The questions and requests about moving between the home and the cross server. The handlers read
// *mRoleId directly, which is allowed because RoleMessages runs them only when a role is chosen.
bool GameSession::OnCrossPacket(const sulo::Packet& packet, Replies& replies) {
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    return handle(std::type_identity<NET_C2S_can_connect>{},
                  [&](const auto& m) {
                      // This only asks and moves nothing. The answer depends on this server's
                      // realm, the direction asked for and whether the role is dead.
                      Messages::Reply(replies, mCross.CanConnect(mRealm, m.nJoinType, mWorld.IsDead(*mRoleId)));
                  }) ||
           // Each server sends the role one way only; an ask that a refusal answered leads here the other way.
           handle(std::type_identity<NET_C2S_join_cross_request>{},
                  [&](const auto& m) {
                      // All three must hold: this is the home server, the direction is to the
                      // cross server and the role is alive. Otherwise the request is dropped
                      // without an answer. Since it is tested again here, a client that skips the
                      // question before it gains nothing.
                      if (mRealm == CrossServer::Realm::home && m.nJoinType == CrossServer::kToCross &&
                          !mWorld.IsDead(*mRoleId))
                          HandOver(replies);
                  }) ||
           handle(std::type_identity<NET_C2S_quit_cross_request>{}, [&](const auto&) {
               // The way back has no test for a dead role, unlike the way out, so a role that died
               // on the cross server can still return home.
               if (mRealm == CrossServer::Realm::cross) HandOver(replies);
           });
}

// Registers the role for the other server and tells the client where to go. The role is not taken
// out of the world here and mRoleId stays set, so that OnClosed can do it when the client leaves.
// When the other server cannot take the role, the client gets a refusal, and the role stays where
// it is with its verify code unchanged.
void GameSession::HandOver(Replies& replies) {
    const auto where = mCross.HandOver(mRealm, *mRoleId, mJoined->accountId);
    if (!where) {
        Messages::Reply(replies, NET_S2C_can_connect_ret{CrossServer::kCrossDown, false, CrossServer::kToCross});
        return;
    }
    // The client closes this connection once it has the address, and the role leaves the world with it.
    mBook.RenewVerifyCode(mJoined->accountId);
    // Sent last, once the hand-over is registered and the code renewed, because the client may
    // connect to the other server as soon as it has this address, and JoinHandedOver checks both
    // there.
    Messages::Reply(replies, *where);
}

// Takes the record by value, changes the copy and returns it, so a fresh ToSimRole result can be
// passed straight in. Without stored looks, the equipment that ToSimRole filled in stays.
nolt::tagSimRole GameSession::Dressed(nolt::tagSimRole record) {
    // A role that has been in the world shows what it wears now.
    if (auto looks = StoredLooks(mStore, record.dw_role_id)) record.AvatarEquip = *looks;
    return record;
}

void GameSession::EnumRoles(const sulo::Packet& packet, Replies& replies) {
    const auto request = Messages::Read<NET_SIC_enum_role>(packet);
    NET_SIS_enum_role list{};
    // The request's dw_world_name_crc is compared with the id of the joined server, so a client
    // that asks for another server's roles is refused. The refusal carries an empty list, and its
    // four class fields are left at zero.
    if (!mJoined || request.dw_world_name_crc != mJoined->serverId) {
        list.dw_error_code = kNotJoined;
        return Messages::Reply(replies, list);
    }
    list.nClassOpen0 = list.nClassOpen1 = list.nClassOpen2 = list.nClassOpen3 = 1;
    // Account and server come from the join and not from the request, so the list holds only what
    // the verify code gave access to.
    for (const Role& role : mStore.Roles(mJoined->accountId, mJoined->serverId)) {
        list.bySimpleInfo.push_back(Dressed(ToSimRole(role)));
    }
    Messages::Reply(replies, list);
}

// The checks run from the cheapest to the store's: the join, then class and sex, then the name,
// and last what only the store can decide. The first that fails sends its code and ends the
// method, so a client that breaks two rules hears of one. Creating a role does not select it;
// mRoleId is left as it was.
void GameSession::CreateRole(const sulo::Packet& packet, Replies& replies) {
    const auto request = Messages::Read<NET_SIC_create_role>(packet);
    NET_SIS_create_role result{};
    // Fills in the code and sends the answer at once. It is used before any role is added to the
    // result, so a refusal carries an empty list.
    const auto refuse = [&](std::int32_t code) {
        result.dw_error_code = code;
        Messages::Reply(replies, result);
    };
    if (!mJoined) return refuse(kNotJoined);
    // For example, class 4 with sex 1 passes, while class 5 or sex 2 is refused.
    if (request.eClassType < kFirstClass || request.eClassType > kLastClass || request.AvatarAtt.bySex > 1) {
        return refuse(kClassOrSexUnknown);
    }
    const std::string name = sulo::CodingHelper::DecodeUnicode(request.szRoleName);
    // The name is checked after decoding, in the form in which it is stored, so that an encoded
    // character cannot slip past the list of refused ones.
    if (!IsRoleNameAllowed(name)) return refuse(kNameNotAllowed);

    // The owner and the server are taken from the join; the client chooses no more than the name,
    // the class and the sex.
    Role wish{};
    wish.accountId = mJoined->accountId;
    wish.serverId = mJoined->serverId;
    wish.name = name;
    wish.classType = request.eClassType;
    wish.sex = request.AvatarAtt.bySex;
    wish.level = kStartLevel;
    // The limit goes along to the store, which decides on the free slot and on the name together
    // with the creation. There is no separate count here that could be out of date by then.
    const auto created = mStore.CreateRole(wish, kMaxRoles);
    if (const auto* refusal = std::get_if<Store::CreateRoleRefusal>(&created)) {
        // The store's refusals become the client's codes: a taken name has its own, and anything
        // else is reported as no free slot.
        return refuse(*refusal == Store::CreateRoleRefusal::nameTaken ? kNameTaken : kNoFreeSlot);
    }
    const Role& role = std::get<Role>(created);
    sulo::Logger::Debug("game server: account {0} created the role {1}", role.accountId, role.id);
    // The new role first, then the others.
    result.bySimRoleInfo.push_back(ToSimRole(role));
    for (const Role& other : mStore.Roles(mJoined->accountId, mJoined->serverId)) {
        // The store lists the new role as well, so it is skipped here, or the client would get it
        // twice. With roles 3 and 5 and a new role 8, the answer starts with 8 and goes on with
        // the other two.
        if (other.id != role.id) result.bySimRoleInfo.push_back(Dressed(ToSimRole(other)));
    }
    Messages::Reply(replies, result);
}

// Makes one of the account's roles the chosen one and brings it into the world. A refused choice
// changes nothing: a role chosen earlier stays chosen and in the world.
void GameSession::SelectRole(const sulo::Packet& packet, Replies& replies) {
    const auto request = Messages::Read<NET_SIC_select_role>(packet);
    NET_SIS_select_role result{};
    // The id is sent back on a refusal too, so the client can tell which choice failed.
    result.dw_role_id = request.dw_role_id;
    const auto role = mJoined ? mStore.FindRole(request.dw_role_id) : std::nullopt;
    if (!mJoined) {
        // Tested first, because the next branch reads *mJoined.
        result.dw_error_code = kNotJoined;
    } else if (!role || role->accountId != mJoined->accountId || role->serverId != mJoined->serverId) {
        // A role that does not exist and one that belongs to another account or server get the
        // same code, so the answer does not tell which ids are in use.
        sulo::Logger::Warn("game server: account {0} asked for the role {1}, which is not its own", mJoined->accountId,
                           request.dw_role_id);
        result.dw_error_code = kNotYourRole;
    } else {
        // Another role chosen before leaves the world first, while mRoleId still names it.
        // Choosing the same role again skips this and goes on to join the world once more.
        if (mRoleId && *mRoleId != role->id) mWorld.Leave(*mRoleId, *mLink);
        mRoleId = role->id;
    }
    Messages::Reply(replies, result);
    // The map message follows the choice, and the client loads the map where the role stood.
    if (mRoleId && result.dw_error_code == 0) {
        // The error code is tested along with mRoleId because a refused choice can leave an
        // earlier role set; without that test, the refusal would be followed by a map message for
        // that other role.
        Messages::Reply(replies, mWorld.Join(*mRoleId, mLink));
    }
}

void GameSession::GetSettings(Replies& replies) {
    NET_S2C_Get_Operation_Data settings{};
    // Without a chosen role, or before the role's first save, the block is empty and the client keeps its defaults.
    if (mRoleId) {
        // The block is passed on as it was stored, without a look at its content.
        if (auto stored = mStore.Settings(*mRoleId)) settings.data = std::move(*stored);
    }
    Messages::Reply(replies, settings);
}

// Stores the client's settings block for the chosen role, replacing the whole block and not
// merging it. The client gets no answer either way; both refusals are only logged and leave the
// stored block as it was.
void GameSession::SetSettings(const sulo::Packet& packet) {
    const auto request = Messages::Read<NET_C2S_Set_Operation_Data>(packet);
    if (!mRoleId) {
        sulo::Logger::Warn("game server: a settings block came before a role was chosen");
        return;
    }
    // A block of exactly kMaxSettingsSize bytes is still taken. The limit keeps a client from
    // filling the store with data that the server does not interpret.
    if (request.data.size() > kMaxSettingsSize) {
        sulo::Logger::Warn("game server: refused a settings block of {0} bytes", request.data.size());
        return;
    }
    mStore.SetSettings(*mRoleId, request.data);
}

// Talk and travel.

bool GameSession::OnTalkPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    return handle(std::type_identity<NET_SIC_role_char>{},
                  [&](const auto& m) {
                      // The decoded text serves only to recognise a command. Ordinary chat goes to
                      // the world as the original message.
                      const std::string text = sulo::CodingHelper::DecodeUnicode(m.szMsg);
                      const auto role = mStore.FindRole(roleId);
                      // Looked up for each line of chat, so the answer follows the stored record.
                      // The result also goes to the world with the line.
                      const bool isGameMaster = role && IsGameMaster(*role);
                      // A game master may also type its commands as a line of chat.
                      if (isGameMaster && text.starts_with(kCommandPrefix)) {
                          // "/gm level 5" becomes "level 5". The prefix ends in a space, so "/gm"
                          // alone is ordinary chat, and so is the whole line when somebody without
                          // the rights types it. Returning here keeps a command from being shown
                          // to other players.
                          return Command(std::string_view(text).substr(kCommandPrefix.size()), replies);
                      }
                      mWorld.Chat(roleId, m, isGameMaster);
                  }) ||
           handle(std::type_identity<quest::NET_SIC_npc_accept_quest>{},
                  [&](const auto& m) { mWorld.AcceptQuest(roleId, m); }) ||
           handle(std::type_identity<quest::NET_SIC_complete_quest>{},
                  [&](const auto& m) { mWorld.CompleteQuest(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_posthouse>{},
                  [&](const auto& m) { mWorld.TravelByPosthouse(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_equip_repair>{}, [&](const auto& m) { mWorld.Repair(roleId, m); });
}

// Friends, the black list, enemies, masters and marriage.

bool GameSession::OnSocialPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    // Only the friend recommendations are answered in the replies; the other actions just call the
    // world. Those whose message is left unnamed, such as the divorce, need no more than the
    // role's id, yet their message is still read, and a malformed one closes the connection.
    return handle(std::type_identity<social::NET_SIC_role_make_friend>{},
                  [&](const auto& m) { mWorld.MakeFriend(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_role_cancel_friend>{},
                  [&](const auto& m) { mWorld.CancelFriend(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_recommend_friend>{},
                  [&](const auto&) { Messages::Reply(replies, mWorld.Recommend(roleId)); }) ||
           handle(std::type_identity<social::NET_SIC_move_to_black_list>{},
                  [&](const auto& m) { mWorld.Block(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_delete_black_list>{},
                  [&](const auto& m) { mWorld.Unblock(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_add_enemy>{},
                  [&](const auto& m) { mWorld.AddEnemy(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_delete_enemy_list>{},
                  [&](const auto& m) { mWorld.DeleteEnemy(roleId, m); }) ||
           handle(std::type_identity<social::NET_SIC_add_master>{}, [&](const auto&) { mWorld.AddMaster(roleId); }) ||
           handle(std::type_identity<marry::NET_SIC_male_propose>{},
                  [&](const auto& m) { mWorld.Propose(roleId, m); }) ||
           handle(std::type_identity<marry::NET_SIC_propose_reply>{},
                  [&](const auto& m) { mWorld.AnswerProposal(roleId, m); }) ||
           handle(std::type_identity<marry::NET_SIC_role_divorce>{}, [&](const auto&) { mWorld.Divorce(roleId); });
}

// Teams.

bool GameSession::OnTeamPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    // The team list and the members' positions are answered at once. The other actions concern
    // other roles too, and the session leaves it to the world to reach them. Whether the role
    // leads a team is not tested here, so the world has to decide on a kick or a change of leader.
    return handle(std::type_identity<team::NET_SIC_invite_join_team>{},
                  [&](const auto& m) { mWorld.InviteToTeam(roleId, m); }) ||
           handle(std::type_identity<team::NET_SIC_invite_reply>{},
                  [&](const auto& m) { mWorld.AnswerInvitation(roleId, m); }) ||
           handle(std::type_identity<team::NET_SIC_own_create_team>{},
                  [&](const auto&) { mWorld.FoundTeam(roleId); }) ||
           handle(std::type_identity<team::NET_C2S_Team_List>{},
                  [&](const auto&) { Messages::Reply(replies, mWorld.TeamList(roleId)); }) ||
           handle(std::type_identity<team::NET_SIC_apply_join_team_reply>{},
                  [&](const auto& m) { mWorld.AnswerApplication(roleId, m); }) ||
           handle(std::type_identity<team::NET_SIC_clean_apply>{},
                  [&](const auto&) { mWorld.ClearApplications(roleId); }) ||
           handle(std::type_identity<team::NET_SIC_change_leader>{},
                  [&](const auto& m) { mWorld.HandTeamLead(roleId, m); }) ||
           handle(std::type_identity<team::NET_SIC_kick_member>{},
                  [&](const auto& m) { mWorld.KickFromTeam(roleId, m); }) ||
           handle(std::type_identity<team::NET_SIC_leave_team>{}, [&](const auto&) { mWorld.LeaveTeam(roleId); }) ||
           handle(std::type_identity<team::NET_SIC_role_position_to_team>{},
                  [&](const auto&) { Messages::Reply(replies, mWorld.TeamPositions(roleId)); });
}

// The trading house.

bool GameSession::OnTradingPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    // The listings that can be collected are answered directly, and the request for further
    // listings gets an empty answer, so that a waiting client hears something. Pages, searches,
    // purchases and withdrawals go to the world without replies. Prices and listing ids are passed
    // on unchecked, so their rules belong there.
    return handle(std::type_identity<trading::NET_C2G_Load_Trading_Buy_Item>{},
                  [&](const auto& m) { mWorld.LoadTradingPage(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Trading_Load_Search_Item>{},
                  [&](const auto& m) { mWorld.SearchTrading(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Trading_BuyItem>{},
                  [&](const auto& m) { mWorld.BuyFromTrading(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Trading_Up>{},
                  [&](const auto& m) { mWorld.ListForTrading(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Load_Trading_Role_Up>{},
                  [&](const auto&) { mWorld.SendOwnListings(roleId); }) ||
           handle(std::type_identity<trading::NET_C2G_Delete_Trading_Role_Down>{},
                  [&](const auto& m) { mWorld.WithdrawListing(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Trading_One_Get_Item>{},
                  [&](const auto& m) { mWorld.TakeBackListing(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Trading_All_Get_Item>{},
                  [&](const auto& m) { mWorld.TakeBackListings(roleId, m); }) ||
           handle(std::type_identity<trading::NET_C2G_Load_Trading_Role_Get_Item>{},
                  [&](const auto&) { Messages::Reply(replies, mWorld.CollectableListings(roleId)); }) ||
           // Further listings of one template: the house has no more to tell than its pages.
           handle(std::type_identity<trading::NET_C2G_Load_Trading_Onter_Buy_Item>{},
                  [&](const auto&) { Messages::Reply(replies, trading::NET_G2C_Load_Trading_Onter_Buy_Item{}); });
}

// Stalls, the mall and phone binding.

bool GameSession::OnMarketPacket(const sulo::Packet& packet, Replies& replies) {
    const auto roleId = mRoleId.value_or(0);
    const auto handle = RoleMessages(packet, mRoleId.has_value());
    // As in the other handlers, a message without a chosen role is read and dropped, so stalls,
    // the mall and phone binding all need a role first.
    return handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_START>{},
                  [&](const auto& m) { mWorld.StartStall(roleId, m); }) ||
           handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_UP>{},
                  [&](const auto& m) { mWorld.PutUpForSale(roleId, m); }) ||
           handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_DOWN>{},
                  [&](const auto& m) { mWorld.TakeDownFromSale(roleId, m); }) ||
           handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_END>{}, [&](const auto&) { mWorld.EndStall(roleId); }) ||
           handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER>{},
                  [&](const auto& m) { mWorld.LookAtStall(roleId, m); }) ||
           handle(std::type_identity<NET_C2G_REQUEST_NEW_STALL_BUY>{},
                  [&](const auto& m) { mWorld.BuyAtStall(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_stall_get_title>{},
                  [&](const auto& m) {
                      // Each title is a message of its own, in the world's order; when the world
                      // returns none, no answer is sent. This is the one request here that is
                      // answered in the replies.
                      for (const auto& title : mWorld.StallTitles(m)) Messages::Reply(replies, title);
                  }) ||
           handle(std::type_identity<NET_SIC_mall_get>{}, [&](const auto& m) { mWorld.OpenMall(roleId, m); }) ||
           handle(std::type_identity<NET_SIC_mall_buy_item>{}, [&](const auto& m) { mWorld.BuyInMall(roleId, m); }) ||
           handle(std::type_identity<NET_C2S_VerifyPhone>{}, [&](const auto& m) { mWorld.VerifyPhone(roleId, m); }) ||
           handle(std::type_identity<NET_C2S_VerifyPhoneKey>{},
                  [&](const auto& m) { mWorld.VerifyPhoneKey(roleId, m); });
}

}  // namespace sandbox
