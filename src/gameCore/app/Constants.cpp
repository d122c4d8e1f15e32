/*
 * Defines the tables of texts, colours and icon numbers, and the lookups that read them by number.
 * Each lookup passes its table to Find, which answers with nothing for an index outside it. An
 * entry is known by its position alone, so inserting or moving one gives other numbers a new
 * meaning.
 */
#include "gameCore/app/Constants.h"

#include <span>

namespace game {
namespace {

// Returns a copy of the entry. An index equal to the size is already outside: a table of 7 answers
// for 0 to 6. Callers name T themselves, as it cannot be deduced from a std::array argument.
template <class T>
std::optional<T> Find(std::span<const T> table, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// Not the orange of quality 4, whose green is 0x99 of 0xFF, or 0.6.
const engine::Color Constants::mBestEquipColor{1, 0.65F, 0, 1};

// Written as red, green, blue and alpha, one byte each. Quality 2 is 0x39B5EFFF here and "#39B5EF"
// in the table below, so change both together.
const std::array<engine::Color, Constants::kQualityCount> Constants::ItemQualityColors{
    engine::Color::FromRgba(0xFFFFFFFF), engine::Color::FromRgba(0x00FF00FF), engine::Color::FromRgba(0x39B5EFFF),
    engine::Color::FromRgba(0xFF00FFFF), engine::Color::FromRgba(0xFF9900FF), engine::Color::FromRgba(0xFFFF00FF),
    engine::Color::FromRgba(0xFF0000FF),
};

const std::array<std::string_view, Constants::kQualityCount> Constants::ItemQualityColors_Str{
    "#ffffff", "#00ff00", "#39B5EF", "#ff00ff", "#ff9900", "#ffff00", "#ff0000",
};

const std::array<std::string_view, Constants::kSexCount> Constants::SEX_NAMES{"女", "男"};

const std::array<std::string_view, Constants::kProfCount> Constants::ProfNames{"", "战士", "法师", "道士", "刺客"};

// For classes 1 to 4 the number is twice the class, less the sex: class 3 gives 6 for a woman (0)
// and 5 for a man (1). Class 0 gives icon 0, not an empty answer.
const std::array<std::array<std::uint8_t, Constants::kSexCount>, Constants::kProfCount> Constants::PLAYER_HEAD_ICON{{
    {0, 0},
    {2, 1},
    {4, 3},
    {6, 5},
    {8, 7},
}};

// The position is the ERA value: ERA_MaxHP is 8 and finds the ninth text. A text too few would
// still compile, leaving the last entry empty and the others after the gap shifted. Types 4 and 5
// do have an entry, "unknow".
const std::array<std::string_view, Constants::kNamedAttributeCount> Constants::ERA_NAMES{
    "体质",
    "力量",
    "智慧",
    "敏捷",
    "unknow",
    "unknow",
    "当前属性点数",
    "当前天资点数",
    "生命",
    "当前生命",
    "魔法值",
    "当前魔法值",
    "防御下限",
    "防御上限",
    "魔御下限",
    "魔御上限",
    "命中",
    "闪避",
    "神术攻击",
    "暴击率",
    "暴击伤害",
    "免暴率",
    "减免暴击伤害",
    "生命恢复速度",
    "魔法值恢复速度",
    "怒气",
    "怒气回复速度",
    "攻击速度",
    "神龛武魂值",
    "移动速度",
    "Y方向速度",
    "游泳的XZ速度",
    "骑乘的XZ速度",
    "最小物理攻击",
    "最大物理攻击",
    "最小魔法攻击",
    "最大魔法攻击",
    "最小道术攻击",
    "最大道术攻击",
    "普通伤害减免",
    "护身效果减免",
    "护身效果扣篮倍数",
    "噬魔",
    "破盾",
    "破防",
    "绝对伤害",
    "减伤",
    "抵抗1",
    "抵抗",
    "所有伤害减免",
    "反弹伤害",
    "减免反弹",
    "吸血",
    "减免boss伤害",
    "减免怪物伤害",
    "减免战士伤害",
    "减免法师伤害",
    "减免道士伤害",
    "麻痹几率抗性",
    "麻痹时间抗性",
    "视野",
    "幸运",
    "增加对boss伤害",
    "增加对怪物伤害",
    "增加对战士伤害",
    "增加对法师伤害",
    "增加对道士伤害",
    "经验加成",
    "金钱加成",
    "物品掉落加成",
    "恢复量加成",
    "仇恨度",
    "体型",
    "声望",
    "宠物诱惑几率",
    "宠物变异几率",
    "体力",
    "功法魔魂等级",
    "破抵抗",
    "抗破防",
    "额外暴击率",
    "宠物携带数量",
    "减免刺客伤害",
    "增加对刺客伤害",
    "抗破盾",
    "杀人爆装概率加成",
    "被杀爆装概率衰减",
    "额外闪避概率",
    "等级压制",
    "魔法命中",
    "魔法躲避",
    "毒物躲避",
    "格挡",
    "格挡减免",
    "穿透",
    "背包格子",
    "仓库格子",
    "背包负重",
    "人物负重",
};

const std::array<std::string_view, 7> Constants::LockStateNames{
    "可交易", "已绑定", "已绑定", "已绑定", "已绑定", "已绑定", "已绑定",
};

const std::array<std::optional<std::string_view>, 3> Constants::SKILL_CONSUME_ITEM_TYPE_NAME{
    std::nullopt,
    "符",
    "毒",
};

// The numbers do not follow standing: 0 is an ordinary member, 1 the leader and 7 an elite member.
const std::array<std::string_view, 8> Constants::GUILD_TAG_NAME{
    "帮众", "会长", "副会长", "总管", "大将", "监察", "官员", "精英",
};

std::optional<engine::Color> Constants::TryGetItemQualityColor(std::int64_t quality) {
    return Find<engine::Color>(ItemQualityColors, quality);
}

std::optional<std::string_view> Constants::TryGetItemQualityColorStr(std::int64_t quality) {
    return Find<std::string_view>(ItemQualityColors_Str, quality);
}

std::optional<std::string_view> Constants::TryGetSexName(std::int64_t sex) {
    return Find<std::string_view>(SEX_NAMES, sex);
}

std::optional<std::string_view> Constants::TryGetProfName(std::int64_t prof) {
    return Find<std::string_view>(ProfNames, prof);
}

// Looks up the class row first and then the sex within it: class 2 and sex 1 find the row {4, 3}
// and give 3.
std::optional<std::uint8_t> Constants::TryGetHeadIcon(std::int64_t prof, std::int64_t sex) {
    const auto row = Find<std::array<std::uint8_t, kSexCount>>(PLAYER_HEAD_ICON, prof);
    if (!row) return std::nullopt;
    return Find<std::uint8_t>(*row, sex);
}

std::optional<std::string_view> Constants::TryGetAttributeName(std::int64_t type) {
    return Find<std::string_view>(ERA_NAMES, type);
}

std::optional<std::string_view> Constants::TryGetLockStateName(std::int64_t bind) {
    return Find<std::string_view>(LockStateNames, bind);
}

std::optional<std::string_view> Constants::TryGetSkillConsumeItemTypeName(std::int64_t kind) {
    // Find wraps the entry in a second optional. Kind 0 gives a filled outer one with an empty
    // inner, kind 3 an empty outer one; value_or turns both into the same empty answer.
    return Find<std::optional<std::string_view>>(SKILL_CONSUME_ITEM_TYPE_NAME, kind).value_or(std::nullopt);
}

std::optional<std::string_view> Constants::TryGetGuildTagName(std::int64_t rank) {
    return Find<std::string_view>(GUILD_TAG_NAME, rank);
}

}  // namespace game
