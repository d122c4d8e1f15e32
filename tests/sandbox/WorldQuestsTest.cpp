/*
 * Tests quests from the accept at an NPC through the kills to the hand-in, with the refusals on
 * the way and what the store keeps. The tests read real rows of the quest and monster tables
 * instead of fixed ids, so they follow the data when it changes. Game master commands bring a role
 * into the state that a case needs, and the requests under test then go through the calls that a
 * client's messages lead to. The rules about levels, targets and rewards are also checked alone,
 * on a row built by hand.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Quests.h"
#include "sulo.CoreModule/Format.h"

namespace test {
namespace {

using namespace nolt;
using namespace nolt::quest;
using game::data::config::MonsterTmpl;
using game::data::config::QuestTmpl;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
namespace Quests = sandbox::Quests;

// Commands go to the fixture's world, and so does RoleState; a test that starts a second world has
// to ask that one directly.
class WorldQuestsTest : public SteppedWorld {
protected:
    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }

    /// Puts the role at the point, its client done loading there.
    void GoTo(std::string_view role, std::int32_t mapId, sandbox::Point at) {
        ASSERT_THAT(Command(role, sulo::Format("goto {0} {1} {2}", mapId, at.x, at.y)), HasSubstr("went"));
        // Finishes the loading that the move began, as the client would. The replies are of no
        // interest to these tests.
        sandbox::PacketSession::Replies ignored;
        mWorld.LoadComplete(mIds.at(std::string(role)), ignored);
    }

    // Returns the one message of a block. The ASSERT macros work in void functions only, so a
    // wrong number of messages is recorded as a failure and an empty T goes back, which lets the
    // test run on without reading a missing packet.
    template <class T>
    T RoleState(std::string_view role, std::int32_t kind) {
        const auto answer = mWorld.RoleState(mIds.at(std::string(role)), kind);
        if (!answer || answer->size() != 1) {
            ADD_FAILURE() << "no single answer to the kind " << kind;
            return T{};
        }
        return Decoded<T>(answer->front()->msgData.GetAllReadBuff());
    }

    /// The first quest of the chain: no quest before it, for a new role, with monsters to kill.
    static const QuestTmpl& FirstQuest() {
        // The first row in table order that fits is returned, as a reference to the table's own
        // row. If none fits, the exception below fails the test.
        for (const QuestTmpl* quest : QuestTmpl::Configs()) {
            if (quest->frontTask == 0 && quest->questLv <= 1 && !quest->monsterId.empty()) return *quest;
        }
        throw std::runtime_error("the quest table has no first quest");
    }
};

TEST_F(WorldQuestsTest, TheQuestListsAreTheRolesOwnAndOutliveARestart) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    // Kind 5 asks for the finished quests and kind 6 for the open ones; a new role has neither.
    EXPECT_TRUE(RoleState<NET_SIS_get_role_init_state_complete_quest>("Ayla", 5).completeQuest.empty());
    EXPECT_TRUE(RoleState<NET_SIS_get_role_init_state_incomplete_quest>("Ayla", 6).incompleteQuest.empty());

    const QuestTmpl& first = FirstQuest();
    // Takes the quest with the next id as the second one and stops the test if the table has no
    // such row.
    const QuestTmpl* second = QuestTmpl::Find(first.id + 1);
    ASSERT_NE(second, nullptr);
    // The commands set up the log without a visit to an NPC: one quest finished, the next one open
    // with one kill.
    ASSERT_THAT(Command("Ayla", "quest complete " + std::to_string(first.id)), HasSubstr("completed"));
    ASSERT_THAT(Command("Ayla", "quest accept " + std::to_string(second->id)), HasSubstr("has the quest"));
    ASSERT_THAT(Command("Ayla", "quest kills " + std::to_string(second->id) + " 1"), HasSubstr("set"));

    const auto check = [&] {
        EXPECT_THAT(RoleState<NET_SIS_get_role_init_state_complete_quest>("Ayla", 5).completeQuest,
                    ElementsAre(first.id));
        const auto open = RoleState<NET_SIS_get_role_init_state_incomplete_quest>("Ayla", 6).incompleteQuest;
        ASSERT_EQ(open.size(), 1U);
        EXPECT_EQ(open[0].u16QuestID, second->id);
        // The message has six counters whatever the quest asks for; the unused ones are zero.
        EXPECT_THAT(open[0].n16CreatureNum, ElementsAre(1, 0, 0, 0, 0, 0));
    };
    check();
    // The role leaves before the second world loads it from the same store.
    mWorld.Leave(mIds["Ayla"], *ayla);
    sandbox::World again(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                         sandbox::World::Options{.strollers = 0, .now = [this] { return mNow; }});
    again.Join(mIds["Ayla"], std::make_shared<KeptLink>());
    // Asked of the new world itself, since the fixture's RoleState reads mWorld.
    const auto answer = again.RoleState(mIds["Ayla"], 6);
    ASSERT_TRUE(answer);
    const auto open = Decoded<NET_SIS_get_role_init_state_incomplete_quest>(answer->front()->msgData.GetAllReadBuff());
    ASSERT_EQ(open.incompleteQuest.size(), 1U);
    EXPECT_EQ(open.incompleteQuest[0].n16CreatureNum[0], 1);
}

TEST_F(WorldQuestsTest, AQuestIsTakenAtItsNpcCountsItsKillsAndIsHandedInForItsRewards) {
    const QuestTmpl& first = FirstQuest();
    // NPCs are rows of the monster table, and the name found there leads to the one that stands in
    // the world.
    const MonsterTmpl* giver = MonsterTmpl::Find(first.receiveNpcId);
    ASSERT_NE(giver, nullptr);
    auto ayla = Enter("Ayla", kTown, kSquare);
    const auto npc = mWorld.FindByName(giver->name);
    ASSERT_TRUE(npc);
    const auto [npcMap, npcAt] = *mWorld.WhereIs(*npc);
    ayla->TakeAll();
    // Sends the request as the client would, with an NPC id that the caller may get wrong on
    // purpose, and returns the answer's code.
    const auto accept = [&](std::int32_t npcId) {
        mWorld.AcceptQuest(mIds["Ayla"], NET_SIC_npc_accept_quest{npcId, static_cast<std::int16_t>(first.id), 0});
        return ayla->Taken<NET_SIS_accept_quest>().at(0).dw_error_code;
    };

    // Off the NPC's map, or naming another NPC, the quest stays with it.
    GoTo("Ayla", 2, {15.36F, 33.28F});
    EXPECT_EQ(accept(first.receiveNpcId), Quests::kNpcNotNear);
    // One step beside the NPC is near enough. The next request names another id from the same
    // spot, so the refusal comes from the id and not from the distance.
    GoTo("Ayla", npcMap, {npcAt.x + 1, npcAt.y});
    EXPECT_EQ(accept(first.receiveNpcId + 1), Quests::kNpcNotNear);
    EXPECT_EQ(accept(first.receiveNpcId), 0);
    // An accepted quest cannot be taken a second time while it runs.
    EXPECT_EQ(accept(first.receiveNpcId), Quests::kAlreadyRunning);

    // Returns all the messages, because the test looks at the rewards and their order as well as
    // at the code.
    const auto handIn = [&] {
        mWorld.CompleteQuest(mIds["Ayla"],
                             NET_SIC_complete_quest{first.CompleteNpcId, static_cast<std::int16_t>(first.id), 0, 0});
        return ayla->TakeAll();
    };
    EXPECT_EQ(Of<NET_SIS_complete_quest>(handIn()).at(0).dw_error_code, Quests::kTargetsNotMet);

    // Kills of the quest's monster count up to what it asks; other kills do not.
    const std::int32_t needed = first.monsterNumber.at(0);
    std::vector<std::int16_t> counts;
    // Runs once more than the quest asks: with 3 needed there are four kills, and the updates must
    // be 1, 2, 3 and then nothing.
    for (std::int32_t kill = 0; kill <= needed; ++kill) {
        ASSERT_THAT(Command("Ayla", "spawn " + std::to_string(first.monsterId[0])), HasSubstr("next to"));
        const auto spawned = ayla->Taken<NET_SIS_get_remote_creature_state>();
        ASSERT_FALSE(spawned.empty());
        // The kill command needs the id of the creature itself, which the client learns from the
        // newest creature record.
        ASSERT_THAT(Command("Ayla", "kill " + std::to_string(spawned.back().CreatureData.dwID)), HasSubstr("dead"));
        for (const auto& update : ayla->Taken<NET_SIS_quest_update_kill_creature>()) {
            EXPECT_EQ(update.u16QuestID, first.id);
            // The index points into the quest's list of monsters, and the creature called up is
            // the first in it.
            EXPECT_EQ(update.nCreatureIndex, 0);
            counts.push_back(update.n16NewKillNum);
        }
    }
    std::vector<std::int16_t> expected(static_cast<std::size_t>(needed));
    std::iota(expected.begin(), expected.end(), std::int16_t{1});
    EXPECT_EQ(counts, expected) << "the kill beyond the number is not counted";

    // Sets the purse to a known amount, so that the balance after the reward can be checked
    // exactly.
    ASSERT_THAT(Command("Ayla", "silver 100"), HasSubstr("100"));
    ayla->TakeAll();
    const Quests::Rewards rewards = Quests::RewardsOf(first, 1, 1);
    const auto sent = handIn();
    EXPECT_EQ(Of<NET_SIS_complete_quest>(sent).at(0).dw_error_code, 0);
    // The answer comes after the experience message, so the client has that reward when it hears
    // that the quest is done.
    EXPECT_GT(PlaceOf<NET_SIS_complete_quest>(sent), PlaceOf<NET_SIS_change_role_exp>(sent)) << "rewards first";
    // A row may pay no silver, and the test then expects nothing of the silver message.
    if (rewards.silver > 0) {
        EXPECT_EQ(Of<NET_SIS_bag_silver>(sent).at(0).n64CurSilver, 100 + rewards.silver);
    }
    EXPECT_EQ(Of<NET_SIS_change_role_exp>(sent).at(0).nChange, rewards.exp);
    for (const auto& item : rewards.items) {
        // The space before the id keeps the match from starting inside a longer id: " 101 x" is
        // not found in " 9101 x".
        EXPECT_THAT(Command("Ayla", "items"), HasSubstr(sulo::Format(" {0} x", item.itemId)));
    }
    // A finished quest can be neither handed in nor taken again.
    EXPECT_EQ(Of<NET_SIS_complete_quest>(handIn()).at(0).dw_error_code, Quests::kAlreadyDone);
    EXPECT_EQ(accept(first.receiveNpcId), Quests::kAlreadyDone);
    EXPECT_THAT(Command("Ayla", "quests"), HasSubstr(sulo::Format("done {0}", first.id)));
}

TEST_F(WorldQuestsTest, AcceptsAreRefusedForTheLevelTheQuestBeforeAndTheDead) {
    // A quest with a quest before it and a level above the first.
    const QuestTmpl* later = nullptr;
    // The loop does not stop at a match, so the last fitting row of the table is used.
    for (const QuestTmpl* quest : QuestTmpl::Configs()) {
        if (quest->frontTask != 0 && quest->questLv > 1 && quest->receiveNpcId != 0) later = quest;
    }
    ASSERT_NE(later, nullptr);
    auto ayla = Enter("Ayla", kTown, kSquare);
    const auto npc = mWorld.FindByName(MonsterTmpl::Find(later->receiveNpcId)->name);
    ASSERT_TRUE(npc);
    const auto [npcMap, npcAt] = *mWorld.WhereIs(*npc);
    GoTo("Ayla", npcMap, {npcAt.x + 1, npcAt.y});
    // Empties the link first, so that at(0) is the answer to this request. The NPC is the right
    // one and near each time, which leaves the quest and the role as reasons to refuse.
    const auto accept = [&](std::int16_t questId) {
        ayla->TakeAll();
        mWorld.AcceptQuest(mIds["Ayla"], NET_SIC_npc_accept_quest{later->receiveNpcId, questId, 0});
        return ayla->Taken<NET_SIS_accept_quest>().at(0).dw_error_code;
    };
    const auto id = static_cast<std::int16_t>(later->id);
    EXPECT_EQ(accept(9'999), Quests::kNoSuchQuest);
    // The quest before is open too at this point, so this also shows that the level is looked at
    // first.
    EXPECT_EQ(accept(id), Quests::kLevelTooLow);
    // Exactly the quest's level is enough; the next refusal is about the quest before.
    ASSERT_THAT(Command("Ayla", "level " + std::to_string(later->questLv)), HasSubstr("level"));
    EXPECT_EQ(accept(id), Quests::kPreQuestOpen);
    ASSERT_THAT(Command("Ayla", "quest complete " + std::to_string(later->frontTask)), HasSubstr("completed"));
    ASSERT_THAT(Command("Ayla", "kill Ayla"), HasSubstr("dead"));
    // Everything but being alive is now in order.
    EXPECT_EQ(accept(id), Quests::kDead);
    mWorld.Revive(mIds["Ayla"], NET_SIC_role_revive{NET_SIC_role_revive::ERRT_Locus});
    // Works without another GoTo, so the role is still beside the NPC after this kind of revival.
    EXPECT_EQ(accept(id), 0);
    if (later->maxAcceptLv > 0) {
        // The quest is dropped first, because one that still runs is refused for that reason.
        ASSERT_THAT(Command("Ayla", "quest delete " + std::to_string(id)), HasSubstr("dropped"));
        ASSERT_THAT(Command("Ayla", "level " + std::to_string(later->maxAcceptLv + 1)), HasSubstr("level"));
        EXPECT_EQ(accept(id), Quests::kLevelTooHigh);
    }
}

TEST_F(WorldQuestsTest, TheRulesOfAQuestRow) {
    // A row made by hand, with the fields not set left at zero, so that the expected numbers do
    // not depend on the table.
    QuestTmpl row{};
    row.id = 900;
    row.questLv = 5;
    row.maxAcceptLv = 9;
    row.frontTask = 899;
    // The two lists go together by position: two of monster 101 and one of monster 102.
    row.monsterId = {101, 102};
    row.monsterNumber = {2, 1};
    row.rewardItem1 = 8'999'999;
    row.rewardItemNum1 = 700;
    // The first and the fourth reward are money under special item ids, and sex 7 does not tie
    // them to one sex.
    row.rewardSex1 = 7;
    row.rewardItem2 = 9'100'101;
    row.rewardItemNum2 = 1;
    row.rewardProfessional2 = 1;
    row.rewardSex2 = 1;
    row.rewardItem3 = 9'100'202;
    row.rewardItemNum3 = 1;
    row.rewardProfessional3 = 2;
    row.rewardSex3 = 0;
    row.rewardItem4 = 8'888'888;
    row.rewardItemNum4 = 50;
    row.rewardSex4 = 7;

    sandbox::QuestLog log;
    // Both ends of the range from 5 to 9 belong to it: 4 and 10 are refused here, while 5 and 9
    // get past the level check.
    EXPECT_EQ(Quests::AcceptRefusal(log, &row, 4), Quests::kLevelTooLow);
    EXPECT_EQ(Quests::AcceptRefusal(log, &row, 10), Quests::kLevelTooHigh);
    EXPECT_EQ(Quests::AcceptRefusal(log, &row, 5), Quests::kPreQuestOpen);
    log.completed = {899};
    EXPECT_EQ(Quests::AcceptRefusal(log, &row, 9), std::nullopt);
    // Zero means that there is no highest level.
    row.maxAcceptLv = 0;
    EXPECT_EQ(Quests::AcceptRefusal(log, &row, 200), std::nullopt) << "no highest level";

    // The kills stand in the order of the row's monsters: 2 of 2 and 0 of 1, so the second target
    // is still open.
    sandbox::QuestLog::Open open{900, {2, 0}};
    EXPECT_FALSE(Quests::TargetsMet(row, open));
    open.kills[1] = 1;
    EXPECT_TRUE(Quests::TargetsMet(row, open));
    EXPECT_TRUE(Quests::TargetsMet(QuestTmpl{}, sandbox::QuestLog::Open{})) << "nothing to kill";

    // Silver to the purse, the other money nowhere, the items by class and sex.
    const auto warrior = Quests::RewardsOf(row, 1, 1);
    // The 700 comes from the first reward alone; the 50 of the other money appear neither here nor
    // among the items.
    EXPECT_EQ(warrior.silver, 700);
    EXPECT_THAT(warrior.items, ElementsAre(QuestTmpl::Reward{9'100'101, 1}));
    EXPECT_EQ(warrior.exp, 5 * Quests::kExpPerQuestLevel);
    EXPECT_THAT(Quests::RewardsOf(row, 2, 0).items, ElementsAre(QuestTmpl::Reward{9'100'202, 1}));
    // Class and sex must both fit: the first item asks class 1, and the second asks sex 0.
    EXPECT_TRUE(Quests::RewardsOf(row, 2, 1).items.empty());
}

}  // namespace
}  // namespace test
