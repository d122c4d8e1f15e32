/*
 * Pins down values and lookups of Constants that other code depends on: end marks, table entries
 * and the TryGet functions. The first two tests read the constants and tables directly, and the
 * last goes through the lookups, which answer std::nullopt for an index without an entry instead
 * of reading past a table. No test changes state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "gameCore/app/Constants.h"

namespace game {
namespace {

using C = Constants;

TEST(ConstantsTest, EndMarksAreTheServersAndNotTheCounts) {
    EXPECT_EQ(C::ERA_End, 110);
    EXPECT_EQ(C::ERA_NAMES.size(), C::ERA_MaxRoleWeight + 1U);
    EXPECT_EQ(C::ERS_Parade, 1LL << 35);
    // The end mark is 1 << 39, four bits above ERS_Parade at 1 << 35, so it cannot be taken as a
    // count of the states or as the bit after the last name checked here.
    EXPECT_EQ(C::ERS_End, 549755813888LL);
    EXPECT_EQ(C::ECCT_BagDiamond + 2, C::ECCT_BaiBaoYuanBao);
}

TEST(ConstantsTest, TablesHoldTheirTexts) {
    EXPECT_EQ(C::ERA_NAMES[C::ERA_MaxHP], "生命");
    EXPECT_EQ(C::LockStateNames[0], "可交易");
    for (int bind = 1; bind <= 6; ++bind) EXPECT_EQ(C::LockStateNames[bind], "已绑定") << bind;
    EXPECT_EQ(C::SKILL_CONSUME_ITEM_TYPE_NAME[0], std::nullopt);
    EXPECT_EQ(C::SKILL_CONSUME_ITEM_TYPE_NAME[2], "毒");
    EXPECT_EQ(C::PLAYER_HEAD_ICON[2][0], 4);
    EXPECT_EQ(C::PLAYER_HEAD_ICON[4][1], 7);
    EXPECT_EQ(C::ProfNames[0], "");
    EXPECT_EQ(C::ItemQualityColors[2], (engine::Color{0x39 / 255.0F, 0xB5 / 255.0F, 0xEF / 255.0F, 1}));
}

TEST(ConstantsTest, LookupsGiveNothingOutsideTheirTables) {
    EXPECT_EQ(C::TryGetAttributeName(C::ERA_MaxRoleWeight), "人物负重");
    EXPECT_EQ(C::TryGetAttributeName(99), std::nullopt);
    EXPECT_EQ(C::TryGetAttributeName(C::ERA_End), std::nullopt);
    EXPECT_EQ(C::TryGetAttributeName(-1), std::nullopt);
    EXPECT_EQ(C::TryGetProfName(4), "刺客");
    EXPECT_EQ(C::TryGetProfName(5), std::nullopt);
    EXPECT_EQ(C::TryGetSexName(C::ES_Man), "男");
    EXPECT_EQ(C::TryGetSexName(2), std::nullopt);
    EXPECT_EQ(C::TryGetHeadIcon(2, C::ES_Woman), 4);
    EXPECT_EQ(C::TryGetHeadIcon(5, 0), std::nullopt);
    EXPECT_EQ(C::TryGetHeadIcon(1, 2), std::nullopt);
    EXPECT_EQ(C::TryGetHeadIcon(-1, 0), std::nullopt);
    EXPECT_EQ(C::TryGetLockStateName(6), "已绑定");
    EXPECT_EQ(C::TryGetLockStateName(7), std::nullopt);
    // Index 0 is inside this table, but its entry is itself std::nullopt, so the result is the
    // same as for index 3, which has no entry.
    EXPECT_EQ(C::TryGetSkillConsumeItemTypeName(0), std::nullopt);
    EXPECT_EQ(C::TryGetSkillConsumeItemTypeName(1), "符");
    EXPECT_EQ(C::TryGetSkillConsumeItemTypeName(3), std::nullopt);
    EXPECT_EQ(C::TryGetGuildTagName(8), std::nullopt);
    EXPECT_EQ(C::TryGetItemQualityColor(6), engine::Color::FromRgba(0xFF0000FF));
    EXPECT_EQ(C::TryGetItemQualityColor(7), std::nullopt);
    EXPECT_EQ(C::TryGetItemQualityColorStr(255), std::nullopt);
    // The low 32 bits of this value are all zero. A lookup that narrowed its argument before the
    // range check would see index 0 and return a colour text.
    EXPECT_EQ(C::TryGetItemQualityColorStr(std::numeric_limits<std::int64_t>::min()), std::nullopt);
}

}  // namespace
}  // namespace game
