#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace game::data::config {
struct MonsterTmpl;
struct QuestTmpl;
}  // namespace game::data::config

namespace game {

class GameScene;

/// Tells the automatic quest where to go for the monsters that a quest still needs: a spawn point on the current
/// map, or else a posthouse of another map to travel to. The points come from the monster table, grouped by the
/// posthouse that serves them; a posthouse belongs to the map of its id's thousands.
class GameMonsterFinder {
public:
    /// How far, in world units, a spawn point may move onto walkable ground before it is dropped.
    static constexpr float kGroundReach = 5;
    /// The monster slots of a quest that are looked at.
    static constexpr std::size_t kQuestMonsterSlots = 6;

    /// The spawn points of one monster template.
    class ShortcutPath {
    public:
        using Points = std::vector<engine::Vec3>;

        /// A point (x, z) of the server's plane, in world units, which is (x, y) in the scene.
        void AddPoint(std::int32_t posthouseId, std::int32_t x, std::int32_t z);
        /// Once per map: moves the points of the scene's posthouses onto walkable ground.
        void TryAdjustScenePoints(const GameScene& scene);
        /// A random point of a random posthouse of the scene's map, and that posthouse; 0 and (0, 0, 0) for none.
        std::int32_t RandomPointInScene(const GameScene* scene, engine::Vec3& point);
        /// A random posthouse of another map; 0 for none.
        std::int32_t RandomOtherScenePosthouse(const GameScene* scene) const;

        /// By posthouse, in the order in which each posthouse first came.
        const std::vector<std::pair<std::int32_t, Points>>& PointsByPosthouse() const { return points; }

    private:
        std::vector<std::pair<std::int32_t, Points>> points;
        std::vector<std::int32_t> hadAdjustPointsScene;
    };

    /// Made on first use; it keeps what it learns for the whole run. A test may make its own.
    static GameMonsterFinder& Instance();

    /// Null for a template without usable points, which is remembered, as the points are.
    ShortcutPath* TryGetMonsterShortcutPaths(const data::config::MonsterTmpl* tmpl);

    /// Where to go for the quest's monsters, given the kills that each of its monster slots still needs: a posthouse
    /// of the current map with a point near it, else a posthouse of another map with the point (0, 0, 0), else 0.
    std::int32_t RandomQuestMonsterPosition(const data::config::QuestTmpl& quest,
                                            std::span<const std::int32_t> questNeedKillMonsterNum, engine::Vec3& point);

private:
    std::map<std::int32_t, std::unique_ptr<ShortcutPath>> monsterShortcutPaths;
};

}  // namespace game
