/*
 * Answers the questions of a fight from fixed tables and short formulas, and keeps no state of its
 * own. The answers feed one another: RollBlow takes an attack, as RoleAttack and StatsOf give it,
 * and a power, as EffectOf and BuffTickPower give it, while the lootId in a creature's stats is
 * the key for LootOf. Only the experience rules read a loaded table, so LoadTables has to run
 * before ExpToNext and AddExp. Chance comes from the caller's generator alone.
 */
#include "sandbox/Combat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"

namespace sandbox::Combat {
namespace {

using namespace game::data::config;

constexpr std::array<std::int32_t, 5> kWarriorSkills{10, 11, 12, 14, 13};
constexpr std::array<std::int32_t, 6> kMageSkills{20, 21, 22, 24, 25, 23};
constexpr std::array<std::int32_t, 6> kTaoistSkills{35, 30, 31, 32, 34, 33};
constexpr std::array<std::int32_t, 5> kAssassinSkills{40, 41, 42, 44, 43};

// Rolled before the critical hit, which only a blow that lands can become: 15 in 100 of the
// remaining 92 makes 13.8 critical hits in 100 blows.
constexpr std::int32_t kMissInHundred = 8;
constexpr std::int32_t kCritInHundred = 15;
constexpr float kCritFactor = 1.5F;
// A blow varies by this part either way.
constexpr float kSpread = 0.15F;

struct SkillEntry {
    std::int32_t skillId;
    SkillEffect effect;
};
// Fields left out keep the defaults of SkillEffect, and the default power is 1. So {} is a plain
// blow, and a skill that strikes nobody has to say .power = 0.
const std::array<SkillEntry, 27> kSkillEffects{{
    {10, {}},
    {11, {.power = 0, .selfBuff = kWarCry}},
    {12, {.power = 1.2F, .pushBack = 1.5F}},
    {14, {.power = 1.3F, .hitBuff = kStun, .dashes = true}},
    {13, {.power = 0}},
    {20, {.hitBuff = 2001}},
    {21, {.power = 1.2F, .hitBuff = 2101}},
    // Each of the held spell's strokes.
    {22, {.power = 0.6F}},
    {24, {.power = 1.1F, .hitBuff = 2101}},
    {25, {.power = 0, .selfBuff = kManaShield}},
    {23, {.power = 0}},
    {35, {}},
    {30, {.power = 1.5F, .heals = true}},
    {31, {.power = 0, .selfBuff = kSpiritShield}},
    {32, {.power = 0.5F, .hitBuff = 3201}},
    {34, {.power = 0, .summons = 401}},
    {33, {.power = 0}},
    {40, {}},
    {41, {.power = 1.2F}},
    {42, {.power = 1.5F, .selfBuff = 4201, .dashes = true}},
    {44, {.power = 1.1F}},
    {43, {.power = 0}},
    // The creatures' own: a claw, an arrow, a dark bolt, the warden's stomp and the wyvern's bite.
    {90, {}},
    {91, {}},
    {92, {.power = 1.2F}},
    {93, {.power = 1.6F, .hitBuff = 9101, .pushBack = 2}},
    {94, {}},
}};

struct BuffTick {
    std::int32_t buffId;
    float power;
};
// Buff 2001 ticks for a fifth of the attack and 3201 for a quarter. A buff without a row here,
// such as 2101, does not tick.
constexpr std::array<BuffTick, 2> kBuffTicks{{{2001, 0.2F}, {3201, 0.25F}}};

struct StatsEntry {
    std::int32_t tmplId;
    CreatureStats stats;
};
// Fields left out keep the defaults of CreatureStats: a reach of 1.2, a sight of 4, a swing every
// 1.6 seconds and a respawn after 12. Template 401, which skill 34 summons, has no lootId, so
// LootOf gives an empty list for it.
const std::array<StatsEntry, 11> kCreatures{{
    {101, {.level = 2, .maxHp = 120, .attack = 5, .sight = 3, .exp = 45, .lootId = 101}},
    {102,
     {.level = 5,
      .maxHp = 420,
      .attack = 12,
      .sight = 4,
      .exp = 180,
      .lootId = 102,
      .respawn = std::chrono::seconds{30}}},
    {103, {.level = 3, .maxHp = 180, .attack = 9, .exp = 90, .lootId = 103}},
    {104, {.level = 3, .maxHp = 140, .attack = 8, .reach = 5, .sight = 5, .exp = 95, .lootId = 103}},
    {105, {.level = 4, .maxHp = 240, .attack = 12, .reach = 5, .sight = 5, .exp = 110, .lootId = 103}},
    {106, {.level = 3, .maxHp = 220, .attack = 9, .swing = std::chrono::milliseconds{2'000}, .exp = 85, .lootId = 103}},
    {107, {.level = 3, .maxHp = 160, .attack = 8, .sight = 3, .exp = 60, .lootId = 101}},
    {108,
     {.level = 10,
      .maxHp = 3'000,
      .attack = 30,
      .reach = 1.8F,
      .sight = 5,
      .swing = std::chrono::milliseconds{2'000},
      .exp = 1'500,
      .lootId = 108,
      .isBoss = true,
      .respawn = std::chrono::seconds{60}}},
    {109, {.level = 4, .maxHp = 180, .attack = 12, .exp = 70, .lootId = 101}},
    {110, {.level = 4, .maxHp = 180, .attack = 12, .exp = 70, .lootId = 101}},
    {401, {.level = 1, .maxHp = 400, .attack = 0, .sight = 6, .swing = std::chrono::milliseconds{1'400}}},
}};

constexpr std::int32_t kSilver = 8'999'999;
// A goblin always leaves its ear and a few coins.
const std::array<Drop, 6> kGoblinLoot{{{kSilver, 5, 15, 100},
                                       {1502, 1, 1, 100},
                                       {1001, 1, 1, 25},
                                       {1401, 2, 4, 20},
                                       {1402, 2, 4, 15},
                                       {9400301, 1, 1, 5}}};
// Each row holds the item, the least, the most and the odds in a hundred. The odds here add up to
// 225, so they belong to each row by itself and are not shares of one roll.
const std::array<Drop, 6> kChiefLoot{{{kSilver, 30, 60, 100},
                                      {1003, 1, 2, 50},
                                      {1301, 1, 1, 30},
                                      {1201, 1, 1, 10},
                                      {9400002, 1, 1, 20},
                                      {9400101, 1, 1, 15}}};
// No row is certain here, unlike in the other three lists.
const std::array<Drop, 6> kCryptLoot{
    {{kSilver, 8, 20, 60}, {1001, 1, 1, 20}, {1002, 1, 1, 20}, {1401, 2, 4, 15}, {1402, 2, 4, 10}, {1302, 1, 1, 5}}};
const std::array<Drop, 6> kWardenLoot{{{1503, 1, 1, 100},
                                       {kSilver, 200, 400, 100},
                                       {1005, 1, 2, 100},
                                       {1303, 1, 1, 50},
                                       {1304, 1, 1, 25},
                                       {9400003, 1, 1, 50}}};

struct PotionEntry {
    std::int32_t tmpl;
    Potion potion;
};
// Health comes first, then mana: 1001 mends 50 health, 1002 gives back 40 mana, and 1005 does 120
// of both.
constexpr std::array<PotionEntry, 6> kPotions{
    {{1001, {50, 0}}, {1002, {0, 40}}, {1003, {200, 0}}, {1004, {0, 160}}, {1005, {120, 120}}, {1006, {80, 0}}}};

// The creatures' swings: a claw, a bone arrow, a dark bolt, the warden's stomp, the wyvern's bite.
constexpr std::int32_t kClaw = 9001;
// These are skill templates, whereas kSkillEffects goes by the skill ids 90 to 94. The buff that
// skill 93 puts on is also numbered 9101, but it is a different thing from this arrow.
constexpr std::int32_t kBoneArrow = 9101;
constexpr std::int32_t kDarkBolt = 9201;
constexpr std::int32_t kStomp = 9301;
constexpr std::int32_t kBite = 9401;
// Every so many swings the warden stomps.
constexpr std::int32_t kStompEvery = 4;

// Attack at level 1 and what each further level adds, by class: warrior, mage, taoist, assassin.
constexpr std::array<std::int32_t, 4> kBaseAttack{18, 20, 14, 19};
constexpr std::int32_t kAttackPerLevel = 4;

}  // namespace

// Each table is checked by itself, so a second call reads only those that are still empty.
void LoadTables(const std::filesystem::path& contentDir) {
    const auto tables = contentDir / "tables";
    if (SkillTmpl::IsConfigsEmpty()) SkillTmpl::LoadConfigs(tables);
    if (SkillShow::IsConfigsEmpty()) SkillShow::LoadConfigs(tables);
    if (BuffTmpl::IsConfigsEmpty()) BuffTmpl::LoadConfigs(tables);
    if (ItemTmpl::IsConfigsEmpty()) ItemTmpl::LoadConfigs(tables);
    // Upgrade levels lend the extras of their attribute rows.
    if (WeaponUpgrade::IsConfigsEmpty()) WeaponUpgrade::LoadConfigs(tables);
    if (CultivateAttribute::IsConfigsEmpty()) CultivateAttribute::LoadConfigs(tables);
    if (RoleLevelUp::IsConfigsEmpty()) RoleLevelUp::LoadConfigs(tables);
    if (RoleTitle::IsConfigsEmpty()) RoleTitle::LoadConfigs(tables);
}

// The span looks into the constant arrays above, so it stays valid for the whole run. An unknown
// class gets an empty one.
std::span<const std::int32_t> ClassSkills(std::int32_t classType) {
    switch (classType) {
        case 1: return kWarriorSkills;
        case 2: return kMageSkills;
        case 3: return kTaoistSkills;
        case 4: return kAssassinSkills;
        default: return {};
    }
}

// A skill without a row counts as a plain blow of power 1, not as one without effect, and the
// caller cannot tell the two apart.
SkillEffect EffectOf(std::int32_t skillId) {
    const auto found = std::ranges::find(kSkillEffects, skillId, &SkillEntry::skillId);
    return found == kSkillEffects.end() ? SkillEffect{} : found->effect;
}

float BuffTickPower(std::int32_t buffId) {
    const auto found = std::ranges::find(kBuffTicks, buffId, &BuffTick::buffId);
    return found == kBuffTicks.end() ? 0 : found->power;
}

// kStun comes from skill 14 and 9101 from the warden's stomp, skill 93. A further stunning buff
// has to be named here as well as in kSkillEffects.
bool Stuns(std::int32_t buffId) {
    return buffId == kStun || buffId == 9101;
}

std::int32_t CreatureSkillOf(std::int32_t tmplId, std::int32_t swing) {
    switch (tmplId) {
        case 104: return kBoneArrow;
        case 105: return kDarkBolt;
        // With a stomp every 4 swings, swings 0, 1 and 2 are claws and 3 is the stomp, then again
        // 7 and 11.
        case 108: return swing % kStompEvery == kStompEvery - 1 ? kStomp : kClaw;
        case 401: return kBite;
        default: return kClaw;
    }
}

CreatureStats StatsOf(std::int32_t tmplId) {
    const auto found = std::ranges::find(kCreatures, tmplId, &StatsEntry::tmplId);
    // Townsfolk and whatever else the table adds: hard to fell, and worth nothing.
    if (found == kCreatures.end()) return {.maxHp = 120, .sight = 0};
    return found->stats;
}

std::int32_t RoleAttack(std::int32_t classType, std::int32_t level) {
    // A class outside 1 to 4 is taken for the nearest one, so the index stays within the array;
    // ClassSkills gives such a class no skills instead.
    const auto index = static_cast<std::size_t>(std::clamp(classType, 1, 4) - 1);
    // A mage of level 10 gets 20 + 4 * 9 = 56. Levels below 1 count as 1.
    return kBaseAttack[index] + kAttackPerLevel * (std::max(level, 1) - 1);
}

std::span<const Drop> LootOf(std::int32_t lootId) {
    switch (lootId) {
        case 101: return kGoblinLoot;
        case 102: return kChiefLoot;
        case 103: return kCryptLoot;
        case 108: return kWardenLoot;
        default: return {};
    }
}

std::optional<Potion> PotionOf(std::int32_t tmpl) {
    const auto found = std::ranges::find(kPotions, tmpl, &PotionEntry::tmpl);
    if (found == kPotions.end()) return std::nullopt;
    return found->potion;
}

// The draws come in a fixed order, miss, spread, critical hit, and a miss or a heal uses fewer of
// them. Changing the order changes what a seeded generator yields.
Blow RollBlow(std::int32_t attack, float power, bool heals, std::mt19937& luck) {
    std::uniform_int_distribution<std::int32_t> hundred(0, 99);
    std::uniform_real_distribution<float> spread(1 - kSpread, 1 + kSpread);
    Blow blow;
    if (!heals && hundred(luck) < kMissInHundred) {
        blow.miss = true;
        return blow;
    }
    // An attack of 30 at power 1.2 is 36 before the spread and between 30.6 and 41.4 after it; a
    // critical hit then lifts the upper end to about 62.
    float amount = static_cast<float>(attack) * power * spread(luck);
    if (!heals && hundred(luck) < kCritInHundred) {
        blow.crit = true;
        amount *= kCritFactor;
    }
    // At least 1, even for a power of 0, so a caller that wants no blow at all has to skip the
    // roll.
    blow.amount = std::max(1, static_cast<std::int32_t>(std::lround(amount)));
    return blow;
}

std::int64_t ExpToNext(std::int32_t level) {
    // Zero means that no further level follows; AddExp relies on it to stop.
    if (level >= kHighestLevel) return 0;
    return RoleLevelUp::ExpToNext(level);
}

Progress AddExp(Progress from, std::int64_t gain) {
    Progress to = from;
    // A negative gain counts as none, so experience cannot be taken away through here.
    to.exp += std::max<std::int64_t>(gain, 0);
    // One gain may cross several levels. If level 1 needed 100 and level 2 needed 200, a gain of
    // 350 from an empty level 1 would end at level 3 with 50. Without the check for need > 0 the
    // loop would not end at the top, where 0 is needed and any experience suffices.
    for (std::int64_t need = ExpToNext(to.level); need > 0 && to.exp >= need; need = ExpToNext(to.level)) {
        to.exp -= need;
        ++to.level;
    }
    // At the top the experience stops short of a level that does not come.
    if (ExpToNext(to.level) == 0) to.exp = 0;
    return to;
}

}  // namespace sandbox::Combat
