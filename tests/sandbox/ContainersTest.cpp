/*
 * Exercises the bag, warehouse and worn slots of sandbox::Containers directly, with no server
 * running. Items are added or dressed, then moved, joined, sorted, spent and restored. Calls that
 * take a Replies list append their packets to it; Kept runs the list through a KeptLink and Of
 * picks out the messages of one type, so the tests compare what was told with what is stored. A
 * list keeps its old packets until it is cleared, which is why tests clear it before reading the
 * next answer with at(0).
 */
#include <gtest/gtest.h>

#include "SteppedWorld.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"
#include "sandbox/Combat.h"
#include "sandbox/Containers.h"
#include "sandbox/RoleRecord.h"

namespace test {
namespace {

using namespace nolt;
using sandbox::Containers;
using sandbox::ItemRefusal;
namespace ItemRules = sandbox::ItemRules;

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kFlask = 1006;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kTrainingSword = 9100101;
constexpr std::int32_t kEmberGreatsword = 9110101;
constexpr std::int32_t kWomansSword = 9100102;
constexpr std::int32_t kMageRobe = 9200201;
constexpr std::int32_t kAscendantBand = 9400004;
constexpr std::int32_t kFestivalRing = 9400005;
constexpr std::int32_t kCopperRing = 9400001;
constexpr std::int32_t kHair = 9600001;

class ContainersTest : public testing::Test {
protected:
    // Runs once for the suite, because the item tables and the message registry are shared by its
    // tests. Template ids cannot be resolved before the tables are loaded.
    static void SetUpTestSuite() {
        sandbox::Combat::LoadTables(DAVO_CONTENT_DIR);
        sandbox::Messages::RegisterAll();
    }

    // Both lambdas hold this, so the containers must not outlive the fixture. They read the
    // counter and the clock at the time of the call: changing mNow later changes what counts as
    // expired, and two Containers made in one test draw their serials from the same counter.
    Containers MakeContainers(std::int16_t bag = 6, std::int16_t ware = 4) {
        return Containers(
            bag, ware, [this] { return ++mSerial; }, [this] { return mNow; });
    }

    /// Adds the template to the bag and answers the serial of the slot it went to.
    std::int64_t Add(Containers& items, std::int32_t tmpl, std::int16_t count = 1) {
        sandbox::PacketSession::Replies told;
        EXPECT_TRUE(items.Add(tmpl, count, 0, 0, told)) << tmpl;
        const auto& bag = items.Container(ItemRules::kBag);
        // Searches from the last slot backwards, so of several stacks of one template the one in
        // the highest slot is answered. That is the new one only while no older stack of the
        // template lies behind it.
        for (auto slot = bag.rbegin(); slot != bag.rend(); ++slot) {
            if (*slot && (*slot)->item.dw_data_id == tmpl) return (*slot)->item.n64_serial;
        }
        return 0;
    }

    // Leaves the list as it was, so packets read once are read again after the next call unless
    // the test clears it.
    static Sent Kept(const sandbox::PacketSession::Replies& told) {
        KeptLink link;
        link.Send(told);
        return link.TakeAll();
    }

    // The last serial handed out. The first item gets 101, far below the 424'242 that a test uses
    // as a serial nobody owns.
    std::int64_t mSerial = 100;
    std::int64_t mNow = kNow;
};

TEST_F(ContainersTest, WearingTradesThePieceForTheOneWornAndChecksWhoMayWearIt) {
    // Seven slots are taken by the end: the potions, the old sword and the five pieces that the
    // case table adds. The default bag of six would make the last Add fail.
    auto items = MakeContainers(10);
    ASSERT_TRUE(items.Dress(kTrainingSword));
    const std::int64_t old = items.Worn(ItemRules::kRightHand)->item.n64_serial;
    // The potions fill slot 0, so the greatsword lands in slot 1, where the old sword is expected
    // after the trade.
    Add(items, kMinorHealing, 5);
    const std::int64_t sword = Add(items, kEmberGreatsword);

    sandbox::PacketSession::Replies told;
    // Level 15 is just enough for this sword; the case table tries the same template at 14 and is
    // refused.
    EXPECT_EQ(items.Equip(sword, ItemRules::kRightHand, 15, 1, 1, told), 0);
    const auto moves = Of<NET_SIS_item_position_change_extend>(Kept(told));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].n64Serial1, sword);
    EXPECT_EQ(moves[0].eConTypeSrc1, ItemRules::kBag);
    EXPECT_EQ(moves[0].eConTypeDst1, ItemRules::kWorn);
    EXPECT_EQ(moves[0].n16PosDst1, ItemRules::kRightHand);
    EXPECT_EQ(moves[0].n64Serial2, old);
    EXPECT_EQ(moves[0].eConTypeSrc2, ItemRules::kWorn);
    EXPECT_EQ(moves[0].eConTypeDst2, ItemRules::kBag);
    EXPECT_EQ(moves[0].n16PosDst2, 1) << "the old piece takes the slot that the new one left";
    EXPECT_EQ(items.Worn(ItemRules::kRightHand)->item.n64_serial, sword);
    EXPECT_EQ(items.Find(old)->n16Index, 1);
    EXPECT_EQ(items.Avatar().sAvatarEquipBase.AvatarEquip[tagEquipDisplay::EAE_RWeapon].dw_data_id, kEmberGreatsword);

    // Who may wear what; each refusal leaves everything where it was.
    struct Case {
        std::int64_t serial;
        std::int32_t position;
        std::int32_t level;
        std::int32_t classType;
        std::uint8_t sex;
        std::int32_t refusal;
        /// A week and a day later, when the lent ring has run out.
        bool isLater = false;
    };
    const std::int64_t potion = items.Container(ItemRules::kBag)[0]->item.n64_serial;
    // The Add calls run while the array is built, with the clock at kNow. The lent ring's time
    // therefore starts there, and each snapshot in the loop already holds all the pieces. Level 60
    // keeps the level out of the way in the rows that test something else.
    const Case cases[] = {
        {potion, 0, 60, 1, 1, ItemRefusal::kNotWearable},
        {old, ItemRules::kBody, 60, 1, 1, ItemRefusal::kWrongPosition},
        {old, 19, 60, 1, 1, ItemRefusal::kWrongPosition},
        {Add(items, kEmberGreatsword), 0, 14, 1, 1, ItemRefusal::kLevelTooLow},
        {Add(items, kMageRobe), ItemRules::kBody, 60, 1, 1, ItemRefusal::kWrongClass},
        {Add(items, kWomansSword), 0, 60, 1, 1, ItemRefusal::kWrongSex},
        {Add(items, kFestivalRing), ItemRules::kFinger1, 60, 1, 1, ItemRefusal::kExpired, true},
        {Add(items, kAscendantBand), ItemRules::kFinger2, 60, 1, 1, ItemRefusal::kNotReborn},
        {424'242, 0, 60, 1, 1, ItemRefusal::kNoSuchItem},
    };
    for (const Case& c : cases) {
        const auto before = items.Contents();
        sandbox::PacketSession::Replies refused;
        // Set on each pass because the clock is shared: the rows after the lent ring have to be
        // judged at kNow again.
        mNow = c.isLater ? kNow + 8 * 24 * 3600 : kNow;
        EXPECT_EQ(items.Equip(c.serial, c.position, c.level, c.classType, c.sex, refused), c.refusal) << c.serial;
        EXPECT_TRUE(refused.empty());
        EXPECT_EQ(Encoded(items.Contents()), Encoded(before));
    }
}

TEST_F(ContainersTest, TakingOffGoesToTheFirstEmptySlotButTheHairStays) {
    // The size decides the outcome: the potions hold slot 0, the sword taken off fills slot 1, and
    // the last attempt then finds no room.
    auto items = MakeContainers(2);
    ASSERT_TRUE(items.Dress(kTrainingSword));
    ASSERT_TRUE(items.Dress(kHair));
    const std::int64_t sword = items.Worn(ItemRules::kRightHand)->item.n64_serial;
    Add(items, kMinorHealing);

    sandbox::PacketSession::Replies told;
    // Slot 1 is still empty here, so this refusal is about the hair and not about room in the bag.
    EXPECT_EQ(items.Unequip(items.Worn(ItemRules::kHair)->item.n64_serial, -1, told), ItemRefusal::kCannotTakeOff);
    EXPECT_EQ(items.Unequip(sword, -1, told), 0);
    const auto move = Of<NET_SIS_item_position_change_extend>(Kept(told)).at(0);
    EXPECT_EQ(move.eConTypeDst1, ItemRules::kBag);
    EXPECT_EQ(move.n16PosDst1, 1);
    // A second serial of 0 says that no other item moved in exchange.
    EXPECT_EQ(move.n64Serial2, 0);
    EXPECT_EQ(items.Worn(ItemRules::kRightHand), nullptr);
    EXPECT_EQ(items.Avatar().sAvatarEquipBase.AvatarEquip[tagEquipDisplay::EAE_RWeapon].dw_data_id, 0);

    // With the bag full, the piece stays on.
    ASSERT_TRUE(items.Dress(kTrainingSword));
    told.clear();
    EXPECT_EQ(items.Unequip(items.Worn(ItemRules::kRightHand)->item.n64_serial, -1, told), ItemRefusal::kBagFull);
}

TEST_F(ContainersTest, MovesWithinABagSplitJoinAndTradePlaces) {
    auto items = MakeContainers(4);
    const std::int64_t potions = Add(items, kMinorHealing, 10);
    const std::int64_t ring = Add(items, kCopperRing);

    // Three split off into an empty slot: a new stack with a serial of its own.
    sandbox::PacketSession::Replies told;
    items.MoveWithin(ItemRules::kBag, potions, 3, 3, told);
    auto answer = Of<NET_SIS_item_position_change>(Kept(told)).at(0);
    // In the answer side 1 is the stack that was split, which keeps slot 0 and 10 - 3 = 7 pieces,
    // and side 2 is the new stack of 3 in slot 3.
    EXPECT_EQ(answer.dw_error_code, 0);
    EXPECT_EQ(answer.bCreateItem, 1);
    EXPECT_EQ(answer.n16PosDst1, 0);
    EXPECT_EQ(answer.n16Num1, 7);
    EXPECT_EQ(answer.n16PosDst2, 3);
    EXPECT_EQ(answer.n16Num2, 3);
    const std::int64_t part = answer.n64Serial2;
    EXPECT_NE(part, potions);
    EXPECT_EQ(items.Container(ItemRules::kBag)[3]->item.n64_serial, part);

    // Back onto the stack they came from: the part is gone.
    told.clear();
    items.MoveWithin(ItemRules::kBag, part, 3, 0, told);
    answer = Of<NET_SIS_item_position_change>(Kept(told)).at(0);
    EXPECT_EQ(answer.n64Serial2, potions);
    // A count of 0 tells the client to drop the moved part; side 2 is the stack that took it in, 7
    // + 3 = 10.
    EXPECT_EQ(answer.n16Num1, 0);
    EXPECT_EQ(answer.n16Num2, 10);
    EXPECT_FALSE(items.Container(ItemRules::kBag)[3]);

    // A whole item onto another trades places with it.
    told.clear();
    items.MoveWithin(ItemRules::kBag, ring, 1, 0, told);
    answer = Of<NET_SIS_item_position_change>(Kept(told)).at(0);
    EXPECT_EQ(answer.n16PosDst1, 0);
    EXPECT_EQ(answer.n64Serial2, potions);
    EXPECT_EQ(answer.n16PosDst2, 1);
    EXPECT_EQ(items.Find(potions)->n16Index, 1);

    // Refusals: a count beyond the stack or of none, a split onto another item, a slot beyond the bag.
    for (const auto& [count, slot, refusal] :
         {std::tuple{11, 2, ItemRefusal::kBadCount}, std::tuple{0, 2, ItemRefusal::kBadCount},
          std::tuple{4, 0, ItemRefusal::kBadSlot}, std::tuple{4, 4, ItemRefusal::kBadSlot}}) {
        // The ten potions now lie in slot 1 and the ring in slot 0. So 11 is one too many, slot 0
        // holds a different item, and slot 4 is one past the end of a bag of four.
        told.clear();
        items.MoveWithin(ItemRules::kBag, potions, static_cast<std::int16_t>(count), static_cast<std::int16_t>(slot),
                         told);
        // MoveWithin reports a refusal inside its message, whereas MoveAcross, Equip and Unequip
        // return the code.
        EXPECT_EQ(Of<NET_SIS_item_position_change>(Kept(told)).at(0).dw_error_code, refusal) << count << " " << slot;
    }
    EXPECT_EQ(items.Find(potions)->n16Num, 10);
}

TEST_F(ContainersTest, TheWarehouseTakesItemsOntoTheirStacksOrIntoItsFirstEmptySlot) {
    auto items = MakeContainers(4, 2);
    const std::int64_t first = Add(items, kSapphire, 5);
    sandbox::PacketSession::Replies told;
    // Slot -1 leaves the choice to the containers: a stack of the same template if there is one,
    // otherwise the first empty slot.
    ASSERT_EQ(items.MoveAcross(ItemRules::kBag, first, ItemRules::kWare, -1, told), 0);
    const std::int64_t second = Add(items, kSapphire, 4);
    const std::int64_t ring = Add(items, kCopperRing);

    told.clear();
    ASSERT_EQ(items.MoveAcross(ItemRules::kBag, second, ItemRules::kWare, -1, told), 0);
    const auto joined = Of<NET_SIS_item_position_change_extend>(Kept(told)).at(0);
    EXPECT_EQ(joined.n16Num1, 0) << "the moved stack is gone";
    // Side 2 describes the warehouse stack that grew in place, so its source and destination are
    // the same container: 5 + 4 = 9.
    EXPECT_EQ(joined.n64Serial2, first);
    EXPECT_EQ(joined.eConTypeSrc2, ItemRules::kWare);
    EXPECT_EQ(joined.eConTypeDst2, ItemRules::kWare);
    EXPECT_EQ(joined.n16Num2, 9);

    told.clear();
    ASSERT_EQ(items.MoveAcross(ItemRules::kBag, ring, ItemRules::kWare, -1, told), 0);
    EXPECT_EQ(Of<NET_SIS_item_position_change_extend>(Kept(told)).at(0).n16PosDst1, 1);
    const std::int64_t more = Add(items, kCopperRing);
    // The sapphires and the first ring fill both warehouse slots, and a ring does not join another
    // ring.
    EXPECT_EQ(items.MoveAcross(ItemRules::kBag, more, ItemRules::kWare, -1, told), ItemRefusal::kWareFull);
    EXPECT_EQ(items.MoveAcross(ItemRules::kBag, more, ItemRules::kWorn, -1, told), ItemRefusal::kWrongContainer);

    // Into a taken slot: the two trade places across the containers.
    told.clear();
    // The warehouse is still full, but a trade needs no empty slot: the second ring takes over
    // slot 1, which the first one leaves.
    ASSERT_EQ(items.MoveAcross(ItemRules::kWare, ring, ItemRules::kBag, items.Find(more)->n16Index, told), 0);
    const auto traded = Of<NET_SIS_item_position_change_extend>(Kept(told)).at(0);
    EXPECT_EQ(traded.n64Serial2, more);
    EXPECT_EQ(traded.eConTypeDst2, ItemRules::kWare);
    EXPECT_EQ(traded.n16PosDst2, 1);
    EXPECT_EQ(items.Find(ItemRules::kWare, more)->item.n16Index, 1);
    EXPECT_NE(items.Find(ring), nullptr);
}

TEST_F(ContainersTest, SortingJoinsStacksAndTakesOnlyAnOrderOfEveryItemOnce) {
    auto items = MakeContainers(6);
    sandbox::PacketSession::Replies told;
    // Three part stacks of one kind, as splits leave them, and a ring between.
    const std::int64_t potions = Add(items, kMinorHealing, 98);
    // The stack of 98 in slot 0 loses 40 to slot 2 and 30 to slot 4 and keeps 28. The ring, added
    // in between, takes slot 1.
    items.MoveWithin(ItemRules::kBag, potions, 40, 2, told);
    Add(items, kCopperRing);
    items.MoveWithin(ItemRules::kBag, potions, 30, 4, told);
    told.clear();

    items.Stack(ItemRules::kBag, told);
    const auto sent = Kept(told);
    const auto grown = Of<NET_SIS_item_add>(sent);
    ASSERT_FALSE(grown.empty());
    // Only the last message about the stack is held to the full count, 28 + 40 + 30 = 98, since
    // the joining may be told in several steps.
    EXPECT_EQ(grown.back().n64_serial, potions);
    EXPECT_EQ(grown.back().n16Num, 98);
    EXPECT_EQ(grown.back().eCreateMode, ItemRules::kUnpacked) << "joining is no gain";
    for (const auto& removed : Of<NET_SIS_item_remove>(sent)) EXPECT_EQ(removed.n16Num, 0);
    EXPECT_EQ(items.CountOf(kMinorHealing), 98);
    // Refers to the live container, so the checks after Reorder see the new order without fetching
    // it again.
    const auto& bag = items.Container(ItemRules::kBag);
    ASSERT_EQ(std::ranges::count_if(bag, [](const auto& slot) { return slot.has_value(); }), 2);

    const std::int16_t ringSlot = items.Find(Add(items, kSapphire, 2))->n16Index;
    const std::int16_t order[] = {ringSlot, 1, 0};
    // With slots 0, 1 and 2 taken, the wrong orders leave an item out, name slot 1 twice, name the
    // empty slot 5, and name slot 9 beyond the bag of six.
    for (const std::vector<std::int16_t>& wrong : {std::vector<std::int16_t>{1, 0}, {1, 1, 0}, {5, 1, 0}, {9, 1, 0}}) {
        EXPECT_EQ(items.Reorder(ItemRules::kBag, wrong), ItemRefusal::kOrderMismatch);
    }
    const auto ringSerial = bag[1]->item.n64_serial;
    // Entry i of the order is the old slot of the item that goes to slot i: {2, 1, 0} swaps the
    // sapphires with the potions and leaves the ring in the middle.
    EXPECT_EQ(items.Reorder(ItemRules::kBag, order), 0);
    EXPECT_EQ(bag[0]->item.dw_data_id, kSapphire);
    EXPECT_EQ(bag[1]->item.n64_serial, ringSerial);
    EXPECT_EQ(bag[2]->item.n64_serial, potions);
    // Each item carries its own slot number, which has to be rewritten along with the move.
    EXPECT_EQ(bag[2]->item.n16Index, 2);
    EXPECT_FALSE(bag[3]);
}

TEST_F(ContainersTest, ASingleItemSpendsItsUsesAndAStackItsCount) {
    auto items = MakeContainers();
    const std::int64_t flask = Add(items, kFlask);
    const std::int64_t potions = Add(items, kMinorHealing, 2);
    sandbox::PacketSession::Replies told;
    for (int sip = 0; sip < 5; ++sip) ASSERT_TRUE(items.SpendOne(flask, told));
    ASSERT_TRUE(items.SpendOne(potions, told));
    const auto removals = Of<NET_SIS_item_remove>(Kept(told));
    ASSERT_EQ(removals.size(), 6u);
    // The flask's count is its uses spent, until the last one takes it away.
    EXPECT_EQ(removals[0].n16Num, 1);
    EXPECT_EQ(removals[3].n16Num, 4);
    EXPECT_EQ(removals[4].n16Num, 0);
    // The sixth message is about the potions, where the number is what is left: 2 - 1 = 1. For the
    // flask the same field counts up from 1 to 4.
    EXPECT_EQ(removals[5].n16Num, 1);
    EXPECT_EQ(items.Find(flask), nullptr);
    EXPECT_FALSE(items.SpendOne(flask, told));
}

TEST_F(ContainersTest, TheContentsComeBackWholeWithEveryRecord) {
    auto items = MakeContainers();
    ASSERT_TRUE(items.Dress(kTrainingSword));
    const std::int64_t ring = Add(items, kCopperRing);
    Add(items, kMinorHealing, 7);
    sandbox::PacketSession::Replies told;
    // Gives the ring a value set only here, so an equip record that is lost on the way to the
    // warehouse or through Restore shows up.
    ASSERT_TRUE(items.ChangeEquip(
        ring, [](tagEquipSpec& spec) { spec.byLuck = 0xFD; }, told));
    EXPECT_EQ(Of<NET_SIS_equip_change>(Kept(told)).at(0).equipSpec.byLuck, 0xFD);
    ASSERT_EQ(items.MoveAcross(ItemRules::kBag, ring, ItemRules::kWare, -1, told), 0);

    auto restored = MakeContainers();
    restored.Restore(items.Contents());
    EXPECT_EQ(Encoded(restored.Contents()), Encoded(items.Contents()));
    EXPECT_EQ(restored.Find(ItemRules::kWare, ring)->equip->byLuck, 0xFD);
    // The weights are asked of the restored side. The seven potions alone make up the bag's 7 and
    // the sword the worn 8; the ring in the warehouse counts in neither.
    EXPECT_EQ(restored.BagWeight(), 7);
    EXPECT_EQ(restored.WornWeight(), 8);
}

}  // namespace
}  // namespace test
