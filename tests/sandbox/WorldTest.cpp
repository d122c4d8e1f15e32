#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameCore/app/Constants.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using game::Constants;
using testing::ElementsAreArray;

/// A role of its own account, chosen on its own connection.
struct Entered {
    std::unique_ptr<Channel> game;
    std::int32_t roleId = 0;
    NET_SIS_goto_new_map map;
};

class WorldTest : public SandboxTest {
protected:
    void SetUp() override {
        sandbox::Messages::RegisterAll();
        // The town's strollers come in where a test asks for them, so that the others see only what they do.
        Start({.strollers = 0});
    }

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
        EXPECT_EQ(created.dw_error_code, 0);
        entered.roleId = created.bySimRoleInfo.empty() ? 0 : created.bySimRoleInfo[0].dw_role_id;
        EXPECT_EQ(entered.game->Ask<NET_SIS_select_role>(NET_SIC_select_role{entered.roleId, 0}).dw_error_code, 0);
        entered.map = entered.game->Next<NET_SIS_goto_new_map>();
        return entered;
    }
};

TEST_F(WorldTest, ANewRoleEntersTheTownAndEveryRoleStateRequestIsAnswered) {
    const auto ayla = EnterWorld("Ayla");
    EXPECT_EQ(ayla.map.dwMapID, 1);
    EXPECT_FALSE(ayla.map.bSameMap);
    EXPECT_EQ(ayla.map.byCrossType, 0);

    // The client's requests before its first map, in its order.
    ayla.game->Send(NET_C2S_Get_Operation_Data{});
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> answers;
    } requests[] = {
        {NET_SIC_get_role_init_state::ERIT_Att, {sulo::kTypeCode<NET_SIS_get_role_init_state_att>}},
        {NET_SIC_get_role_init_state::ERIT_Other, {sulo::kTypeCode<NET_SIS_get_world_level>}},
        {NET_SIC_get_role_init_state::ERIT_Pet_Sns_info, {sulo::kTypeCode<pet::NET_SIS_init_all_pet_info>}},
        {NET_SIC_get_role_init_state::ERIT_Skill, {sulo::kTypeCode<NET_SIS_get_role_init_state_skill>}},
        {NET_SIC_get_role_init_state::ERIT_Money, {sulo::kTypeCode<NET_SIS_get_role_init_state_money>}},
        {NET_SIC_get_role_init_state::ERIT_Item, {sulo::kTypeCode<NET_SIS_get_role_init_state_item>}},
        {NET_SIC_get_role_init_state::ERIT_FrindAndEnemy,
         {sulo::kTypeCode<social::NET_SIS_send_friend_list>, sulo::kTypeCode<social::NET_SIS_send_enemy_list>,
          sulo::kTypeCode<social::NET_SIS_send_black_list>}},
        {NET_SIC_get_role_init_state::ERIT_MasterPrentice, {sulo::kTypeCode<master::NET_SIS_master_and_prentices>}},
        {NET_SIC_get_role_init_state::ERIT_Brother, {sulo::kTypeCode<social::NET_S2C_SyncBrotherMemberList>}},
        {NET_SIC_get_role_init_state::ERIT_CompleteQuest,
         {sulo::kTypeCode<quest::NET_SIS_get_role_init_state_complete_quest>}},
        {NET_SIC_get_role_init_state::ERIT_IncompleteQuest,
         {sulo::kTypeCode<quest::NET_SIS_get_role_init_state_incomplete_quest>}},
        {NET_SIC_get_role_init_state::ERIT_Achievement, {}},
    };
    std::vector<std::int32_t> expected{sulo::kTypeCode<NET_S2C_Get_Operation_Data>};
    for (const auto& request : requests) {
        ayla.game->Send(NET_SIC_get_role_init_state{request.kind});
        expected.insert(expected.end(), request.answers.begin(), request.answers.end());
    }
    // A heartbeat marks the end of the answers.
    ayla.game->Send(NET_SIC_heartbeat{1});
    expected.push_back(sulo::kTypeCode<NET_SIS_heartbeat>);
    std::vector<std::int32_t> answered;
    while (answered.empty() || answered.back() != sulo::kTypeCode<NET_SIS_heartbeat>) {
        for (const auto& [code, body] : ayla.game->Within(std::chrono::milliseconds(20))) answered.push_back(code);
        ASSERT_FALSE(ayla.game->IsBroken());
    }
    EXPECT_THAT(answered, ElementsAreArray(expected));
}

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
    for (std::size_t position = 0; position < displays.size(); ++position) {
        EXPECT_EQ(displays[position].byDisplayPos, position);
        EXPECT_EQ(displays[position].dw_data_id, sandbox::StarterLook(2, 0, position));
    }
    ASSERT_EQ(block.nAtt.size(), static_cast<std::size_t>(Constants::ERA_End));
    EXPECT_GT(block.nAtt[Constants::ERA_MaxHP], 0);
    EXPECT_EQ(block.nAtt[Constants::ERA_HP], block.nAtt[Constants::ERA_MaxHP]);
    EXPECT_EQ(block.nAtt[Constants::ERA_MP], block.nAtt[Constants::ERA_MaxMP]);
    EXPECT_GT(block.nAtt[Constants::ERA_Speed_XZ], 10'000) << "more than a world unit a second";
    EXPECT_GT(block.nAtt[Constants::ERA_BagGrid], 0);
}

TEST_F(WorldTest, ARoleThatComesBackStandsWhereItStopped) {
    {
        const auto ayla = EnterWorld("Ayla");
        ayla.game->Send(NET_C2S_load_complete{});
        NET_SIC_stop_walk stop{};
        stop.curPos0 = ayla.map.pos0 + 1.5F;
        stop.curPos2 = ayla.map.pos2 + 0.5F;
        stop.faceTo0 = 1;
        stop.dwMapID = ayla.map.dwMapID;
        ayla.game->Send(stop);
        ayla.game->Send(NET_SIC_heartbeat{1});
        EXPECT_EQ(ayla.game->NextOf<NET_SIS_heartbeat>().sendTime, 1);
        Start({.strollers = 0});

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

}  // namespace
}  // namespace test
