#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace sandbox {

/// The rules of the fight that the tables leave to the server: what each class knows, how strong creatures are, what
/// they drop, how a blow is rolled and how experience adds up to levels.
namespace Combat {

/// Reads the skill, buff, item, level and title tables that the world needs, unless they are read already.
void LoadTables(const std::filesystem::path& contentDir);

/// The highest level that a role reaches.
inline constexpr std::int32_t kHighestLevel = 60;

// Unit-state bits that the sandbox sets.
inline constexpr std::int32_t kDead = 1;
inline constexpr std::int32_t kDizzy = 2;

// The refusals of a cast, a revival or a PK switch, as the client's texts name them. 81 refuses without a word.
inline constexpr std::int32_t kUnknownSkill = 1;
inline constexpr std::int32_t kCoolingDown = 2;
inline constexpr std::int32_t kNoMana = 3;
inline constexpr std::int32_t kNoTarget = 4;
inline constexpr std::int32_t kOutOfRange = 5;
inline constexpr std::int32_t kNotAnEnemy = 6;
inline constexpr std::int32_t kStunned = 7;
inline constexpr std::int32_t kCasterDead = 8;
inline constexpr std::int32_t kNoConsumable = 9;
inline constexpr std::int32_t kNotDead = 10;
inline constexpr std::int32_t kPassive = 11;
inline constexpr std::int32_t kSilentRefusal = 81;

// The refusals of a pickup.
inline constexpr std::int32_t kNoSuchItem = 1;
inline constexpr std::int32_t kTooFar = 2;
inline constexpr std::int32_t kNotYours = 3;
inline constexpr std::int32_t kBagFull = 4;

// The refusals of a PK switch and of a pet's orders.
inline constexpr std::int32_t kUnknownMode = 1;
inline constexpr std::int32_t kPeacefulMap = 2;
inline constexpr std::int32_t kNoPet = 5;

// Buffs that the server itself puts on.
inline constexpr std::int32_t kStun = 1201;
inline constexpr std::int32_t kManaShield = 2501;
inline constexpr std::int32_t kSpiritShield = 3101;
inline constexpr std::int32_t kWarCry = 1101;

/// The skills of a class, as skill ids, the normal attack first.
std::span<const std::int32_t> ClassSkills(std::int32_t classType);

/// What a skill does besides the blow that its template describes.
struct SkillEffect {
    /// The blow against the caster's attack; 0 for none.
    float power = 1;
    /// Put on whom it strikes, or on the caster.
    std::int32_t hitBuff = 0;
    std::int32_t selfBuff = 0;
    /// It mends instead of harming.
    bool heals = false;
    /// It throws whom it strikes back, this far.
    float pushBack = 0;
    /// It carries the caster along its aim.
    bool dashes = false;
    /// The creature template that it calls.
    std::int32_t summons = 0;
};
SkillEffect EffectOf(std::int32_t skillId);

/// A buff's blow or mending every second while it lasts, against the attack of whoever put it on; 0 for none.
float BuffTickPower(std::int32_t buffId);

/// Whether the buff keeps its bearer from moving and acting.
bool Stuns(std::int32_t buffId);

/// The skill template of a creature's swing; some mix in a stronger one now and then.
std::int32_t CreatureSkillOf(std::int32_t tmplId, std::int32_t swing);

/// How strong a creature is and what it is worth.
struct CreatureStats {
    std::int32_t level = 1;
    std::int32_t maxHp = 0;
    std::int32_t attack = 0;
    /// How near it must be to strike, in world units.
    float reach = 1.2F;
    /// How near a role must come before it gives chase.
    float sight = 4;
    std::chrono::milliseconds swing{1'600};
    std::int64_t exp = 0;
    std::int32_t lootId = 0;
    bool isBoss = false;
    std::chrono::seconds respawn{12};
};
CreatureStats StatsOf(std::int32_t tmplId);

/// What a role of that class hits with at its level.
std::int32_t RoleAttack(std::int32_t classType, std::int32_t level);

/// A possible drop: an item template, how many, and the odds in a hundred.
struct Drop {
    std::int32_t item = 0;
    std::int16_t least = 1;
    std::int16_t most = 1;
    std::int32_t chance = 100;
};
std::span<const Drop> LootOf(std::int32_t lootId);

/// What a potion restores; nothing for an item that is no potion.
struct Potion {
    std::int32_t hp = 0;
    std::int32_t mp = 0;
};
std::optional<Potion> PotionOf(std::int32_t tmpl);

/// One rolled blow.
struct Blow {
    std::int32_t amount = 0;
    bool miss = false;
    bool crit = false;
};
/// The blow of that power against that attack; heals neither miss nor strike hard. `luck` rolls it.
Blow RollBlow(std::int32_t attack, float power, bool heals, std::mt19937& luck);

/// The experience that a role needs from the start of its level to the next; 0 at the highest level.
std::int64_t ExpToNext(std::int32_t level);
/// The level and the experience within it after a gain, at most up to the highest level.
struct Progress {
    std::int32_t level = 1;
    std::int64_t exp = 0;
};
Progress AddExp(Progress from, std::int64_t gain);

}  // namespace Combat
}  // namespace sandbox
