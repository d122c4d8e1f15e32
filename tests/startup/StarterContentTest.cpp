/*
 * Checks that the starter game's content fits together: ids in one table must name rows of another
 * or keys of the art files, and text keys must have texts. The StarterContent tests read tables
 * that are loaded once for the whole suite and kept in static storage, so they must not change
 * them. Most of the checks look an id up and treat a null result as a dangling reference. The
 * StarterTexts tests use the shared StringConfig instead, and clear it before each load and at
 * their end.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/Recharge.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "gameConfigs/WorldLevel.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "sulo.CoreModule/Files.h"

namespace startup {
namespace {

namespace fs = std::filesystem;
namespace tables = game::data::config;

using testing::HasSubstr;

// The build has to define this macro. The folder's parent must also hold `src`, which the last
// test searches for keys.
const fs::path kContent = DAVO_CONTENT_DIR;
/// The icon sheet of items, skills and buffs is 8 cells wide and 32 high.
constexpr std::int32_t kIconCells = 8 * 32;
// The values of an item's `vocation_limit` and a skill row's `profession` that mean one particular
// class; rows with other values belong to none of the four.
constexpr std::array kClasses{1, 2, 3, 4};

/// The keys of an art entry file: each line that starts with a number and a colon.
std::set<std::int32_t> KeysOf(const fs::path& yaml) {
    std::set<std::int32_t> keys;
    // A file that does not open gives an empty set and no error here; the lookups in that set then
    // fail for each id.
    std::ifstream file(yaml);
    // Anchored to the start of the line, so only unindented keys count: "12:" gives 12, while an
    // indented "12:" inside an entry gives nothing.
    const std::regex key(R"(^(\d+):)");
    for (std::string line; std::getline(file, line);) {
        if (std::smatch match; std::regex_search(line, match, key)) keys.insert(std::stoi(match[1]));
    }
    return keys;
}

/// Loads every table of the starter game, once, and empties them again at the end.
class StarterContent : public testing::Test {
protected:
    // Runs once, before the suite's first test. A table added here also belongs in the teardown
    // and in the check for rows below.
    static void SetUpTestSuite() {
        const fs::path folder = kContent / "tables";
        tables::SceneTmpl::LoadConfigs(folder);
        tables::MonsterTmpl::LoadConfigs(folder);
        tables::SkillTmpl::LoadConfigs(folder);
        tables::ItemTmpl::LoadConfigs(folder);
        tables::RoleLevelUp::LoadConfigs(folder);
        tables::WorldLevel::LoadConfigs(folder);
        tables::CultivateAttribute::LoadConfigs(folder);
        tables::EquipBestValue::LoadConfigs(folder);
        tables::WeaponUpgrade::LoadConfigs(folder);
        tables::SkillShow::LoadConfigs(folder);
        tables::BuffTmpl::LoadConfigs(folder);
        tables::NpcFunction::LoadConfigs(folder);
        tables::AutoUseItem::LoadConfigs(folder);
        tables::RoleTitle::LoadConfigs(folder);
        tables::PlayerGuide::LoadConfigs(folder);
        tables::QuestTmpl::LoadConfigs(folder);
        tables::Recharge::LoadConfigs(folder);
        tables::EquipSet::LoadConfigs(folder);
    }
    // The rows live in static storage and would otherwise still be there for suites that run later
    // in the same process.
    static void TearDownTestSuite() {
        tables::SceneTmpl::ClearConfigs();
        tables::MonsterTmpl::ClearConfigs();
        tables::SkillTmpl::ClearConfigs();
        tables::ItemTmpl::ClearConfigs();
        tables::RoleLevelUp::ClearConfigs();
        tables::WorldLevel::ClearConfigs();
        tables::CultivateAttribute::ClearConfigs();
        tables::EquipBestValue::ClearConfigs();
        tables::WeaponUpgrade::ClearConfigs();
        tables::SkillShow::ClearConfigs();
        tables::BuffTmpl::ClearConfigs();
        tables::NpcFunction::ClearConfigs();
        tables::AutoUseItem::ClearConfigs();
        tables::RoleTitle::ClearConfigs();
        tables::PlayerGuide::ClearConfigs();
        tables::QuestTmpl::ClearConfigs();
        tables::Recharge::ClearConfigs();
        tables::EquipSet::ClearConfigs();
    }
};

// The other tests loop over the rows, and a loop over an empty table passes without checking
// anything. This test rules that out.
TEST_F(StarterContent, EveryTableHasRows) {
    EXPECT_FALSE(tables::SceneTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::MonsterTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::SkillTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::ItemTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::RoleLevelUp::IsConfigsEmpty());
    EXPECT_FALSE(tables::WorldLevel::IsConfigsEmpty());
    EXPECT_FALSE(tables::CultivateAttribute::IsConfigsEmpty());
    EXPECT_FALSE(tables::EquipBestValue::IsConfigsEmpty());
    EXPECT_FALSE(tables::WeaponUpgrade::IsConfigsEmpty());
    EXPECT_FALSE(tables::SkillShow::IsConfigsEmpty());
    EXPECT_FALSE(tables::BuffTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::NpcFunction::IsConfigsEmpty());
    EXPECT_FALSE(tables::AutoUseItem::IsConfigsEmpty());
    EXPECT_FALSE(tables::RoleTitle::IsConfigsEmpty());
    EXPECT_FALSE(tables::PlayerGuide::IsConfigsEmpty());
    EXPECT_FALSE(tables::QuestTmpl::IsConfigsEmpty());
    EXPECT_FALSE(tables::Recharge::IsConfigsEmpty());
    EXPECT_FALSE(tables::EquipSet::IsConfigsEmpty());
}

TEST_F(StarterContent, ItemsShowIconsLooksAndLootThatThePackerMakes) {
    const std::set<std::int32_t> looks = KeysOf(kContent / "units/players.yaml");
    const std::set<std::int32_t> loot = KeysOf(kContent / "items/loot.yaml");
    for (const tables::ItemTmpl* item : tables::ItemTmpl::Configs()) {
        // Adds the item's name to each failure within this round of the loop, as most of the
        // checks print only numbers.
        SCOPED_TRACE(item->name);
        // Cells are numbered from 1, so the valid icons are 1 to 256, and 0 is not a way to say
        // "no icon".
        EXPECT_THAT(item->icon, testing::AllOf(testing::Ge(1), testing::Le(kIconCells)));
        // Needed for every item, unlike the look below, which only items with a positive
        // `resourceId` have.
        EXPECT_TRUE(loot.contains(item->modeId)) << item->modeId;
        if (item->resourceId > 0) {
            EXPECT_TRUE(looks.contains(item->resourceId)) << item->resourceId;
            // The man's looks begin with 1, the woman's with 2. The servers dress a new role by the numbers of its
            // class's equipment, which end in the class and then 1 for the man's or 2 for the woman's.
            const std::int32_t sexDigit = item->sex_limit == 1 ? 1 : 2;
            // Looks have four digits: 1000 to 1999 for the man, 2000 to 2999 for the woman.
            EXPECT_EQ(item->resourceId / 1000, sexDigit);
            EXPECT_EQ(item->id % 10, sexDigit);
            // Takes the two digits before the last two. An id that ends in 0302 gives 3 after the
            // division and the remainder, so it must be limited to class 3. A negative limit is
            // raised to 0, so such an item needs 00 there.
            EXPECT_EQ(item->id / 100 % 100, std::max(item->vocation_limit, 0));
        }
        // Here and below, zero or less means that the item has no such link, and only a positive
        // id must lead to a row.
        if (item->strengthenId > 0) {
            EXPECT_NE(tables::WeaponUpgrade::Find(item->strengthenId), nullptr);
        }
        if (item->suitId_1 > 0) {
            EXPECT_NE(tables::EquipSet::Find(item->suitId_1), nullptr);
        }
        if (item->special_function == game::Constants::ITEM_FUNC_LearnSkill) {
            EXPECT_NE(tables::SkillTmpl::Find(item->special_function_value_1), nullptr);
        }
        // Compares two truth values, so it fails both ways: for equipment numbered at or below the
        // start, and for an id above it whose row lacks a slot or is not of type 2.
        EXPECT_EQ(item->id > game::Constants::ITEM_ID_EQUIP_START, item->equip_position >= 0 && item->type == 2);
    }
    for (const tables::EquipSet* set : tables::EquipSet::Configs()) {
        for (const std::int32_t part : set->suitEquipId) EXPECT_NE(tables::ItemTmpl::Find(part), nullptr) << part;
    }
    for (const tables::WeaponUpgrade* level : tables::WeaponUpgrade::Configs()) {
        // Not optional, in contrast to the items below, where a value of zero or less means that
        // nothing is needed.
        EXPECT_NE(tables::CultivateAttribute::Find(level->valeGroupId), nullptr);
        for (const std::int32_t need : {level->needItem1, level->needItem2, level->brokenItem}) {
            if (need > 0) {
                EXPECT_NE(tables::ItemTmpl::Find(need), nullptr) << need;
            }
        }
    }
    for (const tables::AutoUseItem* rule : tables::AutoUseItem::Configs()) {
        // Goes over pointers to the two lists, so neither is copied.
        for (const auto* list : {&rule->items, &rule->items2}) {
            for (const std::int32_t id : *list) EXPECT_NE(tables::ItemTmpl::Find(id), nullptr) << id;
        }
    }
}

TEST_F(StarterContent, EachClassStartsWithAWeaponAndArmourForBothSexes) {
    for (const std::int32_t vocation : kClasses) {
        for (const std::int32_t position : {game::Constants::EEP_RightHand, game::Constants::EEP_Body}) {
            // In `sex_limit` 1 is the man and 0 the woman, while the last digit of an item's id
            // uses 1 and 2.
            for (const std::int32_t sex : {0, 1}) {
                // Made anew for each of the 4 * 2 * 2 = 16 combinations, so its size is the count
                // for that one alone.
                std::vector<const tables::ItemTmpl*> found;
                tables::ItemTmpl::FindAll(
                    [&](const tables::ItemTmpl& item) {
                        return item.vocation_limit == vocation && item.equip_position == position &&
                               item.sex_limit == sex && item.level == 1;
                    },
                    found);
                // Exactly one: a second level 1 weapon for the same class and sex fails just as a
                // lacking one does.
                EXPECT_EQ(found.size(), 1u) << "class " << vocation << " slot " << position << " sex " << sex;
            }
        }
    }
}

TEST_F(StarterContent, SkillsHaveEveryLevelADisplayRowAndKnownEffects) {
    const std::set<std::int32_t> effects = KeysOf(kContent / "effects/spells.yaml");
    for (const tables::SkillTmpl* skill : tables::SkillTmpl::Configs()) {
        SCOPED_TRACE(skill->skillName);
        // The last two digits of a skill's id are its level, and the display row is stored under
        // level 1. Skill 10203 gives 10203 / 100 * 100 + 1 = 10201.
        EXPECT_NE(tables::SkillShow::Find(skill->id / 100 * 100 + 1), nullptr);
        // Zero ends the chain of levels. Any other value must be a skill that exists, or the skill
        // could not be raised further.
        if (skill->nextSkill != 0) {
            EXPECT_NE(tables::SkillTmpl::Find(skill->nextSkill), nullptr);
        }
        // Zero means no effect in that place; the three are checked alike against the same art
        // file.
        for (const std::int32_t effect : {skill->oneselfEffect, skill->targetEffect, skill->ballisticEffect}) {
            if (effect != 0) {
                EXPECT_TRUE(effects.contains(effect)) << effect;
            }
        }
        EXPECT_THAT(skill->icon, testing::AllOf(testing::Ge(1), testing::Le(kIconCells)));
    }
    // Counts display rows with `UseType` 1, and each class needs three of them or more.
    for (const std::int32_t vocation : kClasses) {
        std::vector<const tables::SkillShow*> active;
        tables::SkillShow::FindAll(
            [&](const tables::SkillShow& show) { return show.profession == vocation && show.UseType == 1; }, active);
        EXPECT_GE(active.size(), 3u) << vocation;
    }
    // Buffs take their effects from the same file as skills, so the set read at the top serves
    // here too.
    for (const tables::BuffTmpl* buff : tables::BuffTmpl::Configs()) {
        for (const std::int32_t effect : {buff->effectId, buff->buffBeginEffectId, buff->buffEndEffectId}) {
            if (effect != 0) {
                EXPECT_TRUE(effects.contains(effect)) << buff->id << ": " << effect;
            }
        }
    }
}

TEST_F(StarterContent, TheClassesSkillsAimEveryWayAndHoldAChannelADashASwitchAConsumableAndAPet) {
    // `kSwitch` and `kBuffRule` are both 3 but belong to different fields: the first is compared
    // with `UseType`, the second with `hangUpTepy`.
    constexpr std::int32_t kSwitch = 3;
    constexpr std::int32_t kBuffRule = 3;
    constexpr std::int32_t kTargetLacksBuffRule = 5;
    constexpr std::int32_t kSummonRule = 6;
    constexpr std::int32_t kPet = 13;
    std::set<std::int32_t> aims;
    // These gather over all four classes, so one skill of any class is enough to set a flag.
    bool channel = false, dash = false, toggle = false, consumable = false, summon = false;
    for (const tables::SkillShow* show : tables::SkillShow::Configs()) {
        // Display rows of other professions are left out, so they can neither supply an aim nor
        // set a flag.
        if (std::ranges::find(kClasses, show->profession) == kClasses.end()) continue;
        // A display row shares its id with its skill. The assertion ends the test on a null
        // result, since the lines below read through the pointer.
        const tables::SkillTmpl* skill = tables::SkillTmpl::Find(show->id);
        ASSERT_NE(skill, nullptr) << show->id;
        SCOPED_TRACE(skill->skillName);
        aims.insert(skill->skillTarget);
        channel = channel || skill->PilotTime > 0;
        dash = dash || skill->specialMoveSpeed > 0;
        toggle = toggle || show->UseType == kSwitch;
        // The skill names a kind of item, not an id, so at least one item must carry the same
        // kind.
        if (skill->skillConsumeType != 0) {
            consumable = true;
            std::vector<const tables::ItemTmpl*> burnt;
            tables::ItemTmpl::FindAll(
                [&](const tables::ItemTmpl& item) { return item.skillConsumeType == skill->skillConsumeType; }, burnt);
            EXPECT_FALSE(burnt.empty()) << "no item is what it burns";
        }
        // A buff renewed by the automatic fight names its group, or the fight casts it for ever.
        if (skill->hangUpTepy == kBuffRule || skill->hangUpTepy == kTargetLacksBuffRule) {
            std::vector<const tables::BuffTmpl*> group;
            // A buff's group is its id without the last two digits: 30102 and 30103 both belong to
            // group 301, which is what the skill's parameter has to name.
            tables::BuffTmpl::FindAll([&](const tables::BuffTmpl& buff) { return buff.id / 100 == skill->hangUpPar1; },
                                      group);
            EXPECT_FALSE(group.empty()) << "no buff of the group " << skill->hangUpPar1;
        }
        if (skill->hangUpTepy == kSummonRule) {
            summon = true;
            // Under this rule the parameter is a unit's id, not a buff group. Both parameters must
            // name the same unit, and it must be of the pet type.
            const tables::MonsterTmpl* pet = tables::MonsterTmpl::Find(skill->hangUpPar1);
            ASSERT_NE(pet, nullptr);
            EXPECT_EQ(pet->type2, kPet);
            EXPECT_EQ(skill->hangUpPar1, skill->hangUpPar2);
        }
    }
    // A set is iterated in ascending order, so this also fails when an aim outside 0 to 4 turns
    // up.
    EXPECT_THAT(aims, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(channel);
    EXPECT_TRUE(dash);
    EXPECT_TRUE(toggle);
    EXPECT_TRUE(consumable);
    EXPECT_TRUE(summon);
}

TEST_F(StarterContent, UnitsQuestsAndNpcFunctionsNameWhatExists) {
    std::set<std::int32_t> models = KeysOf(kContent / "units/monsters.yaml");
    // Units may take their model from either file. A key that is in both counts once.
    models.merge(KeysOf(kContent / "units/townsfolk.yaml"));
    for (const tables::MonsterTmpl* unit : tables::MonsterTmpl::Configs()) {
        SCOPED_TRACE(unit->name);
        EXPECT_TRUE(models.contains(unit->modelId)) << unit->modelId;
        // The list is flat and read in groups of three: empty or 6 numbers pass, 7 do not.
        EXPECT_EQ(unit->monsterPointId.size() % 3, 0u);
        for (const std::int32_t function : unit->functionList) EXPECT_NE(tables::NpcFunction::Find(function), nullptr);
    }
    for (const tables::NpcFunction* function : tables::NpcFunction::Configs()) {
        for (const std::int32_t id : function->SubMenu()) {
            // Only for this type are the listed ids functions themselves; for other types they are
            // not looked up.
            if (function->functionListType == tables::NpcFunction::kSubMenu) {
                EXPECT_NE(tables::NpcFunction::Find(id), nullptr) << function->id;
            }
        }
        // For this type `parameter` is the id of a recharge row.
        if (function->functionListType == 10) {
            EXPECT_NE(tables::Recharge::Find(function->parameter), nullptr);
        }
    }
    for (const tables::QuestTmpl* quest : tables::QuestTmpl::Configs()) {
        SCOPED_TRACE(quest->questTitle);
        // Both units are required, so unlike the quest before it and the rewards, zero is no way
        // to leave them out.
        EXPECT_NE(tables::MonsterTmpl::Find(quest->receiveNpcId), nullptr);
        EXPECT_NE(tables::MonsterTmpl::Find(quest->CompleteNpcId), nullptr);
        // Two parallel lists: the number at one position belongs to the monster at the same
        // position, so their lengths must agree.
        EXPECT_EQ(quest->monsterId.size(), quest->monsterNumber.size());
        for (const std::int32_t monster : quest->monsterId) EXPECT_NE(tables::MonsterTmpl::Find(monster), nullptr);
        // Zero marks a quest that has no other before it.
        if (quest->frontTask != 0) {
            EXPECT_NE(tables::QuestTmpl::Find(quest->frontTask), nullptr);
        }
        for (const std::int32_t reward :
             {quest->rewardItem1, quest->rewardItem2, quest->rewardItem3, quest->rewardItem4}) {
            if (reward != 0) {
                EXPECT_NE(tables::ItemTmpl::Find(reward), nullptr) << reward;
            }
        }
    }
}

/// The keys that the start-up, the updater, the login and the role screens and the fight ask for, each with the
/// placeholders that its callers fill; the fight's refusals by every code that the sandbox sends.
TEST(StarterTexts, HoldEveryKeyThatTheGameAsksForWithItsArguments) {
    struct Key {
        std::string key;
        // Left out in most entries, which then demand a text without placeholders.
        int arguments = 0;
    };
    std::vector<Key> keys{{"OK"},
                          {"Cancel"},
                          {"IKnow"},
                          {"Update_0", 1},
                          {"Update_6", 1},
                          {"Update_7", 1},
                          {"Update_8", 2},
                          {"Update_10", 1},
                          {"Update_15", 1},
                          {"Update_21", 2},
                          {"E_Client_3", 1},
                          {"E_Client_34", 1},
                          {"E_Client_35", 1},
                          {"Update_25", 1},
                          {"Update_27", 1},
                          {"Update_28", 1},
                          {"Update_29", 1},
                          {"Update_31", 1},
                          {"Update_32", 1}};
    // The updater's texts without arguments. Those with arguments stand in the list above and must
    // not be repeated here, since a key listed twice with different counts could not satisfy both.
    for (const int update : {1, 2, 3, 5, 9, 11, 12, 13, 14, 17, 18, 19, 20, 22, 23, 24, 26, 30, 33}) {
        keys.push_back({"Update_" + std::to_string(update)});
    }
    for (const int client : {0, 1, 2, 4, 5, 14, 15}) keys.push_back({"E_Client_" + std::to_string(client)});
    for (int code = 1; code <= 3; ++code) keys.push_back({"E_Login_" + std::to_string(code)});
    for (int code = 1; code <= 7; ++code) keys.push_back({"E_SelectRole_" + std::to_string(code)});
    keys.insert(keys.end(),
                {{"E_Client_31"},     {"E_Client_32"},   {"E_Client_107"},    {"E_Client_401", 2},  {"E_Client_402", 1},
                 {"E_Client_413", 1}, {"E_Pick_100", 1}, {"E_Pick_101"},      {"E_SkillCast_3", 1}, {"E_Client_36"},
                 {"E_Client_404"},    {"E_Client_405"},  {"E_Client_406", 1}, {"E_Client_409"},     {"E_Client_410", 4},
                 {"E_Client_411", 1}, {"E_Client_412"},  {"E_Client_507"},    {"E_Marry_4"},        {"E_Marry_5"},
                 {"E_QuestC_7", 1}});
    // Number 7 is left out because it is listed above with one argument.
    for (const int quest : {1, 4, 5, 8, 9, 10, 12}) keys.push_back({"E_QuestC_" + std::to_string(quest)});
    // Each family with its highest code: {"E_Pick", 5} stands for E_Pick_1 to E_Pick_5, all
    // without arguments.
    const std::vector<std::pair<std::string, int>> refusals{
        {"E_Combat", 11},   {"E_Pick", 5},   {"E_PK", 2},       {"E_Skill", 1}, {"E_UseItem", 1},
        {"E_SkillCast", 6}, {"E_Quest", 11}, {"E_RoleChat", 8}, {"E_Dak", 3},   {"E_Compose", 4}};
    for (const auto& [family, last] : refusals) {
        for (int code = 1; code <= last; ++code) {
            // E_SkillCast_3 is already listed with one argument. Adding it here with none would
            // demand that the same text both has and lacks {0}.
            if (family != "E_SkillCast" || code != 3) keys.push_back({family + "_" + std::to_string(code)});
        }
    }
    // Stalls: pricing, naming and the refusals of the client's own, and the names of the two currencies.
    keys.insert(keys.end(), {{"E_Client_201", 3},
                             {"E_Client_202"},
                             {"E_Client_203"},
                             {"E_Client_204"},
                             {"E_Client_205"},
                             {"E_Client_206"},
                             {"E_Client_207"},
                             {"Coin_1"},
                             {"Coin_4"}});
    // The cross server's refusals.
    for (const int code : {1, 2, 3, 5, 6}) keys.push_back({"E_Cross_" + std::to_string(code)});
    // The purchase box's refusal and the phone binding.
    keys.insert(keys.end(), {{"E_Client_601"}, {"E_Verify_1", 1}, {"E_Verify_7", 1}, {"E_Verify_8"}});
    // Fills the gap between E_Verify_1 and E_Verify_7, which take an argument and are listed
    // above.
    for (int code = 2; code <= 6; ++code) keys.push_back({"E_Verify_" + std::to_string(code)});

    for (const std::string_view file : {"textConfig.txt", "textConfig-ios.txt"}) {
        SCOPED_TRACE(file);
        // Clears what the previous round loaded; otherwise a key lacking in the second file could
        // be answered from the first.
        game::StringConfig::Clear();
        game::StringConfig::LoadFromFile(sulo::AsText(sulo::ReadFile(kContent / "texts" / file)));
        for (const Key& key : keys) {
            const auto text = game::StringConfig::GetValue(key.key);
            // Ends the test at the first key without a text, because the loop below reads through
            // `text`.
            ASSERT_TRUE(text) << key.key;
            for (int argument = 0; argument < 3; ++argument) {
                // The closing brace is not part of the search, so a placeholder with a format
                // after its number is found too. The comparison works both ways: with 2 arguments
                // the text must hold {0 and {1 but not {2, so a placeholder that no caller fills
                // fails as well.
                EXPECT_EQ(text->find("{" + std::to_string(argument)) != std::string::npos, argument < key.arguments)
                    << key.key;
            }
        }
        EXPECT_GE(game::StringConfig::loadingTips().size(), 4u);
    }
    game::StringConfig::Clear();
}

/// Every whole key that the client's code names has a text in the configuration archive's copy, which every platform
/// loads before the world, so that a key added to the code without its text fails here rather than on a screen.
TEST(StarterTexts, HoldEveryKeyThatTheCodeNames) {
    // Matches only a complete literal within its quotes, so a prefix that the code joins with a
    // number at run time is not collected. The delimiter `re` is needed because the pattern itself
    // contains a parenthesis followed by a quote, which would end a plain raw string.
    const std::regex keyLiteral(R"re("((?:E|C)_[A-Za-z]+_-?\d+|Update_\d+|Coin_\d+)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(kContent.parent_path() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Comments give keys as examples.
            const auto start = line.find_first_not_of(' ');
            // A blank line gives npos, which must be ruled out first, as compare throws for a
            // start beyond the end. Only lines that begin with the slashes are skipped; a key in a
            // comment after code still counts.
            if (start != std::string::npos && line.compare(start, 2, "//") == 0) continue;
            // Walks through all matches in the line, since one line can name several keys. Group 1
            // is the key without its quotes.
            for (std::sregex_iterator match(line.begin(), line.end(), keyLiteral), end; match != end; ++match) {
                keys.insert((*match)[1]);
            }
        }
    }
    // Guards against a search that finds little or nothing, for example after a change to the
    // pattern: with an empty set the loop below would pass without a check.
    ASSERT_GT(keys.size(), 100u);
    game::StringConfig::Clear();
    game::StringConfig::LoadFromFile(sulo::AsText(sulo::ReadFile(kContent / "texts" / "textConfig.txt")));
    // Does not stop at the first failure, so one run lists every key that lacks a text.
    for (const std::string& key : keys) EXPECT_TRUE(game::StringConfig::GetValue(key)) << key;
    game::StringConfig::Clear();
}

}  // namespace
}  // namespace startup
