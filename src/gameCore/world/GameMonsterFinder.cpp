/*
 * Picks a destination for a quest's remaining monsters from the spawn points in the monster table.
 * RandomQuestMonsterPosition walks the quest's slots, gets each monster's cached ShortcutPath and
 * asks it for a point on the current map, keeping a posthouse elsewhere as the fallback. The
 * cached paths are changed in place: the first request on a map moves that map's points onto its
 * walkable ground, and later requests reuse the result.
 */
#include "gameCore/world/GameMonsterFinder.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/world/GameScene.h"

namespace game {
namespace {

using data::config::MonsterTmpl;

// Every candidate draws a number in this range; the highest draw wins, and the later of equal ones.
constexpr int kLeastDraw = 1;
constexpr int kMostDraw = 100;

int Draw() {
    // Range leaves out its upper bound, so one is added to let 100 itself be drawn.
    return engine::Random::Range(kLeastDraw, kMostDraw + 1);
}

}  // namespace

GameMonsterFinder& GameMonsterFinder::Instance() {
    static GameMonsterFinder instance;
    return instance;
}

void GameMonsterFinder::ShortcutPath::AddPoint(std::int32_t posthouseId, std::int32_t x, std::int32_t z) {
    auto entry = std::ranges::find(points, posthouseId, &std::pair<std::int32_t, Points>::first);
    if (entry == points.end()) entry = points.insert(points.end(), {posthouseId, {}});
    entry->second.emplace_back(static_cast<float>(x), static_cast<float>(z), 0);
}

void GameMonsterFinder::ShortcutPath::TryAdjustScenePoints(const GameScene& scene) {
    if (std::ranges::find(hadAdjustPointsScene, scene.sceneMapId()) != hadAdjustPointsScene.end()) return;
    // The map is noted before the work, and its points are adjusted in the stored lists, so a
    // second visit finds them already moved or dropped.
    hadAdjustPointsScene.push_back(scene.sceneMapId());
    for (auto& [posthouseId, list] : points) {
        if (scene.ContainsPosthouse(posthouseId)) scene.ModifyGroundPositions(list, kGroundReach);
    }
}

std::int32_t GameMonsterFinder::ShortcutPath::RandomPointInScene(const GameScene* scene, engine::Vec3& point) {
    point = engine::Vec3(0);
    if (!scene) return 0;
    TryAdjustScenePoints(*scene);
    int best = 0;
    std::int32_t result = 0;
    for (const auto& [posthouseId, list] : points) {
        // The adjustment can drop every point of a posthouse, so an empty list is passed over
        // here; the modulo below needs at least one point.
        if (!scene->ContainsPosthouse(posthouseId) || list.empty()) continue;
        const int draw = Draw();
        if (draw < best) continue;
        best = draw;
        result = posthouseId;
        // The winning draw also selects the point: a draw of 40 over three points takes index 40 %
        // 3 = 1.
        point = list[static_cast<std::size_t>(draw) % list.size()];
    }
    return result;
}

std::int32_t GameMonsterFinder::ShortcutPath::RandomOtherScenePosthouse(const GameScene* scene) const {
    if (!scene) return 0;
    int best = 0;
    std::int32_t result = 0;
    for (const auto& [posthouseId, list] : points) {
        if (scene->ContainsPosthouse(posthouseId)) continue;
        const int draw = Draw();
        if (draw < best) continue;
        best = draw;
        result = posthouseId;
    }
    return result;
}

GameMonsterFinder::ShortcutPath* GameMonsterFinder::TryGetMonsterShortcutPaths(const MonsterTmpl* tmpl) {
    if (!tmpl) return nullptr;
    const auto cached = monsterShortcutPaths.find(tmpl->id);
    if (cached != monsterShortcutPaths.end()) return cached->second.get();

    // A list that is no run of whole triples is logged here, once, and gives no points.
    const std::vector<MonsterTmpl::SpawnPoint> spawnPoints = tmpl->SpawnPoints();
    std::unique_ptr<ShortcutPath> path;
    if (!spawnPoints.empty()) {
        path = std::make_unique<ShortcutPath>();
        for (const auto& spawn : spawnPoints) path->AddPoint(spawn.posthouse, spawn.x, spawn.z);
    }
    // A null path is stored too, so a template without points is found in the cache next time and
    // its list is not read again.
    return monsterShortcutPaths.emplace(tmpl->id, std::move(path)).first->second.get();
}

std::int32_t GameMonsterFinder::RandomQuestMonsterPosition(const data::config::QuestTmpl& quest,
                                                           std::span<const std::int32_t> questNeedKillMonsterNum,
                                                           engine::Vec3& point) {
    point = engine::Vec3(0);
    const GameScene* scene = GameScene::Current();
    const std::size_t slots = std::min({quest.monsterId.size(), questNeedKillMonsterNum.size(), kQuestMonsterSlots});
    std::int32_t otherScenePosthouse = 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (questNeedKillMonsterNum[slot] <= 0) continue;
        ShortcutPath* path = TryGetMonsterShortcutPaths(MonsterTmpl::Find(quest.monsterId[slot]));
        if (!path) continue;
        const std::int32_t posthouse = path->RandomPointInScene(scene, point);
        if (posthouse != 0) return posthouse;
        // Only the first needed slot that has a posthouse elsewhere sets the fallback. The walk
        // still goes on, since a later slot may have a point on this map, which is preferred.
        if (otherScenePosthouse == 0) otherScenePosthouse = path->RandomOtherScenePosthouse(scene);
    }
    point = engine::Vec3(0);
    return otherScenePosthouse;
}

}  // namespace game
