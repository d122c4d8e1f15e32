/*
 * Plays the client against a sandbox server over its connections and judges the server by the
 * messages that come back. The usual path is EnterWorld, which makes an account's role and stops
 * where the client would load its map, then Load, which reports the map as loaded and collects
 * what follows. Later sends and reads on the same channel carry the actual check, often with a
 * second role as witness to what others see. Ground reads the map file on its own, so that
 * positions are not judged by the server's word. Reads take messages off a channel, so the order
 * of calls matters: news left over from an earlier step can be mistaken for the answer to a later
 * one.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameConfigs/MapFile.h"
#include "gameCore/app/Constants.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/skill/Buffs.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/Names.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Combat.h"
#include "sandbox/Messages.h"
#include "sandbox/Quests.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using game::Constants;
using game::data::config::MapFile;
using testing::ElementsAreArray;

using Packets = std::vector<std::pair<std::int32_t, sulo::Bytes>>;

// Picks the messages of one type out of a captured batch, in the order they came. A batch without
// any gives an empty vector, so a test can check with the same call that something was not sent.
template <sulo::DataObject T>
std::vector<T> Of(const Packets& packets) {
    std::vector<T> found;
    for (const auto& [code, body] : packets) {
        // The code is compared before the body is decoded, so a body of another type is not read
        // as a T.
        if (code == sulo::kTypeCode<T>) found.push_back(Decoded<T>(body));
    }
    return found;
}

/// The ground of a map as the map file has it, to judge the server's walks by.
class Ground {
public:
    // The map's name is the file's stem: "ashford" reads maps/ashford.json below the content
    // directory. The name is therefore the file's, not the title that the server's answers show.
    explicit Ground(std::string_view map)
        : mFile(MapFile::Load(std::filesystem::path(DAVO_CONTENT_DIR) / "maps" / (std::string(map) + ".json"))) {}

    // Takes world units, while the map file counts a hundred to the unit: x = 1.5 looks up 150.
    // The y here is the protocol's third coordinate, pos2, since the map is flat. A point without
    // a cell counts as not walkable, and that test must come first because the cell is
    // dereferenced after it.
    bool IsWalkable(float x, float y) const {
        const auto cell = mFile.CellAt(x * 100, y * 100);
        return cell && mFile.BlockValue((*cell)[0], (*cell)[1]) != MapFile::kBlocked;
    }
    // Lends the loaded map; the reference holds only as long as this Ground lives.
    const MapFile& File() const { return mFile; }

private:
    MapFile mFile;
};

/// A role of its own account, chosen on its own connection.
struct Entered {
    // Owning the channel makes an Entered movable but not copyable, which is why helpers return it
    // by move and lambdas take it by reference.
    std::unique_ptr<Channel> game;
    // Stays 0 when the answer to the creation carried no role.
    std::int32_t roleId = 0;
    // The message that sent the role to its map. Its pos0 and pos2 are where the role stands at
    // first, and the tests measure their walks and stops from there.
    NET_SIS_goto_new_map map;
};

class WorldTest : public SandboxTest {
protected:
    void SetUp() override {
        // The message types are registered before the server starts and the first packet is read.
        // A test that needs other options calls Start again in its own body.
        sandbox::Messages::RegisterAll();
        // The town's strollers come in where a test asks for them, so that the others see only what they do.
        Start({.control = true, .strollers = 0});
    }

    // How long a batch is collected, and also how long a silence must last to count as one. A
    // shorter time would let checks for absence pass before a late message arrives, and would cut
    // off slow answers in the others.
    static constexpr std::chrono::milliseconds kSettle{150};

    /// The client has loaded its map: what the server sends in answer, and shortly after.
    std::vector<std::pair<std::int32_t, sulo::Bytes>> Load(const Entered& entered) {
        // Until this goes out the server holds back the map's gates, creatures and roles. Callers
        // that ignore the returned batch still use the call to empty the channel before their next
        // read.
        entered.game->Send(NET_C2S_load_complete{});
        return entered.game->Within(kSettle);
    }

    /// A game master's command by the test's control; its result, or the error.
    std::string Control(std::string_view role, std::string_view command) {
        // The body reads, for example, {"role":"Ayla","command":"where"}. The role named is the
        // one that the command acts for.
        const std::string body = nlohmann::json{{"role", role}, {"command", command}}.dump();
        const auto [status, text] = Put("/control", sulo::AsBytes(body));
        // Parsing without exceptions lets an error body that is not JSON get as far as the status
        // check, which hands it back as text such as "status 404: ...". Tests can then match
        // refusals and results alike as strings.
        const auto answer = nlohmann::json::parse(text, nullptr, false);
        if (status != 200) return "status " + std::to_string(status) + ": " + text;
        return answer.value("result", "");
    }

    // Goes from account to map: the name in lower case is the account, so "Ayla" plays on "ayla";
    // the role is created, then selected, and the map message is awaited. It does not report the
    // map as loaded, so the role stays unseen by others until the test calls Load or sends that
    // message itself.
    Entered EnterWorld(std::string_view name, std::int32_t classType = 1, std::uint8_t sex = 1) {
        Entered entered;
        std::string account(name);
        for (char& c : account) c = static_cast<char>(std::tolower(c));
        entered.game = Enter(account);
        NET_SIC_create_role creation{};
        sulo::CodingHelper::EncodeUnicode(name, creation.szRoleName);
        creation.eClassType = classType;
        creation.AvatarAtt.bySex = sex;
        const auto created = entered.game->Ask<NET_SIS_create_role>(creation);
        // The checks in here are EXPECT and not ASSERT because a fatal assertion returns without a
        // value, which a function that returns an Entered cannot do. The test goes on after a
        // failure here.
        EXPECT_EQ(created.dw_error_code, 0);
        // An answer without roles must not be indexed; the id 0 then goes into the selection
        // below.
        entered.roleId = created.bySimRoleInfo.empty() ? 0 : created.bySimRoleInfo[0].dw_role_id;
        EXPECT_EQ(entered.game->Ask<NET_SIS_select_role>(NET_SIC_select_role{entered.roleId, 0}).dw_error_code, 0);
        entered.map = entered.game->Next<NET_SIS_goto_new_map>();
        return entered;
    }

    /// Ayla and then Bryn in the town with their maps loaded, and Ayla past the news of Bryn.
    std::pair<Entered, Entered> TwoInTown() {
        // Ayla loads first so that she is already in the town when Bryn appears; in the other
        // order it would be Bryn who got the news.
        auto ayla = EnterWorld("Ayla");
        Load(ayla);
        auto bryn = EnterWorld("Bryn");
        Load(bryn);
        // Drops what Bryn's arrival sent to Ayla, so that a test's next read on her channel finds
        // the effect of its own action.
        ayla.game->Within(kSettle);
        return {std::move(ayla), std::move(bryn)};
    }
};

// Sends the whole series of requests at once and compares the full sequence of answer codes, so a
// missing, extra or misplaced answer fails alike. The map is not reported as loaded, which keeps
// news of the town out of the sequence.
TEST_F(WorldTest, ANewRoleEntersTheTownAndEveryRoleStateRequestIsAnswered) {
    const auto ayla = EnterWorld("Ayla");
    EXPECT_EQ(ayla.map.dwMapID, 1);
    EXPECT_FALSE(ayla.map.bSameMap);
    EXPECT_EQ(ayla.map.byCrossType, 0);

    // The client's requests before its first map, in its order.
    ayla.game->Send(NET_C2S_Get_Operation_Data{});
    // Pairs a request kind with the codes it must bring, in order. Some kinds bring two or three
    // messages, and the achievements bring none, which the empty list states as part of the
    // expectation.
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> answers;
    } requests[] = {
        {NET_SIC_get_role_init_state::ERIT_Att, {sulo::kTypeCode<NET_SIS_get_role_init_state_att>}},
        {NET_SIC_get_role_init_state::ERIT_Other, {sulo::kTypeCode<NET_SIS_get_world_level>}},
        {NET_SIC_get_role_init_state::ERIT_Pet_Sns_info, {sulo::kTypeCode<pet::NET_SIS_init_all_pet_info>}},
        {NET_SIC_get_role_init_state::ERIT_Skill, {sulo::kTypeCode<NET_SIS_get_role_init_state_skill>}},
        {NET_SIC_get_role_init_state::ERIT_Money,
         {sulo::kTypeCode<NET_SIS_get_role_init_state_money>, sulo::kTypeCode<NET_SIS_sync_mall_limit_buy_info>}},
        {NET_SIC_get_role_init_state::ERIT_Item, {sulo::kTypeCode<NET_SIS_get_role_init_state_item>}},
        {NET_SIC_get_role_init_state::ERIT_FrindAndEnemy,
         {sulo::kTypeCode<social::NET_SIS_send_friend_list>, sulo::kTypeCode<social::NET_SIS_send_black_list>,
          sulo::kTypeCode<social::NET_SIS_send_enemy_list>}},
        {NET_SIC_get_role_init_state::ERIT_MasterPrentice, {sulo::kTypeCode<master::NET_SIS_master_and_prentices>}},
        {NET_SIC_get_role_init_state::ERIT_Brother,
         {sulo::kTypeCode<social::NET_S2C_SyncBrotherMemberList>, sulo::kTypeCode<social::NET_S2C_RoleBrotherInfo>}},
        {NET_SIC_get_role_init_state::ERIT_CompleteQuest,
         {sulo::kTypeCode<quest::NET_SIS_get_role_init_state_complete_quest>}},
        {NET_SIC_get_role_init_state::ERIT_IncompleteQuest,
         {sulo::kTypeCode<quest::NET_SIS_get_role_init_state_incomplete_quest>}},
        {NET_SIC_get_role_init_state::ERIT_Achievement, {}},
    };
    // The list grows to 17 codes: one for the operation data, 15 for the twelve kinds in the
    // table, and the closing heartbeat.
    std::vector<std::int32_t> expected{sulo::kTypeCode<NET_S2C_Get_Operation_Data>};
    for (const auto& request : requests) {
        ayla.game->Send(NET_SIC_get_role_init_state{request.kind});
        expected.insert(expected.end(), request.answers.begin(), request.answers.end());
    }
    // A heartbeat marks the end of the answers.
    ayla.game->Send(NET_SIC_heartbeat{1});
    expected.push_back(sulo::kTypeCode<NET_SIS_heartbeat>);
    std::vector<std::int32_t> answered;
    // Reads in slices of 20 ms until the heartbeat is the last code received. The check for an
    // empty list comes first because back() on an empty vector is undefined.
    while (answered.empty() || answered.back() != sulo::kTypeCode<NET_SIS_heartbeat>) {
        for (const auto& [code, body] : ayla.game->Within(std::chrono::milliseconds(20))) answered.push_back(code);
        // Ends the test when the connection is lost; without it the loop would wait for ever for a
        // heartbeat that can no longer come.
        ASSERT_FALSE(ayla.game->IsBroken());
    }
    EXPECT_THAT(answered, ElementsAreArray(expected));
}

// Uses class 2 and sex 0, which differ from the defaults of EnterWorld, so that the block is seen
// to follow the role and not a fixed sample.
TEST_F(WorldTest, TheAttributeBlockIsTheOwnRolesWithEveryDisplaySlotInItsPlace) {
    const auto ayla = EnterWorld("Ayla", 2, 0);
    const auto block = ayla.game->Ask<NET_SIS_get_role_init_state_att>(
        NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Att});
    EXPECT_EQ(block.dwRoleId, ayla.roleId);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(block.sz_role_name), "Ayla");
    EXPECT_EQ(block.eClassType, 2);
    EXPECT_EQ(block.Avatar.bySex, 0);
    EXPECT_EQ(block.nLevel, 1);
    const auto& displays = block.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    // A slot's index must equal the position it names, and its look must be the starter look for
    // this class and sex. A list that is merely complete but in another order fails.
    for (std::size_t position = 0; position < displays.size(); ++position) {
        EXPECT_EQ(displays[position].byDisplayPos, position);
        EXPECT_EQ(displays[position].dw_data_id, sandbox::StarterLook(2, 0, position));
    }
    // Fatal, because the lines below index the attributes unchecked.
    ASSERT_EQ(block.nAtt.size(), static_cast<std::size_t>(Constants::ERA_End));
    // Without this the next comparison would also pass for a role with 0 of 0 health.
    EXPECT_GT(block.nAtt[Constants::ERA_MaxHP], 0);
    EXPECT_EQ(block.nAtt[Constants::ERA_HP], block.nAtt[Constants::ERA_MaxHP]);
    EXPECT_EQ(block.nAtt[Constants::ERA_MP], block.nAtt[Constants::ERA_MaxMP]);
    // The attribute counts ten-thousandths of a world unit a second, so 10'000 is one unit and
    // 25'000 would be two and a half.
    EXPECT_GT(block.nAtt[Constants::ERA_Speed_XZ], 10'000) << "more than a world unit a second";
    EXPECT_GT(block.nAtt[Constants::ERA_BagGrid], 0);
}

// Sends one message after another over a single connection and reads its answer. Several are
// refusals on purpose: they show that the request reaches its handler without the test having to
// stage a death, a drop or a pet first.
TEST_F(WorldTest, TheFightsMessagesAreAnsweredOverTheGameConnection) {
    const auto ayla = EnterWorld("Ayla", 3, 0);
    Load(ayla);
    // A taoist knows its class's skills, the normal attack first, and carries what its skills burn.
    const auto skills = ayla.game->Ask<NET_SIS_get_role_init_state_skill>(
        NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Skill});
    ASSERT_FALSE(skills.Skill.empty());
    EXPECT_EQ(skills.Skill[0].dwID, 35);
    EXPECT_EQ(skills.Skill[0].nLevel, 1);
    const auto bag = ayla.game->Ask<NET_SIS_get_role_init_state_item>(
        NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Item});
    EXPECT_TRUE(std::ranges::any_of(bag.byData, [](const tagItem& item) { return item.dw_data_id == 1401; }));

    NET_SIC_skill shield{};
    shield.dwSkillID = 3101;
    ayla.game->Send(shield);
    const auto echo = ayla.game->NextOf<NET_SIS_skill>();
    // The cast, its echo and the buff go by 3101, while the cool down is reported under 31. The
    // two ids must not be taken for the same number.
    EXPECT_EQ(echo.dwSkillID, 3101);
    EXPECT_EQ(echo.dw_error_code, 0);
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_add_role_buffer>().Buff.dwBuffTypeID, 3101);
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_update_skill_cool_down>().dwSkillID, 31);

    // Its mana comes back meanwhile, so the answers come among other news.
    ayla.game->Send(NET_SIC_change_pk_value{2});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_change_pk_state>().ePKState, 2);
    ayla.game->Send(NET_SIC_role_revive{});
    // Ayla has not died, so the refusal is the expected answer; likewise no item 77 lies on the
    // ground and she has no pet.
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_role_revive>().dw_error_code, sandbox::Combat::kNotDead);
    ayla.game->Send(NET_SIC_role_pickup_item{77});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_role_pickup_item>().dw_error_code, sandbox::Combat::kNoSuchItem);
    ayla.game->Send(pet::NET_SIC_pet_start_fighting{1});
    EXPECT_EQ(ayla.game->NextOf<pet::NET_SIS_pet_start_fighting>().dwError, sandbox::Combat::kNoPet);
    // No direct answer is awaited for this one. The command through the control and the check of
    // the connection show that the server took it and carried on.
    ayla.game->Send(NET_SIC_start_hang{true});
    EXPECT_THAT(Control("Ayla", "where"), testing::HasSubstr("Ashford")) << "the connection goes on";
    EXPECT_FALSE(ayla.game->IsBroken());
}

// Shows that waiting in real time changes nothing and that an advance through the control does.
// The monster is placed next to Ayla first, so its attack depends on the clock alone.
TEST_F(WorldTest, ASteppedClockMovesTheWorldOnlyByTheStepsOfTheControl) {
    // Replaces the options of SetUp, since the stepped clock is chosen when the server starts.
    Start({.control = true, .strollers = 0, .steppedClock = true});
    const auto ayla = EnterWorld("Ayla");
    Load(ayla);
    EXPECT_THAT(Control("Ayla", "spawn 101"), testing::HasSubstr("next to"));
    // The goblin at hand does not swing while the clock stands, however long it stands.
    EXPECT_TRUE(ayla.game->AllOf<NET_SIS_skill>(std::chrono::milliseconds(600)).empty());
    // Sends the raw text and returns the status alone, so that bodies of the wrong type can be
    // sent as easily as valid ones.
    const auto step = [&](std::string_view body) { return Put("/control", sulo::AsBytes(std::string(body))).first; };
    EXPECT_EQ(step(R"({"advance": 3000})"), 200);
    const auto swing = ayla.game->NextOf<NET_SIS_skill>();
    // The first skill message after the step must come from another unit and be aimed at Ayla,
    // which tells the goblin's swing from anything she might do.
    EXPECT_NE(swing.dwSrcRoleID, ayla.roleId);
    EXPECT_EQ(swing.dwTarRoleID, ayla.roleId);
    // Refused are a step above 60000, a negative one and one that is not a number.
    EXPECT_EQ(step(R"({"advance": 60001})"), 400);
    EXPECT_EQ(step(R"({"advance": -1})"), 400);
    EXPECT_EQ(step(R"({"advance": "soon"})"), 400);
}

TEST_F(WorldTest, ARoleThatComesBackStandsWhereItStopped) {
    {
        const auto ayla = EnterWorld("Ayla");
        // Sent directly and not through Load, because the heartbeat below does the waiting and
        // nothing in the answer is looked at.
        ayla.game->Send(NET_C2S_load_complete{});
        NET_SIC_stop_walk stop{};
        // Both coordinates move by different amounts, 1.5 and 0.5, so a position that fell back to
        // the entrance or had its axes swapped would show.
        stop.curPos0 = ayla.map.pos0 + 1.5F;
        stop.curPos2 = ayla.map.pos2 + 0.5F;
        stop.faceTo0 = 1;
        stop.dwMapID = ayla.map.dwMapID;
        ayla.game->Send(stop);
        // The heartbeat goes out behind the stop on the same connection, so its answer shows that
        // the server has got past the stop. Starting anew before that could lose the position that
        // the rest of the test looks for.
        ayla.game->Send(NET_SIC_heartbeat{1});
        EXPECT_EQ(ayla.game->NextOf<NET_SIS_heartbeat>().sendTime, 1);
        Start({.strollers = 0});

        // The role exists already, so the test joins, lists and selects it; EnterWorld would try
        // to create it again.
        const auto game = Join("ayla", Login("ayla", "hunter2")["token"], kTimeFactor + 1);
        const auto roles = game->Ask<NET_SIS_enum_role>(NET_SIC_enum_role{ServerId("Ashford")}).bySimpleInfo;
        ASSERT_EQ(roles.size(), 1U);
        EXPECT_EQ(roles[0].dwMapID, 1);
        EXPECT_EQ(game->Ask<NET_SIS_select_role>(NET_SIC_select_role{ayla.roleId, 0}).dw_error_code, 0);
        const auto back = game->Next<NET_SIS_goto_new_map>();
        EXPECT_EQ(back.dwMapID, ayla.map.dwMapID);
        EXPECT_FLOAT_EQ(back.pos0, stop.curPos0);
        EXPECT_FLOAT_EQ(back.pos2, stop.curPos2);
    }
}

// Both roles enter before either loads, which gives a moment in which one has loaded and the other
// has not. Neither may see the other then, and once Ayla has loaded each hears of the other
// exactly once.
TEST_F(WorldTest, NothingOfTheMapComesBeforeTheLoadIsCompleteAndThenTheTownsfolkAndGates) {
    const auto ayla = EnterWorld("Ayla");
    const auto bryn = EnterWorld("Bryn");
    EXPECT_TRUE(Of<NET_SIS_get_remote_role_state>(Load(bryn)).empty()) << "Ayla is still loading";
    EXPECT_TRUE(ayla.game->Within(kSettle).empty()) << "while loading, Ayla hears nothing of Bryn";

    const auto loaded = Load(ayla);
    const auto gates = Of<map::NET_S2C_sync_map_trigger>(loaded);
    // One message carries all the gates together; the fatal check protects the index 0 below.
    ASSERT_EQ(gates.size(), 1U);
    const Ground town("ashford");
    const auto gateObjects = town.File().ObjectsOf(MapFile::kTriggerLayer);
    // Equal sizes come first because the loop indexes both lists. It compares them pair by pair,
    // so the message must also keep the order of the map file.
    ASSERT_EQ(gates[0].sInfo.size(), gateObjects.size());
    for (std::size_t i = 0; i < gateObjects.size(); ++i) {
        const auto& info = gates[0].sInfo[i];
        EXPECT_EQ(info.dw_att_id, gateObjects[i]->id);
        EXPECT_EQ(info.dw_map_id, gateObjects[i]->IntProperty("toMap", 0));
        // The file's hundredths become world units: a centre at 1250 is sent as 12.5. The file's
        // second axis goes to index 2, because index 1 is not a direction on the map.
        EXPECT_FLOAT_EQ(info.boxPos[0], gateObjects[i]->Centre()[0] / 100);
        EXPECT_FLOAT_EQ(info.boxPos[2], gateObjects[i]->Centre()[1] / 100);
        EXPECT_FLOAT_EQ(info.boxSize[0], gateObjects[i]->w / 100);
        EXPECT_FLOAT_EQ(info.boxSize[2], gateObjects[i]->h / 100);
    }
    const auto creatures = Of<NET_SIS_get_remote_creature_state>(loaded);
    // One creature is expected for each object on the spawn layer, no more and no fewer.
    EXPECT_EQ(creatures.size(), town.File().ObjectsOf(MapFile::kSpawnLayer).size());
    for (const auto& creature : creatures) {
        const auto& data = creature.CreatureData;
        EXPECT_TRUE(town.IsWalkable(data.fPos0, data.fPos2)) << data.dw_data_id;
        EXPECT_EQ(data.fDestPos0, data.fPos0) << "townsfolk stand";
        EXPECT_GT(data.nAtt.at(Constants::ERRA_MaxHP), 0);
        // The remote attributes must show full health; the check above keeps 0 of 0 from passing
        // for that.
        EXPECT_EQ(data.nAtt.at(Constants::ERRA_HP), data.nAtt.at(Constants::ERRA_MaxHP));
    }
    const auto roles = Of<NET_SIS_get_remote_role_state>(loaded);
    ASSERT_EQ(roles.size(), 1U) << "Bryn, and not Ayla herself";
    EXPECT_EQ(roles[0].RoleData.dwID, bryn.roleId);
    // Bryn had loaded before, so it is Ayla's own load that makes her appear on Bryn's channel, in
    // a single message.
    const auto heard = Of<NET_SIS_get_remote_role_state>(bryn.game->Within(kSettle));
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].RoleData.dwID, ayla.roleId);
}

// Reads Bryn's record from Ayla's side and then the attribute block from Bryn's own, and compares
// the two. Class 3 and sex 0 differ from the defaults, so the record cannot pass by showing a
// standard role.
TEST_F(WorldTest, ARoleInViewShowsItsLooksInEverySlotAndItsAttributesByTheRemoteNumbering) {
    const auto ayla = EnterWorld("Ayla");
    Load(ayla);
    const auto bryn = EnterWorld("Bryn", 3, 0);
    Load(bryn);
    const auto seen = ayla.game->NextOf<NET_SIS_get_remote_role_state>().RoleData;
    EXPECT_EQ(seen.dwID, bryn.roleId);
    EXPECT_EQ(seen.eClassType, 3);
    EXPECT_EQ(seen.Avatar.bySex, 0);
    EXPECT_EQ(seen.nSex, 0);
    EXPECT_EQ(seen.nLevel, 1);
    EXPECT_FLOAT_EQ(seen.fPos0, bryn.map.pos0);
    EXPECT_FLOAT_EQ(seen.fPos2, bryn.map.pos2);
    // Compared exactly, not within a tolerance: for a standing role the destination must be the
    // very same value as the position.
    EXPECT_EQ(seen.destfPos0, seen.fPos0) << "a role that stands goes nowhere";
    EXPECT_EQ(seen.destfPos2, seen.fPos2);
    const auto& displays = seen.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    for (std::size_t position = 0; position < displays.size(); ++position) {
        EXPECT_EQ(displays[position].byDisplayPos, position);
        EXPECT_EQ(displays[position].dw_data_id, sandbox::StarterLook(3, 0, position));
    }
    const auto own = bryn.game->Ask<NET_SIS_get_role_init_state_att>(
        NET_SIC_get_role_init_state{NET_SIC_get_role_init_state::ERIT_Att});
    // Guards the unchecked index of the speed. The two arrays number their entries differently, so
    // the lines below pair an ERRA index on the left with an ERA index on the right.
    ASSERT_GT(seen.nAtt.size(), static_cast<std::size_t>(Constants::ERRA_Speed_XZ));
    EXPECT_EQ(seen.nAtt[Constants::ERRA_MaxHP], own.nAtt[Constants::ERA_MaxHP]);
    EXPECT_EQ(seen.nAtt[Constants::ERRA_HP], own.nAtt[Constants::ERA_HP]);
    EXPECT_EQ(seen.nAtt[Constants::ERRA_MaxMP], own.nAtt[Constants::ERA_MaxMP]);
    EXPECT_EQ(seen.nAtt[Constants::ERRA_Speed_XZ], own.nAtt[Constants::ERA_Speed_XZ]);
}

TEST_F(WorldTest, WalksAreRelayedAndEndInAStandAndALeaverGoesOutOfView) {
    const auto [ayla, bryn] = TwoInTown();
    const Ground town("ashford");
    // A short way that the town leaves open, beside the entrance.
    const float x = bryn.map.pos0;
    const float y = bryn.map.pos2;
    // Tries one unit to either side and keeps the last one that is open, so -1 wins when both are.
    // The middle of the way is checked as well, because the role will stop there. A dx still at 0
    // means no room, which the assertion below reports.
    float dx = 0;
    for (const float tried : {1.0F, -1.0F}) {
        if (town.IsWalkable(x + tried, y) && town.IsWalkable(x + tried / 2, y)) dx = tried;
    }
    ASSERT_NE(dx, 0) << "the entrance has room to walk";

    NET_SIC_mouse_walk walk{};
    walk.dstPos0 = x + dx;
    walk.dstPos2 = y;
    walk.faceTo0 = dx;
    walk.dwMapID = bryn.map.dwMapID;
    bryn.game->Send(walk);
    const auto walking = ayla.game->NextOf<NET_SIS_synchronize_walk>();
    EXPECT_EQ(walking.dw_role_id, bryn.roleId);
    EXPECT_FLOAT_EQ(walking.srcPos0, x);
    EXPECT_FLOAT_EQ(walking.srcPos2, y);
    EXPECT_FLOAT_EQ(walking.dstPos0, x + dx);
    EXPECT_FLOAT_EQ(walking.dstPos2, y);
    // The request left bIsWalk unset, and the relay must pass on that false; the test of the wall
    // sends true.
    EXPECT_FALSE(walking.bIsWalk);
    EXPECT_GT(walking.fXZSpeed, 1);
    // The time sent is the way divided by the speed. The way is one unit long, so at a speed of 4
    // it would be 0.25.
    EXPECT_NEAR(walking.curTime, 1 / walking.fXZSpeed, 1e-4);

    NET_SIC_stop_walk stop{};
    // The stop comes half way, before the destination, and the others must be told of the place
    // the client reports and not of the end of the announced walk.
    stop.curPos0 = x + dx / 2;
    stop.curPos2 = y;
    stop.faceTo0 = dx;
    stop.dwMapID = bryn.map.dwMapID;
    bryn.game->Send(stop);
    const auto stand = ayla.game->NextOf<NET_SIS_synchronize_stand>();
    EXPECT_EQ(stand.dw_role_id, bryn.roleId);
    EXPECT_FLOAT_EQ(stand.curPos0, x + dx / 2);
    EXPECT_FLOAT_EQ(stand.faceTo0, dx);

    NET_SIC_stop_walk stale = stop;
    // Everything but the map is as in the stop that was just relayed, so the map's number alone
    // must make the server ignore it. The town is map 1.
    stale.dwMapID = 2;
    bryn.game->Send(stale);
    EXPECT_TRUE(Of<NET_SIS_synchronize_stand>(ayla.game->Within(kSettle)).empty()) << "a stop on another map";

    EXPECT_EQ(Control("Ayla", "drop Bryn"), "dropped Bryn");
    const auto gone = ayla.game->NextOf<NET_SIS_remove_remote>();
    EXPECT_THAT(gone.dw_role_id, ElementsAreArray({bryn.roleId}));
    // The channel is read once more before it is judged, which gives the close time to arrive.
    bryn.game->Within(kSettle);
    EXPECT_TRUE(bryn.game->IsBroken()) << "the client sees its connection lost";
}

// Looks in the map file for a direction that a wall blocks, asks for a walk through that wall and
// checks where the server ends it: on the same line, on walkable ground and close before the wall.
TEST_F(WorldTest, APredictedWalkIntoAWallIsCutShortAndNotRefused) {
    const auto [ayla, bryn] = TwoInTown();
    const Ground town("ashford");
    const float x = bryn.map.pos0;
    const float y = bryn.map.pos2;
    // The client predicts up to ten units ahead; find a way from the entrance that a wall cuts.
    constexpr float kReach = 10;
    // The square root of one half, about 0.7071, gives the diagonals length 1 like the straight
    // ways, so t is a distance in world units in all eight directions.
    const float kDiagonal = std::sqrt(0.5F);
    const std::pair<float, float> ways[] = {{0, 1},
                                            {0, -1},
                                            {1, 0},
                                            {-1, 0},
                                            {kDiagonal, kDiagonal},
                                            {-kDiagonal, kDiagonal},
                                            {kDiagonal, -kDiagonal},
                                            {-kDiagonal, -kDiagonal}};
    std::optional<std::pair<float, float>> cut;
    for (const auto& way : ways) {
        // Samples every 0.05 units out to ten. The first blocked sample settles the direction, and
        // the search ends with it.
        for (float t = 0; t <= kReach && !cut; t += 0.05F) {
            if (!town.IsWalkable(x + way.first * t, y + way.second * t)) cut = way;
        }
        if (cut) break;
    }
    ASSERT_TRUE(cut) << "some wall lies within ten units of the entrance";

    NET_SIC_mouse_walk walk{};
    // Asks for the full ten units although the wall lies nearer, so the relayed way has to come
    // out shorter than the one requested.
    walk.dstPos0 = x + cut->first * kReach;
    walk.dstPos2 = y + cut->second * kReach;
    walk.faceTo0 = cut->first;
    walk.faceTo1 = cut->second;
    walk.dwMapID = bryn.map.dwMapID;
    walk.bIsWalk = true;
    bryn.game->Send(walk);
    const auto relayed = ayla.game->NextOf<NET_SIS_synchronize_walk>();
    EXPECT_TRUE(relayed.bIsWalk);
    const float reached = std::hypot(relayed.dstPos0 - x, relayed.dstPos2 - y);
    EXPECT_LT(reached, kReach);
    // The cross product of the relayed way and the direction is 0 when both lie on one line. For
    // the way (0, 1) it reduces to the first coordinate not having changed.
    EXPECT_NEAR((relayed.dstPos0 - x) * cut->second - (relayed.dstPos2 - y) * cut->first, 0, 1e-4) << "on the way";
    EXPECT_TRUE(town.IsWalkable(relayed.dstPos0, relayed.dstPos2));
    // A tenth of a unit further must be blocked, so a server that stops much too early fails here
    // just as one that enters the wall fails above.
    EXPECT_FALSE(town.IsWalkable(relayed.dstPos0 + cut->first * 0.1F, relayed.dstPos2 + cut->second * 0.1F))
        << "the wall is right ahead";
    // The time must belong to the shortened way. Left at the value for ten units, it would make
    // the role arrive late on the other clients.
    EXPECT_NEAR(relayed.curTime * relayed.fXZSpeed, reached, 1e-3);
    EXPECT_TRUE(Of<NET_SIS_move_failed>(bryn.game->Within(kSettle)).empty());
}

TEST_F(WorldTest, NamesAreLookedUpForRolesOnlineOrNotAndForStrollers) {
    Start({.control = true, .strollers = 2});
    const auto ayla = EnterWorld("Ayla");
    const auto bryn = EnterWorld("Bryn");
    // Without a name the command drops the role that it is given for, so Bryn exists but is
    // offline when her name is asked for.
    Control("Bryn", "drop");
    const auto strollers = Of<NET_SIS_get_remote_role_state>(Load(ayla));
    ASSERT_EQ(strollers.size(), 2U);
    NET_SIC_role_set_some_name request{};
    // Asks for an offline role, a stroller, an id that nobody has and the asker. Four ids go out
    // and three names come back: the unknown one is left out and not answered with an empty name.
    request.dwAllID = {bryn.roleId, strollers[0].RoleData.dwID, 999'999, ayla.roleId};
    const auto names = ayla.game->Ask<NET_SIS_role_get_some_name>(request).IdName;
    std::map<std::int32_t, std::string> byId;
    for (const auto& entry : names) byId[entry.dwID] = sulo::CodingHelper::DecodeUTF8(entry.szName);
    // The count has to be checked before the lookups, since operator[] on the map would add an
    // empty entry for a missing id.
    EXPECT_EQ(byId.size(), 3U) << "no role has the id 999999";
    EXPECT_EQ(byId[bryn.roleId], "Bryn");
    EXPECT_EQ(byId[ayla.roleId], "Ayla");
    EXPECT_FALSE(byId[strollers[0].RoleData.dwID].empty());

    for (const auto& stroller : strollers) {
        EXPECT_GT(stroller.RoleData.u16CurActTitleID0, 0) << "strollers wear titles";
        EXPECT_NE(stroller.RoleData.AvatarEquip.sAvatarEquipBase.AvatarEquip[0].dw_data_id, 0);
        // A guild id of 0 means that the stroller has no guild and so no name to ask for.
        if (stroller.RoleData.dwGuildID == 0) continue;
        NET_SIC_get_guild_name guilds{};
        // The second id belongs to no guild, and the single entry expected below shows that it is
        // left out of the answer.
        guilds.dwGuildID = {stroller.RoleData.dwGuildID, 77};
        const auto guildNames = ayla.game->Ask<NET_SIS_get_guild_name>(guilds).szGuildName;
        ASSERT_EQ(guildNames.size(), 1U);
        EXPECT_FALSE(sulo::CodingHelper::DecodeUnicode(guildNames[0].szName).empty());
    }
}

TEST_F(WorldTest, ASimulatedPlayerMovedByAGameMasterWalksThereAndStands) {
    Start({.control = true, .strollers = 1});
    const auto ayla = EnterWorld("Ayla");
    // at(0) throws when no stroller came into view, which ends the test here with a clear failure.
    const auto stroller = Of<NET_SIS_get_remote_role_state>(Load(ayla)).at(0).RoleData;
    const Ground town("ashford");
    // Stays at the stroller's own position when neither side is open, and takes the side at -0.8
    // when both are.
    float x = stroller.fPos0;
    for (const float dx : {0.8F, -0.8F}) {
        if (town.IsWalkable(stroller.fPos0 + dx, stroller.fPos2)) x = stroller.fPos0 + dx;
    }
    // The command reads "move <id> <x> <y>". std::to_string writes six decimals, so the position
    // is slightly rounded and is compared below within a thousandth.
    const std::string result = Control("Ayla", "move " + std::to_string(stroller.dwID) + " " + std::to_string(x) + " " +
                                                   std::to_string(stroller.fPos2));
    EXPECT_THAT(result, testing::HasSubstr("walks to"));
    // It may have been on its way somewhere already.
    NET_SIS_synchronize_walk walk{};
    // Passes over walks to other destinations until the commanded one turns up; the first walk
    // received may still be one that the stroller began by itself.
    do {
        walk = ayla.game->NextOf<NET_SIS_synchronize_walk>();
    } while (std::abs(walk.dstPos0 - x) > 1e-3F);
    EXPECT_EQ(walk.dw_role_id, stroller.dwID);
    EXPECT_TRUE(walk.bIsWalk) << "strollers stroll";
    const auto stand = ayla.game->NextOf<NET_SIS_synchronize_stand>();
    EXPECT_EQ(stand.dw_role_id, stroller.dwID);
    EXPECT_NEAR(stand.curPos0, x, 1e-3);
    EXPECT_NEAR(stand.curPos2, stroller.fPos2, 1e-3);
}

// Bryn goes through the gate while Ayla stays behind as witness. The same gate is tried from afar
// and from within, so only the place that Bryn's client reports makes the difference between
// refusal and passage.
TEST_F(WorldTest, AGateTakesTheRoleToTheEntranceOfTheNextMapAndTheMonstersThere) {
    const auto ayla = EnterWorld("Ayla");
    Load(ayla);
    const auto bryn = EnterWorld("Bryn");
    const auto gates = Of<map::NET_S2C_sync_map_trigger>(Load(bryn)).at(0).sInfo;
    const auto gate = gates.at(0);
    ayla.game->Within(kSettle);

    map::NET_SIC_role_map_trigger trigger{bryn.map.dwMapID, gate.dw_att_id, 0};
    // The refusals are told apart: 2 for a gate that exists but is out of reach, 1 for an id that
    // the map does not have.
    EXPECT_EQ(bryn.game->Ask<map::NET_SIS_role_map_trigger>(trigger).dwError, 2) << "the gate is far";
    trigger.dwTriggerID = 4242;
    EXPECT_EQ(bryn.game->Ask<map::NET_SIS_role_map_trigger>(trigger).dwError, 1) << "no such gate";

    // Bryn's client says that it stands in the gate.
    NET_SIC_stop_walk stop{};
    const Ground town("ashford");
    stop.curPos0 = gate.boxPos[0];
    stop.curPos2 = gate.boxPos[2];
    // The centre of the gate is tried first, because the condition is tested before the body runs.
    // If it is blocked, the search goes from one edge of the box to the other in steps of 0.05:
    // for a box 2 deep from -1 up to just under 1 around the centre.
    for (float dy = -gate.boxSize[2] / 2; !town.IsWalkable(stop.curPos0, stop.curPos2) && dy < gate.boxSize[2] / 2;
         dy += 0.05F) {
        stop.curPos2 = gate.boxPos[2] + dy;
    }
    stop.dwMapID = bryn.map.dwMapID;
    bryn.game->Send(stop);
    trigger.dwTriggerID = gate.dw_att_id;
    EXPECT_EQ(bryn.game->Ask<map::NET_SIS_role_map_trigger>(trigger).dwError, 0);
    const auto field = bryn.game->Next<NET_SIS_goto_new_map>();
    EXPECT_EQ(field.dwMapID, gate.dw_map_id);
    EXPECT_FALSE(field.bSameMap);
    EXPECT_TRUE(Ground("goblin_woods").IsWalkable(field.pos0, field.pos2));
    // Ayla is told at once, before Bryn has loaded the new map.
    EXPECT_THAT(ayla.game->NextOf<NET_SIS_remove_remote>().dw_role_id, ElementsAreArray({bryn.roleId}));

    EXPECT_TRUE(bryn.game->Within(kSettle).empty()) << "nothing until the field has loaded";
    const auto monsters = Of<NET_SIS_get_remote_creature_state>(Load(bryn));
    EXPECT_FALSE(monsters.empty());
    EXPECT_TRUE(Of<NET_SIS_synchronize_stand>(ayla.game->Within(kSettle)).empty()) << "Bryn has left Ayla's map";
}

TEST_F(WorldTest, GameMastersGoAnywhereAndOthersCommandNothing) {
    // The right is given to "ayla" in lower case on a certain server while the role is called
    // "Ayla", so the comparison of names has to ignore case.
    Start({.gameMasters = {{.serverId = ServerId("Ashford"), .name = "ayla"}}, .control = true, .strollers = 0});
    const auto [ayla, bryn] = TwoInTown();

    // Sends the command as the client would, over the role's own connection. Control takes another
    // way in and would not show whether the sender has the right.
    const auto command = [](const Entered& who, std::string_view text) {
        NET_SIC_gm_command gm{};
        sulo::CodingHelper::EncodeUnicode(text, gm.szCommand);
        who.game->Send(gm);
    };
    command(bryn, "goto 2");
    // The server stays silent and does not even send a refusal, so the check is for an empty
    // batch.
    EXPECT_TRUE(bryn.game->Within(kSettle).empty()) << "Bryn is no game master";

    // A jump within the map keeps Ayla in Bryn's view.
    const float x = ayla.map.pos0 + 0.5F;
    // With coordinates the command goes to a point, without them, as below, to the map alone. Half
    // a unit is enough to tell the new position from the old one.
    command(ayla, "goto 1 " + std::to_string(x) + " " + std::to_string(ayla.map.pos2));
    const auto jump = ayla.game->Next<NET_SIS_goto_new_map>();
    EXPECT_TRUE(jump.bSameMap);
    EXPECT_FLOAT_EQ(jump.pos0, x);
    const auto answer = ayla.game->Next<NET_S2C_HearSayChannel3D>();
    EXPECT_EQ(answer.nChannel, 0x100);
    // Others see a jump within the map as a stand at the new place and not as a leave followed by
    // an arrival.
    EXPECT_FLOAT_EQ(bryn.game->NextOf<NET_SIS_synchronize_stand>().curPos0, x);

    command(ayla, "goto 3");
    const auto crypt = ayla.game->Next<NET_SIS_goto_new_map>();
    EXPECT_EQ(crypt.dwMapID, 3);
    EXPECT_FALSE(crypt.bSameMap);
    EXPECT_THAT(bryn.game->NextOf<NET_SIS_remove_remote>().dw_role_id, ElementsAreArray({ayla.roleId}));
    // Ayla has not reported the crypt as loaded, yet she already counts as being there.
    EXPECT_THAT(Control("Ayla", "where"), testing::StartsWith("Bone Crypt"));
    // A place where nobody can stand, an unknown map and an unknown role are told apart; the last
    // is an error status, the other two are ordinary results with a text.
    EXPECT_THAT(Control("Ayla", "goto 1 -5 -5"), testing::HasSubstr("no place to stand"));
    EXPECT_THAT(Control("Ayla", "goto 99"), testing::HasSubstr("no map"));
    EXPECT_THAT(Control("Nobody", "where"), testing::StartsWith("status 404"));
}

TEST_F(WorldTest, AGameMastersRightsAreNoOtherRolesOfTheSameName) {
    // The entry is written as "<server>:<role>". Parse is dereferenced unchecked, so the text here
    // has to be a valid one.
    Start({.gameMasters = {*sandbox::GameMasterRole::Parse("Ashford:gmrole")}, .control = true, .strollers = 0});
    const auto command = [](Channel& game, std::string_view text) {
        NET_SIC_gm_command gm{};
        sulo::CodingHelper::EncodeUnicode(text, gm.szCommand);
        game.Send(gm);
    };

    // Another account takes the name on Thornwall, where it is free.
    const auto thornwall = Enter("mallory", "Thornwall");
    NET_SIC_create_role creation{};
    sulo::CodingHelper::EncodeUnicode("GMRole", creation.szRoleName);
    creation.eClassType = 1;
    const std::int32_t impostor = thornwall->Ask<NET_SIS_create_role>(creation).bySimRoleInfo.at(0).dw_role_id;
    EXPECT_EQ(thornwall->Ask<NET_SIS_select_role>(NET_SIC_select_role{impostor, 0}).dw_error_code, 0);
    thornwall->Next<NET_SIS_goto_new_map>();
    thornwall->Send(NET_C2S_load_complete{});
    thornwall->Within(kSettle);
    command(*thornwall, "silver 123456");
    EXPECT_THAT(Of<NET_S2C_HearSayChannel3D>(thornwall->Within(kSettle)), testing::IsEmpty());

    const auto master = EnterWorld("gmrole");
    Load(master);
    // The counterpart to the silence above: on Ashford the same kind of message is answered. That
    // shows that the missing answer came from the missing right and not from a command that went
    // astray.
    command(*master.game, "where");
    EXPECT_THAT(sulo::CodingHelper::DecodeUnicode(master.game->NextOf<NET_S2C_HearSayChannel3D>().cBuffer),
                testing::StartsWith("Ashford"));
}

TEST_F(WorldTest, AGameMastersBlowIsSeenByEveryoneAndNeverKills) {
    const auto ayla = EnterWorld("Ayla");
    Load(ayla);
    const auto bryn = EnterWorld("Bryn");
    Load(bryn);
    ayla.game->Within(kSettle);

    EXPECT_THAT(Control("Ayla", "hurt Bryn 30"), testing::HasSubstr("health left"));
    const auto blow = ayla.game->NextOf<NET_SIS_role_hp_change>();
    EXPECT_EQ(blow.dw_role_id, bryn.roleId);
    // The change is signed, so a blow of 30 arrives as -30, while the attribute messages that
    // follow carry the new value itself.
    EXPECT_EQ(blow.nHPChange, -30);
    EXPECT_EQ(blow.dwSrcRoleID, ayla.roleId);
    const auto seen = ayla.game->NextOf<NET_SIS_single_remote_att_change>();
    EXPECT_EQ(seen.eType, sandbox::RemoteAttribute::kHp);
    EXPECT_EQ(bryn.game->NextOf<NET_SIS_role_hp_change>().nHPChange, -30);
    const auto own = bryn.game->NextOf<NET_SIS_single_role_att_change>();
    EXPECT_EQ(own.eType, sandbox::OwnAttribute::kHp) << "the own client numbers its attributes otherwise";
    // The two messages number the attribute differently but must agree on the health that remains.
    EXPECT_EQ(own.nValue, seen.nValue);

    // A blow beyond what is left leaves 1, and a newcomer sees the wound in the record.
    EXPECT_THAT(Control("Ayla", "hurt Bryn 1000000"), testing::HasSubstr("has 1 health left"));
    const auto cato = EnterWorld("Cato");
    const auto records = Of<NET_SIS_get_remote_role_state>(Load(cato));
    // Cato sees Ayla too, so Bryn's record is looked up by its id and not by its place in the
    // list.
    const auto record = std::ranges::find(records, bryn.roleId, [](const auto& r) { return r.RoleData.dwID; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(record, records.end());
    EXPECT_EQ(record->RoleData.nAtt.at(sandbox::RemoteAttribute::kHp), 1);

    EXPECT_THAT(Control("Ayla", "hurt Bryn 0"), testing::HasSubstr("above 0"));
    EXPECT_THAT(Control("Ayla", "hurt Nobody 5"), testing::HasSubstr("no unit"));
}

TEST_F(WorldTest, ASecondConnectionOfTheRoleEndsTheFirstAndGoesOnWhereItStood) {
    const auto ayla = EnterWorld("Ayla");
    Load(ayla);
    const auto bryn = EnterWorld("Bryn");
    Load(bryn);
    NET_SIC_stop_walk stop{};
    stop.curPos0 = bryn.map.pos0 + 0.25F;
    stop.curPos2 = bryn.map.pos2;
    stop.dwMapID = bryn.map.dwMapID;
    bryn.game->Send(stop);
    // Waiting until Ayla sees the stop makes sure that the server has taken the new position
    // before the second connection asks for it.
    EXPECT_FLOAT_EQ(ayla.game->NextOf<NET_SIS_synchronize_stand>().curPos0, stop.curPos0);

    const auto again = Join("bryn", Login("bryn", "hunter2")["token"], kTimeFactor + 1);
    // Selecting the role is what takes it over; joining with the account alone is not yet checked
    // for that.
    EXPECT_EQ(again->Ask<NET_SIS_select_role>(NET_SIC_select_role{bryn.roleId, 0}).dw_error_code, 0);
    EXPECT_FLOAT_EQ(again->Next<NET_SIS_goto_new_map>().pos0, stop.curPos0);
    bryn.game->Within(kSettle);
    EXPECT_TRUE(bryn.game->IsBroken()) << "the first connection is closed";
    // To the others the change of connection looks like a leave and a new arrival, and the arrival
    // waits until the new client has loaded its map.
    EXPECT_THAT(ayla.game->NextOf<NET_SIS_remove_remote>().dw_role_id, ElementsAreArray({bryn.roleId}));
    again->Send(NET_C2S_load_complete{});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_get_remote_role_state>().RoleData.dwID, bryn.roleId);
}

TEST_F(WorldTest, AHopToACrossServerIsRefused) {
    const auto ayla = EnterWorld("Ayla");
    const auto answer = ayla.game->Ask<NET_S2C_can_connect_ret>(NET_C2S_can_connect{false, 7});
    EXPECT_EQ(answer.dwErrorCode, 1);
    EXPECT_FALSE(answer.bCross);
    EXPECT_EQ(answer.nJoinType, 7);
    // No answer is expected here, so a heartbeat sent behind it shows that the message did not end
    // the connection.
    ayla.game->Send(NET_C2S_quit_cross_request{});
    EXPECT_EQ(ayla.game->Ask<NET_SIS_heartbeat>(NET_SIC_heartbeat{3}).sendTime, 3) << "the stay needs no answer";
}

// Needs no server, as it compares constants only. The sandbox has its own names for these indices,
// and if one of them drifted from the client's numbering, a value such as health would be written
// into another attribute's slot.
TEST(WorldNumbering, OwnAndRemoteAttributesAreNumberedAsTheClientNumbersThem) {
    using sandbox::OwnAttribute;
    using sandbox::RemoteAttribute;
    EXPECT_EQ(OwnAttribute::kMaxHp, Constants::ERA_MaxHP);
    EXPECT_EQ(OwnAttribute::kHp, Constants::ERA_HP);
    EXPECT_EQ(OwnAttribute::kMaxMp, Constants::ERA_MaxMP);
    EXPECT_EQ(OwnAttribute::kMp, Constants::ERA_MP);
    EXPECT_EQ(OwnAttribute::kSpeed, Constants::ERA_Speed_XZ);
    EXPECT_EQ(OwnAttribute::kBagGrid, Constants::ERA_BagGrid);
    EXPECT_EQ(OwnAttribute::kWareGrid, Constants::ERA_WareGrid);
    EXPECT_EQ(OwnAttribute::kMaxBagWeight, Constants::ERA_MaxBagWeight);
    EXPECT_EQ(OwnAttribute::kMaxRoleWeight, Constants::ERA_MaxRoleWeight);
    EXPECT_EQ(OwnAttribute::kCount, Constants::ERA_End);
    EXPECT_EQ(RemoteAttribute::kMaxHp, Constants::ERRA_MaxHP);
    EXPECT_EQ(RemoteAttribute::kHp, Constants::ERRA_HP);
    EXPECT_EQ(RemoteAttribute::kMaxMp, Constants::ERRA_MaxMP);
    EXPECT_EQ(RemoteAttribute::kMp, Constants::ERRA_MP);
    EXPECT_EQ(RemoteAttribute::kSpeed, Constants::ERRA_Speed_XZ);
}

TEST_F(WorldTest, TitlesSkillLevelsAndAnotherRolesEquipmentAreAnsweredOverTheGameConnection) {
    auto [ayla, bryn] = TwoInTown();
    const auto titles = ayla.game->Ask<title::NET_SIS_get_role_titles>(title::NET_SIC_get_role_titles{});
    ASSERT_EQ(titles.byData.size(), 1U) << "the newcomer's";
    ayla.game->Send(title::NET_SIC_use_role_title{{0, 0, titles.byData[0].dwTitleID}});
    // The change goes to the wearer as well as to those in view, so both channels are read.
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_role_title_change_broad>().dwTitleID, titles.byData[0].dwTitleID);
    EXPECT_EQ(bryn.game->NextOf<NET_SIS_role_title_change_broad>().dw_role_id, ayla.roleId);

    // The proficiency is given first because raising the skill needs it; the skill then goes from
    // level 1 to 2.
    EXPECT_THAT(Control("Ayla", "proficiency 10 50"), testing::HasSubstr("50 proficiency"));
    ayla.game->Send(NET_SIC_level_up_skill{.dwSkillID = 10});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_level_up_skill>().dw_error_code, 0);
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_update_skill>().Skill.nLevel, 2);

    const auto look =
        ayla.game->Ask<NET_SIS_get_remote_role_equip_info>(NET_SIC_get_remote_role_equip_info{bryn.roleId, 0});
    EXPECT_EQ(look.dw_role_id, bryn.roleId);
    EXPECT_FALSE(look.sEquip.empty());
    // The same request as above gets an answer of another type when the role is not in the world,
    // so the type awaited here has to differ.
    const auto offline = ayla.game->Ask<item::NET_SIS_get_remote_role_equip_info_offline>(
        NET_SIC_get_remote_role_equip_info{999'999, 0});
    EXPECT_EQ(offline.dwError, sandbox::World::kNotInWorld);
}

TEST_F(WorldTest, ChatQuestsPosthousesAndRepairsAreAnsweredOverTheGameConnection) {
    Start({.gameMasters = {{.serverId = ServerId("Ashford"), .name = "ayla"}}, .control = true, .strollers = 0});
    const auto [ayla, bryn] = TwoInTown();
    // Says a line as the client does, by chat. Commands typed here go through the same message, so
    // the server has to tell them from ordinary lines.
    const auto say = [](const Entered& who, std::string_view text) {
        NET_SIC_role_char line{};
        line.szMsg = sulo::CodingHelper::GetUnicodeChars(text);
        who.game->Send(line);
    };
    say(ayla, "hello, Bryn");
    // The speaker hears its own line too, and the mark for game masters is set for both listeners.
    for (const auto* who : {&ayla, &bryn}) {
        const auto line = who->game->NextOf<NET_SIS_role_char>();
        EXPECT_EQ(line.dwSrcRoleID, ayla.roleId);
        EXPECT_EQ(line.bGM, 1);
        EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(line.szMsg), "hello, Bryn");
    }
    // A game master's command typed as a line is answered to it alone; anybody else's is only a line.
    say(ayla, "/gm where");
    EXPECT_THAT(sulo::CodingHelper::DecodeUnicode(ayla.game->NextOf<NET_S2C_HearSayChannel3D>().cBuffer),
                testing::StartsWith("Ashford"));
    say(bryn, "/gm goto 2");
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_role_char>().dwSrcRoleID, bryn.roleId);
    // Bryn's text reached Ayla as chat, and no change of map may follow from it.
    EXPECT_TRUE(bryn.game->AllOf<NET_SIS_goto_new_map>(kSettle).empty());

    ayla.game->Send(quest::NET_SIC_npc_accept_quest{0, 9'999, 0});
    EXPECT_EQ(ayla.game->NextOf<quest::NET_SIS_accept_quest>().dw_error_code, sandbox::Quests::kNoSuchQuest);
    ayla.game->Send(quest::NET_SIC_complete_quest{0, 9'999, 0, 0});
    EXPECT_EQ(ayla.game->NextOf<quest::NET_SIS_complete_quest>().dw_error_code, sandbox::Quests::kNoSuchQuest);
    ayla.game->Send(NET_SIC_posthouse{0, 0, 99'001, 0});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_posthouse>().dw_error_code, 1);
    // The first destination is unknown and refused; this one is accepted and leads to map 2, after
    // an answer with error 0.
    ayla.game->Send(NET_SIC_posthouse{0, 0, 2'001, 0});
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_posthouse>().dw_error_code, 0);
    EXPECT_EQ(ayla.game->NextOf<NET_SIS_goto_new_map>().dwMapID, 2);
    ayla.game->Send(NET_SIC_equip_repair{255, false});
    EXPECT_NE(ayla.game->NextOf<NET_SIS_equip_repair>().dw_error_code, 0) << "nothing is worn down yet";
    EXPECT_FALSE(ayla.game->IsBroken());
}

TEST_F(WorldTest, FriendsAndAProposalAreAnsweredOverTheGameConnection) {
    auto ayla = EnterWorld("Ayla");
    Load(ayla);
    auto bryn = EnterWorld("Bryn", 2, 0);
    Load(bryn);
    ayla.game->Within(kSettle);

    ayla.game->Send(social::NET_SIC_role_make_friend{bryn.roleId});
    const auto made = ayla.game->NextOf<social::NET_SIS_role_make_friend>();
    EXPECT_EQ(made.dw_error_code, 0);
    EXPECT_EQ(made.dwDestRoleID, bryn.roleId);
    // The recommendations answer the request itself, so that the client's reply handler takes them.
    const auto recommended = bryn.game->Ask<social::NET_SIS_MakeFriendsMany>(social::NET_SIC_recommend_friend{});
    // Ayla's request made Bryn her friend but not the other way round, so Ayla can still be
    // recommended to Bryn. On Ayla's side nobody is left.
    ASSERT_EQ(recommended.Item.size(), 1U);
    EXPECT_EQ(recommended.Item[0].dwDestRoleID, ayla.roleId);
    // With nobody left to propose the answer is empty, not a refusal, so that the client clears what it showed.
    const auto none = ayla.game->Ask<social::NET_SIS_MakeFriendsMany>(social::NET_SIC_recommend_friend{});
    EXPECT_EQ(none.dw_error_code, 0);
    EXPECT_TRUE(none.Item.empty());

    // The proposal is announced to both, then Bryn's reply names Ayla as the one who asked. In the
    // result sent to both, dwDesRoleID is the role that was asked.
    ayla.game->Send(marry::NET_SIC_male_propose{0});
    EXPECT_EQ(ayla.game->NextOf<marry::NET_SIS_propose_to_both>().dwSrcRoleID, ayla.roleId);
    EXPECT_EQ(bryn.game->NextOf<marry::NET_SIS_propose_to_both>().dwSrcRoleID, ayla.roleId);
    bryn.game->Send(marry::NET_SIC_propose_reply{ayla.roleId, true});
    for (const auto* who : {&ayla, &bryn}) {
        const auto wed = who->game->NextOf<marry::NET_SIS_propose_reply_to_both>();
        EXPECT_EQ(wed.dw_error_code, 0);
        EXPECT_EQ(wed.dwDesRoleID, bryn.roleId);
    }
    bryn.game->Send(marry::NET_SIC_role_divorce{});
    // Bryn ends the marriage alone, and Ayla learns of it through a message that names Bryn as its
    // source.
    EXPECT_EQ(ayla.game->NextOf<marry::NET_SIS_remote_role_divorce>().src_dw_role_id, bryn.roleId);
    EXPECT_FALSE(ayla.game->IsBroken());
}

}  // namespace
}  // namespace test
