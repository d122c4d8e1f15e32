#include "engine/base/Random.h"
#include "engine/support/WorldTest.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/world/GameMonsterFinder.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::QuestTmpl;
using engine::Vec3;
using Points = GameMonsterFinder::ShortcutPath::Points;
using testing::ElementsAre;
using testing::Pair;

/// A scene of map 0, whose posthouses are 1 to 999, and monsters whose points lie on other maps unless noted.
class GameMonsterFinderTest : public test::WorldTest {
protected:
    GameMonsterFinderTest() {
        MonsterTmpl::AddConfigsByJson(R"({"data": [
            {"id": 9101, "monsterPointId": [5001, 1, 2, 7002, 3, 4, 5001, 5, 6]},
            {"id": 9102},
            {"id": 9103, "monsterPointId": [5001, 1, 2, 7002, 3, 4, 9]},
            {"id": 9104, "monsterPointId": [6001, 10, 20]},
            {"id": 9105, "monsterPointId": [8001, 10, 20]},
            {"id": 9106, "monsterPointId": [5, 8, 2, 5, 22, 5, 6001, 1, 1]}
        ]})");
    }
    ~GameMonsterFinderTest() override { MonsterTmpl::ClearConfigs(); }

    GameScene& scene = AddRoot("scene").AddComponent<GameScene>();
    // Its own, since the shared one remembers what other tests taught it.
    GameMonsterFinder finder;
};

TEST_F(GameMonsterFinderTest, PointsAreGroupedByPosthouseAndRememberedLikeTheirAbsence) {
    auto* path = finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9101));
    ASSERT_TRUE(path);
    EXPECT_THAT(path->PointsByPosthouse(),
                ElementsAre(Pair(5001, Points{{1, 2, 0}, {5, 6, 0}}), Pair(7002, Points{{3, 4, 0}})));
    EXPECT_EQ(finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9101)), path);

    EXPECT_FALSE(finder.TryGetMonsterShortcutPaths(nullptr));
    EXPECT_FALSE(finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9102)));
    test::LogCapture log;
    EXPECT_FALSE(finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9103)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("monsterPoints[9103] error! len = 7")));
    EXPECT_FALSE(finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9103)));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(GameMonsterFinderTest, WithoutPointsOnThisMapAQuestLeadsToAPosthouseOfAnotherMap) {
    QuestTmpl quest;
    quest.monsterId = {9102, 9104, 9105};
    Vec3 point{7};
    // The first slot needs no more kills, and the second has points on map 6.
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, std::vector{0, 3, 2}, point), 6001);
    EXPECT_EQ(point, Vec3(0));
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, std::vector{5, 0, 2}, point), 8001);
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, std::vector{1, 0, 0}, point), 0);
}

TEST_F(GameMonsterFinderTest, AQuestIsReadForItsFirstSixMonstersAndNoFurtherThanItsCounts) {
    QuestTmpl quest;
    quest.monsterId = {9102, 9102, 9102, 9102, 9102, 9102, 9104};
    const std::vector<std::int32_t> seven(7, 1);
    Vec3 point;
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, seven, point), 0);

    quest.monsterId = {9102, 9105};
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, std::vector{1}, point), 0);
    EXPECT_EQ(finder.RandomQuestMonsterPosition(quest, std::vector{1, 1}, point), 8001);
}

TEST_F(GameMonsterFinderTest, OfTwoPosthousesThatDrawTheSameTheLaterWins) {
    // A seed under which the first two draws from 1 to 100 are equal.
    const auto draw = [] { return engine::Random::Range(1, 101); };
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::Seed(seed);
        if (draw() == draw()) break;
    }
    GameMonsterFinder::ShortcutPath path;
    path.AddPoint(6001, 0, 0);
    path.AddPoint(7001, 0, 0);
    path.AddPoint(1, 0, 0);
    engine::Random::Seed(seed);
    EXPECT_EQ(path.RandomOtherScenePosthouse(GameScene::Current()), 7001);
    EXPECT_EQ(path.RandomOtherScenePosthouse(nullptr), 0);
}

TEST_F(GameMonsterFinderTest, PointsOnThisMapAreMovedOntoWalkableGroundOnceAndDroppedWhenThereIsNone) {
    // Everything is blocked but the cell (10, 10), whose centre is (7.04, 1.6). The first point of posthouse 5 lies
    // in (12, 13), within reach of it, the second in (34, 31), far from it.
    auto& tilemap = AddRoot("grid").AddComponent<GameTilemap>();
    tilemap.colsCount = 40;
    tilemap.rowsCount = 40;
    tilemap.tileWidth = 64;
    tilemap.tileHeight = 32;
    tilemap.blockData.assign(40 * 40, kGridBlocked);
    tilemap.blockData[10 + 10 * 40] = kGridFree;
    scene.InitTileMap(&tilemap);
    const Vec3 snapped(engine::Vec2(704, 160) * GameTilemap::kUnitsPerPixel, 0);

    auto* path = finder.TryGetMonsterShortcutPaths(MonsterTmpl::Find(9106));
    ASSERT_TRUE(path);
    Vec3 point;
    EXPECT_EQ(path->RandomPointInScene(&scene, point), 5);
    EXPECT_EQ(point, snapped);
    EXPECT_THAT(path->PointsByPosthouse(), ElementsAre(Pair(5, Points{snapped}), Pair(6001, Points{{1, 1, 0}})));

    // Were the points snapped again, the one left would go too.
    tilemap.blockData[10 + 10 * 40] = kGridBlocked;
    EXPECT_EQ(path->RandomPointInScene(&scene, point), 5);
    EXPECT_EQ(point, snapped);
}

}  // namespace
}  // namespace game
