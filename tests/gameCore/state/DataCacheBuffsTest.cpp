/*
 * Checks how the cache keeps the role's buffs, pets and stall slots as messages arrive. A test
 * usually loads the role first, because its block brings the buff list and the state bit that
 * decides whether the stall can be seen, and then sends updates. Results are read in two ways:
 * from the cache itself and from the diary, which gathers the change notices in order until Take()
 * empties it. Some tests hold a reference to the buff list or the slots across later messages, so
 * they also depend on those containers staying in place.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/ModelFixture.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/role/Attributes.h"

namespace game {
namespace {

using data::config::BuffTmpl;
using data::config::ItemTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

// Only 1205 has a reminder text. The id 999, which the tests use for a buff without a row, has to
// stay out of this table.
constexpr std::string_view kBuffs = R"({"data": [
    {"id": 1205, "channelRemind": "You feel stronger"},
    {"id": 120},
    {"id": 301}
]})";
constexpr std::int32_t kRoleId = 42;

// The longest time is 60 whatever timeLeft is, so a test can tell the total time from the time
// left. A timeLeft of -1 stands for a buff without an end.
nolt::tagBuffMsgInfo Buff(std::int32_t id, std::int32_t timeLeft, std::int32_t stack = 1) {
    return {
        .dwSrcRoleId = 7, .dwBuffTypeID = id, .nPersistTimeLeft = timeLeft, .nMaxPersistTime = 60, .nWarpTimes = stack};
}

class DataCacheBuffsTest : public test::ModelTest {
protected:
    DataCacheBuffsTest() {
        BuffTmpl::AddConfigsByJson(kBuffs);
        ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 9000001, "name": "Sword"}, {"id": 10, "name": "Herb"}]})");
    }
    // The tables are static and outlive the fixture, so rows left here would be seen by the next
    // test.
    ~DataCacheBuffsTest() override {
        BuffTmpl::ClearConfigs();
        ItemTmpl::ClearConfigs();
    }

    /// The role, with the buffs of its block and the stall bit as given.
    void LoadRole(std::vector<nolt::tagBuffMsgInfo> buffs, bool isStalling = false) {
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = kRoleId;
        role.n64RoleState = isStalling ? std::int64_t{Constants::ERS_Stall} : 0;
        role.Buff = std::move(buffs);
        cache().InitPlayerRoleAttData(std::move(role));
    }

    // Gives the stacks in list order. The list must exist: buffList() is null until a role block
    // or an added buff starts it.
    static std::vector<std::int32_t> BuffStacks() {
        std::vector<std::int32_t> stacks;
        for (const auto& buff : *cache().buffList()) stacks.push_back(buff->stack);
        return stacks;
    }

    static nolt::NET_G2C_NEW_STALL_UPDATE_ITEM Stall(std::uint8_t state, std::vector<nolt::tagNewStallData> data) {
        return {.state = state, .dwRoleID = kRoleId, .data = std::move(data)};
    }
};

TEST_F(DataCacheBuffsTest, ABuffEndsAfterItsTimeLeftAndOneWithoutAnEndLastsForYears) {
    // Time passes first, so that a finish time counted from zero and not from the current time
    // would fail.
    RunSeconds(1);
    const auto now = static_cast<float>(engine::Clock::RealTime());
    // Three buffs go in and two stay: 999 has no table row and is skipped, while the order of the
    // others is kept.
    LoadRole({Buff(1205, 30), Buff(301, -1), Buff(999, 10)});
    EXPECT_THAT(diary.Take(), ElementsAre("buffs"));
    const auto& buffs = *cache().buffList();
    ASSERT_EQ(buffs.size(), 2);
    EXPECT_FLOAT_EQ(buffs[0]->finishTime, now + 30);
    EXPECT_FLOAT_EQ(buffs[1]->finishTime, now + GameBuffData::kEndlessSeconds);
    EXPECT_EQ(buffs[0]->srcRoleId, 7);
    EXPECT_EQ(buffs[0]->totalTime, 60);

    // After 40 seconds the buff of 30 is over, yet it stays in the list with 0 left and not -10.
    // The update then counts its 30 seconds from the new time.
    RunSeconds(40);
    EXPECT_EQ(buffs[0]->TimeLeft(engine::Clock::RealTime()), 0);
    cache().UpdateRoleBuff(nolt::NET_SIS_update_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(1205, 30, 3)});
    EXPECT_FLOAT_EQ(buffs[0]->TimeLeft(engine::Clock::RealTime()), 30);
}

TEST_F(DataCacheBuffsTest, RefreshesAndRemovalsTakeTheLatestBuffOfTheirType) {
    LoadRole({});
    diary.Take();
    // Two buffs of one type stay side by side, as an addition does not merge them. The third has
    // no table row, so it adds neither a stack nor a chat line.
    cache().UpdateRoleBuff(nolt::NET_SIS_add_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(1205, 30, 1)});
    cache().UpdateRoleBuff(nolt::NET_SIS_add_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(1205, 30, 2)});
    cache().UpdateRoleBuff(nolt::NET_SIS_add_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(999, 30)});
    EXPECT_THAT(ui->chats, ElementsAre("8: You feel stronger", "8: You feel stronger"));
    EXPECT_THAT(BuffStacks(), ElementsAre(1, 2));

    // Going from the end, the update hits the second 1205, so the stacks 1, 2 become 1, 5. Type
    // 301 is not in the list, and an update does not add it.
    cache().UpdateRoleBuff(nolt::NET_SIS_update_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(1205, 30, 5)});
    cache().UpdateRoleBuff(nolt::NET_SIS_update_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(301, 30, 5)});
    EXPECT_THAT(BuffStacks(), ElementsAre(1, 5));
    // The removal takes the later 1205 as well, the one with 5 stacks, and leaves the one with 1.
    cache().UpdateRoleBuff(nolt::NET_SIS_remove_role_buffer{.dw_role_id = kRoleId, .dwBuffTypeID = 1205});
    cache().UpdateRoleBuff(nolt::NET_SIS_remove_role_buffer{.dw_role_id = kRoleId, .dwBuffTypeID = 301});
    EXPECT_THAT(BuffStacks(), ElementsAre(1));
    // The three notices before "buff 1205" belong to the three additions, although 999 left
    // nothing in the list.
    EXPECT_THAT(diary.Take(),
                ElementsAre("buff list", "buff list", "buff list", "buff 1205", "buff list", "buff list"));
}

TEST_F(DataCacheBuffsTest, AGroupIsTheTypeDividedByAHundred) {
    EXPECT_EQ(cache().GetRoleBuffByGroupId(12), nullptr);
    LoadRole({Buff(120, 5), Buff(1205, 5)});
    // Whole-number division: 1205 / 100 is 12 and 120 / 100 is 1. Group 3 would need a type from
    // 300 to 399.
    EXPECT_EQ(cache().GetRoleBuffByGroupId(12)->buffID, 1205);
    EXPECT_EQ(cache().GetRoleBuffByGroupId(1)->buffID, 120);
    EXPECT_EQ(cache().GetRoleBuffByGroupId(3), nullptr);
}

TEST_F(DataCacheBuffsTest, BuffMessagesBeforeTheListOnlyStartItWithAnAddition) {
    // Neither an update nor a removal creates the list, and neither sends a notice; an addition
    // creates it.
    cache().UpdateRoleBuff(nolt::NET_SIS_update_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(1205, 30)});
    cache().UpdateRoleBuff(nolt::NET_SIS_remove_role_buffer{.dw_role_id = kRoleId, .dwBuffTypeID = 1205});
    EXPECT_EQ(cache().buffList(), nullptr);
    EXPECT_THAT(diary.Take(), IsEmpty());
    cache().UpdateRoleBuff(nolt::NET_SIS_add_role_buffer{.dw_role_id = kRoleId, .Buff = Buff(301, 30)});
    EXPECT_EQ(cache().buffList()->size(), 1);
}

TEST_F(DataCacheBuffsTest, PetsAreListedOnceEachAndTheirStateOutlivesAHop) {
    EXPECT_EQ(cache().PlayerPetList(), nullptr);
    EXPECT_EQ(cache().GetPetIndex(1), -1);
    // Without a list this returns false and logs nothing: the two errors taken below belong to the
    // repeated addition of pet 1 and the removal of pet 2.
    EXPECT_FALSE(cache().UpdatePetInfo(nolt::pet::NET_SIS_delete_pet{.dwPetID = 1}));
    EXPECT_TRUE(cache().UpdatePetInfo(nolt::pet::NET_SIS_add_pet{.sInfo = {.dwPetId = 1, .nLv = 3}}));
    // An addition with a known id is refused as a whole, so the level stays 3 and does not become
    // 9.
    EXPECT_FALSE(cache().UpdatePetInfo(nolt::pet::NET_SIS_add_pet{.sInfo = {.dwPetId = 1, .nLv = 9}}));
    EXPECT_EQ(cache().PlayerPetList()->front().nLv, 3);
    EXPECT_FALSE(cache().UpdatePetInfo(nolt::pet::NET_SIS_delete_pet{.dwPetID = 2}));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("add pet failed id[1] conflit!"),
                                          testing::HasSubstr("remove pet failed id[2]!")));

    nolt::pet::NET_SIS_init_all_pet_info block;
    // Unlike an addition, the block is taken as it is, with pet 5 in it twice. The search gives
    // the last match, index 2, and once pet 6 is gone two entries remain.
    block.sInfo = {{.dwPetId = 5}, {.dwPetId = 6}, {.dwPetId = 5}};
    cache().InitPetList(std::move(block));
    EXPECT_EQ(cache().GetPetIndex(5), 2);
    EXPECT_TRUE(cache().UpdatePetInfo(nolt::pet::NET_SIS_delete_pet{.dwPetID = 6}));
    EXPECT_EQ(cache().PlayerPetList()->size(), 2);

    cache().SetPetStatus(nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep);
    // Clearing drops the pet list but keeps the status that was set before.
    cache().ClearData();
    EXPECT_EQ(cache().PlayerPetList(), nullptr);
    EXPECT_EQ(cache().petStatus(), nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep);
}

TEST_F(DataCacheBuffsTest, TheOwnStallFillsItsSlotsByNumberAndTellsOfEachChange) {
    LoadRole({}, true);
    // The bag comes first because the stall entries below give no strengthen level. A slot takes
    // it from the bag item with the same serial, here level 4 from serial 77; serial 88 is not in
    // the bag and gets 0.
    nolt::NET_SIS_get_role_init_state_item items{.n16SzBag = 5};
    nolt::tagEquip sword{.sItem = {.n64_serial = 77, .dw_data_id = 9000001, .n16Num = 1, .eConType = 1}};
    sword.equipSpec.nLevel = 4;
    items.byEquip = {sword};
    cache().InitPlayerRoleItemsData(std::move(items));
    diary.Take();

    // byIndex counts from 1, so 1 fills slot 0 and 3 fills slot 2. The numbers 0 and 11 fall
    // outside the ten slots and are skipped. The whole message gives a single notice.
    cache().UpdateRoleStall(Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_START,
                                  {{.byIndex = 1, .dwItemID = 9000001, .n64Serial = 77, .n16Count = 1},
                                   {.byIndex = 3, .dwItemID = 10, .n64Serial = 88, .n16Count = 6},
                                   {.byIndex = 0, .n64Serial = 5},
                                   {.byIndex = 11, .n64Serial = 6}}));
    EXPECT_THAT(diary.Take(), ElementsAre("stall"));
    const auto& grids = *cache().StallGrids();
    ASSERT_EQ(grids.size(), 10);
    EXPECT_EQ(grids[0]->itemId, 77);
    EXPECT_EQ(grids[0]->itemStrengthenLevel, 4);
    EXPECT_EQ(grids[2]->itemId, 88);
    EXPECT_EQ(grids[2]->itemStrengthenLevel, 0);
    // Slots 0 and 2 are taken, so slot 1 is the first free one.
    EXPECT_EQ(cache().FindEmptyStallGrid()->gridIndex, 1);

    cache().UpdateRoleStall(Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_ITEMUP,
                                  {{.byIndex = 2, .dwItemID = 10, .n64Serial = 99}}));
    // The count of a purchase is what remains, so slot 2 goes from 6 to 2. The second entry names
    // serial 55 while slot 1 holds 99, so it is ignored despite its count of 0.
    cache().UpdateRoleStall(
        Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_BUY,
              {{.byIndex = 3, .n64Serial = 88, .n16Count = 2}, {.byIndex = 2, .n64Serial = 55, .n16Count = 0}}));
    cache().UpdateRoleStall(Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_ITEMDOWN, {{.byIndex = 2}}));
    // Each notice gives the slot, the serial before and the serial after, with 0 for an empty
    // slot. A purchase that leaves some goods keeps the serial, hence 88>88.
    EXPECT_THAT(diary.Take(), ElementsAre("stall 1 0>99", "stall 2 88>88", "stall 1 99>0"));
    EXPECT_EQ(grids[2]->itemNum, 2);
    EXPECT_EQ(cache().FindStallGrid(88)->gridIndex, 2);
}

TEST_F(DataCacheBuffsTest, TheStallsSlotsHideWhileItsBitIsClearAndAreDroppedWhenItEnds) {
    LoadRole({});
    diary.Take();
    // An item put up before the stall has started has no slots to go to, so nothing changes and
    // nobody is told.
    cache().UpdateRoleStall(
        Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_ITEMUP, {{.byIndex = 1, .n64Serial = 9}}));
    EXPECT_THAT(diary.Take(), IsEmpty());
    // The slots are filled here even though the role's stall bit is clear. Until the bit is set
    // all three lookups behave as if there were no stall.
    cache().UpdateRoleStall(
        Stall(nolt::NET_G2C_NEW_STALL_UPDATE_ITEM::E_NEWSTALL_START, {{.byIndex = 1, .n64Serial = 9}}));
    EXPECT_EQ(cache().StallGrids(), nullptr);
    EXPECT_EQ(cache().FindEmptyStallGrid(), nullptr);
    EXPECT_EQ(cache().FindStallGrid(9), nullptr);

    // The first state turns the stall bit on and the second only drops another bit, so one "stall
    // state" is expected for the two.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_set_role_state{.eState = std::int64_t{Constants::ERS_Stall} | 1});
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_set_role_state{.eState = Constants::ERS_Stall});
    EXPECT_THAT(diary.Take(), ElementsAre("stall", "stall state"));
    EXPECT_EQ(cache().FindStallGrid(9)->gridIndex, 0);
    cache().ClearData();
    EXPECT_EQ(cache().StallGrids(), nullptr);

    // ClearData only hid the slots: when the role comes back with its stall bit set, serial 9 is
    // still in slot 0. ClearAllStallGrids drops them although the bit stays set.
    LoadRole({}, true);
    EXPECT_EQ(cache().FindStallGrid(9)->gridIndex, 0);
    cache().ClearAllStallGrids();
    EXPECT_EQ(cache().StallGrids(), nullptr);
}

}  // namespace
}  // namespace game
