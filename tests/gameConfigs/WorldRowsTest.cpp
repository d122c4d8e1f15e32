/*
 * Checks how the rows of several tables turn their raw fields into what the game uses, with small
 * rows written as JSON next to the expected answers. RowOf reads one row by itself. Tests of
 * lookups across rows fill the static tables through AddConfigsByJson instead, and their fixtures
 * empty them afterwards so that no rows are left for another test. Fields left out of the JSON
 * keep their defaults, on which several cases rest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFiles.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameConfigs/WorldLevel.h"
#include "support/LogCapture.h"

namespace game::data::config {
namespace {

using test::RowOf;
using test::TableFile;
using testing::ElementsAre;
using testing::Optional;

TEST(SceneTmpl, NamesItsSmallMapByNumberOrElseByScene) {
    EXPECT_EQ(RowOf<SceneTmpl>(R"({"sceneAsset": "town", "smallMapId": 0})").SmallMapPicture(), "town");
    EXPECT_EQ(RowOf<SceneTmpl>(R"({"sceneAsset": "town", "smallMapId": 1002})").SmallMapPicture(), "1002");
}

TEST(MonsterTmpl, FillsInItsBodyNameColourAndSounds) {
    const auto bare = RowOf<MonsterTmpl>(R"({"BoxSizeX": 0, "BodyHeight": 0})");
    EXPECT_EQ(bare.Radius(), 0.3f);
    EXPECT_EQ(bare.Height(), 1.0f);
    const auto big = RowOf<MonsterTmpl>(R"({"BoxSizeX": 0.8, "BodyHeight": 2.5, "nameColour": 16750848,
        "diedAudio": 301, "attackAudio": 0, "npcAudio": [0, 55]})");
    EXPECT_EQ(big.Radius(), 0.8f);
    EXPECT_EQ(big.Height(), 2.5f);
    // 16750848 is 0xFF9900. The digits are padded to six, so 255 gives 0000FF below, and -1 comes
    // out as white.
    EXPECT_EQ(big.NameColourDigits(), "FF9900");
    EXPECT_EQ(RowOf<MonsterTmpl>(R"({"nameColour": -1})").NameColourDigits(), "FFFFFF");
    EXPECT_EQ(RowOf<MonsterTmpl>(R"({"nameColour": 255})").NameColourDigits(), "0000FF");
    EXPECT_THAT(big.DiedSound(), Optional(std::string("301")));
    EXPECT_EQ(big.AttackSound(), std::nullopt);
    // A number past the end picks by its remainder: 4 % 2 takes the 0, which means no sound, and
    // 4000000001 % 2 takes 55. The latter exceeds a signed 32-bit number and must not turn
    // negative on the way.
    EXPECT_EQ(big.NpcSound(4), std::nullopt);
    EXPECT_THAT(big.NpcSound(4000000001u), Optional(std::string("55")));
    EXPECT_EQ(bare.NpcSound(1), std::nullopt);
}

TEST(MonsterTmpl, TellsWhichUnitsCanBeFought) {
    struct Case {
        std::int32_t type, type2;
        bool enemy, automatic, skillBody;
    };
    // Of these types only 1 can be an enemy. Between type2 999 and 1000 a unit stops being an
    // automatic target though it stays an enemy, and 14 makes it a skill body.
    const Case cases[] = {
        {1, 1, true, true, false},   {1, 999, true, true, false}, {1, 1000, true, false, false},
        {2, 1, false, false, false}, {3, 1, false, false, false}, {1, 14, true, true, true},
    };
    for (const auto& c : cases) {
        MonsterTmpl unit;
        unit.type = c.type;
        unit.type2 = c.type2;
        EXPECT_EQ(unit.CanBeEnemy(), c.enemy) << c.type << "/" << c.type2;
        EXPECT_EQ(unit.IsAutomaticTarget(), c.automatic) << c.type << "/" << c.type2;
        EXPECT_EQ(unit.IsSkillBody(), c.skillBody) << c.type << "/" << c.type2;
    }
}

TEST(MonsterTmpl, ReadsSpawnPointsInTriplesAndRefusesARaggedList) {
    test::LogCapture log;
    using Point = MonsterTmpl::SpawnPoint;
    EXPECT_THAT(RowOf<MonsterTmpl>(R"({"id": 4, "monsterPointId": [1, 10, 20, 2, -5, 7]})").SpawnPoints(),
                ElementsAre(Point{1, 10, 20}, Point{2, -5, 7}));
    EXPECT_TRUE(RowOf<MonsterTmpl>(R"({"id": 4})").SpawnPoints().empty());
    EXPECT_TRUE(log.TakeErrors().empty());
    // Seven numbers are two triples and one over. The whole list is refused and not just its tail,
    // since a number lost in the middle would shift all that follow.
    EXPECT_TRUE(RowOf<MonsterTmpl>(R"({"id": 4, "monsterPointId": [1, 10, 20, 2, -5, 7, 3]})").SpawnPoints().empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("monsterPoints[4] error! len = 7"));
}

TEST(MonsterTmpl, OpensTheViewItsClickNames) {
    EXPECT_EQ(RowOf<MonsterTmpl>(R"({"clickOpenView": " "})").ClickView(), std::nullopt);
    const auto shop = RowOf<MonsterTmpl>(R"({"clickOpenView": "ShopView:12:a"})").ClickView();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->view, "ShopView");
    // Only the first colon divides, so the parameter may hold colons of its own.
    EXPECT_EQ(shop->parameter, "12:a");
    EXPECT_EQ(RowOf<MonsterTmpl>(R"({"clickOpenView": "BagView"})").ClickView()->parameter, "");
}

TEST(NpcFunction, ReadsTheParametersOfEachKindOfEntry) {
    const auto entry = [](const char* parameter, const char* parameter2 = "") {
        NpcFunction row;
        row.parameter = parameter;
        row.parameter2 = parameter2;
        return row;
    };
    EXPECT_THAT(entry(" 12 ").TeleportPoint(), Optional(12));
    EXPECT_EQ(entry("twelve").TeleportPoint(), std::nullopt);
    EXPECT_EQ(entry("").TeleportPoint(), std::nullopt);

    using Repair = std::variant<NpcFunction::RepairOrder, std::string_view>;
    // The result is either the order or an error text, which tells the failed parameter: the first
    // gives the repair type, the second the part.
    EXPECT_EQ(entry("1", "3").Repair(), Repair(NpcFunction::RepairOrder{1, 3}));
    EXPECT_EQ(entry("x", "3").Repair(), Repair(std::string_view("修理类型参数错误!")));
    EXPECT_EQ(entry("1", "").Repair(), Repair(std::string_view("修理部位参数错误!")));

    // Comma, semicolon, bar, space and even a stray letter separate the ids, and a run of them
    // adds no entry.
    EXPECT_THAT(entry("101,102; 103|x 104").SubMenu(), ElementsAre(101, 102, 103, 104));
    EXPECT_TRUE(entry("").SubMenu().empty());

    // The sense is turned round: 0 is the proposal and 1 is not, while other text is neither.
    EXPECT_THAT(entry("0").ProposesMarriage(), Optional(true));
    EXPECT_THAT(entry("1").ProposesMarriage(), Optional(false));
    EXPECT_EQ(entry("?").ProposesMarriage(), std::nullopt);

    const auto quest = NpcFunction::QuestEntry(3007, "The lost ring");
    EXPECT_EQ(quest.functionListType, NpcFunction::kQuest);
    EXPECT_EQ(quest.describe, "The lost ring");
    EXPECT_EQ(quest.QuestDetailView(), "NpcQuestDetailView:3007");
}

TEST(NpcFunction, IsListedFromItsLevelForItsClass) {
    const auto row = RowOf<NpcFunction>(R"({"needLv": 10, "needProfessional": 2})");
    EXPECT_TRUE(row.IsListedFor(10, 2));
    EXPECT_FALSE(row.IsListedFor(9, 2));
    EXPECT_FALSE(row.IsListedFor(30, 1));
    EXPECT_TRUE(RowOf<NpcFunction>(R"({"needProfessional": 0})").IsListedFor(1, 4));
}

TEST(QuestTmpl, ShowsOnlyTheRewardsThatTheRoleMayHave) {
    const auto quest = RowOf<QuestTmpl>(R"({
        "rewardItem1": 10, "rewardItemNum1": 1, "rewardProfessional1": 0, "rewardSex1": 7,
        "rewardItem2": 11, "rewardItemNum2": 2, "rewardProfessional2": 2, "rewardSex2": 7,
        "rewardItem3": 12, "rewardItemNum3": 3, "rewardProfessional3": -1, "rewardSex3": 0,
        "rewardItem4": 13, "rewardItemNum4": 0, "rewardProfessional4": 0, "rewardSex4": 7})");
    using Reward = QuestTmpl::Reward;
    // The arguments are class and sex. A class of 0 or -1 and a sex of 7 admit both roles: item 12
    // asks for sex 0 and goes to the first role only, item 11 needs class 2, and item 13 is
    // dropped because its number is 0.
    EXPECT_THAT(quest.RewardsFor(2, 0), ElementsAre(Reward{10, 1}, Reward{11, 2}, Reward{12, 3}));
    EXPECT_THAT(quest.RewardsFor(1, 1), ElementsAre(Reward{10, 1}));
}

TEST(QuestTmpl, CountsKillsAgainstItsGoalsAndLevels) {
    const auto quest = RowOf<QuestTmpl>(R"({"questLv": 10, "maxAcceptLv": 20, "monsterId": [7, 8, 9],
        "monsterNumber": [5, 6], "questDuringDes": "Wolves {0}/5, bears {1}/6, {6}"})");
    using Goal = QuestTmpl::Goal;
    // The two lists are paired by index; monster 9 has no number beside it and gets 0 rather than
    // being lost.
    EXPECT_THAT(quest.Goals(), ElementsAre(Goal{7, 5}, Goal{8, 6}, Goal{9, 0}));
    const std::int32_t kills[] = {3};
    EXPECT_EQ(quest.ProgressText(kills), "Wolves 3/5, bears 0/6, {6}");
    const std::int32_t many[] = {1, 2, 3, 4, 5, 6, 7};
    // {6} stays as it is although a seventh count is given, so not every number in braces is a
    // place to fill.
    EXPECT_EQ(quest.ProgressText(many), "Wolves 1/5, bears 2/6, {6}");

    // Levels 10 to 20 are accepted, both ends included; the five before, 5 to 9, count as coming
    // close.
    const std::pair<std::int32_t, std::pair<bool, bool>> levels[] = {{4, {false, false}}, {5, {false, true}},
                                                                     {9, {false, true}},  {10, {true, false}},
                                                                     {20, {true, false}}, {21, {false, false}}};
    for (const auto& [level, expected] : levels) {
        EXPECT_EQ(quest.AcceptsLevel(level), expected.first) << level;
        EXPECT_EQ(quest.IsComingClose(level), expected.second) << level;
    }
    // A maxAcceptLv of 0 sets no upper limit.
    EXPECT_TRUE(RowOf<QuestTmpl>(R"({"questLv": 10, "maxAcceptLv": 0})").AcceptsLevel(500));
}

TEST(RoleTitle, ShowsOneTitleAHeadLineByPriorityAndOnATieTheLaterSlot) {
    const auto title = [](std::int32_t pos, std::int32_t priority) {
        RoleTitle row;
        row.posShow = pos;
        row.priorityShow = priority;
        return row;
    };
    const RoleTitle low = title(2, 1), high = title(2, 5), tie = title(2, 5), top = title(1, 0);
    const RoleTitle* slots[] = {&low, &high, nullptr, &tie, &top};
    EXPECT_THAT(RoleTitle::ShownTitles(slots), ElementsAre(&top, &tie));
    // The later slot has the lower priority here and loses: the slot decides only between equals.
    const RoleTitle* reversed[] = {&high, &low};
    EXPECT_THAT(RoleTitle::ShownTitles(reversed), ElementsAre(&high));

    EXPECT_EQ(RowOf<RoleTitle>(R"({"name": "Hero", "nameStr": ""})").ListName(), "Hero");
    EXPECT_EQ(RowOf<RoleTitle>(R"({"name": "Hero", "nameStr": "Hero of the vale"})").ListName(), "Hero of the vale");
}

class PlayerGuideTest : public testing::Test {
protected:
    void TearDown() override { PlayerGuide::ClearConfigs(); }
};

TEST_F(PlayerGuideTest, ShowsTheLastRowForTheLevelClassAndTime) {
    // The last match counts, so the three rows after "mages" would hide "all day" if they matched.
    // "night" starts later than it ends, "broken" lacks a minute, and 24 in "no day" is not an
    // hour, so none of them is shown. "late" leaves out its vocation and still fits class 1.
    PlayerGuide::AddConfigsByJson(TableFile({
        R"({"lvMin": 1, "lvMax": 30, "vocation": 0, "timeStart": [0, 0], "timeEnd": [23, 59], "text": "all day"})",
        R"({"lvMin": 10, "lvMax": 30, "vocation": 2, "timeStart": [20, 0], "timeEnd": [22, 30], "text": "mages"})",
        R"({"lvMin": 1, "lvMax": 30, "vocation": 0, "timeStart": [23, 0], "timeEnd": [1, 0], "text": "night"})",
        R"({"lvMin": 1, "lvMax": 30, "vocation": 0, "timeStart": [0], "timeEnd": [23, 59], "text": "broken"})",
        R"({"lvMin": 1, "lvMax": 30, "vocation": 0, "timeStart": [0, 0], "timeEnd": [24, 0], "text": "no day"})",
        R"({"lvMin": 31, "lvMax": 40, "timeStart": [0, 0], "timeEnd": [23, 59], "text": "late"})",
    }));
    struct Case {
        std::int32_t level, profession, hour, minute;
        const char* text;
    };
    // Both ends of a span count: "mages" holds from 20:00 to 22:30 and is gone at 22:31. Level 9
    // is one short of it, level 41 is beyond each row, and hour 24 or minute -1 finds no row at
    // all.
    const Case cases[] = {
        {12, 2, 22, 30, "mages"}, {12, 2, 22, 31, "all day"}, {12, 2, 20, 0, "mages"},  {12, 1, 21, 0, "all day"},
        {9, 2, 21, 0, "all day"}, {5, 1, 23, 30, "all day"},  {5, 1, 0, 30, "all day"}, {5, 1, 1, 1, "all day"},
        {35, 1, 12, 0, "late"},   {41, 1, 12, 0, nullptr},    {5, 1, 24, 0, nullptr},   {5, 1, 12, -1, nullptr},
    };
    for (const auto& c : cases) {
        const auto* guide = PlayerGuide::Current(c.level, c.profession, c.hour, c.minute);
        const std::string where =
            std::to_string(c.level) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute);
        if (!c.text) {
            EXPECT_EQ(guide, nullptr) << where;
        } else {
            ASSERT_NE(guide, nullptr) << where;
            EXPECT_EQ(guide->text, c.text) << where;
        }
    }
}

class LevelTablesTest : public testing::Test {
protected:
    void TearDown() override {
        RoleLevelUp::ClearConfigs();
        WorldLevel::ClearConfigs();
    }
};

TEST_F(LevelTablesTest, GiveExperienceBeyond32BitsAndTheWorldLevelBonus) {
    // The experience is text in the table, and 98765432109 needs more than 32 bits. Text that is
    // no number, a negative or an absent value gives 0, and so does level 6, which has no row.
    RoleLevelUp::AddConfigsByJson(
        TableFile({R"({"id": 1, "exp": "120"})", R"({"id": 2, "exp": "98765432109"})", R"({"id": 3, "exp": "lots"})",
                   R"({"id": 4, "exp": "-5"})", R"({"id": 5})"}));
    EXPECT_EQ(RoleLevelUp::ExpToNext(1), 120);
    EXPECT_EQ(RoleLevelUp::ExpToNext(2), 98765432109);
    for (const auto level : {3, 4, 5, 6}) EXPECT_EQ(RoleLevelUp::ExpToNext(level), 0) << level;

    WorldLevel::AddConfigsByJson(TableFile({R"({"id": 10, "upExp": 150})"}));
    // The first argument finds the row, and its upExp counts only when the second is greater;
    // otherwise, and without a row as for 11, the ratio stays at 100.
    EXPECT_EQ(WorldLevel::ExpRatio(10, 11), 150);
    EXPECT_EQ(WorldLevel::ExpRatio(10, 10), 100);
    EXPECT_EQ(WorldLevel::ExpRatio(10, 3), 100);
    EXPECT_EQ(WorldLevel::ExpRatio(11, 20), 100);
}

TEST(TableText, ParsesDecimalNumbersAndTellsBlankTexts) {
    using TableText::ParseInt32;
    EXPECT_THAT(ParseInt32(" +7\t"), Optional(7));
    EXPECT_THAT(ParseInt32("-2147483648"), Optional(-2147483647 - 1));
    // 2147483648 is one past the largest value: overflow is refused, not wrapped or clamped. A
    // number followed by anything but blanks is refused as a whole, so "7a" does not give 7.
    for (const char* bad : {"", " ", "2147483648", "1.5", "7a", "+-1", "0x10", "1 2"}) {
        EXPECT_EQ(ParseInt32(bad), std::nullopt) << bad;
    }
    EXPECT_THAT(TableText::ParseInt64("9223372036854775807"), Optional(9223372036854775807));
    EXPECT_TRUE(TableText::IsBlank(" \r\n"));
    EXPECT_FALSE(TableText::IsBlank(" a "));
}

}  // namespace
}  // namespace game::data::config
