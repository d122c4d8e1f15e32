/*
 * Follows a role from the home server to the cross server and back over real connections, then
 * checks the rules and the content behind the hop without any. A client signs in, joins the home
 * port with its account id and verify code, and creates and loads a role. To hop it asks, sends
 * its request, gets an address and joins there by role id. The request is also what hands the role
 * over: the receiving server admits it once, for its own account, and drops other joins without an
 * answer. The last two tests need no sandbox.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/world/MapChange.h"
#include "sandbox/CrossServer.h"
#include "sandbox/Messages.h"
#include "sandbox/WorldMap.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using sandbox::CrossServer;
using Realm = CrossServer::Realm;

constexpr std::int32_t kHealingPotion = 1003;
constexpr std::int32_t kTown = 1;
// How long silence has to last before a test accepts it. A shorter wait could miss a late packet
// or a late close; a longer one slows the checks that use it.
constexpr auto kQuiet = std::chrono::milliseconds(300);

class CrossServerTest : public SandboxTest {
protected:
    // What the proof step grants. Both numbers go into the join on either server, so a hop needs
    // no second sign-in.
    struct Account {
        std::int32_t id = 0;
        std::int32_t verifyCode = 0;
    };

    void SetUp() override {
        sandbox::Messages::RegisterAll();
        sandbox::SandboxOptions options;
        // The name is the one the tests give the role, not the account name ayla. The hop test
        // depends on it for its give command.
        options.gameMasters = {{.serverId = ServerId("Ashford"), .name = "Ayla"}};
        Start(std::move(options));
    }

    Account SignIn(std::string_view name) {
        // A reply without a token yields an empty string instead of an exception, so the failure
        // shows up in the proof below.
        const auto token = Register(name, "hunter2").value("token", "");
        const auto proof =
            Prove(ProofMessage(token, std::string(name), std::to_string(kTimeFactor), ServerId("Ashford")));
        EXPECT_EQ(proof.result.dw_error_code, 0);
        return {proof.result.dw_account_id, proof.result.dwVerifyCode};
    }

    /// The join of the login flow, or, with a role id, of a role that comes over from the other server.
    static NET_SIC_join_game JoinOf(const Account& account, std::int32_t roleId = 0) {
        // The braces zero the fields that are not set here. A role id of 0 is the ordinary login,
        // after which the client still has to create or select a role; any other id asks to enter
        // with that role at once.
        NET_SIC_join_game join{};
        join.dw_account_id = account.id;
        join.dwVerifyCode = account.verifyCode;
        join.dwRoleID = roleId;
        return join;
    }

    /// A new role of the account, chosen and in the world: its id and its map message.
    std::pair<std::int32_t, NET_SIS_goto_new_map> EnterNewRole(Channel& home, const Account& account,
                                                               std::string_view name) {
        // The steps build on each other: the join opens the account, the creation yields the role
        // id, and selecting that id brings the map message. The load is reported only after the
        // map has been read. at(0) is the new role as long as the account had none before.
        EXPECT_EQ(home.Ask<NET_SIS_join_game>(JoinOf(account)).dw_error_code, 0);
        NET_SIC_create_role creation{};
        sulo::CodingHelper::EncodeUnicode(name, creation.szRoleName);
        creation.eClassType = 1;
        const std::int32_t roleId = home.Ask<NET_SIS_create_role>(creation).bySimRoleInfo.at(0).dw_role_id;
        EXPECT_EQ(home.Ask<NET_SIS_select_role>(NET_SIC_select_role{roleId, 0}).dw_error_code, 0);
        const auto map = home.Next<NET_SIS_goto_new_map>();
        home.Send(NET_C2S_load_complete{});
        return {roleId, map};
    }

    template <class T>
    static T StateOf(Channel& game, std::int32_t kind) {
        // The caller has to pair T with the kind by hand; the compiler does not notice a kind
        // whose answer is of another type.
        game.Send(NET_SIC_get_role_init_state{kind});
        return game.NextOf<T>();
    }

    // Adds up all stacks of the template, so the result does not depend on how the items are
    // spread over the slots.
    static std::int32_t CountOf(const NET_SIS_get_role_init_state_item& contents, std::int32_t tmpl) {
        std::int32_t count = 0;
        for (const auto& item : contents.byData) {
            if (item.dw_data_id == tmpl) count += item.n16Num;
        }
        return count;
    }

    /// Whether the server ends the connection without a word.
    static bool IsDropped(Channel& game) {
        // Gives the server kQuiet to close the connection. One that merely stays silent leaves it
        // open, which makes the answer false.
        game.Within(kQuiet);
        return game.IsBroken();
    }
};

// The role goes over by the Proving Ring's join type and comes back by the home type, as the NPCs of both servers
// offer them: what it carried and learnt is there on both sides, and home is where it stood before it went.
TEST_F(CrossServerTest, ARoleHopsToTheCrossServerAndBackWithItsBagAndSkills) {
    const Account ayla = SignIn("ayla");
    // Held by pointer so that the test can close the connection halfway: the client leaves one
    // server before it joins the other.
    auto home = std::make_unique<Channel>(Ports().game);
    const auto [roleId, firstMap] = EnterNewRole(*home, ayla, "Ayla");
    EXPECT_EQ(firstMap.dwMapID, kTown);
    NET_SIC_gm_command give{};
    sulo::CodingHelper::EncodeUnicode("give 1003 7", give.szCommand);
    home->Send(give);
    // Waits for the chat line that answers the command, so the potions are in the bag before its
    // contents are asked for.
    home->NextOf<NET_S2C_HearSayChannel3D>();
    const auto skills = StateOf<NET_SIS_get_role_init_state_skill>(*home, NET_SIC_get_role_init_state::ERIT_Skill);
    ASSERT_FALSE(skills.Skill.empty());
    const auto carried = CountOf(
        StateOf<NET_SIS_get_role_init_state_item>(*home, NET_SIC_get_role_init_state::ERIT_Item), kHealingPotion);
    // Not an exact count, since a new role may own such potions already. The later checks compare
    // with carried and not with 7.
    EXPECT_GE(carried, 7);

    home->Send(NET_C2S_can_connect{false, CrossServer::kToCross});
    const auto ask = home->NextOf<NET_S2C_can_connect_ret>();
    EXPECT_EQ(ask.dwErrorCode, 0);
    EXPECT_TRUE(ask.bCross);
    home->Send(NET_C2S_join_cross_request{ask.nJoinType});
    const auto there = home->NextOf<NET_S2C_connect_server>();
    EXPECT_EQ(there.dwPort, Ports().cross);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(there.szIP), "127.0.0.1");
    home.reset();

    auto cross = std::make_unique<Channel>(static_cast<std::uint16_t>(there.dwPort));
    // The id and verify code from the home sign-in serve here too, and the role id leads straight
    // to the map message without a selection.
    EXPECT_EQ(cross->Ask<NET_SIS_join_game>(JoinOf(ayla, roleId)).dw_error_code, 0);
    const auto ring = cross->Next<NET_SIS_goto_new_map>();
    EXPECT_EQ(ring.dwMapID, CrossServer::kArenaMapId);
    EXPECT_EQ(ring.byCrossType, static_cast<std::uint8_t>(Realm::cross));
    cross->Send(NET_C2S_load_complete{});
    EXPECT_EQ(StateOf<NET_SIS_get_role_init_state_skill>(*cross, NET_SIC_get_role_init_state::ERIT_Skill).Skill.size(),
              skills.Skill.size());
    EXPECT_EQ(CountOf(StateOf<NET_SIS_get_role_init_state_item>(*cross, NET_SIC_get_role_init_state::ERIT_Item),
                      kHealingPotion),
              carried);

    NET_SIC_posthouse toTown{};
    // Posthouse 1001 belongs to map 1, the town, so using it would be a way home around the hop.
    toTown.dwPosID = 1001;
    cross->Send(toTown);
    EXPECT_NE(cross->NextOf<NET_SIS_posthouse>().dw_error_code, 0) << "only the hop leads home";

    cross->Send(NET_C2S_can_connect{false, CrossServer::kToHome});
    const auto back = cross->NextOf<NET_S2C_can_connect_ret>();
    EXPECT_EQ(back.dwErrorCode, 0);
    EXPECT_FALSE(back.bCross);
    cross->Send(NET_C2S_quit_cross_request{});
    const auto homeward = cross->NextOf<NET_S2C_connect_server>();
    EXPECT_EQ(homeward.dwPort, Ports().game);
    cross.reset();

    home = std::make_unique<Channel>(Ports().game);
    EXPECT_EQ(home->Ask<NET_SIS_join_game>(JoinOf(ayla, roleId)).dw_error_code, 0);
    const auto town = home->Next<NET_SIS_goto_new_map>();
    EXPECT_EQ(town.dwMapID, kTown);
    EXPECT_EQ(town.byCrossType, static_cast<std::uint8_t>(Realm::home));
    // The role has not moved since it first entered, so its first position is the one it must come
    // back to.
    EXPECT_FLOAT_EQ(town.pos0, firstMap.pos0);
    EXPECT_FLOAT_EQ(town.pos2, firstMap.pos2);
    EXPECT_EQ(CountOf(StateOf<NET_SIS_get_role_init_state_item>(*home, NET_SIC_get_role_init_state::ERIT_Item),
                      kHealingPotion),
              carried);
}

// A join that names a role takes it into the world only when the other server handed that role over to this one,
// and only for the role's own account.
TEST_F(CrossServerTest, AJoinWithARoleNeedsItsHandOver) {
    const Account ayla = SignIn("ayla");
    // Bren needs a valid account but no role, as only the join with Ayla's role id is tried.
    const Account bren = SignIn("bren");
    auto home = std::make_unique<Channel>(Ports().game);
    const std::int32_t roleId = EnterNewRole(*home, ayla, "Ayla").first;

    Channel early(Ports().cross);
    early.Send(JoinOf(ayla, roleId));
    EXPECT_TRUE(IsDropped(early)) << "not handed over yet";

    home->Send(NET_C2S_join_cross_request{CrossServer::kToCross});
    home->NextOf<NET_S2C_connect_server>();
    // None of the refused joins from here on may use up the hand-over, because Ayla's own join
    // further down still depends on it.
    Channel wrongServer(Ports().game);
    wrongServer.Send(JoinOf(ayla, roleId));
    EXPECT_TRUE(IsDropped(wrongServer)) << "handed over to the cross server, not home";
    Channel stranger(Ports().cross);
    stranger.Send(JoinOf(bren, roleId));
    EXPECT_TRUE(IsDropped(stranger)) << "another account's role";
    Channel forged(Ports().cross);
    // The account and the role are right and only the code is off by one, so the id alone does not
    // open the way.
    forged.Send(JoinOf({ayla.id, ayla.verifyCode + 1}, roleId));
    EXPECT_TRUE(IsDropped(forged)) << "a wrong verify code";

    Channel own(Ports().cross);
    EXPECT_EQ(own.Ask<NET_SIS_join_game>(JoinOf(ayla, roleId)).dw_error_code, 0);
    EXPECT_EQ(own.Next<NET_SIS_goto_new_map>().dwMapID, CrossServer::kArenaMapId);
    Channel again(Ports().cross);
    again.Send(JoinOf(ayla, roleId));
    EXPECT_TRUE(IsDropped(again)) << "the hand-over is used up";
}

TEST_F(CrossServerTest, AClosedCrossServerIsRefusedAtHome) {
    sandbox::SandboxOptions options;
    options.down = {sandbox::SandboxOptions::Part::cross};
    // SetUp has already started a sandbox with other options. Starting again comes before the
    // sign-in, so the account is registered with the sandbox that the test goes on to use.
    Start(std::move(options));
    const Account ayla = SignIn("ayla");
    Channel home(Ports().game);
    EnterNewRole(home, ayla, "Ayla");
    home.Send(NET_C2S_can_connect{false, CrossServer::kToCross});
    const auto ask = home.NextOf<NET_S2C_can_connect_ret>();
    EXPECT_EQ(ask.dwErrorCode, CrossServer::kCrossDown);
    EXPECT_FALSE(ask.bCross);
    // The request is judged on its own and does not rely on the client heeding the refusal, so no
    // address may follow.
    home.Send(NET_C2S_join_cross_request{CrossServer::kToCross});
    EXPECT_TRUE(home.AllOf<NET_S2C_connect_server>(kQuiet).empty());
}

// A refused ask names the way that the role stands already, so that the client's next request changes nothing.
TEST(CrossServerAsks, AreAnsweredByTheRealmTheRoleIsIn) {
    // One question to CanConnect and its expected answer. A crossPort of 0 stands for a closed
    // cross server.
    struct Case {
        Realm realm;
        std::int32_t joinType;
        bool isDead;
        std::uint16_t crossPort;
        std::int32_t code;
        bool toCross;
    };
    // Death blocks only the way out: a dead role is refused at home but may leave the cross
    // server. In the refused rows toCross repeats the current realm, so asking for kToCross while
    // on the cross server gives kOnCrossAlready with true.
    const std::vector<Case> cases{
        {Realm::home, CrossServer::kToCross, false, 7000, 0, true},
        {Realm::home, CrossServer::kToCross, true, 7000, CrossServer::kDead, false},
        {Realm::home, CrossServer::kToCross, false, 0, CrossServer::kCrossDown, false},
        {Realm::home, CrossServer::kToHome, false, 7000, CrossServer::kAtHomeAlready, false},
        {Realm::home, 9, false, 7000, CrossServer::kUnknownJoinType, false},
        {Realm::cross, CrossServer::kToHome, true, 7000, 0, false},
        {Realm::cross, CrossServer::kToCross, false, 7000, CrossServer::kOnCrossAlready, true},
        {Realm::cross, 9, false, 7000, CrossServer::kUnknownJoinType, true},
    };
    for (const Case& c : cases) {
        const CrossServer servers(6000, c.crossPort);
        const auto answer = servers.CanConnect(c.realm, c.joinType, c.isDead);
        SCOPED_TRACE(testing::Message() << "realm " << static_cast<int>(c.realm) << ", join type " << c.joinType);
        EXPECT_EQ(answer.dwErrorCode, c.code);
        EXPECT_EQ(answer.bCross, c.toCross);
        EXPECT_EQ(answer.nJoinType, c.joinType);
    }
}

// The NPCs of each realm offer the hop that leads out of it, and every posthouse of the content stands on its map.
TEST(CrossServerContent, AgreesWithTheServersOnJoinTypesAndPosthouses) {
    using game::data::config::MonsterTmpl;
    using game::data::config::NpcFunction;
    const auto maps = sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR);
    // The configs are static and may have been filled earlier in the same process, so they are
    // loaded only while empty.
    if (NpcFunction::IsConfigsEmpty()) NpcFunction::LoadConfigs(std::filesystem::path(DAVO_CONTENT_DIR) / "tables");
    // Sets merge the same offer made by several NPCs. A realm without any offer reads as an empty
    // set and fails the comparison below.
    std::map<Realm, std::set<std::int32_t>> offered;
    for (const auto& [mapId, map] : maps) {
        for (const sandbox::Spawn& spawn : map->Spawns()) {
            const MonsterTmpl* npc = MonsterTmpl::Find(spawn.tmpl);
            if (!spawn.isNpc || !npc) continue;
            for (const std::int32_t id : npc->functionList) {
                const NpcFunction* function = NpcFunction::Find(id);
                if (!function || function->functionListType != NpcFunction::kCrossServerTravel) continue;
                // A parameter that is not a number makes stoi throw, which fails the test as well.
                offered[CrossServer::RealmOfMap(mapId)].insert(std::stoi(function->parameter));
            }
        }
    }
    EXPECT_EQ(offered[Realm::home], std::set{CrossServer::kToCross});
    EXPECT_EQ(offered[Realm::cross], std::set{CrossServer::kToHome});
    ASSERT_TRUE(maps.contains(CrossServer::kArenaMapId));
    for (const std::int32_t posthouse : {1001, 2001, 2002, 3001, 5001}) {
        // The thousands of a posthouse id are its map: 2002 / 1000 = 2 and 5001 / 1000 = 5.
        const auto map = maps.find(posthouse / 1000);
        ASSERT_NE(map, maps.end()) << posthouse;
        const sandbox::Entrance* entrance = map->second->FindPosthouse(posthouse);
        ASSERT_NE(entrance, nullptr) << posthouse;
        // The entrance has to lie on walkable ground, not merely exist in the map's data.
        EXPECT_TRUE(map->second->IsWalkable(entrance->at)) << posthouse;
    }
    EXPECT_EQ(maps.at(1)->FindPosthouse(2001), nullptr) << "a posthouse is found on its own map only";
}

}  // namespace
}  // namespace test
