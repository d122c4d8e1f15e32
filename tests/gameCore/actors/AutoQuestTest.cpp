#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/AutoLogicFixture.h"
#include "gameCore/actors/logic/AutoFightAttack.h"
#include "gameCore/actors/logic/AutoMoveToArea.h"
#include "gameCore/actors/logic/AutoPickItem.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/actors/logic/AutoQuestFightAttack.h"
#include "gameCore/actors/logic/AutoQuestNpcWork.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/world/MapChange.h"

namespace game::test {
namespace {

using data::config::QuestTmpl;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Quests.
constexpr std::int32_t kGreet = 101;      // from the smith back to the smith, nothing to kill
constexpr std::int32_t kHunt = 102;       // two spiders, from the smith to the guard
constexpr std::int32_t kFarGreet = 103;   // the hermit, on the map of posthouse 9001
constexpr std::int32_t kLostGreet = 104;  // the hermit, and no way there
constexpr std::int32_t kCaveHunt = 105;   // bats, that live on the map of posthouse 9001
constexpr std::int32_t kGhostHunt = 106;  // ghosts, that live nowhere known

// Monster templates besides those of the combat fixture.
constexpr std::int32_t kSpider = 12;
constexpr std::int32_t kGuard = 50;
constexpr std::int32_t kHermit = 51;

constexpr std::string_view kQuestMonsters = R"({"data": [
    {"id": 12, "name": "Spider", "type": 1, "type2": 1, "monsterPointId": [1, 15, 6]},
    {"id": 13, "name": "Bat", "type": 1, "type2": 1, "monsterPointId": [9001, 5, 5]},
    {"id": 14, "name": "Ghost", "type": 1, "type2": 1},
    {"id": 50, "name": "Guard", "type": 3, "type2": 1},
    {"id": 51, "name": "Hermit", "type": 3, "type2": 1}]})";
constexpr std::string_view kQuests = R"({"data": [
    {"id": 101, "questLv": 1, "receiveNpcId": 20, "CompleteNpcId": 20},
    {"id": 102, "questLv": 1, "receiveNpcId": 20, "CompleteNpcId": 50, "monsterId": [12], "monsterNumber": [2]},
    {"id": 103, "questLv": 1, "receiveNpcId": 51, "sceneMoveId": 9001},
    {"id": 104, "questLv": 1, "receiveNpcId": 51},
    {"id": 105, "questLv": 1, "receiveNpcId": 20, "monsterId": [13], "monsterNumber": [1]},
    {"id": 106, "questLv": 1, "receiveNpcId": 20, "monsterId": [14], "monsterNumber": [1]}]})";

/// The player on map 0, whose posthouses are 1 to 999, with the quest lists loaded and nothing done yet; the smith, the
/// guard and the monsters are placed by each test.
class AutoQuestTest : public AutoLogicFixture {
protected:
    AutoQuestTest() {
        data::config::MonsterTmpl::AddConfigsByJson(kQuestMonsters);
        QuestTmpl::ClearConfigs();
        QuestTmpl::AddConfigsByJson(kQuests);
        StringConfig::SetValue("E_QuestC_1", "Nobody knows where they live");
        StringConfig::SetValue("E_QuestC_12", "Nobody knows where to find them");
        DataCache& model = DataCache::Instance();
        model.TryRequestPlayerQuestList();
        model.InitPlayerQuestCompleteList({});
        model.InitPlayerQuestList({});
        OpenMap();
    }
    ~AutoQuestTest() override {
        QuestTmpl::ClearConfigs();
        StringConfig::SetValue("E_QuestC_1", std::nullopt);
        StringConfig::SetValue("E_QuestC_12", std::nullopt);
    }

    static void Accept(std::int32_t questId) {
        DataCache::Instance().UpdateQuestData(
            nolt::quest::NET_SIS_accept_quest{.u16QuestID = static_cast<std::int16_t>(questId)});
    }
    static void Kills(std::int32_t questId, std::int16_t count) {
        DataCache::Instance().UpdateQuestData(nolt::quest::NET_SIS_quest_update_kill_creature{
            .u16QuestID = static_cast<std::int16_t>(questId), .nCreatureIndex = 0, .n16NewKillNum = count});
    }
    void Start(std::int32_t questId) const { player->StartAutoQuest(*QuestTmpl::Find(questId)); }
    /// The next journey that the client asked for, past the walks before it.
    std::optional<nolt::NET_SIC_posthouse> Journey() const {
        while (const auto packet = ReadPacket()) {
            nolt::NET_SIC_posthouse request;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_posthouse> && packet->TryGet(request))
                return request;
        }
        return std::nullopt;
    }

    AutoQuest& Quest() const { return *player->autoQuest(); }
    const AutoQuest::Workable* Work() const { return Quest().currentWorkState(); }
};

TEST_F(AutoQuestTest, AGiverWithinReachOpensTheDialogAtOnceAndTheTakerAfterTheAcceptResumesIt) {
    auto& p = Enter(CenterOf(10, 20));
    AddCreature(20, kSmith, p.Position() + Vec2(0.5F, 0));
    const Vec2 at = p.Position();
    Start(kGreet);
    ASSERT_TRUE(p.IsInAutoQuest());
    Step();
    EXPECT_EQ(Work(), &Quest().questAccept());
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:101"));
    EXPECT_TRUE(Quest().IsPausing());
    // Paused while the player reads: nothing moves, and the dialog is not opened again.
    Run(1);
    EXPECT_EQ(p.Position(), at);
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:101"));

    // Accepted, the quest has nothing to kill, so the same NPC takes it back at once.
    Accept(kGreet);
    Start(kGreet);
    EXPECT_FALSE(Quest().IsPausing());
    Step();
    EXPECT_EQ(Work(), &Quest().questFinish());
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:101", "NpcQuestDetailView:101"));
    EXPECT_EQ(p.Position(), at);
}

TEST_F(AutoQuestTest, AGiverFarOffIsWalkedToFirst) {
    auto& p = Enter(CenterOf(5, 20));
    const CEntity& smith = AddCreature(20, kSmith, CenterOf(25, 20));
    Start(kGreet);
    Step();
    EXPECT_EQ(Work(), &Quest().questAccept());
    EXPECT_EQ(Quest().questAccept().destination(), smith.Position());
    EXPECT_THAT(ui.openedViews, IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !ui.openedViews.empty(); }, 10));
    EXPECT_TRUE(p.IsUnitInAreaRange(Quest().questAccept().areaRange(), smith));
    EXPECT_TRUE(Quest().IsPausing());
}

TEST_F(AutoQuestTest, AGiverOnAnotherMapIsTravelledToByItsPosthouseOrElseTheQuestStopsWithATip) {
    auto& p = Enter(CenterOf(10, 20));
    ConnectChannel();
    Start(kLostGreet);
    Run(1);
    EXPECT_THAT(TakeTips(), ElementsAre("Nobody knows where to find them"));
    EXPECT_TRUE(Quest().IsPausing());
    EXPECT_EQ(p.prePosthouseTeleportTime, std::numeric_limits<double>::lowest());

    Start(kFarGreet);
    Step();
    const auto journey = Journey();
    ASSERT_TRUE(journey);
    EXPECT_EQ(journey->dwPosID, 9001);
    EXPECT_EQ(journey->dwNPCID, 0);
    EXPECT_TRUE(Quest().IsPausing());
    EXPECT_THAT(TakeTips(), IsEmpty());

    // The journey ends on this map, beside the hermit: after a moment to look around, the dialog opens.
    AddCreature(30, kHermit, CenterOf(20, 20) + Vec2(0.5F, 0));
    p.InitPositionRotation(MapAt(CenterOf(20, 20)));
    EXPECT_FALSE(Quest().IsPausing());
    Run(AutoQuest::kJourneyViewDelay - 0.25F);
    EXPECT_THAT(ui.openedViews, IsEmpty());
    Run(0.5F);
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:103"));
    // Arrived, the journey is nobody else's to take up.
    EXPECT_EQ(AutoQuest::TakeJourneyQuest(), nullptr);
}

TEST_F(AutoQuestTest, AGiverNotYetInViewAfterTheJourneyIsLookedForAgainOnceThePlayerMayTravelAgain) {
    auto& p = Enter(CenterOf(10, 20));
    ConnectChannel();
    Start(kFarGreet);
    Step();
    ASSERT_TRUE(Journey());
    const double asked = p.prePosthouseTeleportTime;
    // The journey ends before the units of the place are known: the quest may not ask again so soon, and must not
    // wait for a journey that it could not ask for.
    p.InitPositionRotation(MapAt(CenterOf(20, 20)));
    Run(AutoQuest::kJourneyViewDelay + 0.1F);
    EXPECT_FALSE(Quest().IsPausing());
    EXPECT_EQ(p.prePosthouseTeleportTime, asked);
    EXPECT_THAT(TakeTips(), IsEmpty());
    // Once it may, it looks again; the hermit is still nowhere, so it travels again.
    Run(1);
    const auto again = Journey();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->dwPosID, 9001);
    EXPECT_TRUE(Quest().IsPausing());

    AddCreature(30, kHermit, CenterOf(20, 20) + Vec2(0.5F, 0));
    p.InitPositionRotation(MapAt(CenterOf(20, 20)));
    ASSERT_TRUE(RunUntil([&] { return !ui.openedViews.empty(); }, AutoQuest::kJourneyViewDelay + 0.5F));
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:103"));
}

TEST_F(AutoQuestTest, LootComesFirstThenTheQuestsMonstersOverNearerOnesThenTheirGroundsThenTheTaker) {
    auto& p = Enter(CenterOf(10, 20));
    const CEntity& guard = AddCreature(40, kGuard, CenterOf(3, 20));
    Accept(kHunt);
    AddCreature(20, kWolf, p.Position() + Vec2(1.5F, 0));
    auto& spider = AddCreature(21, kSpider, p.Position() + Vec2(-3, 0));
    Drop(801, p.Position() + Vec2(0, 1));
    Start(kHunt);
    Step();
    EXPECT_EQ(Work(), &Quest().pickItem());
    PickUp(801);
    Step();
    Step();
    EXPECT_EQ(Work(), &Quest().questFightAttack());
    EXPECT_EQ(p.currentTarget(), &spider);
    ASSERT_TRUE(RunUntil([&] { return p.preCastSkillTime.contains(kSlash); }, 3));

    // The spider dies before the kill is counted: the quest goes to where spiders live, on this map.
    spider.dwState |= Constants::ES_Dead;
    ASSERT_TRUE(RunUntil([&] { return Work() == &Quest().moveToArea(); }, 1));
    EXPECT_LT(glm::distance(Quest().moveToArea().destination(), Vec2(15, 6)), 1);
    Kills(kHunt, 2);
    ASSERT_TRUE(RunUntil([&] { return Work() == &Quest().questFinish(); }, 30));
    ASSERT_TRUE(RunUntil([&] { return !ui.openedViews.empty(); }, 30));
    EXPECT_THAT(ui.openedViews, ElementsAre("NpcQuestDetailView:102"));
    EXPECT_TRUE(p.IsUnitInAreaRange(Quest().questFinish().areaRange(), guard));
}

TEST_F(AutoQuestTest, MonstersOnAnotherMapAreTravelledToAndUnknownOnesStopTheQuestWithATip) {
    Enter(CenterOf(10, 20));
    ConnectChannel();
    Accept(kCaveHunt);
    Start(kCaveHunt);
    Step();
    EXPECT_EQ(Work(), &Quest().moveToArea());
    const auto journey = Journey();
    ASSERT_TRUE(journey);
    EXPECT_EQ(journey->dwPosID, 9001);
    EXPECT_EQ(journey->dwNPCID, 0);
    EXPECT_TRUE(Quest().IsPausing());

    // The journey took the player to another map, whose player takes the quest up.
    Enter(CenterOf(12, 20));
    ASSERT_TRUE(player->IsInAutoQuest());
    EXPECT_EQ(Quest().questTmpl(), QuestTmpl::Find(kCaveHunt));
    EXPECT_EQ(AutoQuest::TakeJourneyQuest(), nullptr);

    // No ground known: the tip, a pause, and still a fight with whatever stands near.
    auto& wolf = AddCreature(20, kWolf, player->Position() + Vec2(2, 0));
    Accept(kGhostHunt);
    Start(kGhostHunt);
    Step();
    EXPECT_THAT(TakeTips(), ElementsAre("Nobody knows where they live"));
    EXPECT_TRUE(Quest().IsPausing());
    EXPECT_EQ(Work(), &Quest().fightAttack());
    EXPECT_EQ(player->currentTarget(), &wolf);
}

TEST_F(AutoQuestTest, AQuestDoneMeanwhileStartsNothingAndAnotherQuestIsTakenUpWithoutReentering) {
    auto& p = Enter(CenterOf(5, 20));
    Accept(kHunt);
    Start(kHunt);
    Step();
    ASSERT_EQ(Work(), &Quest().moveToArea());
    Quest().pickItem().AddIgnorePickItem(900, 100);

    // Done by other means: the walk to the grounds goes on to its end, and nothing follows it.
    DataCache::Instance().UpdateQuestData(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt});
    const Vec2 before = p.Position();
    Run(0.5F);
    EXPECT_GT(glm::distance(p.Position(), before), 1);
    EXPECT_EQ(Work(), &Quest().moveToArea());

    AddCreature(20, kSmith, CenterOf(25, 20));
    Start(kGreet);
    EXPECT_EQ(Quest().questTmpl(), QuestTmpl::Find(kGreet));
    EXPECT_TRUE(Quest().pickItem().ignorePickItems().contains(900));
    ASSERT_TRUE(RunUntil([&] { return Work() == &Quest().questAccept(); }, 30));
    EXPECT_TRUE(p.IsInAutoQuest());
}

}  // namespace
}  // namespace game::test
