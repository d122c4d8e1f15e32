/*
 * Checks the coloured texts that ItemPopupTextBuilder makes for items, templates and equipment,
 * string against string. The fixture fills small config tables and a cached role, and the helpers
 * Attributes, Source and Set each run one section builder on an empty string. The earlier tests
 * fix the sections one by one; the last two check whole texts, partly put together from the
 * helpers' output. The builder reads the tables, the role and the clock's zone by itself, so they
 * have to be set before a text is built.
 */
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/ValidUntilText.h"
#include "gameCore/views/items/ItemPopupTextBuilder.h"
#include "gameProtocal/role/Attributes.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace data::config;
using B = ItemPopupTextBuilder;
using nolt::tagRoleAttEffect;

constexpr std::int32_t kPotion = 1003;
constexpr std::int32_t kScroll = 1101;
constexpr std::int32_t kTome = 1201;
constexpr std::int32_t kGem = 2001;
constexpr std::int32_t kChest = 3001;
constexpr std::int32_t kSword = 9100101;
constexpr std::int32_t kSetHelm = 9300101;
constexpr std::int32_t kSetBoots = 9400101;

// The builder writes this heading even when only luck or a type without a name follows, so each
// expected attribute text starts with it.
constexpr std::string_view kBase = "<color=#ecde04>[基础属性]</color>\n";

/// Owns the parts of a set that it is given.
class Wearing final : public IEquipSuitContent {
public:
    explicit Wearing(std::unordered_set<std::int32_t> parts) : mParts(std::move(parts)) {}
    // Replaces what the set held before and ignores the id, so one Wearing gives the same answer
    // whichever set is asked about.
    void GetExistedSuitParts(std::int32_t /*suitId*/, std::unordered_set<std::int32_t>& outPartsHash) const override {
        outPartsHash = mParts;
    }

private:
    std::unordered_set<std::int32_t> mParts;
};

/// The parts one after the other.
std::string Cat(std::initializer_list<std::string_view> parts) {
    // The parts are only views, so what they point to has to live until the call returns.
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

ServerTime::WallTime At(int month, int day, std::chrono::minutes time) {
    // At(3, 15, 13h + 5min) is 13:05 on 15 March 2024. It carries no zone; GetServFormatTime turns
    // it into the number that the server would send.
    return std::chrono::local_days(std::chrono::year(2024) / month / day) + time;
}

/// Tables of a potion, a scroll, a tome for the second rebirth, a gem, a chest and a sword of a five-part set with an
/// upgrade row, for a role of level 25 after its second rebirth, whose device keeps the server's zone.
class ItemPopupTextBuilderTest : public testing::Test {
protected:
    // The tables are static, so each is cleared before its rows go in. The rows lead to each
    // other: the sword names upgrade row 500 and set 7, and row 500 names cultivation row 40. An
    // id changed in one table has to be changed in the others.
    ItemPopupTextBuilderTest() {
        ItemTmpl::ClearConfigs();
        ItemTmpl::AddConfigsByJson(R"({"data": [
            {"id": 1003, "name": "Healing Potion", "desc": "Restores 200 health.", "use_times": 5, "weigth": 1},
            {"id": 1101, "name": "Scroll of Return", "level": 30, "use_times": 1, "time_limit": 3600,
             "templateText": "Carries its reader home."},
            {"id": 1201, "name": "Tome", "NeedChangeJobLv": 2, "level": 40, "desc": "  "},
            {"id": 2001, "name": "Ruby", "desc2": "Ruby: attack +5"},
            {"id": 3001, "name": "Old Chest"},
            {"id": 9100101, "name": "Training Sword", "level": 1, "weigth": 4, "newnessToUse": 10, "strengthenId": 500,
             "suitId_1": 7, "desc": "A plain blade.", "time_limit": 86400},
            {"id": 9200101, "name": "Plate"}, {"id": 9300101, "name": "Helm"}, {"id": 9400101, "name": "Boots"},
            {"id": 9500101, "name": "Gloves"}]})");
        // Row 501 names cultivation 41, which is left out on purpose: the sword at level 2 reaches
        // it and must show no upgrade.
        WeaponUpgrade::ClearConfigs();
        WeaponUpgrade::AddConfigsByJson(R"({"data": [{"id": 500, "valeGroupId": 40, "maxLv": 10,
            "tipsText": "Every blow +2"}, {"id": 501, "valeGroupId": 41, "maxLv": 10}]})");
        // Type 34 stands here twice, with 2 and with 9, to show that only the first pair of a type
        // counts.
        CultivateAttribute::ClearConfigs();
        CultivateAttribute::AddConfigsByJson(R"({"data": [{"id": 40, "att_type_1": 16, "att_value_1": 1,
            "att_type_2": 34, "att_value_2": 2, "att_type_3": 34, "att_value_3": 9}]})");
        // The last part, 9999999, has no item template, and the expected texts of the set leave it
        // out.
        EquipSet::ClearConfigs();
        EquipSet::AddConfigsByJson(R"({"data": [{"id": 7, "active_number_1": 2, "setDescribe1": "Attack +5",
            "active_number_2": 4, "setDescribe2": "Defence +10",
            "suitEquipId": [9100101, 9200101, 9300101, 9400101, 9500101, 9999999]}]})");
        // Entry 4 has a text of one blank, which has to count as no text.
        EquipBestValue::ClearConfigs();
        EquipBestValue::AddConfigsByJson(R"({"data": [{"id": 3, "describeText": "Strikes twice"},
            {"id": 4, "describeText": " "}]})");
        MonsterTmpl::ClearConfigs();
        MonsterTmpl::AddConfigsByJson(R"({"data": [{"id": 10, "name": "Wolf"}]})");
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "name": "Ashford"}]})");

        DataCache::ClearInstance();
        nolt::NET_SIS_get_role_init_state_att role;
        role.nLevel = 25;
        role.byRebirthLv = 2;
        // The attribute list gets its full length, all zero, so that the cached role has a value
        // for each type below ERA_End.
        role.nAtt.assign(Constants::ERA_End, 0);
        DataCache::Instance().InitPlayerRoleAttData(role);
        // With the device in the server's zone the texts show the server's own hours; one test
        // moves the zone to see them shift.
        clock.SetZoneOffset(ServerTime::serverTimeZone.baseUtcOffset);
    }

    ~ItemPopupTextBuilderTest() override {
        for (const auto clear : {&ItemTmpl::ClearConfigs, &WeaponUpgrade::ClearConfigs,
                                 &CultivateAttribute::ClearConfigs, &EquipSet::ClearConfigs,
                                 &EquipBestValue::ClearConfigs, &MonsterTmpl::ClearConfigs, &SceneTmpl::ClearConfigs}) {
            clear();
        }
        DataCache::ClearInstance();
    }

    // The result of Find is used without a check, so the id must be in the table above.
    static const ItemTmpl& Tmpl(std::int32_t id) { return *ItemTmpl::Find(id); }

    /// The attribute section of the sword at that upgrade level.
    static std::string Attributes(std::vector<tagRoleAttEffect> base, std::vector<tagRoleAttEffect> best,
                                  std::int32_t level = 0, std::uint8_t luck = 0) {
        nolt::sBestAttInfo info;
        // The given pairs overwrite the first entries of BestAttr and the others keep their
        // defaults, so a test must not pass more pairs than it holds.
        std::copy(best.begin(), best.end(), info.BestAttr.begin());
        std::string sb;
        // Without a key the builder gets a null row and adds no upgrade. Level 1 leads the sword
        // to row 500 and level 2 to row 501.
        const auto key = Tmpl(kSword).UpgradeKey(level);
        B::BuildAppendEquipPropDesc(sb, Tmpl(kSword), key ? WeaponUpgrade::Find(*key) : nullptr, base, &info, {}, luck);
        return sb;
    }

    static std::string Source(std::int32_t mode, std::int32_t npc, std::int32_t map, std::int32_t time) {
        std::string sb;
        B::BuildAppendItemSourceDesc(sb, mode, npc, map, time);
        return sb;
    }

    // A null owner is allowed and counts as owning none of the parts.
    static std::string Set(const IEquipSuitContent* owner) {
        std::string sb;
        B::BuildAppendEquipSuitDesc(sb, Tmpl(kSword), owner);
        return sb;
    }

    // The builder is never handed this clock, yet its zone moves the printed times, so it is a
    // member and lives as long as the test.
    engine::Clock clock;
};

struct Case {
    const char* what;
    // Run inside ExpectAll, so a lambda may refer to locals of its test, as those are still alive
    // during the call.
    std::function<std::string()> build;
    std::string expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& row : cases) EXPECT_EQ(row.build(), row.expected) << row.what;
}

// The role has level 25 and rebirth 2. Level 30 is red and level 1 green; the tome asks for
// rebirth 2 and level 40, and as only the rebirth is shown, it is green although the level is too
// high. Without a requirement the text has no colour and no line break, which the section builder
// adds itself.
TEST_F(ItemPopupTextBuilderTest, RequirementsAreColouredByWhetherTheRoleMeetsThem) {
    ExpectAll({
        {"level above the role's", [] { return B::BuildItemNeedLevelInfo(Tmpl(kScroll)); },
         "<color=red>30级</color>\n"},
        {"level below the role's", [] { return B::BuildItemNeedLevelInfo(Tmpl(kSword)); },
         "<color=green>1级</color>\n"},
        {"rebirth goes before level", [] { return B::BuildItemNeedLevelInfo(Tmpl(kTome)); },
         "<color=green>人物2转</color>\n"},
        {"none", [] { return B::BuildItemNeedLevelInfo(Tmpl(kPotion)); }, "无"},
        {"a section of its own line",
         [] {
             std::string sb;
             B::BuildAppendItemLevelInfo(sb, Tmpl(kPotion));
             return sb;
         },
         "需求:无\n"},
    });
}

// Each case gives base pairs, special pairs, an upgrade level and luck. The luck byte is signed:
// 0xFB is -5 and shows as a curse of 5, and 0x80 is -128 and shows as 128, a number that no longer
// fits in a signed byte.
TEST_F(ItemPopupTextBuilderTest, AttributesPairUpAndShowWhatSpecialAttributesAndUpgradesAdd) {
    const std::string crit(Constants::ERA_NAMES[19]);
    const std::string hit(Constants::ERA_NAMES[16]);
    ExpectAll({
        {"pair with extras below a million",
         [] {
             // Types 33 and 34 are the lower and upper end of one line. The lower is 10 + 5 + 3 =
             // 18 with +8 shown as extra; the entry of 1,000,000 is left out of the sum.
             return Attributes({{33, 10}, {34, 20}}, {{33, 5}, {33, 3}, {33, 1'000'000}});
         },
         Cat({kBase, "攻击:18<color=#ffa500>(+8)</color>-20\n"})},
        {"upper member alone",
         [] {
             // Type 13 is the upper end, so the absent lower end is written as 0.
             return Attributes({{13, 8}}, {});
         },
         Cat({kBase, "防御:0-8\n"})},
        {"special pair without base",
         [] {
             // With no base value at all, the whole line takes the special colour and there is no
             // extra in brackets.
             return Attributes({}, {{35, 4}, {36, 9}});
         },
         Cat({kBase, "<color=#ffa500>魔法:4-9</color>\n"})},
        {"percentage with extra",
         [] {
             // The values are hundredths of a percent and are cut, not rounded: 1000 + 250 = 1250
             // gives 12%, and the extra 250 gives 2%.
             return Attributes({{19, 1000}}, {{19, 250}});
         },
         Cat({kBase, crit, ":12%<color=#ffa500>(+2%)</color>\n"})},
        {"special only, plain and percentage",
         [] {
             // The entry of type -1 is skipped, and a base of 0 counts as no base, so type 16
             // shows in the special colour like type 19.
             return Attributes({{-1, 5}, {16, 0}}, {{16, 7}, {19, 1250}});
         },
         Cat({kBase, "<color=#ffa500>", hit, ":7</color>\n<color=#ffa500>", crit, ":12%</color>\n"})},
        {"upgrade row: first pair of a type, the cultivation added to the special attributes",
         [] {
             // Type 34 is 20 + 1 from the special pair + 2 from cultivation = 23, so the extra is
             // 3. Type 16 is 3 + 1 = 4. The second cultivation pair of type 34, with 9, is
             // ignored.
             return Attributes({{33, 10}, {34, 20}, {16, 3}}, {{34, 1}}, 1);
         },
         Cat({kBase, "攻击:10-23<color=#ffa500>(+3)</color>\n", hit,
              ":4<color=#ffa500>(+1)</color>\n<color=#ecde04>[强化属性]</color>\nEvery blow +2\n"})},
        {"upgrade row whose cultivation is missing",
         [] {
             // Only the special pair counts, 20 + 4 = 24, and the heading of the upgrade section
             // is left out as well.
             return Attributes({{34, 20}}, {{34, 4}}, 2);
         },
         Cat({kBase, "攻击:0-24<color=#ffa500>(+4)</color>\n"})},
        {"a type without a name shows blank",
         [] {
             // The value still gets its line, so the text starts with the colon.
             return Attributes({{150, 7}}, {});
         },
         Cat({kBase, ":7\n"})},
        {"luck", [] { return Attributes({}, {}, 0, 3); }, Cat({kBase, "幸运:<color=#00e600> +3</color>\n"})},
        {"curse", [] { return Attributes({}, {}, 0, 0xFB); }, Cat({kBase, "诅咒:<color=#e60000> 5</color>\n"})},
        {"deepest curse", [] { return Attributes({}, {}, 0, 0x80); },
         Cat({kBase, "诅咒:<color=#e60000> 128</color>\n"})},
    });
}

TEST_F(ItemPopupTextBuilderTest, SpecialEntriesAndGemsShowUnderHeadingsOnlyWhenOneHasText) {
    std::string sb;
    // Of these, 0 stands for no entry, 4 has a blank text and 99 is not in the table, so only
    // entry 3 makes a line.
    const std::int16_t ids[] = {0, 4, 3, 99};
    B::BuildAppendEquipPropDesc_BestAttrEntryInfo(sb, ids);
    // An empty hole, an unknown id and an item without a gem text are passed over, which leaves
    // the ruby.
    const std::int32_t gems[] = {0, 9999, kGem, kPotion};
    B::BuildAppendEquipPropDesc_GemsInfo(sb, gems);
    EXPECT_EQ(sb,
              "<color=#ecde04>[特殊属性]</color>\nStrikes twice\n<color=#ecde04>[镶嵌属性]</color>\nRuby: attack +5\n");

    sb.clear();
    // When no entry gives a text, not even the heading may appear.
    const std::int16_t blank[] = {4, -3};
    B::BuildAppendEquipPropDesc_BestAttrEntryInfo(sb, blank);
    const std::int32_t noText[] = {kPotion};
    B::BuildAppendEquipPropDesc_GemsInfo(sb, noText);
    EXPECT_EQ(sb, "");
}

TEST_F(ItemPopupTextBuilderTest, ASetCountsTheOwnedPartsAndGreysTheRest) {
    // Three parts reach the bonus for 2 but not the one for 4, so the first bonus is white and the
    // second grey, just like owned parts and the others.
    const Wearing three({kSword, kSetHelm, kSetBoots});
    EXPECT_EQ(Set(&three),
              "<color=#ecde04>[套装属性] (3/2)</color>\n"
              "<color=#ffffff>Training Sword</color>\n<color=#a0a0a0>Plate</color>\n<color=#ffffff>Helm</color>\n"
              "<color=#ffffff>Boots</color>\n<color=#a0a0a0>Gloves</color>\n"
              "<color=#ffffff>(2):Attack +5</color>\n<color=#a0a0a0>(4):Defence +10</color>\n");
    EXPECT_EQ(Set(nullptr),
              "<color=#ecde04>[套装属性] (0/2)</color>\n"
              "<color=#a0a0a0>Training Sword</color>\n<color=#a0a0a0>Plate</color>\n<color=#a0a0a0>Helm</color>\n"
              "<color=#a0a0a0>Boots</color>\n<color=#a0a0a0>Gloves</color>\n"
              "<color=#a0a0a0>(2):Attack +5</color>\n<color=#a0a0a0>(4):Defence +10</color>\n");
    std::string none;
    // The potion belongs to no set, so nothing is added, even with an owner at hand.
    B::BuildAppendEquipSuitDesc(none, Tmpl(kPotion), &three);
    EXPECT_EQ(none, "");
}

TEST_F(ItemPopupTextBuilderTest, TheOriginNamesWhatItCanAndTheDateOnTheDevice) {
    const std::string heading = "<color=#ecde04>[装备来源]</color>\n";
    const std::int32_t midMarch = ServerTime::GetServFormatTime(At(3, 15, 13h + 5min));
    // A name that the tables lack is replaced by its id, for the monster, the map and the chest.
    // For a chest the second number is the id of an item, not of a monster. A time of 0 leaves the
    // date line out, and the date is written without leading zeros.
    ExpectAll({
        {"monster without template, map with one", [] { return Source(2, 77, 3, 0); },
         Cat({heading, "来源:怪物[ID=77](Ashford)\n"})},
        {"monster and a missing map", [] { return Source(2, 10, 8, 0); }, Cat({heading, "来源:Wolf(地图ID=8)\n"})},
        {"mall", [] { return Source(7, 0, 0, 0); }, Cat({heading, "来源:商城购买\n"})},
        {"forge", [] { return Source(33, 0, 0, 0); }, Cat({heading, "来源:锻造\n"})},
        {"exchange", [] { return Source(39, 0, 0, 0); }, Cat({heading, "来源:NPC兑换\n"})},
        {"a chest", [] { return Source(67, kChest, 0, 0); }, Cat({heading, "来源:开启[Old Chest]获得\n"})},
        {"a missing chest", [] { return Source(67, 5, 0, 0); }, Cat({heading, "来源:开启宝箱[ID=5]\n"})},
        {"anything else, with its date", [midMarch] { return Source(0, 0, 0, midMarch); },
         Cat({heading, "来源:未知\n时间:2024-3-15\n"})},
    });
}

TEST_F(ItemPopupTextBuilderTest, TheTimeLeftEndsTheTextWithItsColourLeftOpen) {
    const std::int32_t start = ServerTime::GetServFormatTime(At(3, 15, 13h + 5min));
    std::string sb;
    // The scroll lasts 3600 seconds, so 13:05 becomes 14:05, written as 14:5. The colour tag is
    // never closed, so nothing that should have another colour may follow.
    B::BuildAppendItemTimeLimit(sb, Tmpl(kScroll), start);
    EXPECT_EQ(sb, "<color=#e60000>有效期至3月15日14:5");
    // The same text serves anything that lasts a while; the device's zone moves the end.
    clock.SetZoneOffset(-1h);
    // 24 hours after the start it is 13:05 on 16 March at the server, eight hours ahead of zero. A
    // device at -1 is nine hours behind that, which gives 4:05.
    EXPECT_EQ(ValidUntilText(start, 24h), "<color=#e60000>有效期至3月16日4:5");

    sb.clear();
    // Both calls add nothing: the first has no start time, and the potion of the second has no
    // time limit.
    B::BuildAppendItemTimeLimit(sb, Tmpl(kScroll), 0);
    B::BuildAppendItemTimeLimit(sb, Tmpl(kPotion), start);
    EXPECT_EQ(sb, "");
}

TEST_F(ItemPopupTextBuilderTest, WholeTextsOfItemsTemplatesAndEquipment) {
    const std::int32_t start = ServerTime::GetServFormatTime(At(3, 15, 13h + 5min));
    // The field counts uses already spent, so 2 of 5 leaves 3/5.
    nolt::tagItem potion{.dw_data_id = kPotion, .nUseTimes = 2};
    nolt::tagItem scroll{.dw_data_id = kScroll, .dw1stGainTime = start};
    nolt::tagEquip sword;
    // Wear comes from the same field: each 10 uses cost one point, so 25 uses take 2 off the 20
    // and leave 18/20. The whole text has no origin section, although the sword carries a create
    // mode here.
    sword.sItem = {.dw_data_id = kSword, .nUseTimes = 25, .eCreateMode = 7, .dw1stGainTime = start};
    sword.equipSpec.nLevel = 1;
    sword.equipSpec.byMaxNewness = 20;
    sword.equipSpec.EquipAttitionalAtt[0] = {33, 10};
    sword.equipSpec.dwHoleGemID[0] = kGem;
    // The slot has no owner of set parts to pass on, so its set section is the one of
    // Set(nullptr), with 0 parts.
    GameItemGrid slot(0);
    slot.Init(sword);
    // This record is given no upgrade level, gems or start time, so its text has no sections for
    // them and its attack stays 10-0.
    nolt::tagEquipViewInfo worn{.dw_data_id = kSword, .nUseTimes = 25, .byMaxNewness = 20};
    worn.EquipAttitionalAtt[0] = {33, 10};

    const std::string swordHead =
        "Training Sword\n需求:<color=green>1级</color>\n重量:4\n耐久:<color=#ffe600>18/20</color>\n";
    // The 2 is the cultivation of type 34 from row 500, shown because the sword has its partner
    // 33. The row's +1 for type 16 makes no line, as the sword has no such attribute.
    const std::string swordAttributes = Cat({kBase, "攻击:10-2<color=#ffa500>(+2)</color>\n"});
    const std::string swordSet = Set(nullptr);
    // Kept apart from the attributes because the gems stand between the two in a whole text.
    const std::string strengthening = "<color=#ecde04>[强化属性]</color>\nEvery blow +2\n";
    const std::string gems = "<color=#ecde04>[镶嵌属性]</color>\nRuby: attack +5\n";
    // A template's own text replaces the weight, the uses and the introduction. Without an item
    // there is nothing spent, so the potion shows 5/5. The sword lasts 86400 seconds, one day, so
    // its time ends on 16 March at the same hour.
    ExpectAll({
        {"an item: uses left, then its introduction", [&] { return B::Build(&potion, nullptr, &Tmpl(kPotion)); },
         "Healing Potion\n需求:无\n重量:1\n使用次数:<color=#ffe600>3/5</color>\nRestores 200 health."},
        {"a timed item of one use: the time left follows at once",
         [&] { return B::Build(&scroll, nullptr, &Tmpl(kScroll)); },
         "Scroll of Return\n需求:<color=red>30级</color>\n<color=#e60000>有效期至3月15日14:5"},
        {"no template", [&] { return B::Build(&potion, nullptr, nullptr); }, "物品模板不存在!"},
        {"a template's own text", [] { return B::GetItemTmplPopupShowText(Tmpl(kScroll)); },
         "Scroll of Return\n需求:<color=red>30级</color>\nCarries its reader home."},
        {"a template without one", [] { return B::GetItemTmplPopupShowText(Tmpl(kPotion)); },
         "Healing Potion\n需求:无\n重量:1\n使用次数:<color=#ffe600>5/5</color>\nRestores 200 health."},
        {"equipment: every section in order, the time left last", [&] { return B::Build(slot); },
         Cat({swordHead, "装备升级:(1/10)\n", swordAttributes, gems, strengthening, swordSet,
              "A plain blade.\n<color=#e60000>有效期至3月16日13:5"})},
        {"another role's equipment", [&] { return B::Build(worn); },
         Cat({"Training Sword\n需求:<color=green>1级</color>\n重量:4\n耐久:<color=#ffe600>18/20</color>\n", kBase,
              "攻击:10-0\n", swordSet, "A plain blade.\n"})},
        {"another role's missing template", [] { return B::Build(nolt::tagEquipViewInfo{.dw_data_id = 5}); },
         "物品模板不存在!"},
    });
}

TEST_F(ItemPopupTextBuilderTest, TheTooltipDescriptionLeavesOutWhatItsLabelsShow) {
    const std::int32_t start = ServerTime::GetServFormatTime(At(3, 15, 13h + 5min));
    // The potion has a start time but no time limit in its template, so no end time appears.
    nolt::tagItem potion{.dw_data_id = kPotion, .nUseTimes = 2, .dw1stGainTime = start};
    // The create id 10 leads to the wolf and dwNameID 3 to the map, which together make the origin
    // line. There is no start time, so neither a date nor the time left is written.
    nolt::tagItem sword{.dw_data_id = kSword, .eCreateMode = 2, .dwCreateID = 10, .dwNameID = 3};
    nolt::tagEquipSpec spec;
    spec.EquipAttitionalAtt[0] = {13, 8};
    const Wearing one({kSword});
    // Name, requirement, weight, durability and introduction stay out of these texts. For a bare
    // piece of equipment nothing is left, so the result is empty, while a missing template still
    // gives its message.
    ExpectAll({
        {"an item: uses left and the time left",
         [&] { return B::BuildPropDesc(&potion, nullptr, &Tmpl(kPotion), nullptr); },
         "使用次数:<color=#ffe600>3/5</color>\n"},
        {"equipment: attributes, set and origin", [&] { return B::BuildPropDesc(&sword, &spec, &Tmpl(kSword), &one); },
         Cat({kBase, "防御:0-8\n", Set(&one), "<color=#ecde04>[装备来源]</color>\n来源:Wolf(Ashford)\n"})},
        {"a bare template's own text", [] { return B::BuildPropDesc(nullptr, nullptr, &Tmpl(kScroll), nullptr); },
         "Carries its reader home."},
        {"a bare consumable", [] { return B::BuildPropDesc(nullptr, nullptr, &Tmpl(kPotion), nullptr); },
         "使用次数:<color=#ffe600>5/5</color>\n"},
        {"a bare piece of equipment", [] { return B::BuildPropDesc(nullptr, nullptr, &Tmpl(kSword), nullptr); }, ""},
        {"no template", [] { return B::BuildPropDesc(nullptr, nullptr, nullptr, nullptr); }, "物品模板不存在!"},
    });
}

}  // namespace
}  // namespace game
