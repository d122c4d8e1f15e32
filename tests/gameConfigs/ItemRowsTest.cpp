/*
 * Single rows are built from short JSON texts and their derived values checked, mostly at the
 * edges of the allowed range. A column left out of the text reads as zero or empty, and many cases
 * rely on that to keep the row short. Methods whose result may not exist return an optional, so a
 * bad number in the data gives nullopt instead of a wrong index or key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFiles.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"

namespace game::data::config {
namespace {

using test::RowOf;
using testing::ElementsAre;
using testing::Optional;

TEST(ItemTmpl, SaysWhoMayUseItAndWhereItGoes) {
    struct Case {
        const char* row;
        std::int32_t sex, profession;
        bool fits;
    };
    // A sex limit of -1 lets both sexes through, and a vocation limit of 0 or below lets every
    // profession through. Otherwise the value must be equal, and both limits must hold: the last
    // row passes on sex but fails on profession.
    const Case cases[] = {
        {R"({"sex_limit": -1, "vocation_limit": 0})", 0, 3, true},
        {R"({"sex_limit": 1, "vocation_limit": -2})", 1, 4, true},
        {R"({"sex_limit": 1})", 0, 1, false},
        {R"({"sex_limit": 0, "vocation_limit": 2})", 0, 2, true},
        {R"({"sex_limit": -1, "vocation_limit": 2})", 0, 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RowOf<ItemTmpl>(c.row).FitsRole(c.sex, c.profession), c.fits) << c.row;

    // Positions 5 and 9 have a partner one higher. It does not work backwards: 6 has no second
    // slot.
    EXPECT_THAT(RowOf<ItemTmpl>(R"({"equip_position": 5})").SecondSlot(), Optional(6));
    EXPECT_THAT(RowOf<ItemTmpl>(R"({"equip_position": 9})").SecondSlot(), Optional(10));
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"equip_position": 6})").SecondSlot(), std::nullopt);
    EXPECT_FALSE(RowOf<ItemTmpl>(R"({"equip_position": 15})").WarnsOfWear());
    EXPECT_TRUE(RowOf<ItemTmpl>(R"({"equip_position": 0})").WarnsOfWear());
    EXPECT_TRUE(RowOf<ItemTmpl>(R"({"id": 9000001})").IsEquipment());
    // The bound itself is not equipment; the range starts one above it.
    EXPECT_FALSE(RowOf<ItemTmpl>(R"({"id": 9000000})").IsEquipment());
}

TEST(ItemTmpl, ChecksEveryNumberThatBecomesAnIndexOrAKey) {
    // Valid qualities run from 0 to 6. The values just outside, -1 and 7, must give nothing, since
    // the result is used as an index.
    for (const auto quality : {-1, 7, 100}) {
        EXPECT_EQ(RowOf<ItemTmpl>(R"({"quality": )" + std::to_string(quality) + "}").QualityIndex(), std::nullopt);
    }
    EXPECT_THAT(RowOf<ItemTmpl>(R"({"quality": 6})").QualityIndex(), Optional(6u));
    EXPECT_THAT(RowOf<ItemTmpl>(R"({"quality": 0})").QualityIndex(), Optional(0u));

    const auto item = RowOf<ItemTmpl>(R"({"durabilityCostMoney": [7, 9], "strengthenId": 2147483600, "suitId_1": 3})");
    EXPECT_THAT(item.RepairCost(1), Optional(9));
    EXPECT_EQ(item.RepairCost(2), std::nullopt);
    EXPECT_EQ(item.RepairCost(-1), std::nullopt);
    // Level 1 gives strengthenId itself, so the key is strengthenId plus level minus 1. Level 48
    // gives 2147483600 + 47 = 2147483647, the largest 32-bit value, and level 49 would overflow.
    // Level 0 lies below the first level and has no key.
    EXPECT_THAT(item.UpgradeKey(1), Optional(2147483600));
    EXPECT_THAT(item.UpgradeKey(48), Optional(2147483647));
    EXPECT_EQ(item.UpgradeKey(49), std::nullopt);
    EXPECT_EQ(item.UpgradeKey(0), std::nullopt);
    EXPECT_THAT(item.SetId(), Optional(3));
    // Zero stands for belonging to no set.
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"suitId_1": 0})").SetId(), std::nullopt);
}

TEST(ItemTmpl, FillsInWearAndThePickupName) {
    // Zero and negative values are replaced by 1; positive ones are kept.
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"newnessToUse": 0})").WearPerDurability(), 1);
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"newnessToUse": -4})").WearPerDurability(), 1);
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"newnessToUse": 25})").WearPerDurability(), 25);
    // Without a realName the ordinary name is used.
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"name": "Potion"})").PickupName(), "Potion");
    EXPECT_EQ(RowOf<ItemTmpl>(R"({"name": "Potion", "realName": "Small potion"})").PickupName(), "Small potion");
    EXPECT_TRUE(RowOf<ItemTmpl>(R"({"stack_number": 2})").IsStackable());
    EXPECT_FALSE(RowOf<ItemTmpl>(R"({"stack_number": 1})").IsStackable());
}

TEST(EquipmentTables, GiveSetBonusesAttributeValuesAndShownTexts) {
    const auto set =
        RowOf<EquipSet>(R"({"active_number_1": 2, "setDescribe1": "+5", "active_number_4": 6, "setDescribe4": "+50"})");
    EXPECT_EQ(set.Bonuses()[0].activeNumber, 2);
    EXPECT_EQ(set.Bonuses()[0].text, "+5");
    // Bonus n of the columns is at index n minus 1. Unused ones stay in the array as zero entries,
    // so the fourth is not moved up to the second place.
    EXPECT_EQ(set.Bonuses()[3].text, "+50");
    EXPECT_EQ(set.Bonuses()[1].activeNumber, 0);

    const auto extra = RowOf<CultivateAttribute>(
        R"({"att_type_1": 8, "att_value_1": 100, "att_type_3": 16, "att_value_3": 7, "att_type_7": 16, "att_value_7": 9})");
    EXPECT_EQ(extra.ValueOf(8), 100);
    // Type 16 occurs in pairs 3 and 7. The first pair wins, so the answer is 7, neither 9 nor the
    // sum.
    EXPECT_EQ(extra.ValueOf(16), 7);
    EXPECT_EQ(extra.ValueOf(10), 0);
    EXPECT_EQ(extra.ValueOf(0), 0) << "pair 2, whose type is 0, holds the value 0";

    EXPECT_TRUE(RowOf<EquipBestValue>(R"({"describeText": "Luck +1"})").IsShown());
    // Text of nothing but blanks and tabs counts as empty.
    EXPECT_FALSE(RowOf<EquipBestValue>(R"({"describeText": " \t"})").IsShown());
    EXPECT_FALSE(RowOf<EquipBestValue>("{}").IsShown());
}

TEST(SkillTmpl, BuildsOnlyKeysThatFit) {
    EXPECT_THAT(SkillTmpl::Key(12, 3), Optional(1203));
    EXPECT_THAT(SkillTmpl::Key(0, 99), Optional(99));
    // 21474836 * 100 + 47 is exactly the largest 32-bit value, so one level more no longer fits.
    EXPECT_THAT(SkillTmpl::Key(21474836, 47), Optional(2147483647));
    EXPECT_EQ(SkillTmpl::Key(21474836, 48), std::nullopt);
    // Levels have two digits. Level 100 would give 1300 and run into the keys of skill 13.
    EXPECT_EQ(SkillTmpl::Key(12, 100), std::nullopt);
    EXPECT_EQ(SkillTmpl::Key(12, -1), std::nullopt);
    EXPECT_EQ(SkillTmpl::Key(-12, 1), std::nullopt);
    EXPECT_THAT(SkillShow::Key(12), Optional(1201));
    EXPECT_FALSE(RowOf<SkillShow>(R"({"UseType": 2})").CanGoOnSkillBar());
    EXPECT_TRUE(RowOf<SkillShow>(R"({"UseType": 3})").CanGoOnSkillBar());
}

TEST(SkillTmpl, TimesItsCastChannelAndDash) {
    // With isReduceCd at 1 the speed is 1 plus the bonus passed in, 1.25 here, and the row's own
    // speed of 3 is ignored. Otherwise the row's speed applies, and a speed of zero or below
    // becomes 1.
    const std::pair<const char*, float> speeds[] = {
        {R"({"isReduceCd": 1, "actionPlaySpeed": 3})", 1.25f},
        {R"({"isReduceCd": 0, "actionPlaySpeed": 1.5})", 1.5f},
        {R"({"isReduceCd": 2, "actionPlaySpeed": 0})", 1.0f},
        {R"({"actionPlaySpeed": -2})", 1.0f},
    };
    // Exact comparison works because 0.25, 1.25 and 1.5 have exact binary forms.
    for (const auto& [row, speed] : speeds) EXPECT_EQ(RowOf<SkillTmpl>(row).CastAnimationSpeed(0.25f), speed) << row;

    // The bar appears above 100, not at 100.
    EXPECT_FALSE(RowOf<SkillTmpl>(R"({"PilotTime": 100})").ShowsCastingBar());
    EXPECT_TRUE(RowOf<SkillTmpl>(R"({"PilotTime": 101})").ShowsCastingBar());
    // Duration is distance over speed, 4 / 8 = 0.5. A speed of zero gives no duration instead of a
    // division by zero.
    EXPECT_THAT(RowOf<SkillTmpl>(R"({"specialMoveSpeed": 8})").DashDuration(4.0f), Optional(0.5f));
    EXPECT_EQ(RowOf<SkillTmpl>(R"({"specialMoveSpeed": 0})").DashDuration(4.0f), std::nullopt);
}

TEST(BuffTmpl, SetsOnlyALookBitThatExists) {
    // The number is the position of the bit: 1 gives 2, and 31 gives the top bit of 32.
    EXPECT_THAT(RowOf<BuffTmpl>(R"({"buffSpecialEffect": 1})").LookBit(), Optional(2u));
    EXPECT_THAT(RowOf<BuffTmpl>(R"({"buffSpecialEffect": 31})").LookBit(), Optional(0x80000000u));
    // Zero means no look, although bit 0 exists. From 32 on there is no such bit, and shifting a
    // 32-bit value that far is undefined in C++.
    for (const char* row : {R"({"buffSpecialEffect": 0})", R"({"buffSpecialEffect": -3})",
                            R"({"buffSpecialEffect": 32})", R"({"buffSpecialEffect": 1000})"}) {
        EXPECT_EQ(RowOf<BuffTmpl>(row).LookBit(), std::nullopt) << row;
    }
    EXPECT_FALSE(RowOf<BuffTmpl>(R"({"icon": 0})").IsListed());
    EXPECT_TRUE(RowOf<BuffTmpl>(R"({"icon": 4})").IsListed());
}

TEST(AutoUseItem, PicksTheFirstItemInTheBagFromTheFirstListThenTheSecond) {
    const auto rule = RowOf<AutoUseItem>(R"({"id": 1, "items": [10, 11], "items2": [20, 21], "cd": 1.5})");
    const auto bagWith = [](std::vector<std::int32_t> held) {
        // The list is captured by copy because the parameter is gone once the outer function
        // returns.
        return [held](std::int32_t item) { return std::find(held.begin(), held.end(), item) != held.end(); };
    };
    // The order of the rule's list decides, not that of the bag: 10 stands before 11 in the rule.
    // In the next case 11 wins over 21 because the whole first list is tried before the second.
    EXPECT_THAT(rule.Pick(bagWith({11, 10, 20})), Optional(10));
    EXPECT_THAT(rule.Pick(bagWith({21, 11})), Optional(11));
    EXPECT_THAT(rule.Pick(bagWith({21, 20})), Optional(20));
    EXPECT_EQ(rule.Pick(bagWith({30})), std::nullopt);
    EXPECT_EQ(rule.cd, 1.5f);
    EXPECT_EQ(rule.id, AutoUseItem::kHealthPotion);
}

}  // namespace
}  // namespace game::data::config
