#include <gmock/gmock.h>

#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/skill/Skills.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using data::config::AutoUseItem;
using data::config::BuffTmpl;
using data::config::ItemTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t kBag = 1;
constexpr std::int32_t kWare = 4;
constexpr std::int32_t kWorn = 5;

// Ids of the templates below.
constexpr std::int32_t kHerb = 10;
constexpr std::int32_t kElixir = 11;
constexpr std::int32_t kMana = 12;
constexpr std::int32_t kBook = 40;
constexpr std::int32_t kLuck = 41;
constexpr std::int32_t kCommand = 42;
constexpr std::int32_t kVerify = 43;
constexpr std::int32_t kLastPlain = 9000000;
constexpr std::int32_t kSword = 9000001;
constexpr std::int32_t kRing = 9000002;
constexpr std::int32_t kBoots = 9000003;
constexpr std::int32_t kWomansHelm = 9000004;
constexpr std::int32_t kHighHelm = 9000005;
constexpr std::int32_t kMagesHelm = 9000006;
constexpr std::int32_t kOddPiece = 9000007;

constexpr std::string_view kItems = R"({"data": [
    {"id": 10, "stack_number": 20, "recovery": 1},
    {"id": 11, "stack_number": 20, "recovery": 2},
    {"id": 12, "stack_number": 20, "recovery": 3},
    {"id": 40, "special_function": 8, "special_function_value_1": 110102},
    {"id": 41, "special_function": 4},
    {"id": 42, "special_function": 79, "special_function_value_3": "/gm heal"},
    {"id": 43, "special_function": 80},
    {"id": 9000000},
    {"id": 9000001, "equip_position": 0, "newnessToUse": 10, "durabilityCostMoney": [100, 300], "recovery": 1},
    {"id": 9000002, "equip_position": 9, "sex_limit": -1},
    {"id": 9000003, "equip_position": 3, "newnessToUse": 10, "durabilityCostMoney": [100, 300]},
    {"id": 9000004, "equip_position": 1, "sex_limit": 0},
    {"id": 9000005, "equip_position": 1, "level": 30},
    {"id": 9000006, "equip_position": 1, "vocation_limit": 3},
    {"id": 9000007, "equip_position": 40}
]})";

// Rows 1 and 3 give health, 2 and 4 mana; row 5 rests while a buff of group 7 is on the role.
constexpr std::string_view kAutoUseRows = R"({"data": [
    {"id": 1, "items": [10], "cd": 5},
    {"id": 2, "items": [12], "cd": 5},
    {"id": 3, "items": [50], "items2": [51], "cd": 5},
    {"id": 4, "items": [12], "cd": 5},
    {"id": 5, "items": [99], "items2": [11], "buffGroupId": 7, "cd": 5},
    {"id": 9, "items": [10]}
]})";

nolt::tagItem Item(std::int64_t serial, std::int32_t tmplId, std::int32_t conType, std::int16_t index,
                   std::int16_t num = 1) {
    return {.n64_serial = serial, .dw_data_id = tmplId, .n16Num = num, .eConType = conType, .n16Index = index};
}

nolt::tagEquip Equip(std::int64_t serial, std::int32_t tmplId, std::int32_t conType, std::int16_t index,
                     std::int32_t rating = 0) {
    nolt::tagEquip equip{.sItem = Item(serial, tmplId, conType, index)};
    equip.equipSpec.nRating = rating;
    return equip;
}

/// The item actions of the role's model and its slots, with the game server's end of the channel.
class ItemActionsTest : public ::test::GameChannelTest {
protected:
    ItemActionsTest() {
        ItemTmpl::AddConfigsByJson(kItems);
        AutoUseItem::AddConfigsByJson(kAutoUseRows);
        DataCache::ClearInstance();
        GameWorldUI::Install(ui);
        ConnectChannel();
    }

    ~ItemActionsTest() override {
        GameWorldUI::Install(nullptr);
        DataCache::ClearInstance();
        PlayerSetting::Instance() = savedSetting;
        ItemTmpl::ClearConfigs();
        AutoUseItem::ClearConfigs();
        BuffTmpl::ClearConfigs();
    }

    static DataCache& cache() { return DataCache::Instance(); }

    /// A woman of class 2 and level 20.
    static void EnterRole(std::vector<nolt::tagBuffMsgInfo> buffs = {}) {
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = 8;
        role.eClassType = 2;
        role.nLevel = 20;
        role.Buff = std::move(buffs);
        cache().InitPlayerRoleAttData(std::move(role));
    }

    /// A bag of 10 slots, a warehouse of 5 and the worn container.
    static void Load(std::vector<nolt::tagItem> items, std::vector<nolt::tagEquip> equips = {}) {
        nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 10, .n16SzRoleWare = 5};
        block.byData = std::move(items);
        block.byEquip = std::move(equips);
        cache().InitPlayerRoleItemsData(std::move(block));
    }

    static std::shared_ptr<GameItemGrid> Slot(std::int32_t conType, std::int32_t index) {
        return (*cache().GetItemsContainer(conType))[static_cast<std::size_t>(index)];
    }

    /// Whether nothing went out since the last read: a marker sent now is the next message.
    bool NothingSent() const {
        NetManager::Send(nolt::NET_SIC_mall_get{.time = 77});
        const auto marker = Read<nolt::NET_SIC_mall_get>();
        return marker && marker->time == 77;
    }

    /// The serial of the next use request, or 0 when the next message is none.
    std::int64_t UsedSerial() const {
        const auto use = Read<nolt::NET_SIC_use_item>();
        return use ? use->n64ItemID : 0;
    }

    const PlayerSetting savedSetting = PlayerSetting::Instance();
    std::shared_ptr<test::ModelUI> ui = std::make_shared<test::ModelUI>();
};

TEST_F(ItemActionsTest, EachRequestNamesItsItemAndChangesNoSlot) {
    Load({Item(11, kHerb, kBag, 0, 5), Item(13, kHerb, kWare, 2)}, {Equip(12, kSword, kBag, 1)});

    Slot(kBag, 1)->RequestEquip();
    const auto equip = Read<nolt::NET_SIC_equip>();
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->ePosDst, 0);
    EXPECT_EQ(equip->n64_serial, 12);
    EXPECT_EQ(equip->dwHeroId, 0);

    Slot(kBag, 1)->RequestUnequip();
    const auto unequip = Read<nolt::NET_SIC_unequip>();
    ASSERT_TRUE(unequip);
    EXPECT_EQ(unequip->n16PosDst, -1);
    EXPECT_EQ(unequip->n64_serial, 12);

    Slot(kBag, 0)->RequestPutToWare();
    Slot(kWare, 2)->RequestPutToBag();
    for (const auto& [serial, from, to] : {std::tuple{11, kBag, kWare}, std::tuple{13, kWare, kBag}}) {
        const auto move = Read<nolt::NET_SIC_item_position_change_extend>();
        ASSERT_TRUE(move);
        EXPECT_EQ(move->n64Serial1, serial);
        EXPECT_EQ(move->eConTypeSrc, from);
        EXPECT_EQ(move->eConTypeDst, to);
        EXPECT_EQ(move->n16PosDst, -1);
    }

    Slot(kBag, 0)->RequestSplit(2, 3);
    const auto split = Read<nolt::NET_SIC_item_position_change>();
    ASSERT_TRUE(split);
    EXPECT_EQ(split->eConType, kBag);
    EXPECT_EQ(split->n64_serial, 11);
    EXPECT_EQ(split->n16Num, 2);
    EXPECT_EQ(split->n16PosDst, 3);
    // The whole stack, none of it, and a slot outside the bag split nothing.
    Slot(kBag, 0)->RequestSplit(5, 3);
    Slot(kBag, 0)->RequestSplit(0, 3);
    Slot(kBag, 0)->RequestSplit(2, 10);
    EXPECT_TRUE(NothingSent());

    Slot(kBag, 0)->RequestDrop();
    const auto drop = Read<nolt::item::NET_SIC_role_putdown_item>();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->n64_serial, 11);
    EXPECT_EQ(drop->by_type, 1);
    EXPECT_EQ(drop->dw_safe_code, 0);
    Slot(kBag, 0)->RequestSell();
    EXPECT_EQ(Read<nolt::item::NET_SIC_sell_to_shop>()->n64_itemserial, 11);
    Slot(kBag, 0)->RequestUseCommonItem();
    const auto use = Read<nolt::NET_SIC_use_item>();
    ASSERT_TRUE(use);
    EXPECT_EQ(use->dwTargetRoleID, -1);
    EXPECT_EQ(use->n64ItemID, 11);
    EXPECT_EQ(use->byUseType, 0);
    EXPECT_FALSE(use->bAutoUse);

    // An empty slot asks for nothing, nor does an item without its table row, which shows blank; the answers alone
    // move items.
    Slot(kBag, 6)->Init(Item(14, 77, kBag, 6, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre("未找到物品模板[77]"));
    for (const auto& slot : {Slot(kBag, 5), Slot(kBag, 6)}) {
        slot->RequestUse();
        slot->RequestUseCommonItem();
        slot->RequestEquip();
        slot->RequestUnequip();
        slot->RequestDrop();
        slot->RequestSell();
        slot->RequestSplit(2, 3);
        slot->RequestPutToWare();
        slot->RequestPutToBag();
    }
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(Slot(kBag, 0)->Serial(), 11);
    EXPECT_EQ(Slot(kBag, 0)->item()->n16Num, 5);
    EXPECT_EQ(Slot(kBag, 1)->Serial(), 12);
}

TEST_F(ItemActionsTest, UsingAnItemDoesWhatItsKindAsks) {
    EnterRole();
    Load({Item(1, kLastPlain, kBag, 0), Item(3, kBook, kBag, 2), Item(4, kLuck, kBag, 3), Item(5, kCommand, kBag, 4),
          Item(6, kVerify, kBag, 5), Item(7, 77, kBag, 6)},
         {Equip(2, kSword, kBag, 1)});
    EXPECT_THAT(TakeErrors(), ElementsAre("未找到物品模板[77]"));

    Slot(kBag, 0)->RequestUse();
    EXPECT_EQ(UsedSerial(), 1);
    Slot(kBag, 1)->RequestUse();
    EXPECT_EQ(Read<nolt::NET_SIC_equip>()->n64_serial, 2);
    Slot(kBag, 2)->RequestUse();
    const auto learn = Read<nolt::NET_SIC_learn_skill>();
    ASSERT_TRUE(learn);
    EXPECT_EQ(learn->dwSkillID, 110102);
    EXPECT_EQ(learn->n64ItemID, 3);
    Slot(kBag, 3)->RequestUse();
    const auto luck = Read<nolt::NET_SIC_use_luck_you>();
    ASSERT_TRUE(luck);
    EXPECT_EQ(luck->n64Item, 4);
    EXPECT_EQ(luck->byType, 0);
    // The command item runs its line in the console, which hands a GM command to the server.
    Slot(kBag, 4)->RequestUse();
    const auto command = Read<nolt::NET_SIC_gm_command>();
    ASSERT_TRUE(command);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(command->szCommand), "heal");

    // Without a bound phone the verification item opens its view instead; with one it is used. An item without its
    // row is not used.
    Slot(kBag, 5)->RequestUse();
    Slot(kBag, 6)->RequestUse();
    EXPECT_TRUE(NothingSent());
    EXPECT_THAT(ui->openedViews, ElementsAre("VerificationView"));
    cache().UpdateBindPhone(13800000000);
    Slot(kBag, 5)->RequestUse();
    EXPECT_EQ(UsedSerial(), 6);
}

TEST_F(ItemActionsTest, PairedSlotsTakeAFreeOneElseTurnsStartingWithTheFirst) {
    Load({}, {Equip(1, kRing, kWorn, 9), Equip(2, kRing, kWorn, 10), Equip(3, kRing, kWorn, 5)});
    EXPECT_EQ(cache().GetEquipPos(9), 9);
    EXPECT_EQ(cache().GetEquipPos(9), 10);
    EXPECT_EQ(cache().GetEquipPos(2), 2);
    EXPECT_EQ(cache().GetEquipPos(9), 9);
    // Wrists remember their own turn: the free second slot, then the first of the full pair.
    EXPECT_EQ(cache().GetEquipPos(5), 6);
    Load({}, {Equip(3, kRing, kWorn, 5), Equip(4, kRing, kWorn, 6)});
    EXPECT_EQ(cache().GetEquipPos(5), 5);

    Load({}, {Equip(2, kRing, kWorn, 10)});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache().GetEquipPos(9), 9);
}

TEST_F(ItemActionsTest, APieceIsBetterWhereItOutratesTheWornOneOrFindsAFreePairedSlot) {
    struct Case {
        std::vector<nolt::tagEquip> worn;
        std::int32_t tmplId;
        std::int32_t rating;
        std::int32_t better;
    };
    const Case cases[] = {
        {{}, kSword, 5, 0},
        {{}, kSword, 0, -1},
        {{Equip(1, kSword, kWorn, 0, 5)}, kSword, 5, -1},
        {{Equip(1, kRing, kWorn, 9, 50)}, kRing, 10, 10},
        {{Equip(1, kRing, kWorn, 9, 50)}, kRing, 60, 9},
        {{Equip(1, kRing, kWorn, 9, 50), Equip(2, kRing, kWorn, 10, 70)}, kRing, 60, 9},
        {{Equip(1, kRing, kWorn, 9, 70), Equip(2, kRing, kWorn, 10, 50)}, kRing, 60, 10},
        {{Equip(1, kRing, kWorn, 9, 70), Equip(2, kRing, kWorn, 10, 70)}, kRing, 60, -1},
        // A position past the worn container.
        {{}, kOddPiece, 5, -1},
    };
    for (const Case& c : cases) {
        auto equips = c.worn;
        equips.push_back(Equip(9, c.tmplId, kBag, 0, c.rating));
        Load({}, std::move(equips));
        EXPECT_EQ(cache().GetEquipPromotionPosType(*Slot(kBag, 0)), c.better) << c.tmplId << " " << c.rating;
    }

    // Without its row a piece is better nowhere, and without the item block nothing is worn to compare with.
    Load({}, {Equip(9, 9000099, kBag, 0, 5)});
    EXPECT_THAT(TakeErrors(), ElementsAre("未找到物品模板[9000099]"));
    EXPECT_EQ(cache().GetEquipPromotionPosType(*Slot(kBag, 0)), -1);
    DataCache::ClearInstance();
    GameItemGrid loose(0);
    loose.Init(Equip(9, kSword, kBag, 0, 5));
    EXPECT_EQ(cache().GetEquipPromotionPosType(loose), -1);
}

TEST_F(ItemActionsTest, ANewBagItemWorthUsingBringsTheReminderForItsSlot) {
    EnterRole();
    nolt::NET_SIS_get_role_init_state_skill skills;
    skills.Skill = {{.dwID = 1101, .nLevel = 1}};
    cache().InitPlayerRoleSkillList(std::move(skills));
    Load({}, {Equip(1, kSword, kWorn, 0, 5)});

    // Not better, a woman's helm for this woman, too high a level, another class, a book of a learned skill, a plain
    // item, and a better piece in the warehouse: no reminder.
    cache().AddNewEquip(Equip(2, kSword, kBag, 0, 5));
    cache().AddNewEquip(Equip(3, kHighHelm, kBag, 1, 5));
    cache().AddNewEquip(Equip(4, kMagesHelm, kBag, 2, 5));
    cache().AddNewItem(Item(5, kBook, kBag, 3));
    cache().AddNewItem(Item(6, kHerb, kBag, 4));
    cache().AddNewEquip(Equip(7, kSword, kWare, 0, 9));
    EXPECT_THAT(ui->reminders, IsEmpty());

    cache().AddNewEquip(Equip(8, kWomansHelm, kBag, 5, 5));
    cache().AddNewEquip(Equip(9, kSword, kBag, 6, 9));
    ASSERT_EQ(ui->reminders.size(), 2);
    EXPECT_EQ(ui->reminders[0], Slot(kBag, 5));
    EXPECT_EQ(ui->reminders[1], Slot(kBag, 6));

    // A book of a skill not learned yet.
    cache().UpdateRoleSkill(nolt::NET_SIS_remove_skill{.dwSkillID = 1101});
    ui->reminders.clear();
    cache().AddNewItem(Item(10, kBook, kBag, 7));
    EXPECT_THAT(ui->reminders, ElementsAre(Slot(kBag, 7)));

    // Without the role's record its sex and level count as 0.
    cache().ClearRoleData();
    EXPECT_TRUE(cache().IsNeedRemindUseItem(*Slot(kBag, 5)));
    EXPECT_FALSE(cache().IsNeedRemindUseItem(*Slot(kBag, 1)));
}

TEST_F(ItemActionsTest, RepairPaysForWearAndOnTheWeaponForLuckAndUpgrades) {
    const auto worn = [](std::int64_t serial, std::int32_t tmplId, std::int16_t pos, std::int32_t useTimes,
                         std::uint8_t luck, std::int32_t level) {
        nolt::tagEquip equip = Equip(serial, tmplId, kWorn, pos);
        equip.sItem.nUseTimes = useTimes;
        equip.equipSpec.byLuck = luck;
        equip.equipSpec.nLevel = level;
        return equip;
    };
    // 25 wear at 10 a point is 2 points; 200 is a curse of 56.
    Load({}, {worn(1, kBoots, 3, 25, 200, 3), worn(2, kSword, 0, 25, 200, 3), worn(3, kSword, 16, 9, 200, 3)});
    EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(0, 3), 200);
    EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(1, 3), 600);
    EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(0, 0), 200 + 56 * 10000 + 3 * 5000);
    EXPECT_EQ(cache().CalculateRepairNeedMoney(0, -1), 200 + 200 + 56 * 10000 + 3 * 5000);
    // Unpriced kinds, empty slots and positions outside the container cost nothing.
    for (const auto& [kind, pos] :
         {std::pair{2, 3}, std::pair{-1, 3}, std::pair{0, 16}, std::pair{0, 4}, std::pair{0, 24}, std::pair{0, -3}}) {
        EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(kind, pos), 0) << kind << " " << pos;
    }

    // Without any wear the weapon pays nothing for its luck, a counter below 0 costs nothing, and large sums do not
    // wrap.
    Load({}, {worn(2, kSword, 0, 9, 200, 3), worn(4, kBoots, 3, 2'000'000'000, 0, 0),
              worn(5, kBoots, 7, 2'000'000'000, 0, 0), worn(6, kBoots, 1, -50, 0, 0)});
    EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(0, 0), 0);
    EXPECT_EQ(cache().CalculateEquipRepairNeedMoney(0, 1), 0);
    EXPECT_EQ(cache().CalculateRepairNeedMoney(1, -1), std::int64_t{2} * 200'000'000 * 300);
    DataCache::ClearInstance();
    EXPECT_EQ(cache().CalculateRepairNeedMoney(0, -1), 0);
}

TEST_F(ItemActionsTest, RecyclingAsksForTheBagItemsOfTheChosenTypesInBagOrder) {
    EXPECT_EQ(cache().RecycleItems(nullptr), 0);
    Load({Item(1, kMana, kBag, 4), Item(2, kHerb, kBag, 1), Item(3, kElixir, kBag, 2), Item(4, kHerb, kWare, 0)},
         {Equip(5, kSword, kBag, 7)});

    const std::vector<std::int32_t> none{5, 6};
    EXPECT_EQ(cache().RecycleItems(&none), 0);
    EXPECT_TRUE(NothingSent());

    const std::vector<std::int32_t> chosen{1, 3};
    EXPECT_EQ(cache().RecycleItems(&chosen), 3);
    const auto request = Read<nolt::equip::NET_SIC_Decompose_begin>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->nConType, kBag);
    EXPECT_THAT(request->decomposeid, ElementsAre(2, 1, 5));

    // Without a list, the role's setting chooses.
    PlayerSetting::Instance().enabledRecycleTypes = {2};
    EXPECT_EQ(cache().RecycleItems(nullptr), 1);
    EXPECT_THAT(Read<nolt::equip::NET_SIC_Decompose_begin>()->decomposeid, ElementsAre(3));

    // Type 0 is no type: the book and the boots have none and stay.
    Load({Item(6, kBook, kBag, 0), Item(7, kHerb, kBag, 1)}, {Equip(8, kBoots, kBag, 2)});
    const std::vector<std::int32_t> untyped{0, 1};
    EXPECT_EQ(cache().RecycleItems(&untyped), 1);
    EXPECT_THAT(Read<nolt::equip::NET_SIC_Decompose_begin>()->decomposeid, ElementsAre(7));
}

TEST_F(ItemActionsTest, PotionsGoByTheLowerThresholdFirstAndRestForTheirRowsCooldown) {
    PlayerSetting& setting = PlayerSetting::Instance();
    setting.autoUseHpItem = 50;
    setting.autoUseHp2Item = 30;
    setting.autoUseMpItem = 50;
    setting.autoUseMp2Item = 0;
    EXPECT_FALSE(cache().TryAutoUseHpMpItem(0.1F, 0.1F, 10));
    Load({Item(1, kHerb, kBag, 0, 3), Item(2, kHerb, kBag, 4, 3), Item(3, kMana, kBag, 5)});

    // Row 3 has nothing in the bag, so row 1 uses the last herb stack.
    EXPECT_TRUE(cache().TryAutoUseHpMpItem(0.25F, 1, 10));
    EXPECT_EQ(UsedSerial(), 2);
    EXPECT_FALSE(cache().TryAutoUseHpMpItem(0.25F, 1, 12));
    EXPECT_TRUE(NothingSent());
    // A button ignores the cooldown and leaves it running from the automatic use.
    EXPECT_TRUE(cache().TryAutoUseItem(1, -1));
    EXPECT_EQ(UsedSerial(), 2);
    EXPECT_TRUE(cache().TryAutoUseHpMpItem(0.25F, 1, 15.5F));
    EXPECT_EQ(UsedSerial(), 2);

    // Health above both thresholds leaves mana its turn; a threshold of 0 never fires.
    EXPECT_TRUE(cache().TryAutoUseHpMpItem(0.9F, 0.2F, 16));
    EXPECT_EQ(UsedSerial(), 3);
    setting.autoUseMpItem = 0;
    EXPECT_FALSE(cache().TryAutoUseHpMpItem(0.9F, 0, 30));
    EXPECT_TRUE(NothingSent());

    // Missing rows and rows outside the times' range use nothing.
    EXPECT_FALSE(cache().TryAutoUseItem(7, -1));
    EXPECT_FALSE(cache().TryAutoUseItem(9, 100));
    EXPECT_TRUE(cache().TryAutoUseItem(9, -1));
    EXPECT_EQ(UsedSerial(), 2);
}

TEST_F(ItemActionsTest, APotionAboveTheRolesLevelLeavesItsTurnToTheNextOneInTheRow) {
    constexpr std::int32_t kStrongHerb = 13;
    ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 13, "stack_number": 20, "level": 30}]})");
    AutoUseItem::AddConfigsByJson(R"({"data": [{"id": 6, "items": [13, 10], "cd": 5}]})");
    EnterRole();
    Load({Item(1, kStrongHerb, kBag, 0), Item(2, kHerb, kBag, 1)});
    EXPECT_TRUE(cache().TryAutoUseItem(6, 10));
    EXPECT_EQ(UsedSerial(), 2);
    // With only the strong one in the bag, nothing is asked for that the server would refuse.
    Load({Item(1, kStrongHerb, kBag, 0)});
    EXPECT_FALSE(cache().TryAutoUseItem(6, 20));
    EXPECT_TRUE(NothingSent());
}

TEST_F(ItemActionsTest, AHealthRuleRestsWhileABuffOfItsGroupIsOnTheRole) {
    BuffTmpl::AddConfigsByJson(R"({"data": [{"id": 701}]})");
    EnterRole({{.dwBuffTypeID = 701, .nPersistTimeLeft = 30}});
    Load({Item(1, kElixir, kBag, 3)});
    EXPECT_FALSE(cache().TryAutoUseRpItem(10));
    EXPECT_TRUE(NothingSent());
    // The second list serves when the first finds nothing.
    EXPECT_TRUE(cache().TryAutoUseItem(AutoUseItem::kHealthThreshold1, -1));
    EXPECT_EQ(UsedSerial(), 1);

    EnterRole();
    EXPECT_TRUE(cache().TryAutoUseRpItem(10));
    EXPECT_EQ(UsedSerial(), 1);
    // The second list does not count as having the row's items.
    cache().RefreshExistedAutoUseItemInBag();
    EXPECT_THAT(cache().existedAutoUseItemInBag(), ElementsAre(false, false, false, false, false, false, false, false));
    EXPECT_FALSE(cache().ExistedAutoUseItemInBag(AutoUseItem::Find(1)));
    Load({Item(1, kHerb, kBag, 3)});
    cache().RefreshExistedAutoUseItemInBag();
    EXPECT_THAT(cache().existedAutoUseItemInBag(), ElementsAre(false, true, false, false, false, false, false, false));
    EXPECT_FALSE(cache().ExistedAutoUseItemInBag(nullptr));
}

}  // namespace
}  // namespace game
