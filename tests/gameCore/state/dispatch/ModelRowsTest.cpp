/*
 * Checks the rows that keep the role's own data: containers, skills, buffs, titles, pets and
 * stall. The fixture installs a recording interface, connects a channel and introduces role 42;
 * each test then passes messages to GameSceneManager and looks for the results in the DataCache,
 * in the recorded interface or script calls, and in the requests read back from the channel.
 * Requests come out in the order in which they were sent, and several tests rely on this by
 * sending a known request last to prove that nothing else went out before it.
 */
#include <gmock/gmock.h>

#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/skill/Buffs.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/stall/Stall.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t kRoleId = 42;
constexpr std::int32_t kBag = 1;

/// The rows of the role's model, handed their messages as the channel hands them, without a scene.
class ModelRowsTest : public ::test::GameChannelTest {
protected:
    // The cache is cleared before the role arrives, and the interface and the channel are in place
    // by then. The role's message makes 42 the own role, by which the rows tell its messages from
    // those about others, and puts title 5 into slot 0.
    ModelRowsTest() {
        data::config::ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 10}, {"id": 20}, {"id": 30}]})");
        data::config::SkillTmpl::AddConfigsByJson(R"({"data": [{"id": 1101, "skillName": "Slash"}]})");
        DataCache::ClearInstance();
        GameWorldUI::Install(ui);
        ConnectChannel();
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = kRoleId;
        role.u16ActTitleID0 = 5;
        Receive(role);
    }

    ~ModelRowsTest() override {
        GameWorldUI::Install(nullptr);
        DataCache::ClearInstance();
        data::config::ItemTmpl::ClearConfigs();
        data::config::SkillTmpl::ClearConfigs();
    }

    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    static DataCache& cache() { return DataCache::Instance(); }

    /// The client sent nothing before a marker of the test's own; whatever it sent is read away with the marker.
    bool NothingSent() const {
        constexpr std::int32_t kMarker = -77;
        constexpr int kMostReads = 8;
        NetManager::Send(nolt::NET_SIC_item_reorder{.dwNPCID = kMarker});
        // The marker in the first read means that nothing was sent; after one earlier request it
        // comes in the second read, and the answer is false. The limit ends the loop, also with
        // false, if the marker does not turn up.
        for (int read = 0; read < kMostReads; ++read) {
            const auto next = Read<nolt::NET_SIC_item_reorder>();
            if (next && next->dwNPCID == kMarker) return read == 0;
        }
        return false;
    }

    // Initialised before the constructor's body runs, which installs it; the tests keep this
    // pointer to read what was recorded.
    std::shared_ptr<test::ModelUI> ui = std::make_shared<test::ModelUI>();
};

TEST_F(ModelRowsTest, SortingAnswersTheServersStackWithTheClientsOrderAndAppliesTheServersReorder) {
    nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 5};
    block.byData = {{.n64_serial = 1, .dw_data_id = 30, .eConType = kBag, .n16Index = 0},
                    {.n64_serial = 2, .dw_data_id = 10, .eConType = kBag, .n16Index = 1},
                    {.n64_serial = 3, .dw_data_id = 20, .eConType = kBag, .n16Index = 2}};
    EXPECT_TRUE(Receive(block));

    EXPECT_TRUE(Receive(nolt::NET_SIS_stack_item{.eConType = kBag}));
    const auto order = Read<nolt::NET_SIC_item_reorder>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->eConType, kBag);
    // Each entry is the old place of the item that moves there: sorted by data id, 10 comes from
    // place 1, 20 from 2 and 30 from 0. Applied below, serial 2 ends at 0 and serial 1 at 2.
    EXPECT_THAT(order->n16Index, ElementsAre(1, 2, 0));

    // The script sees the reorder as well.
    EXPECT_FALSE(Receive(nolt::NET_SIS_item_reorder{.eConType = kBag, .n16OldIndex = order->n16Index}));
    EXPECT_EQ(cache().FindItemIndex(kBag, 2), 0);
    EXPECT_EQ(cache().FindItemIndex(kBag, 1), 2);

    // Neither an unknown kind of extension nor an error code of a move changes a container.
    EXPECT_TRUE(Receive(nolt::NET_SIS_bag_extend{.n32_type = 2, .n16BagNum = 9}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_item_position_change{
        .dw_error_code = 3, .eConType = kBag, .n64Serial1 = 2, .n16PosDst1 = 4, .n16Num1 = 1}));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 5);
    EXPECT_EQ(cache().FindItemIndex(kBag, 2), 0);
    // Type 0 extends the bag, and n16BagNum is the new size rather than an addition: 5 becomes 9,
    // not 14.
    EXPECT_TRUE(Receive(nolt::NET_SIS_bag_extend{.n32_type = 0, .n16BagNum = 9}));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 9);
}

TEST_F(ModelRowsTest, ARefusedExtensionAndASortWithoutItsContainerChangeAndSendNothing) {
    EXPECT_TRUE(Receive(nolt::NET_SIS_stack_item{.eConType = kBag}));
    EXPECT_TRUE(NothingSent()) << "before the bag's contents the client has no order to give";
    nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 10, .n16SzRoleWare = 5};
    // The item sits in the last of the ten places, so a bag cut to 3 by the refused extension
    // would no longer have room for it there.
    block.byData = {{.n64_serial = 1, .dw_data_id = 10, .eConType = kBag, .n16Index = 9}};
    EXPECT_TRUE(Receive(block));
    EXPECT_TRUE(Receive(nolt::NET_SIS_stack_item{.eConType = 9}));
    EXPECT_TRUE(NothingSent()) << "nor for a container that it does not have";

    EXPECT_TRUE(Receive(nolt::NET_SIS_bag_extend{.dw_error_code = 5, .n32_type = 0, .n16BagNum = 3}));
    // Type 1 concerns container 4, whose size came from n16SzRoleWare and has to stay 5.
    EXPECT_TRUE(Receive(nolt::NET_SIS_bag_extend{.dw_error_code = 5, .n32_type = 1, .n16BagNum = 30}));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 10);
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(4), 5);
    EXPECT_EQ(cache().FindItemIndex(kBag, 1), 9);
}

TEST_F(ModelRowsTest, TheLuckLineReadsItsBytesAsSigned) {
    StringConfig::SetValue("E_Client_401", "luck {0} to {1}");
    StringConfig::SetValue("E_Client_402", "luck stays {0}");
    // As signed bytes 0xFD is 253 - 256 = -3 and 0xFE is -2. The first text takes the change and
    // then the current luck; a change of 0 selects the second text, with the current luck alone.
    EXPECT_TRUE(Receive(nolt::NET_SIS_use_luck_you{.ch_CurLuck = 0xFD, .ch_ChangeLuck = 0xFE, .dw_error_code = -1}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_use_luck_you{.ch_CurLuck = 3, .ch_ChangeLuck = 0}));
    EXPECT_THAT(ui->records, ElementsAre("luck -2 to -3", "luck stays 3"));
    StringConfig::Clear();
}

TEST_F(ModelRowsTest, BuffsOfOtherRolesStayOutOfTheOwnList) {
    const nolt::tagBuffMsgInfo buff{.dwBuffTypeID = 301, .nPersistTimeLeft = 5};
    data::config::BuffTmpl::AddConfigsByJson(R"({"data": [{"id": 301}]})");
    EXPECT_TRUE(Receive(nolt::NET_SIS_add_role_buffer{.dw_role_id = 7, .Buff = buff}));
    EXPECT_TRUE(cache().buffList()->empty());
    EXPECT_TRUE(Receive(nolt::NET_SIS_add_role_buffer{.dw_role_id = kRoleId, .Buff = buff}));
    // The same buff type is removed from role 7 while the own role has it, so a row that ignored
    // the role would empty the list.
    EXPECT_TRUE(Receive(nolt::NET_SIS_remove_role_buffer{.dw_role_id = 7, .dwBuffTypeID = 301}));
    EXPECT_EQ(cache().buffList()->size(), 1);
    EXPECT_TRUE(Receive(nolt::NET_SIS_remove_role_buffer{.dw_role_id = kRoleId, .dwBuffTypeID = 301}));
    EXPECT_TRUE(cache().buffList()->empty());
    data::config::BuffTmpl::ClearConfigs();
}

TEST_F(ModelRowsTest, SkillRowsKeepTheListAndCooldownsAndSayWhenAutomaticUseSwitches) {
    nolt::NET_SIS_get_role_init_state_skill block;
    block.Skill = {{.dwID = 11, .nLevel = 1}};
    EXPECT_TRUE(Receive(block));
    EXPECT_TRUE(Receive(nolt::NET_S2C_skill_auto_use{.dwSkillId = 1101, .bAutoUse = true}));
    // Repeating the value already set adds no second line to the chat.
    EXPECT_TRUE(Receive(nolt::NET_S2C_skill_auto_use{.dwSkillId = 1101, .bAutoUse = true}));
    EXPECT_THAT(ui->chats, ElementsAre("8: [Slash]已开启"));
    EXPECT_TRUE(Receive(nolt::NET_SIS_update_skill_cool_down{.dwSkillID = 11, .nCoolDown = 2000}));
    EXPECT_FLOAT_EQ(cache().GetRoleSkillCoolDown(11).x, 0.5F);
    EXPECT_TRUE(Receive(nolt::NET_SIS_remove_skill{.dwSkillID = 11}));
    EXPECT_EQ(cache().GetRoleSkill(11), nullptr);
}

TEST_F(ModelRowsTest, TheScriptHearsTheRemovalAndTheUpdateOfASkillUnderEachOthersNames) {
    test::ModelScript script;
    HotFix::SetHotFixCreator([&script] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
    Receive(nolt::NET_SIS_get_role_init_state_skill{});
    EXPECT_TRUE(Receive(nolt::NET_SIS_add_skill{.Skill = {.dwID = 11, .nLevel = 1}}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_update_skill{.Skill = {.dwID = 11, .nLevel = 2}}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_remove_skill{.dwSkillID = 11}));
    EXPECT_THAT(script.calls, ElementsAre("OnAddSkill", "OnRemoveSkill", "OnUpdateSkill"));
    // The creator holds a reference to the local script, so it is unset before the script goes out
    // of scope.
    HotFix::SetHotFixCreator(nullptr);
}

TEST_F(ModelRowsTest, TitleRowsLeaveTheirMessagesToTheScriptAndUsingATitleAsksTheServer) {
    nolt::title::NET_SIS_get_role_titles titles;
    titles.byData = {{.dwTitleID = 6}};
    EXPECT_FALSE(Receive(titles));
    EXPECT_FALSE(Receive(nolt::title::NET_SIS_net_titles{.dw_title_id = 7}));
    EXPECT_FALSE(Receive(nolt::title::NET_SIS_delete_title{.dw_title_id = 6}));
    // Title 6 came with the list, 7 was added and 6 deleted, which leaves 7 alone.
    EXPECT_EQ(cache().PlayerRoleTitleList()->size(), 1);
    EXPECT_TRUE(Receive(nolt::NET_SIS_role_title_change_broad{.dw_role_id = 7, .nIndex = 2, .dwTitleID = 6}));
    EXPECT_EQ(cache().playerTittleId2(), 0);

    // One request to wear or take off a title: sent holds the three slots expected in the message,
    // or nothing when no message may go out.
    struct Case {
        std::array<std::int32_t, 3> slots;
        std::int32_t title;
        bool use;
        std::optional<std::array<std::int32_t, 3>> sent;
    };
    // With slots 1 and 2 free, a new title goes to 2; with only 1 free, to 1; with none free, it
    // replaces the one in slot 0. Taking off 6 sends -1 in its slot. Taking off a title that is
    // not worn, or putting on one that is, sends nothing.
    const Case cases[] = {
        {{5, 0, 0}, 9, true, {{5, 0, 9}}},   {{5, 6, 7}, 9, true, {{9, 6, 7}}},   {{5, 0, 7}, 9, true, {{5, 9, 7}}},
        {{5, 6, 7}, 6, false, {{5, -1, 7}}}, {{5, 6, 7}, 9, false, std::nullopt}, {{5, 6, 7}, 7, true, std::nullopt},
    };
    for (const Case& c : cases) {
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            Receive(nolt::NET_SIS_role_title_change_broad{
                .dw_role_id = kRoleId, .nIndex = slot, .dwTitleID = c.slots[static_cast<std::size_t>(slot)]});
        }
        cache().RequestUseTitle(c.title, c.use);
        // A request that follows shows whether anything went out before it.
        cache().ClearTitleData();
        // Clearing the title data first lets the list be asked for again, so this request goes out
        // in each case.
        cache().TryRequestPlayerRoleTitleList();
        if (c.sent) {
            const auto request = Read<nolt::title::NET_SIC_use_role_title>();
            ASSERT_TRUE(request) << c.title;
            EXPECT_EQ(request->u16TitleID, *c.sent) << c.title;
        }
        // When sent is empty this is the first read, so an unexpected request to use a title would
        // come up here in place of the list's.
        EXPECT_TRUE(Read<nolt::title::NET_SIC_get_role_titles>()) << c.title;
    }
}

TEST_F(ModelRowsTest, ThePetListIsAskedForOnceAndEachPetRowRefreshesThePetButton) {
    cache().TryRequestPetList();
    cache().TryRequestPetList();
    // The item request follows both pet calls, so finding it in the second read shows that the
    // second pet call sent nothing.
    cache().TryRequestPlayerRoleItemsData();
    EXPECT_EQ(Read<nolt::NET_SIC_get_role_init_state>()->eType, nolt::NET_SIC_get_role_init_state::ERIT_Pet_Sns_info);
    EXPECT_EQ(Read<nolt::NET_SIC_get_role_init_state>()->eType, nolt::NET_SIC_get_role_init_state::ERIT_Item);

    nolt::pet::NET_SIS_init_all_pet_info pets;
    pets.sInfo = {{.dwPetId = 1}};
    EXPECT_TRUE(Receive(pets));
    EXPECT_TRUE(Receive(nolt::pet::NET_SIS_add_pet{.sInfo = {.dwPetId = 2}}));
    EXPECT_TRUE(Receive(nolt::pet::NET_SIS_delete_pet{.dwPetID = 1}));
    EXPECT_TRUE(
        Receive(nolt::pet::NET_SIS_pet_start_fighting{.eState = nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep}));
    // One refresh each for the list, the addition, the deletion and the change of status.
    EXPECT_EQ(ui->petButtonRefreshes, 4);
    // Pet 2 was second in the list and moves up once pet 1 is deleted.
    EXPECT_EQ(cache().GetPetIndex(2), 0);
    EXPECT_EQ(cache().petStatus(), nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep);
}

TEST_F(ModelRowsTest, OnlyTheOwnStallGoesIntoTheModel) {
    nolt::NET_G2C_NEW_STALL_UPDATE_ITEM update{.state = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_START,
                                               .dwRoleID = 7};
    update.data = {{.byIndex = 1, .n64Serial = 5}};
    EXPECT_TRUE(Receive(update));
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_set_role_state{.dw_role_id = kRoleId, .eState = 1024});
    EXPECT_EQ(cache().StallGrids(), nullptr);
    update.dwRoleID = kRoleId;
    EXPECT_TRUE(Receive(update));
    // byIndex counts from 1 and gridIndex from 0, so 1 becomes 0.
    EXPECT_EQ(cache().FindStallGrid(5)->gridIndex, 0);
}

}  // namespace
}  // namespace game
