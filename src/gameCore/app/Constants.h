/*
 * Gathers in one class the numbers that code compares with server data, and the tables that turn
 * some of them into texts, colours and icons. The enums are unscoped, so their members share the
 * scope of the class, are written as Constants::NAME and convert to integers without a cast.
 * Member names must therefore be unique across all the enums, which their prefixes help with. The
 * counts near the end size the tables, and two of them are derived from the last named member of
 * an enum. A raw number goes from a message or table into a TryGet function, which checks its
 * range.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Color.h"

namespace game {

/// The numbers by which the server and the client name attributes, states, slots, containers, currencies and channels,
/// and the fixed texts and colours that go with them. The numbers are the server's: never renumber them.
class Constants {
public:
    // The class has only static members, so an object of it would hold nothing.
    Constants() = delete;

    static constexpr float MAX_ANIM_TRANSITION = 0.36F;

    // The null kind is 4, not 0: a zeroed value reads as normal.
    enum kSkillSelectTargetType : std::uint8_t {
        kSkillSelectTargetTypeNormal = 0,
        kSkillSelectTargetTypeSelf = 1,
        kSkillSelectTargetTypePosition = 2,
        kSkillSelectTargetTypeDirection = 3,
        kSkillSelectTargetTypeNull = 4,
    };

    // Zero means enemies, so a value left at zero is not the same as kTargetLimitNone, which is 2.
    enum kTargetLimit : std::uint8_t {
        kTargetLimitEnemy = 0,
        kTargetLimitFriend = 1,
        kTargetLimitNone = 2,
    };

    enum kSceneType : std::uint8_t {
        kSceneTypeWorld = 0,
        kSceneTypeDungeon = 1,
        kSceneTypeArena = 2,
    };

    enum kActorType : std::uint8_t {
        kActorTypeMonster = 0,
        kActorTypePlayerRole = 1,
        kActorTypeOtherRole = 2,
    };

    // Starts at 1, so 0 matches no member.
    enum kMonsterType1 : std::uint8_t {
        kMonsterType1Monster = 1,
        kMonsterType1InteractiveElements = 2,
        kMonsterType1Npc = 3,
    };

    // Needs 16 bits, because 1000 does not fit into the single byte that most of the enums around
    // it use. The numbers have gaps, so they cannot index a dense table.
    enum kMonsterType2 : std::int16_t {
        kMonsterType2None = 1,
        kMonsterType2Summon = 12,
        kMonsterType2Pet = 13,
        kMonsterType2SkillBody = 14,
        kMonsterType2Ore = 1000,
    };

    // Starts at 1 as well; a zeroed value is none of these kinds.
    enum kSkillUseTye : std::int16_t {
        kSkillUseTyeActive = 1,
        kSkillUseTyePassive = 2,
        kSkillUseTyeSwitch = 3,
    };

    static constexpr std::int16_t kItemAquireModeUnpack = 96;

    // Depth offsets of world objects.
    static constexpr float kUnitY2ZOrder = 0.01F;
    static constexpr float kUnitDeadZOrder = 10;
    // Differs from kUnitDeadZOrder, 15 against 10, which keeps the two offsets apart.
    static constexpr float kLootItemZOrder = 15;

    // Shares its prefix with the state bits of ES below but has nothing to do with them: ES_Man
    // and ES_Dead are both 1. The two sex numbers are the indices into SEX_NAMES and the columns
    // of PLAYER_HEAD_ICON.
    static constexpr std::uint8_t ES_Woman = 0;
    static constexpr std::uint8_t ES_Man = 1;

    // Alternatives, not bits: 3 is ERolePK_Team, not ERolePK_Guild together with ERolePK_All.
    enum ERolePK : std::int32_t {
        ERolePK_Peace = 0,
        ERolePK_Guild = 1,
        ERolePK_All = 2,
        ERolePK_Team = 3,
        ERolePK_Justice = 4,
    };

    /// The parts of the role's state that the client asks the server for.
    enum ERIT : std::int32_t {
        // Consecutive numbers, not bits, so two parts cannot be joined in one value: 1 | 2 would
        // be ERIT_ClientConfig.
        ERIT_Att = 0,
        ERIT_Skill = 1,
        ERIT_Item = 2,
        ERIT_ClientConfig = 3,
        ERIT_FrindAndEnemy = 4,
        ERIT_CompleteQuest = 5,
        ERIT_IncompleteQuest = 6,
        ERIT_Money = 7,
        ERIT_Reputation = 8,
        ERIT_Guild = 9,
        ERIT_MasterPrentice = 10,
        ERIT_paimai = 11,
        ERIT_bank = 12,
        ERIT_Other = 13,
        ERIT_Pet_Sns_info = 14,
        ERIT_Achievement = 15,
        ERIT_EnterGame = 16,
        ERIT_RepetEnterGame = 17,
        ERIT_OpenServerAct = 18,
        ERIT_Hero = 19,
    };

    /// Bits of a unit's state word.
    enum ES : std::int32_t {
        // States combine with | and are tested with &. A unit that is both ES_Dizzy and ES_Tie has
        // 2 | 4 = 6, so comparing the whole word with one member fails as soon as a second state
        // is set. Combining members gives a plain integer, not an ES.
        ES_Dead = 1 << 0,
        ES_Dizzy = 1 << 1,
        ES_Tie = 1 << 2,
        ES_Spor = 1 << 3,
        ES_Invincible = 1 << 4,
        ES_Lurk = 1 << 5,
        ES_DisArm = 1 << 6,
        ES_NoSkill = 1 << 7,
        ES_Special = 1 << 8,
        ES_Feat = 1 << 9,
        // Bit 10 here, while ERS_Combat is bit 1 of the role's word. The two words must not be
        // tested with each other's members.
        ES_Combat = 1 << 10,
        ES_Occupied = 1 << 11,
        ES_Assault = 1 << 12,
        ES_Undying = 1 << 13,
        ES_Protect = 1 << 14,
    };

    /// Bits of a role's state word.
    enum ERS : std::int64_t {
        // Written with 1LL because the higher members do not fit a 32-bit integer. Keep the role's
        // word in 64 bits wherever it is stored or passed on.
        ERS_Safeguard = 1LL << 0,
        // Has the value 2, the same as ES_Dizzy in the unit's word; the compiler does not stop a
        // mix-up, since both convert to integers.
        ERS_Combat = 1LL << 1,
        ERS_PK = 1LL << 2,
        ERS_Arena = 1LL << 3,
        ERS_SafeArea = 1LL << 4,
        ERS_PVPArea = 1LL << 5,
        ERS_StallArea = 1LL << 6,
        ERS_PVP = 1LL << 7,
        ERS_Shop = 1LL << 8,
        ERS_Exchange = 1LL << 9,
        ERS_Stall = 1LL << 10,
        ERS_StallSet = 1LL << 11,
        ERS_PrisonArea = 1LL << 12,
        ERS_Mount = 1LL << 13,
        ERS_WaterWalk = 1LL << 14,
        ERS_Mount2 = 1LL << 15,
        ERS_Commerce = 1LL << 16,
        ERS_PetExchange = 1LL << 17,
        ERS_Prictice = 1LL << 18,
        ERS_KongFu = 1LL << 19,
        ERS_CommonArea = 1LL << 20,
        ERS_RealSafeArea = 1LL << 21,
        ERS_GuildBattle = 1LL << 22,
        ERS_NoPunishArea = 1LL << 23,
        ERS_ComPractice = 1LL << 24,
        ERS_HangArea = 1LL << 25,
        ERS_Hang = 1LL << 26,
        ERS_Fishing = 1LL << 27,
        ERS_Carry = 1LL << 28,
        ERS_Comprehend = 1LL << 29,
        ERS_Dancing = 1LL << 30,
        // Bit 31 is the sign bit of a 32-bit integer, and the members after it lie beyond 32 bits.
        // Narrowing the word to 32 bits would drop ERS_ComprehendArea, ERS_DancingArea,
        // ERS_IsGrayName and ERS_Parade without an error.
        ERS_KongFuArea = 1LL << 31,
        ERS_ComprehendArea = 1LL << 32,
        ERS_DancingArea = 1LL << 33,
        ERS_IsGrayName = 1LL << 34,
        ERS_Parade = 1LL << 35,
        // The server's end mark leaves room for bits that it has not named.
        ERS_End = 1LL << 39,
    };

    /// Kinds of item container.
    enum EICT : std::uint8_t {
        // Containers count from 1; 0 names none of them.
        EICT_Bag = 1,
        EICT_Quest = 2,
        EICT_Baibao = 3,
        EICT_RoleWare = 4,
        EICT_Equip = 5,
        EICT_EquipUpgrade = 6,
    };

    /// Equipment slots.
    enum EEP : std::int32_t {
        // The reason for a signed type: 0 is already the right hand, so "no slot" has to be
        // negative. Test for it before using a slot as an index.
        EEP_None = -1,
        EEP_RightHand = 0,
        EEP_Hamlet = 1,
        EEP_Body = 2,
        EEP_Feet = 3,
        EEP_Body1 = 4,
        EEP_Wrist1 = 5,
        EEP_Wrist2 = 6,
        EEP_Waist = 7,
        EEP_Neck = 8,
        EEP_Finger1 = 9,
        EEP_Finger2 = 10,
        EEP_Shipin1 = 11,
        EEP_Fashion = 12,
        EEP_BagGrid = 13,
        EEP_Hair = 14,
        EEP_Blood = 15,
        // The left hand is 16 and the right hand 0, whereas the wrists (5 and 6) and the fingers
        // (9 and 10) are neighbours. Do not work out one slot of a pair from the other by adding
        // 1.
        EEP_LeftHand = 16,
        EEP_Leg = 17,
        // The highest slot. There is no count member, so an array over the slots needs EEP_Head +
        // 1 = 19 places.
        EEP_Head = 18,
    };

    // Lies one below ITEM_ID_EQUIP_START, so a test for equipment by id does not catch it, nor the
    // smaller id below.
    static constexpr std::int32_t ITEM_ID_GOLD_REWARD = 8999999;
    static constexpr std::int32_t ITEM_ID_YUANBAO_REWARD = 8888888;
    /// Item template ids above it are equipment.
    static constexpr std::int32_t ITEM_ID_EQUIP_START = 9000000;

    // Item use functions.
    static constexpr std::uint8_t ITEM_FUNC_LearnSkill = 8;
    static constexpr std::uint8_t ITEM_FUNC_luckYou = 4;
    static constexpr std::uint8_t ITEM_FUNC_sendCommand = 79;
    static constexpr std::uint8_t ITEM_FUNC_VerifyBox = 80;

    /// Kinds of the role's money. The server has no kind 3.
    enum ECCT : std::uint8_t {
        // An array indexed by these numbers needs ECCT_Exploits + 1 = 8 places, of which 0 and 3
        // stay unused.
        ECCT_BagSilver = 1,
        ECCT_BagDiamond = 2,
        ECCT_BaiBaoYuanBao = 4,
        ECCT_ExchangeVolume = 5,
        ECCT_BagBindSilver = 6,
        ECCT_Exploits = 7,
    };

    /// Bind states of an item.
    enum EBS : std::uint8_t {
        // The bound states run from 2 to 6; 0 and 1 are not among them, so a test for "not zero"
        // does not tell whether an item is bound.
        EBS_Unknown = 0,
        EBS_Unbind = 1,
        EBS_Bind = 2,
        EBS_NPC_Bind = 3,
        EBS_SYSTEM_Bind = 4,
        EBS_Equip_Bind = 5,
        EBS_Mohun_Bind = 6,
    };

    /// Chat channels.
    enum ESCC : std::uint8_t {
        ESCC_Common = 0,
        ESCC_Secret = 1,
        ESCC_Team = 2,
        ESCC_Guild = 3,
        ESCC_Map = 4,
        ESCC_World = 5,
        ESCC_Qianli = 6,
        ESCC_Affiche = 7,
        ESCC_System = 8,
        // The number of channels, not a channel: it sizes an array over 0 to 8 and has to grow
        // with a new member.
        ESCC_NUM = 9,
    };

    static constexpr std::int32_t MAX_FRIENDNUM = 50;
    static constexpr std::int32_t MAX_BLACKLIST = 20;
    static constexpr std::int32_t MAX_ENEMYNUM = 20;

    enum kQuestState : std::uint8_t {
        kQuestState_canAccept = 0,
        kQuestState_progressing = 1,
        kQuestState_canFinish = 2,
        kQuestState_accept_level_close = 3,
        kQuestState_accept_level_too_high = 4,
        kQuestState_accept_premise_quest = 5,
        kQuestState_accept_player_level_too_high = 6,
        // Jumps from 6 to 10, so 7 to 9 match no member. Compare by name, and do not index a table
        // of eight entries with a state.
        kQuestState_completed = 10,
    };

    /// Attribute types of the role and of item attributes. Types 99 to 109 have neither a member nor a name.
    enum ERA : std::int32_t {
        // The values are not written out: they count up from 0 in the order of the lines. A member
        // inserted or removed in the middle would shift all that follow, away from the server's
        // numbers and from ERA_NAMES.
        ERA_Physique,
        ERA_Strength,
        ERA_InnerForce,
        ERA_Agility,
        ERA_Pneuma,
        ERA_Technique,
        ERA_AttPoint,
        ERA_TalentPoint,
        // The maximum and the current value are separate types: 8 and 9 for HP, 10 and 11 for MP.
        ERA_MaxHP,
        ERA_HP,
        ERA_MaxMP,
        ERA_MP,
        ERA_ExAttack,
        ERA_ExDefense,
        ERA_InAttack,
        ERA_InDefense,
        ERA_HitRate,
        ERA_Dodge,
        ERA_ShenAttack,
        ERA_Crit_Rate,
        ERA_Crit_Amount,
        ERA_UnCrit_Rate,
        ERA_UnCrit_Amount,
        ERA_HPRegainRate,
        ERA_MPRegainRate,
        ERA_Rage,
        ERA_RageRegainRate,
        ERA_ReduceCd,
        ERA_Wuhuen,
        ERA_Speed_XZ,
        ERA_Speed_Y,
        ERA_Speed_Swim,
        ERA_Speed_Mount,
        // Has the value 33, a handy point for checking the count after an edit.
        ERA_ExAttackMin,
        ERA_ExAttackMax,
        ERA_InAttackMin,
        ERA_InAttackMax,
        ERA_ArmorEx,
        ERA_ArmorIn,
        ERA_Derate_Ordinary,
        ERA_Derate_Soil,
        ERA_Derate_Gold,
        ERA_Derate_Wood,
        ERA_Derate_Fire,
        ERA_Derate_Water,
        ERA_Derate_Injury,
        ERA_Derate_Stunt,
        ERA_Derate_ExAttack,
        ERA_Derate_InAttack,
        ERA_Derate_ALL,
        ERA_Bounce,
        ERA_Derate_Bounce,
        ERA_Resist_Bleeding,
        ERA_Derate_Boss,
        ERA_Derate_Monster,
        ERA_Derate_Warrior,
        ERA_Derate_Mage,
        ERA_Derate_Taoist,
        ERA_Derate_Tie,
        ERA_Derate_Tie_Time,
        ERA_Inspiration,
        ERA_Luck,
        ERA_Inc_Boss,
        ERA_Inc_Monster,
        ERA_Inc_Warrior,
        ERA_Inc_Mage,
        ERA_Inc_Taoist,
        ERA_Exp_Add_Rate,
        ERA_Money_Add_Rate,
        ERA_Loot_Add_Rate,
        ERA_Regain_Addtion,
        ERA_Enmity_Degree,
        ERA_Shape,
        ERA_Knowledge,
        ERA_PetCapturePro,
        ERA_PetVariationPro,
        ERA_TiLi,
        ERA_GongFa,
        ERA_Strike,
        ERA_Derate_InWater,
        ERA_Extra_Crit,
        ERA_MaxPetNum,
        ERA_Derate_Assassin,
        ERA_Inc_Assassin,
        ERA_DerateBreakShield,
        ERA_KillLootAddRate,
        ERA_DeadLootReduceRate,
        ERA_Extra_Dodge,
        ERA_LevelSuppress,
        ERA_SkillHitRate,
        ERA_SkillDodge,
        ERA_DrugDodge,
        ERA_Parry,
        ERA_ParryRate,
        ERA_UnParry,
        ERA_BagGrid,
        ERA_WareGrid,
        ERA_MaxBagWeight,
        // Has the value 98 and is the last type with a text. kNamedAttributeCount is computed from
        // it, so a member added after it needs that count and ERA_NAMES extended too.
        ERA_MaxRoleWeight,
        // The server's end mark, past the unnamed types.
        ERA_End = 110,
    };

    /// Indices into the attribute array of another player's role data.
    enum ERRA : std::int32_t {
        // A numbering of its own, again counted from 0 by the order of the lines. ERRA_MaxHP is 0
        // where ERA_MaxHP is 8, so an ERRA index must not go to TryGetAttributeName, which would
        // answer 0 with the text of ERA_Physique.
        ERRA_MaxHP,
        ERRA_HP,
        ERRA_MaxMP,
        ERRA_MP,
        // The distance to ERA is not constant: MP is 3 here and 11 there, rage 4 here and 25
        // there. Converting takes a mapping member by member, not an offset.
        ERRA_Rage,
        ERRA_Speed_XZ,
        ERRA_Speed_Y,
        ERRA_Speed_Swim,
        ERRA_Speed_Mount,
        ERRA_Shape,
        ERRA_HitRate,
        ERRA_Dodge,
        ERRA_Crit_Rate,
        ERRA_UnCrit_Rate,
        ERRA_Crit_Amount,
        ERRA_UnCrit_Amount,
        ERRA_HPRegainRate,
        ERRA_MPRegainRate,
        ERRA_RageRegainRate,
        ERRA_ReduceCd,
        ERRA_ExAttackMin,
        ERRA_ExAttackMax,
        ERRA_InAttackMin,
        ERRA_InAttackMax,
        ERRA_ArmorEx,
        ERRA_ArmorIn,
        ERRA_ExAttack,
        ERRA_ExDefense,
        ERRA_InAttack,
        ERRA_InDefense,
        ERRA_Luck,
        ERRA_ShengW,
        ERRA_GongFa,
        ERRA_Derate_Wood,
        ERRA_Derate_Fire,
        ERRA_DerateBreakShield,
        ERRA_Derate_Water,
        ERRA_Derate_InWater,
        ERRA_Derate_Injury,
        ERRA_Derate_InAttack,
        ERRA_Strike,
        ERRA_Derate_ALL,
        ERRA_Bounce,
        ERRA_Derate_Bounce,
        ERRA_Resist_Bleeding,
        ERRA_Derate_Boss,
        ERRA_Derate_Monster,
        ERRA_Derate_Warrior,
        ERRA_Derate_Mage,
        ERRA_Derate_Taoist,
        ERRA_Derate_Assassin,
        ERRA_Inc_Boss,
        ERRA_Inc_Monster,
        ERRA_Inc_Warrior,
        ERRA_Inc_Mage,
        ERRA_Inc_Taoist,
        ERRA_Inc_Assassin,
        ERRA_Exp_Add_Rate,
        ERRA_Money_Add_Rate,
        ERRA_Loot_Add_Rate,
        ERRA_Derate_Tie,
        ERRA_Derate_Tie_Time,
        ERRA_PetCapturePro,
        ERRA_PetVariationPro,
        ERRA_Extra_Crit,
        ERRA_MaxPetNum,
        ERRA_KillLootAddRate,
        ERRA_DeadLootReduceRate,
        ERRA_Extra_Dodge,
        ERRA_LevelSuppress,
        ERRA_SkillHitRate,
        ERRA_SkillDodge,
        ERRA_DrugDodge,
        ERRA_Parry,
        ERRA_ParryRate,
        ERRA_UnParry,
    };
    // Comes to 76, for the indices 0 to 75. It hangs on the last member, so one added after
    // ERRA_UnParry has to take its place here.
    static constexpr std::size_t kOtherRoleAttributeCount = ERRA_UnParry + 1;

    // Sizes both colour tables, for qualities 0 to 6. Raising it without adding entries still
    // compiles and leaves an empty colour text at the end.
    static constexpr std::size_t kQualityCount = 7;
    // Counts class 0, "none", so the real classes are 1 to 4.
    static constexpr std::size_t kProfCount = 5;
    static constexpr std::size_t kSexCount = 2;
    // 98 + 1 = 99, the types 0 to 98. ERA_End would be wrong here, as it also counts the types
    // without a name.
    static constexpr std::size_t kNamedAttributeCount = ERA_MaxRoleWeight + 1;

    // The tables, indexed by the number they name. Numbers from the wire or a table go through the lookups below.

    /// The colour of best equipment.
    static const engine::Color mBestEquipColor;
    /// By item quality.
    static const std::array<engine::Color, kQualityCount> ItemQualityColors;
    /// The same colours as rich-text colour texts.
    static const std::array<std::string_view, kQualityCount> ItemQualityColors_Str;
    // Woman first, then man, as ES_Woman and ES_Man number them.
    static const std::array<std::string_view, kSexCount> SEX_NAMES;
    /// By class: none, warrior, mage, taoist, assassin.
    static const std::array<std::string_view, kProfCount> ProfNames;
    /// Head icon numbers, [class][sex].
    static const std::array<std::array<std::uint8_t, kSexCount>, kProfCount> PLAYER_HEAD_ICON;
    static const std::array<std::string_view, kNamedAttributeCount> ERA_NAMES;
    /// By the bind byte of an item record: tradable, then the same text for every bound state.
    static const std::array<std::string_view, 7> LockStateNames;
    /// By skill consumable kind; kind 0 consumes nothing and has no name.
    static const std::array<std::optional<std::string_view>, 3> SKILL_CONSUME_ITEM_TYPE_NAME;
    /// Guild ranks.
    static const std::array<std::string_view, 8> GUILD_TAG_NAME;

    // Each gives nothing for a number outside its table.

    static std::optional<engine::Color> TryGetItemQualityColor(std::int64_t quality);
    // The view points at a string literal, as do those of the other name lookups, so it stays
    // valid for the whole run and needs no copy.
    static std::optional<std::string_view> TryGetItemQualityColorStr(std::int64_t quality);
    static std::optional<std::string_view> TryGetSexName(std::int64_t sex);
    static std::optional<std::string_view> TryGetProfName(std::int64_t prof);
    // The class comes before the sex, and swapped arguments can still give an answer: (1, 0) gives
    // icon 2, but (0, 1) gives icon 0.
    static std::optional<std::uint8_t> TryGetHeadIcon(std::int64_t prof, std::int64_t sex);
    /// Attribute types 99 and above have no name.
    static std::optional<std::string_view> TryGetAttributeName(std::int64_t type);
    // Answers for 0 to 6; 0 is the tradable state.
    static std::optional<std::string_view> TryGetLockStateName(std::int64_t bind);
    /// Also nothing for kind 0.
    static std::optional<std::string_view> TryGetSkillConsumeItemTypeName(std::int64_t kind);
    static std::optional<std::string_view> TryGetGuildTagName(std::int64_t rank);
};

}  // namespace game
