/*
 * Feeds hand-made server messages to the quest part of the data cache and checks the states, texts
 * and notifications that come out. The fixture fills a small quest table and its texts, loads a
 * role level, and lets a test send the completed and running quests; a quest's state follows from
 * all of these together. Single answers for accept, complete, delete and kill then change what was
 * sent. One diary hears the quest and the role listeners, so the order between the two can be
 * checked. Table and texts outlive a test, so the fixture empties them again.
 */
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

#include <gmock/gmock.h>

#include "gameConfigs/QuestTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/support/ShownTips.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"

namespace game {
namespace {

using data::config::QuestTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

// Quests of the table below.
constexpr std::int16_t kHunt = 1;        // wolves and a boar, from the smith to the guard
// At the fixture's level 30 the gap is exactly 5, which still counts as coming close; at level 29
// it is 6 and the quest is out of reach.
constexpr std::int16_t kFar = 2;         // level 35
// The maximum is inclusive: a role of level 40 may accept, one of level 41 may not. Once
// completed, the quest stays completed above 40 too.
constexpr std::int16_t kCapped = 3;      // no longer for roles above 40
constexpr std::int16_t kUncapped = 4;    // a maximum of 0
constexpr std::int16_t kAfterHunt = 5;   // needs the hunt done
// Two conditions meet here. A role of level 10 is 2 short, which counts as coming close only with
// the hunt done; without it the same role gets the state for a level too high.
constexpr std::int16_t kCloseAfter = 6;  // level 12, needs the hunt done
// Without targets there is nothing to wait for, so it can be handed in from the moment it runs.
constexpr std::int16_t kErrand = 7;      // nothing to kill, given and taken by the smith
// For these tests it is a level 1 quest without NPC, target or earlier quest, so it is open
// whenever it is neither running nor done.
constexpr std::int16_t kAuto = 8;        // runs by itself once accepted

// Only the hunt and the errand name an NPC, so no other row can turn up at the smith or the guard.
constexpr std::int32_t kSmith = 20;
constexpr std::int32_t kGuard = 21;

// The two monster arrays run in parallel: slot 0 wants monster 10 three times, slot 1 wants
// monster 11 once, and {0} and {1} in the text take the kills of the same slots. A new row of a
// low level would be acceptable in most tests and so appear in the lists that the panel test
// expects.
constexpr std::string_view kQuests = R"({"data": [
    {"id": 1, "questTitle": "Hunt", "questLv": 1, "receiveNpcId": 20, "CompleteNpcId": 21,
     "monsterId": [10, 11], "monsterNumber": [3, 1], "questDuringDes": "Wolves {0}/3, boar {1}/1",
     "plotCompleteDes": "Back to the guard"},
    {"id": 2, "questTitle": "Far", "questLv": 35},
    {"id": 3, "questTitle": "Capped", "questLv": 1, "maxAcceptLv": 40},
    {"id": 4, "questTitle": "Uncapped", "questLv": 1, "maxAcceptLv": 0},
    {"id": 5, "questTitle": "After", "questLv": 1, "frontTask": 1},
    {"id": 6, "questTitle": "Close after", "questLv": 12, "frontTask": 1},
    {"id": 7, "questTitle": "Errand", "questLv": 1, "receiveNpcId": 20, "CompleteNpcId": 20},
    {"id": 8, "questTitle": "Auto", "questLv": 1, "autoStart": 1}]})";

/// Writes down what the quest listeners hear, and what the role's level listeners hear, in one list.
class QuestDiary final : public engine::Object, public DataCache::QuestListener, public DataCache::RoleDataListener {
public:
    void OnQuestDataInited() override { lines.emplace_back("inited"); }
    void OnQuestCompleted(std::int16_t questId) override { lines.push_back(sulo::Format("completed {0}", questId)); }
    void OnQuestProgressChanged(std::int16_t questId) override {
        lines.push_back(sulo::Format("progress {0}", questId));
    }
    void OnQuestAccept(std::int16_t questId) override { lines.push_back(sulo::Format("accept {0}", questId)); }
    void OnQuestDeleted(std::int16_t questId) override { lines.push_back(sulo::Format("deleted {0}", questId)); }
    // Worded differently from the role's own line below, because one level change reaches this
    // object through both interfaces.
    void OnQuestPlayerRoleLevelChanged() override { lines.emplace_back("quest level"); }

    // Role events other than a level change leave no line, so the expected lists need not name
    // them.
    void OnRoleAttChanged(std::int32_t /*attType*/, std::int32_t /*attValue*/) override {}
    void OnRoleExpChanged() override {}
    void OnRoleLevelChanged() override { lines.emplace_back("role level"); }
    void OnRoleStateChanged() override {}
    void OnRoleAvatarChanged() override {}
    void OnRoleWeightChanged() override {}
    void OnRoleDataInited() override {}

    // Hands over the lines and empties the list in one step, so a check sees only what was heard
    // since the last call. Tests also call it just to drop what their set-up caused.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class DataCacheQuestsTest : public test::ModelTest {
protected:
    // Clearing comes first because the JSON is added to whatever rows are there. The level is
    // loaded before the diary registers, so that leaves no line. No quest list has come yet when a
    // test starts; it has to call Lists or send the messages itself.
    DataCacheQuestsTest() {
        QuestTmpl::ClearConfigs();
        QuestTmpl::AddConfigsByJson(kQuests);
        for (const auto& [key, text] : kTexts) StringConfig::SetValue(key, text);
        SetLevel(30);
        cache().AddQuestListener(&quests);
        cache().AddRoleDataListener(&quests);
    }
    // Setting nullopt takes a text out again. The loop covers the keys that the constructor set,
    // so a text that a test has overwritten meanwhile goes as well.
    ~DataCacheQuestsTest() override {
        QuestTmpl::ClearConfigs();
        for (const auto& entry : kTexts) StringConfig::SetValue(entry.first, std::nullopt);
    }

    // Loads a complete role block in which everything but the level is zero. This is not the
    // message for a level change, which goes through UpdatePlayerRoleAttData and is used only
    // where the notification matters.
    static void SetLevel(std::int32_t level) {
        nolt::NET_SIS_get_role_init_state_att role{};
        role.nLevel = level;
        cache().InitPlayerRoleAttData(role);
    }
    /// The lists as the server sends them: what is done, then what runs with its kills.
    static void Lists(std::vector<std::int16_t> completed,
                      std::vector<nolt::quest::tagIncompleteQuestMsgInfo> running = {}) {
        // All three calls together lead to a single "inited". A further call replaces both lists
        // instead of adding to them; the table of cases needs this, as its row for level 10
        // without the hunt follows one with the hunt done.
        cache().TryRequestPlayerQuestList();
        cache().InitPlayerQuestCompleteList({.completeQuest = std::move(completed)});
        cache().InitPlayerQuestList({.incompleteQuest = std::move(running)});
    }
    static std::uint8_t State(std::int32_t questId) { return cache().GetQuestState(questId); }
    // The row is dereferenced unchecked, so the id must be in the table. An empty optional means
    // that the quest has no text in its present state.
    static std::optional<std::string> Summary(std::int32_t questId) {
        return cache().GetQuestSummary(*QuestTmpl::Find(questId));
    }
    // The slot is the position in the row's monsterId array, not the id of the monster.
    static void Kill(std::int16_t questId, std::int16_t slot, std::int16_t count) {
        cache().UpdateQuestData(nolt::quest::NET_SIS_quest_update_kill_creature{
            .u16QuestID = questId, .nCreatureIndex = slot, .n16NewKillNum = count});
    }

    // The first four belong to states: level coming close, earlier quest missing, acceptable,
    // completed. {0} takes the level that the quest asks for. The last one is looked up by the
    // error code of a refused answer, here 3.
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"E_QuestC_7", "From level {0}"},
        {"E_QuestC_8", "Finish another quest first"},
        {"E_QuestC_9", "Ready to accept"},
        {"E_QuestC_10", "Done"},
        {"E_Quest_3", "You cannot take more quests"}};

    QuestDiary quests;
    ::test::ShownTips tips;
};

TEST_F(DataCacheQuestsTest, TheStateFollowsTheLevelThePreQuestAndTheMaximum) {
    struct Case {
        std::int16_t quest;
        std::int32_t level;
        std::vector<std::int16_t> completed;
        std::uint8_t expected;
    };
    // The rows also fix which reason wins. A completed quest is completed whatever the level. A
    // level that is too low comes before the missing hunt: level 10 against 12 reports the level,
    // while level 30 against 1 reports the hunt.
    const std::vector<Case> cases = {
        {kFar, 30, {}, Constants::kQuestState_accept_level_close},
        {kFar, 29, {}, Constants::kQuestState_accept_level_too_high},
        {kFar, 35, {}, Constants::kQuestState_canAccept},
        {kCapped, 41, {}, Constants::kQuestState_accept_player_level_too_high},
        {kCapped, 40, {}, Constants::kQuestState_canAccept},
        {kUncapped, 500, {}, Constants::kQuestState_canAccept},
        {kAfterHunt, 30, {}, Constants::kQuestState_accept_premise_quest},
        {kAfterHunt, 30, {kHunt}, Constants::kQuestState_canAccept},
        {kCloseAfter, 10, {kHunt}, Constants::kQuestState_accept_level_close},
        {kCloseAfter, 10, {}, Constants::kQuestState_accept_level_too_high},
        {kCapped, 41, {kCapped}, Constants::kQuestState_completed},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        Lists(c.completed);
        EXPECT_EQ(State(c.quest), c.expected) << "quest " << c.quest << " at level " << c.level;
    }

    // Running: finished once every kill target is met, at once for a quest without targets.
    Lists({}, {{.u16QuestID = kHunt, .n16CreatureNum = {}}, {.u16QuestID = kErrand, .n16CreatureNum = {}}});
    // Empty counts stand for no kills: the hunt lacks three wolves and a boar, the errand lacks
    // nothing.
    EXPECT_EQ(State(kHunt), Constants::kQuestState_progressing);
    EXPECT_EQ(State(kErrand), Constants::kQuestState_canFinish);
    Kill(kHunt, 0, 3);
    // Three wolves of three, but no boar yet: one met target is not enough.
    EXPECT_EQ(State(kHunt), Constants::kQuestState_progressing);
    Kill(kHunt, 1, 1);
    EXPECT_EQ(State(kHunt), Constants::kQuestState_canFinish);
}

TEST_F(DataCacheQuestsTest, KillsLeftAreCountedPerTargetAndSlotsOutsideTheSixAreIgnored) {
    Lists({}, {{.u16QuestID = kHunt, .n16CreatureNum = {1, 0, 0, 0, 0, 0}}});
    quests.Take();
    const QuestTmpl& hunt = *QuestTmpl::Find(kHunt);
    // Filled with -1 so that a written 0 can be told from an untouched slot. One wolf is dead,
    // which leaves 3 - 1 = 2, then 1 - 0 = 1 for the boar and 0 for the four slots without a
    // target.
    std::vector<std::int32_t> left(6, -1);
    EXPECT_TRUE(cache().TryGetQuestNeedKillMonsterNum(hunt, left));
    EXPECT_THAT(left, ElementsAre(2, 1, 0, 0, 0, 0));
    // The 99 put in beforehand has to survive: the call adds to the caller's set and does not
    // empty it.
    std::unordered_set<std::int32_t> monsters{99};
    EXPECT_TRUE(cache().TryGetQuestNeedKillMonsters(hunt, monsters));
    EXPECT_EQ(monsters, (std::unordered_set<std::int32_t>{99, 10, 11}));

    // A count for a slot that no quest has, or for a quest that does not run, changes nothing and tells nobody.
    Kill(kHunt, 6, 3);
    Kill(kHunt, -1, 3);
    Kill(kErrand, 0, 3);
    EXPECT_THAT(quests.Take(), IsEmpty());
    Kill(kHunt, 1, 1);
    EXPECT_THAT(quests.Take(), ElementsAre("progress 1"));
    // Needed because the call only adds; the 11 from before would otherwise still be in the set
    // although the boar is dead.
    monsters.clear();
    EXPECT_TRUE(cache().TryGetQuestNeedKillMonsters(hunt, monsters));
    EXPECT_EQ(monsters, (std::unordered_set<std::int32_t>{10}));
    Kill(kHunt, 0, 3);
    // False says that nothing is left to kill, yet the zeros are written. A quest that does not
    // run gives false too, so the numbers alone tell the two apart.
    EXPECT_FALSE(cache().TryGetQuestNeedKillMonsterNum(hunt, left));
    EXPECT_THAT(left, ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(cache().TryGetQuestNeedKillMonsters(hunt, monsters));
    // Not running at all: the numbers are left as they are.
    left.assign(6, -1);
    EXPECT_FALSE(cache().TryGetQuestNeedKillMonsterNum(*QuestTmpl::Find(kFar), left));
    EXPECT_THAT(left, ElementsAre(-1, -1, -1, -1, -1, -1));
}

TEST_F(DataCacheQuestsTest, AnNpcShowsWhatItGivesNowAndWhatItTakesBack) {
    Lists({});
    const auto npcQuests = [](std::int32_t npc) {
        // The leading -1 shows that the ids are appended to what the caller's vector already
        // holds.
        std::vector<std::int32_t> ids{-1};
        cache().GetNpcQuests(npc, ids);
        return ids;
    };
    // Not running, both quests stand with the NPC that gives them. The guard has nothing, as he
    // only takes the hunt back.
    EXPECT_THAT(npcQuests(kSmith), ElementsAre(-1, kHunt, kErrand));
    EXPECT_THAT(npcQuests(kGuard), ElementsAre(-1));

    cache().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHunt});
    cache().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kErrand});
    EXPECT_THAT(npcQuests(kSmith), ElementsAre(-1, kErrand));
    // No wolf is dead yet and the guard shows the hunt already: that it runs is enough, it need
    // not be finished.
    EXPECT_THAT(npcQuests(kGuard), ElementsAre(-1, kHunt));

    // Done, a quest is shown by neither, also by the NPC that both gave and took it.
    cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt});
    cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kErrand});
    EXPECT_THAT(npcQuests(kSmith), ElementsAre(-1));
    EXPECT_THAT(npcQuests(kGuard), ElementsAre(-1));
    EXPECT_FALSE(cache().IsNpcShowQuest(kSmith, *QuestTmpl::Find(kErrand)));
}

TEST_F(DataCacheQuestsTest, ThePanelListsTheRunningQuestsThenTheAcceptableOnesElseTheNearestComingClose) {
    const auto shown = [] {
        std::vector<const QuestTmpl*> rows;
        cache().GetShowListQuests(rows);
        std::vector<std::int32_t> ids;
        for (const QuestTmpl* row : rows) ids.push_back(row->id);
        return ids;
    };
    // Before the lists come the panel stays empty, although level 30 would do for several rows.
    EXPECT_THAT(shown(), IsEmpty());

    Lists({kUncapped, kAuto, kErrand, kCapped},
          {{.u16QuestID = kAfterHunt, .n16CreatureNum = {}}, {.u16QuestID = 99, .n16CreatureNum = {}}});
    // The running quest 5 comes first, then the acceptable hunt, although its id is lower. Quest
    // 99 has no row and is skipped. Quest 6 still waits for the hunt, and quest 2 is coming close
    // (35 - 30 = 5) but gives way to the others.
    EXPECT_THAT(shown(), ElementsAre(kAfterHunt, kHunt));

    // With nothing running and nothing to accept, the quest coming closest: the lowest level, the first of equals.
    cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAfterHunt});
    cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt});
    cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = 99});
    // At level 8 quest 6 is 4 levels away and quest 2 is 27 away, so only quest 6 is close once
    // quest 5 is done.
    SetLevel(8);
    cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kAfterHunt});
    EXPECT_THAT(shown(), ElementsAre(kCloseAfter));
    // A quest can be completed without ever having run. Were it not counted as done, level 31
    // would make it acceptable and it would be shown instead of quest 2.
    cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kCloseAfter});
    SetLevel(31);
    EXPECT_THAT(shown(), ElementsAre(kFar));
    // Something to accept again: the quest coming close is not shown beside it.
    cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAuto});
    // Deleting also takes a quest out of the completed ones, which makes it acceptable again.
    EXPECT_THAT(shown(), ElementsAre(kAuto));
}

TEST_F(DataCacheQuestsTest, SummariesSayWhatTheStateMeansAndAreKeptUntilTheQuestChanges) {
    Lists({kHunt}, {{.u16QuestID = kErrand, .n16CreatureNum = {}}});
    EXPECT_EQ(Summary(kHunt), "Hunt\nDone");
    // It can be handed in at once, and its row has no plotCompleteDes, so the second line is
    // empty.
    EXPECT_EQ(Summary(kErrand), "Errand\n");
    EXPECT_EQ(Summary(kAfterHunt), "After\nReady to accept");
    EXPECT_EQ(Summary(kFar), "Far\nFrom level 35");
    // Each quest is asked for the first time at the level that its text is about, so no kept
    // summary gets in the way.
    SetLevel(10);
    EXPECT_EQ(Summary(kCloseAfter), "Close after\nFrom level 12");
    SetLevel(41);
    EXPECT_EQ(Summary(kCapped), std::nullopt);

    // New lists drop the kept texts: the hunt read "Done" before and now shows its kills, 2 wolves
    // and 0 boars.
    Lists({}, {{.u16QuestID = kHunt, .n16CreatureNum = {2, 0, 0, 0, 0, 0}}});
    EXPECT_EQ(Summary(kAfterHunt), "After\nFinish another quest first");
    EXPECT_EQ(Summary(kHunt), "Hunt\nWolves 2/3, boar 0/1");
    // Kept: a text that changes underneath shows only once the quest itself changes.
    StringConfig::SetValue("E_QuestC_9", "Take it");
    EXPECT_EQ(Summary(kAuto), "Auto\nTake it");
    StringConfig::SetValue("E_QuestC_9", "Accept");
    EXPECT_EQ(Summary(kAuto), "Auto\nTake it");
    Kill(kHunt, 0, 3);
    Kill(kHunt, 1, 1);
    EXPECT_EQ(Summary(kHunt), "Hunt\nBack to the guard");
    // Accepting and deleting lead back to the same state, but each changes the quest, so its text
    // is built anew from the current string.
    cache().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kAuto});
    cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAuto});
    EXPECT_EQ(Summary(kAuto), "Auto\nAccept");
}

TEST_F(DataCacheQuestsTest, SummariesAskedForBeforeTheListsCameAreDropped) {
    // The panel may lay out before the lists come: every quest looks open then.
    cache().TryRequestPlayerQuestList();
    // These calls also put both texts into the store; without dropping them, the hunt would still
    // read "Ready to accept" after the completed list.
    EXPECT_EQ(Summary(kHunt), "Hunt\nReady to accept");
    EXPECT_EQ(Summary(kErrand), "Errand\nReady to accept");
    cache().InitPlayerQuestCompleteList({.completeQuest = {kHunt}});
    EXPECT_EQ(Summary(kHunt), "Hunt\nDone");
    // The errand's running state comes only with the second list, so it looks open until then.
    EXPECT_EQ(Summary(kErrand), "Errand\nReady to accept");
    cache().InitPlayerQuestList({.incompleteQuest = {{.u16QuestID = kErrand, .n16CreatureNum = {}}}});
    EXPECT_EQ(Summary(kErrand), "Errand\n");
}

TEST_F(DataCacheQuestsTest, ARefusedAnswerShowsWhyAndChangesNothing) {
    Lists({kAfterHunt}, {{.u16QuestID = kHunt, .n16CreatureNum = {}}});
    EXPECT_THAT(quests.Take(), ElementsAre("inited"));
    // The code picks the text: 3 leads to E_Quest_3. An answer that leaves its code at zero is
    // accepted.
    constexpr std::int32_t kFull = 3;
    EXPECT_FALSE(
        cache().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kFar, .dw_error_code = kFull}));
    EXPECT_FALSE(
        cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt, .dw_error_code = kFull}));
    EXPECT_FALSE(
        cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAfterHunt, .dw_error_code = kFull}));
    EXPECT_THAT(tips.Take(), ElementsAre("You cannot take more quests", "You cannot take more quests",
                                         "You cannot take more quests"));
    EXPECT_THAT(quests.Take(), IsEmpty());
    EXPECT_EQ(State(kFar), Constants::kQuestState_accept_level_close);
    EXPECT_EQ(State(kHunt), Constants::kQuestState_progressing);
    EXPECT_EQ(State(kAfterHunt), Constants::kQuestState_completed);

    // Accepted, completed and dropped, each is told once; a quest accepted twice keeps its kills.
    Kill(kHunt, 0, 2);
    EXPECT_TRUE(cache().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHunt}));
    // A second acceptance returns true and is told, but it does not start the record over: the 2
    // wolves stay.
    EXPECT_EQ(cache().TryGetQuestProgressData(kHunt)->n16CreatureNum[0], 2);
    EXPECT_TRUE(cache().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt}));
    // Completing removes the progress record, so callers must expect null for a quest that no
    // longer runs.
    EXPECT_EQ(cache().TryGetQuestProgressData(kHunt), nullptr);
    EXPECT_TRUE(cache().UpdateQuestData(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAfterHunt}));
    // Acceptable only because the hunt was completed just before; otherwise the missing hunt would
    // be the state.
    EXPECT_EQ(State(kAfterHunt), Constants::kQuestState_canAccept);
    EXPECT_THAT(quests.Take(), ElementsAre("progress 1", "accept 1", "completed 1", "deleted 5"));
    EXPECT_THAT(tips.Take(), IsEmpty());
}

TEST_F(DataCacheQuestsTest, ClearingForgetsTheListsAndALevelChangeIsToldAfterTheRolesOwn) {
    Lists({kHunt});
    cache().ClearData();
    SetLevel(30);
    // The hunt was completed before the clearing and is open again, yet the panel below stays
    // empty, because it waits for new lists while a state does not.
    EXPECT_EQ(State(kHunt), Constants::kQuestState_canAccept);
    std::vector<const QuestTmpl*> rows;
    cache().GetShowListQuests(rows);
    EXPECT_THAT(rows, IsEmpty());

    // Loads the starting level and drops what that caused, so that only the change from 3 to 4 is
    // in the diary.
    SetLevel(3);
    quests.Take();
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_change_role_level{.nLevel = 4});
    EXPECT_THAT(quests.Take(), ElementsAre("role level", "quest level"));
}

}  // namespace
}  // namespace game
