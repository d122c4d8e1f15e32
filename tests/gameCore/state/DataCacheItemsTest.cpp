/*
 * Checks how the cache keeps the items of the bag, the warehouse and the worn equipment. A block
 * sizes and fills the containers, and later messages change counts, wear, places, order and
 * capacity. Slots are found by container type and index and items by serial, and a message that
 * does not fit what is stored is expected to leave everything as it was. Besides the containers,
 * tests read the diary of notices, the calls made to the script, and the records and chat lines of
 * the ui. These gather up until they are taken or cleared, so the order of the steps matters.
 */
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/ModelFixture.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"

namespace game {
namespace {

using data::config::ItemTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t kBag = 1;
constexpr std::int32_t kWare = 4;
constexpr std::int32_t kWorn = 5;

// The rows differ where the code branches: only Scroll has use_times, only Talisman has a
// skillConsumeType, and the two pieces of equipment differ in their position. The id 77 is left
// out on purpose, for an item without a row.
constexpr std::string_view kItems = R"({"data": [
    {"id": 10, "name": "Herb", "quality": 1, "stack_number": 20},
    {"id": 20, "name": "Talisman", "quality": 2, "stack_number": 20, "skillConsumeType": 1},
    {"id": 30, "name": "Scroll", "use_times": 5},
    {"id": 9000001, "name": "Sword", "quality": 3, "newnessToUse": 10, "equip_position": 0},
    {"id": 9000002, "name": "Blood", "newnessToUse": 10, "equip_position": 15}
]})";

nolt::tagItem Item(std::int64_t serial, std::int32_t tmplId, std::int32_t conType, std::int16_t index,
                   std::int16_t num = 1) {
    return {.n64_serial = serial, .dw_data_id = tmplId, .n16Num = num, .eConType = conType, .n16Index = index};
}

// The template is always Sword, whose newnessToUse is 10, so the default maximum of 20 points
// lasts for 200 uses.
nolt::tagEquip Equip(std::int64_t serial, std::int32_t conType, std::int16_t index, std::uint8_t maxNewness = 20) {
    nolt::tagEquip equip{.sItem = Item(serial, 9000001, conType, index)};
    equip.equipSpec.byMaxNewness = maxNewness;
    return equip;
}

/// The warnings logged while it lives; every other line goes on as before.
class WarningLog {
public:
    WarningLog() {
        // The sink keeps a pointer to this object. That is why copying is deleted, and why the
        // destructor has to put the old sink back before the object is gone.
        previous = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Warning) {
                lines.emplace_back(line);
            } else if (previous) {
                previous(level, line);
            }
        });
    }
    ~WarningLog() { engine::Log::SetSink(previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // Empties the list too, so each call gives only the warnings since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    engine::Log::Sink previous;
    std::vector<std::string> lines;
};

class DataCacheItemsTest : public test::ModelTest {
protected:
    DataCacheItemsTest() { ItemTmpl::AddConfigsByJson(kItems); }
    // Both tables are static, so what a test put there has to be cleared before the next one.
    ~DataCacheItemsTest() override {
        ItemTmpl::ClearConfigs();
        StringConfig::Clear();
    }

    /// A bag of 10 and a warehouse of 5 slots.
    void LoadBlock(std::vector<nolt::tagItem> items, std::vector<nolt::tagEquip> equips = {}) {
        nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 10, .n16SzRoleWare = 5};
        block.byData = std::move(items);
        block.byEquip = std::move(equips);
        cache().InitPlayerRoleItemsData(std::move(block));
        // Drops what loading itself reports, so that a test sees only what it causes afterwards.
        // The records and chats of the ui are not cleared here, nor is the log.
        diary.Take();
        script.calls.clear();
    }

    // Gives 0 for an empty slot. The container must be loaded and the index inside it, as neither
    // is checked.
    static std::int64_t SerialAt(std::int32_t conType, std::int32_t index) {
        return (*cache().GetItemsContainer(conType))[static_cast<std::size_t>(index)]->Serial();
    }

    // An empty slot gives 0, so a test that has to know that a slot is empty asks IsEmpty()
    // instead.
    static std::int16_t CountAt(std::int32_t conType, std::int32_t index) {
        const auto* item = (*cache().GetItemsContainer(conType))[static_cast<std::size_t>(index)]->item();
        return item ? item->n16Num : 0;
    }
};

TEST_F(DataCacheItemsTest, TheBlockSizesTheContainersAndPlacesItsItemsSkippingThoseWithoutASlot) {
    // Before the block there are no containers, and the lookups answer with null or zero sizes.
    EXPECT_EQ(cache().GetItemsContainer(kBag), nullptr);
    EXPECT_EQ(cache().GetItemsContainerSpaceInfo(kBag), engine::IVec2(0, 0));
    EXPECT_EQ(cache().FindItem(kBag, 1), nullptr);

    nolt::NET_SIS_get_role_init_state_item block{
        .n16SzBag = 60, .n16SzRoleWare = 120, .n16BagWeight = 7, .n16EquipWeight = 9};
    // Of these four, the second names an unknown container and the third a slot past the last, 59,
    // so both are dropped with an error. The fourth has no table row but is kept.
    block.byData = {Item(1, 10, kBag, 0, 3), Item(2, 10, 9, 0), Item(3, 10, kBag, 60), Item(4, 77, kWare, 2)};
    block.byEquip = {Equip(5, kWorn, 0)};
    cache().InitPlayerRoleItemsData(std::move(block));

    EXPECT_THAT(diary.Take(), ElementsAre("items"));
    EXPECT_EQ(ui->bagFullRefreshes, 1);
    // The pair is the free slots and all slots: 60 with one item placed leaves 59.
    EXPECT_EQ(cache().GetItemsContainerSpaceInfo(kBag), engine::IVec2(59, 60));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kWare), 120);
    // The worn equipment has 24 slots although the block gives no size for it.
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kWorn), 24);
    EXPECT_EQ(cache().GetItemsContainer(7), nullptr);
    EXPECT_EQ(cache().currentBagWeight(), 7);
    EXPECT_EQ(cache().currentRoleWeight(), 9);
    EXPECT_EQ(CountAt(kBag, 0), 3);
    // An item without a table row stays, without its row.
    const auto unknown = cache().FindItem(kWare, 4);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->tmpl(), nullptr);
    EXPECT_NE(cache().FindItem(kWorn, 5)->equipSpec(), nullptr);
    // It is not looked for again when it moves.
    cache().ChangeItemPosition(
        nolt::NET_SIS_item_position_change{.eConType = kWare, .n64Serial1 = 4, .n16PosDst1 = 3, .n16Num1 = 1});
    EXPECT_EQ(cache().FindItemIndex(kWare, 4), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("容器类型[9]错误"),
                                          testing::HasSubstr("道具位置[60]超出容器[1]范围[60]"),
                                          testing::HasSubstr("未找到物品模板[77]")));
}

TEST_F(DataCacheItemsTest, ACapacityChangeKeepsTheFirstSlotsAndAFailedOrNegativeOneChangesNothing) {
    LoadBlock({Item(1, 10, kBag, 0), Item(2, 10, kBag, 9)});
    const auto first = cache().GetItemsContainer(kBag)->front();

    // The same size, a negative size and an unknown container are each ignored without a notice.
    cache().ChangeItemContainerCapacity(kBag, 10);
    cache().ChangeItemContainerCapacity(kBag, -1);
    cache().ChangeItemContainerCapacity(9, 20);
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 10);

    cache().ChangeItemContainerCapacity(kBag, 12);
    EXPECT_THAT(diary.Take(), ElementsAre("container 1"));
    const auto& grown = *cache().GetItemsContainer(kBag);
    // Growing keeps the slot objects that are there, so a pointer to one stays good, and adds new
    // ones at the end, here with the indices 10 and 11. With two items in 12 slots, 10 are free.
    EXPECT_EQ(grown.front(), first);
    EXPECT_EQ(grown.back()->gridIndex(), 11);
    EXPECT_EQ(cache().GetCurrentItemsContainerSpace(kBag), 10);

    // Item 2 sits in slot 9, the last one that still fits, so the two slots cut off are empty and
    // nothing has to wait.
    cache().ChangeItemContainerCapacity(kBag, 10);
    EXPECT_THAT(diary.Take(), ElementsAre("container 1")) << "an empty end goes at once";
    EXPECT_EQ(cache().GetItemsContainerSpaceInfo(kBag), engine::IVec2(8, 10));
    EXPECT_EQ(cache().FindItemIndex(kBag, 2), 9);
}

TEST_F(DataCacheItemsTest, AShrinkKeepsTheItemsBeyondItUntilTheServerTakesThemAway) {
    LoadBlock({Item(1, 10, kBag, 0), Item(2, 10, kBag, 6), Item(3, 10, kBag, 8)});
    WarningLog warnings;

    // The size asked for is 3, but item 3 sits in slot 8, so the bag can only come down to 8 + 1 =
    // 9 slots for now. The wish for 3 is remembered and tried again when items leave.
    cache().ChangeItemContainerCapacity(kBag, 3);
    EXPECT_THAT(warnings.Take(), ElementsAre(testing::HasSubstr("The container 1 shrinks to 3 slots")));
    EXPECT_THAT(diary.Take(), ElementsAre("container 1"));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 9) << "the empty slot at the end goes";
    EXPECT_EQ(cache().FindItemIndex(kBag, 2), 6);
    EXPECT_EQ(cache().FindItemIndex(kBag, 3), 8);

    // As the server moves and removes them, the bag comes down to its size.
    cache().ChangeItemPosition(
        nolt::NET_SIS_item_position_change{.eConType = kBag, .n64Serial1 = 3, .n16PosDst1 = 1, .n16Num1 = 1});
    // The slot left, the slot taken and then the container, since the move freed the end. The
    // highest item is now in slot 6, which makes 7 slots.
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/8", "item 1/1", "container 1"));
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 7);
    cache().RemoveItem({.eConType = kBag, .n64_serial = 2, .n16Index = 6, .n16Num = 0});
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/6", "container 1"));
    // With slot 6 empty the waiting size of 3 is reached at last, and two items leave one slot
    // free.
    EXPECT_EQ(cache().GetItemsContainerSpaceInfo(kBag), engine::IVec2(1, 3));
    EXPECT_EQ(cache().FindItemIndex(kBag, 3), 1);

    // A later size of the server's replaces one that waits.
    LoadBlock({Item(1, 10, kBag, 0), Item(2, 10, kBag, 6)});
    cache().ChangeItemContainerCapacity(kBag, 3);
    // The size of 12 replaces the waiting 3. If the 3 were kept, the removal below would cut the
    // bag down again.
    cache().ChangeItemContainerCapacity(kBag, 12);
    warnings.Take();
    cache().RemoveItem({.eConType = kBag, .n64_serial = 2, .n16Index = 6, .n16Num = 0});
    EXPECT_EQ(cache().GetMaxItemsContainerSpace(kBag), 12);
    EXPECT_THAT(warnings.Take(), IsEmpty());
}

TEST_F(DataCacheItemsTest, ACountChangeLogsOnlyAGainThatIsNotFromUnpacking) {
    LoadBlock({Item(1, 10, kWare, 0, 3)});
    struct Case {
        std::int16_t num;
        std::int32_t createMode;
        std::vector<std::string> records;
    };
    // The cases run in order on one item that starts at 3: up to 5 is a gain of 2 and is recorded,
    // down to 3 is a loss, and up to 8 is a gain whose create mode keeps it out of the records.
    const Case cases[] = {
        {5, 0, {"你获得了<color=#00F000>2</color>个<color=#00ff00>[Herb]"}},
        {3, 0, {}},
        {8, 96, {}},
    };
    for (const Case& c : cases) {
        ui->records.clear();
        cache().ChangeItemNum(
            {.n64_serial = 1, .eConType = kWare, .n16Index = 0, .n16Num = c.num, .eCreateMode = c.createMode});
        EXPECT_EQ(CountAt(kWare, 0), c.num);
        EXPECT_EQ(ui->records, c.records) << c.num;
    }
    EXPECT_THAT(diary.Take(), ElementsAre("item 4/0", "item 4/0", "item 4/0"));
    // The script gets the container, the serial, the template and the new count, for losses and
    // silent gains too.
    EXPECT_THAT(script.calls,
                ElementsAre("OnItemNumChanged 4 1 10 5", "OnItemNumChanged 4 1 10 3", "OnItemNumChanged 4 1 10 8"));
    // Empty slots and slots outside the container are left alone.
    cache().ChangeItemNum({.n64_serial = 1, .eConType = kWare, .n16Index = 1, .n16Num = 4});
    cache().ChangeItemNum({.n64_serial = 1, .eConType = kWare, .n16Index = 40, .n16Num = 4});
    EXPECT_THAT(diary.Take(), IsEmpty());
}

TEST_F(DataCacheItemsTest, NewItemsAreLoggedOnlyInTheBag) {
    LoadBlock({});
    cache().AddNewItem(Item(1, 10, kWare, 1, 4));
    EXPECT_THAT(ui->records, IsEmpty());
    cache().AddNewItem(Item(2, 10, kBag, 2, 4));
    cache().AddNewEquip(Equip(3, kBag, 3));
    // Slot 10 lies just past the bag's last slot, 9, so this item leaves no record, no notice and
    // no script call.
    cache().AddNewItem(Item(4, 10, kBag, 10));
    EXPECT_EQ(ui->records.size(), 2);
    EXPECT_THAT(ui->records.back(), testing::HasSubstr("[Sword]"));
    EXPECT_THAT(diary.Take(), ElementsAre("item 4/1", "item 1/2", "item 1/3"));
    // The warehouse item reaches the script like the others; only its record is left out.
    // Equipment is reported with its count of 1.
    EXPECT_THAT(script.calls,
                ElementsAre("OnItemNewAdded 4 1 10 4", "OnItemNewAdded 1 2 10 4", "OnItemNewAdded 1 3 9000001 1"));
    EXPECT_EQ(cache().FindItem(kBag, 3)->TryGetStrengthenLevel(), 0);
}

TEST_F(DataCacheItemsTest, ASplitAndAMergeWithinTheBagNotifyEachSlotOnce) {
    LoadBlock({Item(1, 10, kBag, 0, 10), Item(2, 10, kBag, 4, 5)});
    // A split: the counts in the message are the final ones, so 10 becomes 6 in slot 0 and 4 in
    // slot 3. Serial 9 is new to the bag, and bCreateItem says that it has to be made.
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change{.eConType = kBag,
                                                                  .n64Serial1 = 1,
                                                                  .n64Serial2 = 9,
                                                                  .n16PosDst1 = 0,
                                                                  .n16PosDst2 = 3,
                                                                  .n16Num1 = 6,
                                                                  .n16Num2 = 4,
                                                                  .bCreateItem = 1});
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/0", "item 1/3"));
    EXPECT_EQ(CountAt(kBag, 0), 6);
    EXPECT_EQ(SerialAt(kBag, 3), 9);
    EXPECT_EQ(CountAt(kBag, 3), 4);

    // A merge: serial 9 ends at 0, which empties slot 3, and serial 2 ends at 4 + 5 = 9. A slot
    // must not be left with an item of count 0.
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change{.eConType = kBag,
                                                                  .n64Serial1 = 9,
                                                                  .n64Serial2 = 2,
                                                                  .n16PosDst1 = 3,
                                                                  .n16PosDst2 = 4,
                                                                  .n16Num1 = 0,
                                                                  .n16Num2 = 9});
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/3", "item 1/4"));
    EXPECT_TRUE((*cache().GetItemsContainer(kBag))[3]->IsEmpty());
    EXPECT_EQ(CountAt(kBag, 4), 9);
    // The script is not told of moves inside one container.
    EXPECT_THAT(script.calls, IsEmpty());
}

TEST_F(DataCacheItemsTest, AMoveAcrossContainersSwapsTheItemsAndTellsTheScript) {
    LoadBlock({}, {Equip(1, kBag, 2), Equip(2, kWorn, 0)});
    // Each item's target is the slot that the other one holds. Both have to be picked up before
    // either is put down, or one would overwrite the other.
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change_extend{.eConTypeSrc1 = kBag,
                                                                         .eConTypeSrc2 = kWorn,
                                                                         .eConTypeDst1 = kWorn,
                                                                         .eConTypeDst2 = kBag,
                                                                         .n16PosDst1 = 0,
                                                                         .n16PosDst2 = 2,
                                                                         .n64Serial1 = 1,
                                                                         .n64Serial2 = 2,
                                                                         .n16Num1 = 1,
                                                                         .n16Num2 = 1});
    // Each slot is both left and filled but gives one notice, sent for the bag first.
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/2", "item 5/0"));
    EXPECT_EQ(SerialAt(kWorn, 0), 1);
    EXPECT_EQ(SerialAt(kBag, 2), 2);
    EXPECT_NE(cache().FindItem(kWorn, 1)->equipSpec(), nullptr);
    // The arguments are the container left, the serial, the template and the container reached,
    // once for each item.
    EXPECT_THAT(script.calls,
                ElementsAre("OnItemPositionChangeExtend 1 1 9000001 5", "OnItemPositionChangeExtend 5 2 9000001 1"));
}

TEST_F(DataCacheItemsTest, AMoveToASlotThatIsNotThereKeepsTheItemWhereItWas) {
    LoadBlock({Item(1, 10, kBag, 0, 10), Item(2, 10, kBag, 1, 2)});
    // The warehouse has the slots 0 to 4, so 5 is just outside. The target has to be checked
    // before the item is taken out, or it would be in neither container.
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change_extend{
        .eConTypeSrc1 = kBag, .eConTypeDst1 = kWare, .n16PosDst1 = 5, .n64Serial1 = 1, .n16Num1 = 10});
    cache().ChangeItemPosition(
        nolt::NET_SIS_item_position_change{.eConType = kBag, .n64Serial1 = 2, .n16PosDst1 = 10, .n16Num1 = 2});
    // A split whose new half has nowhere to go is refused whole: the first half must not drop to 5
    // either, since the other 5 would be lost.
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change{.eConType = kBag,
                                                                  .n64Serial1 = 1,
                                                                  .n64Serial2 = 7,
                                                                  .n16PosDst1 = 0,
                                                                  .n16PosDst2 = -1,
                                                                  .n16Num1 = 5,
                                                                  .n16Num2 = 5,
                                                                  .bCreateItem = 1});
    EXPECT_EQ(TakeErrors().size(), 3);
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_EQ(CountAt(kBag, 0), 10);
    EXPECT_EQ(CountAt(kBag, 1), 2);
}

TEST_F(DataCacheItemsTest, ARemovalEmptiesOrCountsDownAndTellsTheScriptTheTemplateOfWhatLeft) {
    LoadBlock({Item(1, 10, kBag, 0, 10), Item(2, 30, kBag, 1), Item(3, 10, kBag, 2, 4)});
    // n16Num is what remains, not what leaves: 3 stay of 10.
    cache().RemoveItem({.eConType = kBag, .n64_serial = 1, .n16Index = 0, .n16Num = 3});
    // Scroll has use_times in its table row, so the number goes to the item's uses and not to its
    // count.
    cache().RemoveItem({.eConType = kBag, .n64_serial = 2, .n16Index = 1, .n16Num = 2});
    // Nothing remains, so the slot is emptied. The script is still told template 10, which has to
    // be read before the item is gone.
    cache().RemoveItem({.eConType = kBag, .n64_serial = 3, .n16Index = 2, .n16Num = 0});
    EXPECT_EQ(CountAt(kBag, 0), 3);
    EXPECT_EQ((*cache().GetItemsContainer(kBag))[1]->item()->nUseTimes, 2);
    EXPECT_TRUE((*cache().GetItemsContainer(kBag))[2]->IsEmpty());
    EXPECT_THAT(diary.Take(), ElementsAre("item 1/0", "item 1/1", "item 1/2"));
    EXPECT_THAT(script.calls,
                ElementsAre("OnItemNumChanged 1 1 10 3", "OnItemNumChanged 1 2 30 2", "OnItemNumChanged 1 3 10 0"));

    // Slot 0 holds serial 1 and not 9, so the first message is ignored without an error. The slot
    // outside the bag and the unknown container log one each.
    cache().RemoveItem({.eConType = kBag, .n64_serial = 9, .n16Index = 0, .n16Num = 0});
    cache().RemoveItem({.eConType = kBag, .n64_serial = 1, .n16Index = 30, .n16Num = 0});
    cache().RemoveItem({.eConType = 8, .n64_serial = 1, .n16Index = 0, .n16Num = 0});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("索引下标越界"), testing::HasSubstr("未找到物品容器")));
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_EQ(CountAt(kBag, 0), 3);
}

TEST_F(DataCacheItemsTest, SortingAsksForAscendingTemplatesAndAppliesTheServersOrder) {
    LoadBlock({Item(1, 30, kBag, 0), Item(2, 10, kBag, 1), Item(3, 20, kBag, 2)});
    const auto order = cache().GetSortedItemsContainer(kBag);
    // Each entry is the old slot whose item goes to that place. The templates 30, 10, 20 lie in
    // slots 0, 1, 2, so ascending order reads slot 1, slot 2, slot 0. Empty slots are not listed.
    EXPECT_THAT(order, ElementsAre(1, 2, 0));

    EXPECT_TRUE(cache().ReorderItemsContainer(kBag, order));
    EXPECT_THAT(diary.Take(), ElementsAre("container 1"));
    EXPECT_EQ(SerialAt(kBag, 0), 2);
    EXPECT_EQ(SerialAt(kBag, 1), 3);
    EXPECT_EQ(SerialAt(kBag, 2), 1);
    // The item carries its own index as well, which has to follow the slot it was moved to.
    EXPECT_EQ((*cache().GetItemsContainer(kBag))[2]->item()->n16Index, 2);
    EXPECT_EQ(cache().GetCurrentItemsContainerSpace(kBag), 7);
}

TEST_F(DataCacheItemsTest, AReorderThatNamesAnEmptySlotLeavesItsPlaceEmpty) {
    LoadBlock({Item(1, 30, kBag, 0), Item(2, 10, kBag, 1), Item(3, 20, kBag, 3)});
    // Slot 2 is empty and is named second, so place 1 ends up empty. Place 3 names itself and
    // keeps its item.
    EXPECT_TRUE(cache().ReorderItemsContainer(kBag, std::vector<std::int16_t>{1, 2, 0, 3}));
    EXPECT_THAT(diary.Take(), ElementsAre("container 1"));
    EXPECT_EQ(SerialAt(kBag, 0), 2);
    EXPECT_EQ(SerialAt(kBag, 1), 0);
    EXPECT_EQ(SerialAt(kBag, 2), 1);
    EXPECT_EQ(SerialAt(kBag, 3), 3);
    const auto* moved = (*cache().GetItemsContainer(kBag))[2]->item();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->n16Index, 2);
    EXPECT_EQ(cache().GetCurrentItemsContainerSpace(kBag), 7);
}

TEST_F(DataCacheItemsTest, AReorderThatNamesASlotTwiceOrOneOutsideIsRefused) {
    LoadBlock({Item(1, 30, kBag, 0), Item(2, 10, kBag, 1)});
    // A slot named twice would put one item in two places, even if the slot is empty like 5. The
    // order {1, 10} starts well and fails at its second entry, so the whole order has to be
    // checked before anything moves.
    const std::vector<std::vector<std::int16_t>> refused{{1, 1}, {5, 0, 5}, {1, 10}, {-1, 0}};
    for (const auto& order : refused) {
        EXPECT_FALSE(cache().ReorderItemsContainer(kBag, order)) << testing::PrintToString(order);
    }
    EXPECT_FALSE(cache().ReorderItemsContainer(9, std::vector<std::int16_t>{0}));
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_EQ(SerialAt(kBag, 0), 1);
    EXPECT_EQ(SerialAt(kBag, 1), 2);
}

TEST_F(DataCacheItemsTest, WornEquipmentThatWearsBelowTheWarningShareSaysSoOnce) {
    StringConfig::SetValue("E_Client_413", "{0} is nearly broken");
    // Equip() makes a Sword, so the template is changed to the one with position 15, the worn
    // piece that is not warned about.
    nolt::tagEquip blood = Equip(2, kWorn, 15);
    blood.sItem.dw_data_id = 9000002;
    LoadBlock({}, {Equip(1, kWorn, 0), blood, Equip(3, kBag, 0)});
    struct Case {
        std::int64_t serial;
        std::int32_t useTimes;
        bool warns;
    };
    // 10 wear units make one point of the 20.
    const Case cases[] = {{1, 10, false}, {1, 180, true}, {1, 180, false}, {2, 180, false}, {3, 180, false}};
    for (const Case& c : cases) {
        ui->chats.clear();
        cache().ChangeItem({.sInfo = {.n64Serial = c.serial, .nUseTimes = c.useTimes}});
        EXPECT_EQ(ui->chats.size(), c.warns ? 1U : 0U) << c.serial << " " << c.useTimes;
    }
    EXPECT_EQ(cache().FindItem(kWorn, 1)->curDurability(), 2);
    // Each message gives a notice for its slot, even the repeated one that changes nothing.
    EXPECT_THAT(diary.Take(), ElementsAre("item 5/0", "item 5/0", "item 5/0", "item 5/15", "item 1/0"));
}

TEST_F(DataCacheItemsTest, AUseCountOutOfRangeWearsEquipmentToNoLessThanNothingAndNoMoreThanItsMaximum) {
    LoadBlock({}, {Equip(1, kWorn, 0)});
    // A negative count means no wear and leaves all 20 points. The largest one would take
    // 2147483647 / 10 = 214748364 points, so the result has to stop at 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {std::numeric_limits<std::int32_t>::min(), 20}, {-1, 20}, {std::numeric_limits<std::int32_t>::max(), 0}};
    for (const auto& [useTimes, durability] : cases) {
        cache().ChangeItem({.sInfo = {.n64Serial = 1, .nUseTimes = useTimes}});
        EXPECT_EQ(cache().FindItem(kWorn, 1)->curDurability(), durability) << useTimes;
    }
}

TEST_F(DataCacheItemsTest, LookupsSearchFromTheTop) {
    LoadBlock({Item(1, 20, kBag, 1), Item(2, 20, kBag, 4), Item(3, 10, kBag, 0), Item(4, 10, kWare, 0)});
    std::int32_t conType = 0;
    EXPECT_EQ(cache().FindItemInAllContainers(4, conType)->gridIndex(), 0);
    EXPECT_EQ(conType, kWare);
    // The container type is an output: a failed search sets it to -1, so an earlier result does
    // not linger.
    EXPECT_EQ(cache().FindItemInAllContainers(99, conType), nullptr);
    EXPECT_EQ(conType, -1);
    // Template 20 lies in slots 1 and 4, and the search from the top meets slot 4, serial 2,
    // first.
    EXPECT_EQ(cache().FindItemByTmplId(kBag, 20)->Serial(), 2);
    // The argument is compared with skillConsumeType of the table row, not with a template id.
    EXPECT_EQ(cache().FindSkillConsumeItemInBag(1)->Serial(), 2);
    EXPECT_EQ(cache().FindSkillConsumeItemInBag(2), nullptr);
    // A free slot is looked for from the bottom: 0 and 1 are taken, so it is 2. From the top it
    // would be 9.
    EXPECT_EQ(cache().FindEmptyItemGrid(kBag)->gridIndex(), 2);
    EXPECT_EQ(cache().FindItemIndex(kBag, 3), 0);
    EXPECT_EQ(cache().FindItemIndex(kBag, 4), -1);
}

TEST_F(DataCacheItemsTest, SlotsCompareWithoutOverflow) {
    GameItemGrid low(0);
    GameItemGrid high(1);
    GameItemGrid empty(2);
    // The ids differ by 4,000,000,000, more than the 2,147,483,647 a 32-bit integer can hold, so
    // comparing by subtraction would give the wrong sign.
    low.Init(Item(1, -2'000'000'000, kBag, 0));
    high.Init(Item(2, 2'000'000'000, kBag, 1));
    EXPECT_LT(GameItemGrid::Compare(low, high), 0);
    EXPECT_GT(GameItemGrid::Compare(high, low), 0);
    // Here an empty slot sorts before a filled one, and two empty ones are equal.
    EXPECT_LT(GameItemGrid::Compare(empty, high), 0);
    EXPECT_EQ(GameItemGrid::Compare(empty, empty), 0);
    // Neither id has a table row, so the errors logged by Init are dropped here.
    TakeErrors();

    nolt::tagEquip rated = Equip(3, kBag, 2);
    rated.equipSpec.nRating = -2'000'000'000;
    nolt::tagEquip best = Equip(4, kBag, 3);
    best.equipSpec.nRating = 2'000'000'000;
    // A single id that is not 0, here the fourth, is enough to make the equipment excellent.
    best.equipSpec.sBestAtt.n16BestAttId[3] = 7;
    GameItemGrid first(3);
    GameItemGrid second(4);
    first.Init(rated);
    second.Init(best);
    EXPECT_LT(GameItemGrid::CompareEquipRating(first, second), 0);
    // By rating an empty slot sorts after even the lowest value, the other way round from Compare.
    EXPECT_GT(GameItemGrid::CompareEquipRating(empty, first), 0);
    EXPECT_TRUE(second.IsExcellentEquip());
    EXPECT_FALSE(first.IsExcellentEquip());
    EXPECT_FALSE(low.IsExcellentEquip());
}

TEST_F(DataCacheItemsTest, TheBagsListenersHearOnlyOfAChangedBagWeight) {
    LoadBlock({});
    // Only the weight of the worn equipment changes, from 0 to 3, while the bag stays at 0, so the
    // bag's listeners are left alone.
    cache().UpdateCurrentWeight({.n16BagWeight = 0, .n16EquipWeight = 3});
    EXPECT_THAT(diary.Take(), IsEmpty());
    cache().UpdateCurrentWeight({.n16BagWeight = 4, .n16EquipWeight = 3});
    EXPECT_THAT(diary.Take(), ElementsAre("bag weight"));
}

TEST_F(DataCacheItemsTest, MessagesBeforeTheBlockChangeNothing) {
    cache().ChangeItemContainerCapacity(kBag, 10);
    cache().ChangeItemNum({.n64_serial = 1, .eConType = kBag, .n16Index = 0, .n16Num = 4});
    cache().AddNewItem(Item(1, 10, kBag, 0));
    cache().ChangeItemPosition(nolt::NET_SIS_item_position_change{.eConType = kBag, .n64Serial1 = 1, .n16Num1 = 1});
    cache().ChangeEquip({.n64_serial = 1});
    // Even an empty order, which would move nothing, is refused while there is no container.
    EXPECT_FALSE(cache().ReorderItemsContainer(kBag, std::vector<std::int16_t>{}));
    EXPECT_FALSE(cache().HadInitPlayerRoleItems());
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_THAT(script.calls, IsEmpty());
}

}  // namespace
}  // namespace game
