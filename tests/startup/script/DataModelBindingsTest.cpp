/*
 * Checks how the script reads and writes the client's live model: the role's attributes, item
 * containers, known names and the player's settings. The tests fill the model from C++ with the
 * records a server would send, let the script work on it, and look at the result from both sides.
 * Handles kept in script globals matter most here, because they have to follow the model when it
 * is replaced and raise while a record is missing. The model is shared by the process, so the
 * fixture clears it before and after each test.
 */
#include <gmock/gmock.h>

#include "engine/support/WorldTest.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameProtocal/item/BagContents.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using game::DataCache;
using game::DataPool;
using game::HotFix;
using game::data::config::ItemTmpl;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The script texts below write this container type as a plain 1.
constexpr std::int32_t kBag = 1;

class DataModelBindingsTest : public test::WorldTest {
protected:
    // Items 10 and 20 get rows in the item table because the tests put items with these ids into
    // slots. The model is cleared too, so that nothing from an earlier test is taken for the
    // role's data.
    DataModelBindingsTest() {
        ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 10}, {"id": 20}]})");
        DataPool::ClearInstance();
        DataCache::ClearInstance();
    }
    ~DataModelBindingsTest() override {
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        // The settings are initialised anew because a test here writes variable 900 into the
        // shared instance.
        game::PlayerSetting::Instance().Init();
        ItemTmpl::ClearConfigs();
    }

    // Gives the model an attribute record as on entering a server. It is called twice in one test,
    // so each call builds a new record with the PK value back at 3.
    static void EnterWithAttributes() {
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = 5000;
        att.nLevel = 12;
        att.iPKValue = 3;
        att.nAtt = {100, 80};
        DataCache::Instance().InitPlayerRoleAttData(std::move(att));
    }

    test::ScriptProbe probe;
};

TEST_F(DataModelBindingsTest, TheModuleWritesTheRolesOwnRecordsAndAKeptHandleFollowsTheModel) {
    EXPECT_TRUE(probe.Flag("return DataCache.Instance():PlayerRoleAttData() == nil"));
    EnterWithAttributes();
    // Reading and adding one through the handle turns 3 into 4 in the model's own record, which
    // the checks from C++ confirm. cache and att stay as script globals for the steps that follow.
    EXPECT_EQ(
        probe.Text("cache = DataCache.Instance(); att = cache:PlayerRoleAttData(); att.dwGuildID = 44; "
                   "att.iPKValue = att.iPKValue + 1; return cache:playerRoleId() .. ' ' .. cache:playerRoleLevel()"),
        "5000 12");
    const auto* att = DataCache::Instance().PlayerRoleAttData();
    EXPECT_EQ(att->dwGuildID, 44);
    EXPECT_EQ(att->iPKValue, 4);
    EXPECT_EQ(probe.Number("return cache:playerGuildId()"), 44);

    // Entering a server replaces the model: the kept handles reach the new one, which has no record yet.
    DataCache::ClearInstance();
    // The kept cache handle works at once on the new model, where the id without a record is 0.
    // The attribute handle raises until a record exists.
    EXPECT_EQ(probe.Number("return cache:playerRoleId()"), 0);
    EXPECT_THAT([&] { probe.Run("return att.iPKValue"); }, ThrowsMessage<HotFix::ScriptError>(HasSubstr("is gone")));
    EnterWithAttributes();
    // The old handle now reads the new record: 3, not the 4 written before the change.
    EXPECT_EQ(probe.Number("return att.iPKValue"), 3);
}

TEST_F(DataModelBindingsTest, ContainersGiveTheModelsOwnSlotsAndASlotTakesAnItemOrAPieceOfEquipment) {
    nolt::NET_SIS_get_role_init_state_item items;
    // Four places in the bag are what the script later sees as the length of the container.
    items.n16SzBag = 4;
    DataCache::Instance().InitPlayerRoleItemsData(items);
    DataCache::Instance().AddNewItem(
        {.n64_serial = 9001, .dw_data_id = 10, .n16Num = 3, .eConType = kBag, .n16Index = 2});
    // The slot index stays as the model counts it: the item put at index 2 is found at 2, not
    // shifted to a script position. An unknown container type gives nil.
    EXPECT_EQ(probe.Text("cache = DataCache.Instance(); slot = cache:FindItem(1, 9001); "
                         "return #cache:GetItemsContainer(1) .. ' ' .. cache:FindItemIndex(1, 9001) .. ' ' .. "
                         "slot:item().n16Num .. ' ' .. tostring(cache:GetItemsContainer(99) == nil)"),
              "4 2 3 true");
    // The item is replaced inside the same slot, so the slot handle kept by the script shows the
    // new one without another lookup.
    DataCache::Instance().FindItem(kBag, 9001)->Init(nolt::tagItem{.n64_serial = 9001, .dw_data_id = 20, .n16Num = 7});
    EXPECT_EQ(probe.Text("return slot:item().dw_data_id .. ' ' .. slot:item().n16Num"), "20 7");

    nolt::tagEquip sword;
    sword.sItem.dw_data_id = 10;
    sword.equipSpec.nLevel = 5;
    const nolt::tagItem potion{.dw_data_id = 20, .n16Num = 2};
    const std::any args[] = {std::cref(sword), std::cref(potion)};
    // Init picks its form by the record it is given. The level is read before the second Init,
    // because filling the slot with a plain item removes the equipment part, which then reads as
    // nil.
    EXPECT_EQ(probe.Text("local sword, potion = ...; local g = GameItemGrid.New(0); g:Init(sword); "
                         "local first = g:equipSpec().nLevel; g:Init(potion); "
                         "return first .. ' ' .. g:item().n16Num .. ' ' .. tostring(g:equipSpec()) .. ' ' .. "
                         "tostring(g:IsEmpty())",
                         args),
              "5 2 nil false");
}

TEST_F(DataModelBindingsTest, NamesComeFromThePoolAndTheModulesOwnSettingsAreKeptForTheRole) {
    DataPool::Instance().SetRoleName(31, "Ayla");
    EXPECT_EQ(probe.Text("local pool = DataPool.Instance(); return pool:TryGetRoleName(31) .. ' ' .. "
                         "tostring(pool:TryGetRoleName(32))"),
              "Ayla nil");
    // The second argument of GetVariable is the fallback: 900 was set and gives 4, 901 was not and
    // gives -1.
    EXPECT_EQ(probe.Text("local s = PlayerSetting.Instance(); s:SetVariable(900, 4); "
                         "return s:GetVariable(900, -1) .. ' ' .. s:GetVariable(901, -1)"),
              "4 -1");
    EXPECT_EQ(game::PlayerSetting::Instance().GetVariable(900, 0), 4);
}

}  // namespace
}  // namespace startup::script
