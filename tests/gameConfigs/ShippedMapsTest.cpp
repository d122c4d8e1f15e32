/*
 * Loads the game's tables and four of its maps once for the suite and checks them against each
 * other, since an id or a position in one often points into another. The tests go through the
 * shared maps and look up table rows by id. What can be reached on foot comes from a flood fill
 * over the cells, which Neighbour steps through and IsFree limits. The tests only read the shared
 * data, so they may run in any order.
 */
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "gameConfigs/MapFile.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/SceneTmpl.h"

namespace game::data::config {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = DAVO_CONTENT_DIR;
// The tables measure in world units and the maps in pixels: 12.5 in a table is 1250 on the map.
constexpr float kPixelsPerUnit = 100;
/// The cross server's map, which roles leave by an NPC and not by a gate.
constexpr std::int32_t kProvingRing = 5;

using Cell = std::array<std::int32_t, 2>;

/// The neighbour of a cell by direction: up, up-left, left, down-left, down, down-right, right, up-right.
Cell Neighbour(Cell cell, int direction) {
    // Cells are staggered diamonds, so a step up or down skips a row, and the column of a slanting
    // step depends on the row. Even rows lie half a cell to the right: up-left from {1, 1} is {0,
    // 2}, but from {1, 2} it is {1, 3}. Even directions cross a corner and odd ones an edge.
    // Callers rely on that and on the order going round, which makes direction + 1 and direction +
    // 7, modulo 8, the two cells beside a step.
    static constexpr std::array<std::array<int, 2>, 8> kOdd{
        {{0, 2}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -2}, {0, -1}, {1, 0}, {0, 1}}};
    static constexpr std::array<std::array<int, 2>, 8> kEven{
        {{0, 2}, {0, 1}, {-1, 0}, {0, -1}, {0, -2}, {1, -1}, {1, 0}, {1, 1}}};
    // A negative odd row leaves a remainder of -1, so the comparison is with 0 and not with 1.
    const auto& offset = (cell[1] % 2 != 0 ? kOdd : kEven)[direction];
    return {cell[0] + offset[0], cell[1] + offset[1]};
}

// Cells off the map are reported as blocked, which keeps the fill and the neighbour checks from
// leaving it without tests of the bounds. See-through cells count as free.
bool IsFree(const MapFile& map, Cell cell) {
    return map.BlockValue(cell[0], cell[1]) != MapFile::kBlocked;
}

/// The cells that a role walks to from `start`, taking a straight step only where neither cell beside it is blocked,
/// as the mover does.
std::set<Cell> Walkable(const MapFile& map, Cell start) {
    std::set<Cell> seen{start};
    std::vector<Cell> open{start};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        for (int direction = 0; direction < 8; ++direction) {
            const Cell next = Neighbour(cell, direction);
            // A cell already found is dropped here, so each one is pushed at most once and the
            // loop ends.
            if (!IsFree(map, next) || seen.contains(next)) continue;
            const bool straight = direction % 2 == 0;
            // For up, direction 0, these are up-left at 1 and up-right at 7. A cell refused here
            // is not marked as seen, so it can still be found from another side.
            if (straight && (!IsFree(map, Neighbour(cell, (direction + 1) % 8)) ||
                             !IsFree(map, Neighbour(cell, (direction + 7) % 8)))) {
                continue;
            }
            seen.insert(next);
            open.push_back(next);
        }
    }
    return seen;
}

Cell CellOf(const MapFile& map, float x, float y) {
    const auto cell = map.CellAt(x, y);
    return cell ? *cell : Cell{-1, -1};
}

class ShippedMaps : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables come first, because a scene row's sceneAsset names the map file to load:
        // "town" would be maps/town.json.
        SceneTmpl::LoadConfigs(kContent / "tables");
        MonsterTmpl::LoadConfigs(kContent / "tables");
        NpcFunction::LoadConfigs(kContent / "tables");
        QuestTmpl::LoadConfigs(kContent / "tables");
        for (const std::int32_t id : {1, 2, 3, kProvingRing}) {
            const SceneTmpl* scene = SceneTmpl::Find(id);
            ASSERT_NE(scene, nullptr);
            maps.emplace(id, MapFile::Load(kContent / "maps" / (scene->sceneAsset + ".json")));
        }
    }
    static void TearDownTestSuite() {
        maps.clear();
        SceneTmpl::ClearConfigs();
        MonsterTmpl::ClearConfigs();
        NpcFunction::ClearConfigs();
        QuestTmpl::ClearConfigs();
    }

    /// The map that an NPC stands on, 0 for none.
    static std::int32_t MapOfNpc(std::int32_t tmpl) {
        for (const auto& [id, map] : maps) {
            for (const MapObject* spawn : map.ObjectsOf(MapFile::kSpawnLayer)) {
                if (spawn->type == MapFile::kNpcType && spawn->IntProperty("tmpl", 0) == tmpl) return id;
            }
        }
        return 0;
    }
    static bool HasPosthouse(std::int32_t posthouse) {
        // The thousands of a posthouse's number are its map's id: 2001 is looked for on map 2. A 0
        // leads to map 0, which is not loaded, so it returns false before it could match the
        // default of an entrance without the property.
        const auto map = maps.find(posthouse / 1000);
        if (map == maps.end()) return false;
        return std::ranges::any_of(map->second.ObjectsOf(MapFile::kEntranceLayer), [&](const MapObject* entrance) {
            return entrance->IntProperty("posthouse", 0) == posthouse;
        });
    }

    static std::map<std::int32_t, MapFile> maps;
};

std::map<std::int32_t, MapFile> ShippedMaps::maps;

TEST_F(ShippedMaps, TheirRowsSayWhereRolesAreBornAndHowLargeTheyAre) {
    for (const auto& [id, map] : maps) {
        const SceneTmpl* scene = SceneTmpl::Find(id);
        SCOPED_TRACE(scene->sceneAsset);
        const MapObject* born = map.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance);
        ASSERT_NE(born, nullptr);
        ASSERT_EQ(scene->bornPosition.size(), 2U);
        EXPECT_NEAR(scene->bornPosition[0] * kPixelsPerUnit, born->x, 1);
        EXPECT_NEAR(scene->bornPosition[1] * kPixelsPerUnit, born->y, 1);
        ASSERT_EQ(scene->sceneArea.size(), 4U);
        EXPECT_NEAR(scene->sceneArea[2] * kPixelsPerUnit, static_cast<float>(map.MapWidth()), 1);
        EXPECT_NEAR(scene->sceneArea[3] * kPixelsPerUnit, static_cast<float>(map.MapHeight()), 1);
    }
}

// Every place that the servers put a role or a unit is reached on foot from where the role is born, and every gate
// leads to an entrance of its map; so no one is stuck behind a wall or a corner that the path finder would cross.
TEST_F(ShippedMaps, EveryEntranceGateAndSpawnIsReachedOnFoot) {
    for (const auto& [id, map] : maps) {
        SCOPED_TRACE(SceneTmpl::Find(id)->sceneAsset);
        const MapObject* born = map.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance);
        ASSERT_NE(born, nullptr);
        // One fill from the birth place serves all the checks on this map.
        const std::set<Cell> walkable = Walkable(map, CellOf(map, born->x, born->y));
        const auto reached = [&](float x, float y) { return walkable.contains(CellOf(map, x, y)); };

        const auto gates = map.ObjectsOf(MapFile::kTriggerLayer);
        const auto inAGate = [&](const MapObject& entrance) {
            return std::ranges::any_of(gates, [&](const MapObject* gate) {
                // The lower edges belong to the gate and the upper ones do not: a gate at x 10
                // with width 50 holds 10 but not 60.
                return entrance.x >= gate->x && entrance.x < gate->x + gate->w && entrance.y >= gate->y &&
                       entrance.y < gate->y + gate->h;
            });
        };
        for (const MapObject* entrance : map.ObjectsOf(MapFile::kEntranceLayer)) {
            EXPECT_TRUE(reached(entrance->x, entrance->y)) << entrance->name;
            // Who arrives by a gate or a posthouse does not stand in a gate that sends it on.
            EXPECT_FALSE(inAGate(*entrance)) << entrance->name;
        }
        // This holds both ways: the proving ring must have no gate, and each other map at least
        // one.
        EXPECT_EQ(gates.empty(), id == kProvingRing);
        for (const MapObject* gate : gates) {
            const auto [x, y] = gate->Centre();
            EXPECT_TRUE(reached(x, y)) << gate->name;
            const auto target = maps.find(gate->IntProperty("toMap", 0));
            ASSERT_NE(target, maps.end()) << gate->name;
            const MapObject* entrance =
                target->second.FindObject(MapFile::kEntranceLayer, gate->Property("toEntrance").value_or(""));
            ASSERT_NE(entrance, nullptr) << gate->name;
        }
        for (const MapObject* spawn : map.ObjectsOf(MapFile::kSpawnLayer)) {
            EXPECT_TRUE(reached(spawn->x, spawn->y)) << spawn->name << " " << spawn->id;
            const MonsterTmpl* tmpl = MonsterTmpl::Find(spawn->IntProperty("tmpl", 0));
            ASSERT_NE(tmpl, nullptr) << spawn->id;
            // Comparing the two truths catches both mistakes: an NPC spawn whose row has type 1,
            // and another spawn whose row has a different type.
            EXPECT_EQ(spawn->type == MapFile::kNpcType, tmpl->type != 1) << spawn->id;
        }
        for (const MapObject* waypoint : map.ObjectsOf(MapFile::kWaypointLayer)) {
            EXPECT_TRUE(reached(waypoint->x, waypoint->y)) << waypoint->id;
        }
    }
}

// The quest's monster finder walks to the points of the monster table, which it moves at most 5 world units onto
// walkable ground: they must lie in the maps where those monsters are spawned.
TEST_F(ShippedMaps, TheMonsterTableFindsEachMonsterInTheMapsThatSpawnIt) {
    constexpr float kSnap = 5 * kPixelsPerUnit;
    for (const auto& [id, map] : maps) {
        SCOPED_TRACE(SceneTmpl::Find(id)->sceneAsset);
        for (const MapObject* spawn : map.ObjectsOf(MapFile::kSpawnLayer)) {
            if (spawn->type != MapFile::kMonsterType) continue;
            const MonsterTmpl* tmpl = MonsterTmpl::Find(spawn->IntProperty("tmpl", 0));
            ASSERT_NE(tmpl, nullptr);
            const auto points = tmpl->SpawnPoints();
            EXPECT_TRUE(std::ranges::any_of(points, [&](const MonsterTmpl::SpawnPoint& point) {
                const float x = static_cast<float>(point.x) * kPixelsPerUnit;
                const float y = static_cast<float>(point.z) * kPixelsPerUnit;
                // Positions repeat from map to map, so the point's posthouse has to belong to this
                // one. A point at {12, 8} is 1200, 800 in pixels; a spawn at 1500, 1200 is exactly
                // 500 away and no longer counts.
                return point.posthouse / 1000 == id && std::hypot(x - spawn->x, y - spawn->y) < kSnap;
            })) << tmpl->name;
        }
    }
}

// The automatic quest travels by the quests' posthouses to the maps of their people, and finds their monsters there;
// the NPCs' teleports lead to posthouses that exist; and the placed NPCs offer every kind of function between them.
TEST_F(ShippedMaps, QuestsTeleportsAndNpcFunctionsLeadToPlacesThatExist) {
    for (const QuestTmpl* quest : QuestTmpl::Configs()) {
        SCOPED_TRACE(quest->questTitle);
        const std::int32_t giverMap = MapOfNpc(quest->receiveNpcId);
        const std::int32_t finisherMap = MapOfNpc(quest->CompleteNpcId);
        EXPECT_NE(giverMap, 0);
        EXPECT_NE(finisherMap, 0);
        EXPECT_TRUE(HasPosthouse(quest->sceneMoveId)) << quest->sceneMoveId;
        EXPECT_EQ(quest->sceneMoveId / 1000, giverMap);
        EXPECT_TRUE(HasPosthouse(quest->sceneMoveId2)) << quest->sceneMoveId2;
        EXPECT_EQ(quest->sceneMoveId2 / 1000, finisherMap);
        for (const std::int32_t monster : quest->monsterId) {
            const MonsterTmpl* tmpl = MonsterTmpl::Find(monster);
            ASSERT_NE(tmpl, nullptr);
            for (const auto& point : tmpl->SpawnPoints()) EXPECT_TRUE(HasPosthouse(point.posthouse)) << tmpl->name;
            // The loop above passes over an empty list without a failure, so that is caught here.
            EXPECT_FALSE(tmpl->SpawnPoints().empty()) << tmpl->name;
        }
    }

    std::set<std::int32_t> kinds;
    // A worklist of function ids, filled first from the placed NPCs and then from the submenus
    // found on the way, so menus within menus are followed to any depth.
    std::vector<std::int32_t> open;
    std::set<std::int32_t> seen;
    for (const MonsterTmpl* npc : MonsterTmpl::Configs()) {
        if (npc->type != 3 || MapOfNpc(npc->id) == 0) continue;
        open.insert(open.end(), npc->functionList.begin(), npc->functionList.end());
    }
    while (!open.empty()) {
        const std::int32_t id = open.back();
        open.pop_back();
        // Several NPCs may share an entry, and a menu could lead back to itself; handling each id
        // once keeps the loop finite.
        if (!seen.insert(id).second) continue;
        const NpcFunction* function = NpcFunction::Find(id);
        ASSERT_NE(function, nullptr) << id;
        kinds.insert(function->functionListType);
        if (function->functionListType == NpcFunction::kSubMenu) {
            const auto rows = function->SubMenu();
            open.insert(open.end(), rows.begin(), rows.end());
        }
        if (function->functionListType == NpcFunction::kTeleport) {
            EXPECT_TRUE(HasPosthouse(function->TeleportPoint().value_or(0))) << function->describe;
        }
    }
    // This counts through the kinds, so the constants from kOpenView to kCrossServerTravel have to
    // be consecutive numbers.
    for (std::int32_t kind = NpcFunction::kOpenView; kind <= NpcFunction::kCrossServerTravel; ++kind) {
        EXPECT_TRUE(kinds.contains(kind)) << "no placed NPC offers a function of type " << kind;
    }
}

TEST_F(ShippedMaps, HaveNoCornerThatTheFinderCrossesAndTheMoverDoesNot) {
    for (const auto& [id, map] : maps) {
        SCOPED_TRACE(SceneTmpl::Find(id)->sceneAsset);
        for (std::int32_t row = 0; row < map.RowsCount(); ++row) {
            for (std::int32_t col = 0; col < map.ColsCount(); ++col) {
                const Cell cell{col, row};
                if (!IsFree(map, cell)) continue;
                for (int direction = 0; direction < 8; direction += 2) {
                    if (!IsFree(map, Neighbour(cell, direction))) continue;
                    // Walkable refuses a straight step if either cell beside it is blocked, while
                    // this fails only if both are. With one of them free there is a way round in
                    // two steps across edges: from {1, 1} to {1, 3} by {1, 2}. The direction is at
                    // most 6 here, so direction + 1 needs no modulo.
                    EXPECT_FALSE(!IsFree(map, Neighbour(cell, direction + 1)) &&
                                 !IsFree(map, Neighbour(cell, (direction + 7) % 8)))
                        << "a pinch at " << col << "," << row << " towards " << direction;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::data::config
