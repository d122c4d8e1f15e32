/*
 * Talks to the running game server as a client would, from the join to item requests, and checks
 * the error code or data of each answer. The steps build on one another: a proof yields a verify
 * code, the code joins a connection to an account and a server, the joined connection lists and
 * creates roles, and choosing one opens its settings and items. The fixture's Enter gives a
 * connection that has already joined, while tests about the join or a restart go through those
 * steps by hand. The restart tests let their connection go out of scope before they call Start
 * again.
 */
#include <boost/asio.hpp>
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/world/MapChange.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/TimeUtil.h"
#include "support/Hex.h"

namespace test {
namespace {

using namespace nolt;
using testing::ElementsAre;
using testing::IsEmpty;

// Fills in just the name, class and sex. The empty braces zero the rest of the request, so no
// chance value reaches the server.
NET_SIC_create_role Creation(std::string_view name, std::int32_t classType, std::uint8_t sex) {
    NET_SIC_create_role request{};
    sulo::CodingHelper::EncodeUnicode(name, request.szRoleName);
    request.eClassType = classType;
    request.AvatarAtt.bySex = sex;
    return request;
}

std::string NameOf(const tagSimRole& role) {
    return sulo::CodingHelper::DecodeUnicode(role.szRoleName);
}

class GameServerTest : public SandboxTest {
protected:
    // Asks about Ashford whatever server the connection joined, so a test about another server has
    // to build its own request.
    NET_SIS_enum_role Roles(Channel& game) {
        return game.Ask<NET_SIS_enum_role>(NET_SIC_enum_role{ServerId("Ashford")});
    }
    NET_SIS_create_role Create(Channel& game, std::string_view name, std::int32_t classType = 1, std::uint8_t sex = 1) {
        return game.Ask<NET_SIS_create_role>(Creation(name, classType, sex));
    }
    /// A chosen role's map message follows the answer.
    NET_SIS_select_role Select(Channel& game, std::int32_t roleId) {
        const auto chosen = game.Ask<NET_SIS_select_role>(NET_SIC_select_role{roleId, 0});
        // The map message is taken off the connection here, or it would stand ahead of the reply
        // to the next request. A refused choice has no such message to wait for.
        if (chosen.dw_error_code == 0) game.Next<NET_SIS_goto_new_map>();
        return chosen;
    }
};

TEST_F(GameServerTest, JoinsNeedTheVerifyCodeOfTheLatestProof) {
    const std::string token = Register("ayla", "hunter2")["token"];
    const auto proof = ProofMessage(token, "ayla", std::to_string(kTimeFactor), ServerId("Ashford"));
    // The same proof is sent twice on purpose: each answer brings its own verify code, and the
    // second one replaces the first.
    const auto older = Prove(proof).result;
    const auto latest = Prove(proof).result;

    Channel game(Ports().game);
    const auto join = [&](std::int32_t account, std::int32_t code) {
        NET_SIC_join_game request{};
        request.dw_account_id = account;
        request.dwVerifyCode = code;
        return game.Ask<NET_SIS_join_game>(request).dw_error_code;
    };
    // An outdated code and a code used with another account get the same answer, 1. Neither
    // attempt uses up the latest code or spoils the connection, since the join further down
    // succeeds with both.
    EXPECT_EQ(join(latest.dw_account_id, older.dwVerifyCode), 1);
    EXPECT_EQ(join(latest.dw_account_id + 1, latest.dwVerifyCode), 1);
    EXPECT_EQ(Roles(game).dw_error_code, 2) << "not joined";
    EXPECT_EQ(join(latest.dw_account_id, latest.dwVerifyCode), 0);
    EXPECT_EQ(Roles(game).dw_error_code, 0);
    // Code 2 thus has two causes: a connection that has not joined, and a request for a server
    // other than the one it joined.
    EXPECT_EQ(game.Ask<NET_SIS_enum_role>(NET_SIC_enum_role{ServerId("Icemoor")}).dw_error_code, 2)
        << "another server than the one joined";
}

TEST_F(GameServerTest, RequestsBeforeTheJoinAreRefused) {
    Channel game(Ports().game);
    EXPECT_EQ(Roles(game).dw_error_code, 2);
    EXPECT_EQ(Create(game, "Ayla").dw_error_code, 2);
    // The join is checked before the role. After a join, a role that is not the account's own
    // gives 7, but here the answer is 2.
    EXPECT_EQ(Select(game, 1).dw_error_code, 2);
}

TEST_F(GameServerTest, CreatedRolesWearTheirClassAndAreListed) {
    const auto game = Enter("ayla");
    EXPECT_THAT(Roles(*game).bySimpleInfo, IsEmpty());

    const auto created = Create(*game, "Ayla", 2, 0);
    ASSERT_EQ(created.dw_error_code, 0);
    ASSERT_EQ(created.bySimRoleInfo.size(), 1U);
    const tagSimRole& mage = created.bySimRoleInfo[0];
    EXPECT_EQ(NameOf(mage), "Ayla");
    EXPECT_EQ(mage.eClassType, 2);
    EXPECT_EQ(mage.Avatar.bySex, 0);
    EXPECT_EQ(mage.byLevel, 1);
    EXPECT_NE(mage.dw_role_id, 0);
    const auto& look = mage.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    // Each place in the look carries its own index, even one that shows no piece.
    for (std::size_t position = 0; position < look.size(); ++position) EXPECT_EQ(look[position].byDisplayPos, position);
    // The woman mage's robe and staff.
    EXPECT_EQ(look[0].dw_data_id, 9'200'202);
    EXPECT_EQ(look[2].dw_data_id, 9'100'202);
    // Position 1 is such an empty place: its data id is 0, yet it was still numbered in the loop
    // above.
    EXPECT_EQ(look[1].dw_data_id, 0);

    const auto warrior = Create(*game, "Brom", 1, 1);
    ASSERT_EQ(warrior.bySimRoleInfo.size(), 2U);
    EXPECT_EQ(NameOf(warrior.bySimRoleInfo[0]), "Brom") << "the new role first";
    EXPECT_EQ(warrior.bySimRoleInfo[0].AvatarEquip.sAvatarEquipBase.AvatarEquip[0].dw_data_id, 9'200'101);

    // The listing has Ayla ahead of Brom, the reverse of the creation answer just checked. Code
    // that wants the new role must therefore take the first entry of the creation answer and not
    // of this list.
    const auto list = Roles(*game);
    ASSERT_EQ(list.bySimpleInfo.size(), 2U);
    EXPECT_EQ(NameOf(list.bySimpleInfo[0]), "Ayla");
    EXPECT_EQ(NameOf(list.bySimpleInfo[1]), "Brom");
    // Both answers must give the same value for one role, so it may not be worked out afresh for
    // each message.
    EXPECT_EQ(list.bySimpleInfo[0].dwDelGuardTime, mage.dwDelGuardTime);
}

TEST_F(GameServerTest, CreationIsRefusedWithItsReason) {
    const auto game = Enter("ayla");
    // This role is what the first row of the table collides with: ayla gives 3 because names are
    // compared without regard to case.
    ASSERT_EQ(Create(*game, "Ayla").dw_error_code, 0);
    // The last are invisible characters that would let a name pass for "Ayla" or another's.
    const struct {
        std::string name;
        std::int32_t classType;
        std::uint8_t sex;
        // The expected codes are 3 for a name already taken, 4 for a name of the wrong length or
        // with a character that is not allowed, and 6 for a class or sex out of range. Classes 0
        // and 5 and sex 2 lie just outside.
        std::int32_t code;
    } cases[] = {
        {"ayla", 1, 1, 3},       {"", 1, 1, 4},           {"Abcdefghijk", 1, 1, 4}, {"Ay la", 1, 1, 4},
        {"Ay#la", 1, 1, 4},      {"<color>", 1, 1, 4},    {"Bert", 0, 1, 6},        {"Bert", 5, 1, 6},
        {"Bert", 1, 2, 6},       {"\u202Eayla", 1, 1, 4}, {"Ay\u200Bla", 1, 1, 4},  {"Ayla\u2066", 1, 1, 4},
        {"\uFEFFAyla", 1, 1, 4}, {"Ay\u0085la", 1, 1, 4}, {"Ayla\u2028", 1, 1, 4},
    };
    // A refused creation must leave nothing behind. If one of these rows made a role, the
    // three-role limit would be reached too early and the creations below would fail.
    for (const auto& test : cases) {
        EXPECT_EQ(Create(*game, test.name, test.classType, test.sex).dw_error_code, test.code) << test.name;
    }
    // Ten is the longest name that passes; the table's Abcdefghijk has eleven characters and gets
    // 4.
    EXPECT_EQ(Create(*game, "Abcdefghij").dw_error_code, 0) << "ten characters";
    // Letters beyond ASCII are allowed, so the refusals above are about particular characters and
    // not about the range as a whole.
    EXPECT_EQ(Create(*game, "Ärlig").dw_error_code, 0);
    // The name, class and sex are all acceptable here, which leaves the number of roles as the one
    // reason to refuse. The account then holds Ayla, Abcdefghij and Ärlig.
    EXPECT_EQ(Create(*game, "Dora").dw_error_code, 5) << "three roles at most";
    EXPECT_EQ(Roles(*game).bySimpleInfo.size(), 3U);

    // Names are unique on one server only.
    const auto other = Enter("bert");
    // A name is taken for other accounts too, not just for the one that used it first.
    EXPECT_EQ(Create(*other, "Ayla").dw_error_code, 3);
}

TEST_F(GameServerTest, OnlyOwnRolesCanBeChosen) {
    const auto ayla = Enter("ayla");
    const auto bert = Enter("bert");
    const std::int32_t aylasRole = Create(*ayla, "Ayla").bySimRoleInfo.at(0).dw_role_id;
    const std::int32_t bertsRole = Create(*bert, "Bert").bySimRoleInfo.at(0).dw_role_id;

    // Somebody else's role and an id that was never given out get the same code, so the answer
    // does not reveal which ids exist.
    EXPECT_EQ(Select(*ayla, bertsRole).dw_error_code, 7);
    EXPECT_EQ(Select(*ayla, bertsRole + 100).dw_error_code, 7);
    // The two refusals leave the connection as it was, and it can still choose a role of its own.
    const auto chosen = Select(*ayla, aylasRole);
    EXPECT_EQ(chosen.dw_error_code, 0);
    EXPECT_EQ(chosen.dw_role_id, aylasRole);
}

TEST_F(GameServerTest, TheSettingsBlockIsKeptPerRole) {
    const auto game = Enter("ayla");
    const std::int32_t first = Create(*game, "Ayla").bySimRoleInfo.at(0).dw_role_id;
    const std::int32_t second = Create(*game, "Brom").bySimRoleInfo.at(0).dw_role_id;
    // The request names no role. The server answers for the role chosen on this connection, so the
    // same call reads another block once the choice changes.
    const auto stored = [&] { return game->Ask<NET_S2C_Get_Operation_Data>(NET_C2S_Get_Operation_Data{}).data; };

    ASSERT_EQ(Select(*game, first).dw_error_code, 0);
    EXPECT_THAT(stored(), IsEmpty()) << "nothing saved yet";
    const sulo::Bytes block = Hex("7B00 2000 61626364 00FF");
    game->Send(NET_C2S_Set_Operation_Data{block});
    // Saving brings no reply that could be waited for. Requests on one connection are handled in
    // order, so the block read back here already shows the save.
    EXPECT_EQ(stored(), block);
    // 6145 is one byte over the limit. Such a block is dropped whole, neither cut to size nor
    // allowed to clear the one stored before.
    game->Send(NET_C2S_Set_Operation_Data{sulo::Bytes(6145, 1)});
    EXPECT_EQ(stored(), block) << "a block over 6144 bytes is not kept";

    // A second choice on the same connection needs no new join, and it must switch the settings
    // along with the role.
    ASSERT_EQ(Select(*game, second).dw_error_code, 0);
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(GameServerTest, HeartbeatsAreEchoedAndTheClockAnswers) {
    // This connection never joins, so both requests have to be answered without an account.
    Channel game(Ports().game);
    EXPECT_EQ(game.Ask<NET_SIS_heartbeat>(NET_SIC_heartbeat{123456789}).sendTime, 123456789);
    // The server's time has to fall between two readings taken around the request, which spares
    // the test a guessed tolerance. The client's own value, 42, comes back untouched.
    const std::int64_t before = sulo::TimeUtil::GetUnixTime();
    const auto time = game.Ask<NET_SIS_synchronize_time>(NET_SIC_synchronize_time{42});
    EXPECT_EQ(time.cTime, 42);
    EXPECT_GE(time.sTime, before);
    EXPECT_LE(time.sTime, sulo::TimeUtil::GetUnixTime());
}

TEST_F(GameServerTest, AccountsRolesAndSettingsOutliveARestart) {
    // Declared outside the block because the connection has to be gone before the restart, while
    // the id is needed after it.
    std::int32_t roleId = 0;
    {
        const auto game = Enter("ayla");
        roleId = Create(*game, "Ayla", 4, 0).bySimRoleInfo.at(0).dw_role_id;
        ASSERT_EQ(Select(*game, roleId).dw_error_code, 0);
        game->Send(NET_C2S_Set_Operation_Data{Hex("0102")});
        // The answer is not looked at. Waiting for it makes sure that the server has handled the
        // save before it is restarted, since the save itself sends no reply.
        game->Ask<NET_S2C_Get_Operation_Data>(NET_C2S_Get_Operation_Data{});
    }
    Start();

    // Nothing of the earlier session is used again: the password is checked anew, and a new proof
    // yields the verify code for the join.
    const auto signedIn = Login("ayla", "hunter2");
    ASSERT_EQ(signedIn["error"], "");
    const auto proof =
        Prove(ProofMessage(signedIn["token"], "ayla", std::to_string(kTimeFactor + 1), ServerId("Ashford"))).result;
    Channel game(Ports().game);
    NET_SIC_join_game join{};
    join.dw_account_id = proof.dw_account_id;
    join.dwVerifyCode = proof.dwVerifyCode;
    ASSERT_EQ(game.Ask<NET_SIS_join_game>(join).dw_error_code, 0);
    const auto roles = Roles(game).bySimpleInfo;
    ASSERT_EQ(roles.size(), 1U);
    EXPECT_EQ(roles[0].dw_role_id, roleId);
    EXPECT_EQ(roles[0].eClassType, 4);
    ASSERT_EQ(Select(game, roleId).dw_error_code, 0);
    EXPECT_EQ(game.Ask<NET_S2C_Get_Operation_Data>(NET_C2S_Get_Operation_Data{}).data, Hex("0102"));
    // The name is still taken after the restart, so the account itself was kept and not merely its
    // roles.
    EXPECT_EQ(Register("ayla", "x")["error"], "That account name is taken.");
}

TEST_F(GameServerTest, ItemRequestsOfTheChosenRoleReachTheWorld) {
    const auto game = Enter("ayla");
    const auto roleId = Create(*game, "Ayla").bySimRoleInfo.at(0).dw_role_id;
    // No role is chosen yet, so this request has nobody to act for and gets no answer.
    game->Send(NET_SIC_stack_item{1});
    ASSERT_EQ(Select(*game, roleId).dw_error_code, 0);
    game->Send(NET_SIC_equip{2, 424'242, 0});
    // An error is good enough here. An answer of any kind shows that the request was passed on
    // once a role had been chosen.
    EXPECT_EQ(game->NextOf<NET_SIS_equip>().dw_error_code, 1) << "the stack before the choice went unanswered";
    game->Send(NET_SIC_stack_item{1});
    EXPECT_EQ(game->NextOf<NET_SIS_stack_item>().eConType, 1);
}

TEST_F(GameServerTest, ItemsOutliveARestartOfTheServer) {
    std::int32_t roleId = 0;
    std::int64_t part = 0;
    {
        const auto game = Enter("ayla");
        roleId = Create(*game, "Ayla").bySimRoleInfo.at(0).dw_role_id;
        ASSERT_EQ(Select(*game, roleId).dw_error_code, 0);
        const auto before = game->Ask<NET_SIS_get_role_init_state_item>(
            NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Item});
        // A new role starts with a stack of kind 1001. The test stops here if there is none, since
        // the split below reads the serial through this iterator.
        const auto potions = std::ranges::find(before.byData, 1001, &tagItem::dw_data_id);
        ASSERT_NE(potions, before.byData.end());
        // Splits 4 off the stack into slot 30, a change made after the role was created, so
        // finding it later proves that more than the starting items was stored.
        game->Send(NET_SIC_item_position_change{1, potions->n64_serial, 4, 30, 0});
        const auto split = game->NextOf<NET_SIS_item_position_change>();
        ASSERT_EQ(split.dw_error_code, 0);
        // The split-off part gets a serial of its own, which is what identifies it after the
        // restart.
        part = split.n64Serial2;
    }
    Start();

    const auto signedIn = Login("ayla", "hunter2");
    const auto proof =
        Prove(ProofMessage(signedIn["token"], "ayla", std::to_string(kTimeFactor + 1), ServerId("Ashford"))).result;
    Channel game(Ports().game);
    NET_SIC_join_game join{};
    join.dw_account_id = proof.dw_account_id;
    join.dwVerifyCode = proof.dwVerifyCode;
    ASSERT_EQ(game.Ask<NET_SIS_join_game>(join).dw_error_code, 0);
    ASSERT_EQ(Select(game, roleId).dw_error_code, 0);
    const auto after =
        game.Ask<NET_SIS_get_role_init_state_item>(NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Item});
    // Searched by serial and not by slot, so the serial has to survive the restart together with
    // the slot and the count checked next.
    const auto kept = std::ranges::find(after.byData, part, &tagItem::n64_serial);
    ASSERT_NE(kept, after.byData.end());
    EXPECT_EQ(kept->n16Index, 30);
    EXPECT_EQ(kept->n16Num, 4);
    // The equipment comes in a list apart from the other items, so it is checked separately: three
    // pieces must still be in container 5.
    EXPECT_EQ(std::ranges::count(after.byEquip, 5, [](const tagEquip& e) { return e.sItem.eConType; }), 3);
}

TEST_F(GameServerTest, BadBytesCloseOnlyTheirOwnConnection) {
    const auto game = Enter("ayla");
    const std::uint32_t heartbeat = static_cast<std::uint32_t>(sulo::kTypeCode<NET_SIC_heartbeat>);
    // Writes the lowest byte first, so 1 << 20, which is 0x00100000, becomes 00 00 10 00.
    const auto le = [](std::uint32_t value) {
        return sulo::Bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                           static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    };
    // A frame is its length, then the packet's type code and size, then the body. The length
    // leaves out its own four bytes, and the size counts the eight bytes of code and size. A
    // correct heartbeat with an eight-byte body thus has 16 for both; the values are passed in
    // separately so that they can disagree.
    const auto frame = [&](std::uint32_t length, std::uint32_t code, std::uint32_t size, sulo::ByteView body) {
        sulo::Bytes bytes = le(length);
        for (const auto& part : {le(code), le(size)}) bytes.insert(bytes.end(), part.begin(), part.end());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    };
    const sulo::Bytes eight(8, 0);
    // Each row breaks one rule. In the fourth the packet claims 24 bytes inside a frame of 16; in
    // the fifth the frame holds 8 + 12 = 20 bytes but the packet ends at 16; in the last both
    // numbers agree on 12, but four bytes are too few for a heartbeat.
    const struct {
        const char* what;
        sulo::Bytes bytes;
    } cases[] = {
        {"a negative length", Hex("FFFFFFFF")},
        {"a frame too large", le(1 << 20)},
        {"a frame shorter than a packet head", Hex("04000000 01020304")},
        {"a packet longer than its frame", frame(16, heartbeat, 24, eight)},
        {"bytes after the packet", frame(20, heartbeat, 16, sulo::Bytes(12, 0))},
        {"a heartbeat too short", frame(12, heartbeat, 12, Hex("01020304"))},
    };
    for (const auto& test : cases) {
        namespace asio = boost::asio;
        asio::io_context io;
        // A plain socket sends the bytes exactly as given, and each case gets a new one because
        // the server closes it.
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), Ports().game});
        asio::write(socket, asio::buffer(test.bytes));
        std::array<std::uint8_t, 64> reply{};
        boost::system::error_code error;
        // Blocks until the server acts. No bytes together with end of file means that it closed
        // the connection in an orderly way and sent no reply first; a reset would show up as a
        // different error.
        EXPECT_EQ(socket.read_some(asio::buffer(reply), error), 0U) << test.what;
        EXPECT_EQ(error, asio::error::eof) << test.what;
    }
    EXPECT_EQ(game->Ask<NET_SIS_heartbeat>(NET_SIC_heartbeat{7}).sendTime, 7) << "the good connection stays";
    // The connection opened before the bad ones must also still be joined, which a heartbeat alone
    // would not show.
    EXPECT_EQ(Roles(*game).dw_error_code, 0);
}

}  // namespace
}  // namespace test
