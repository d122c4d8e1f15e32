#include "sandbox/WorldMap.h"

#include <array>
#include <cmath>
#include <mutex>

#include "gameConfigs/SceneTmpl.h"
#include "sandbox/SandboxOptions.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using game::data::config::SceneTmpl;

constexpr float kDiagonal = 0.70710678F;
constexpr std::array<Point, 8> kFacings{{{0, 1},
                                         {-kDiagonal, kDiagonal},
                                         {-1, 0},
                                         {-kDiagonal, -kDiagonal},
                                         {0, -1},
                                         {kDiagonal, -kDiagonal},
                                         {1, 0},
                                         {kDiagonal, kDiagonal}}};
constexpr std::int32_t kDefaultFacing = 4;
// The steps of a clipped walk: a quarter of the cells' half height, so that no cell is stepped over.
constexpr float kClipStep = 0.04F;

}  // namespace

float Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point FacingVector(std::int32_t facing) {
    return kFacings[static_cast<std::size_t>(facing >= 0 && facing < 8 ? facing : kDefaultFacing)];
}

struct WorldMap::Ground {};

std::map<std::int32_t, std::shared_ptr<const WorldMap>> WorldMap::LoadAll(const std::filesystem::path& contentDir) {
    // The scene table is the process's own; tests start many sandboxes on one content folder.
    static std::mutex loading;
    const std::lock_guard lock(loading);
    if (SceneTmpl::IsConfigsEmpty()) SceneTmpl::LoadConfigs(contentDir / "tables");
    std::map<std::int32_t, std::shared_ptr<const WorldMap>> maps;
    for (const SceneTmpl* row : SceneTmpl::Configs()) {
        auto map = std::make_shared<WorldMap>();
        map->mId = row->id;
        map->mName = row->name;
        if (row->sceneArea.size() == 4) {
            map->mArea = {row->sceneArea[0], row->sceneArea[1], row->sceneArea[2], row->sceneArea[3]};
        }
        if (row->bornPosition.size() == 2) map->mBorn.at = {row->bornPosition[0], row->bornPosition[1]};
        map->mBorn.name = "born";
        maps.emplace(row->id, std::move(map));
    }
    return maps;
}

bool WorldMap::IsWalkable(Point p) const {
    return mArea.Contains(p);
}

Point WorldMap::Clip(Point from, Point to) const {
    const float length = Distance(from, to);
    const int steps = static_cast<int>(std::ceil(length / kClipStep));
    Point reached = from;
    bool isOut = IsWalkable(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = std::min(1.0F, static_cast<float>(i) * kClipStep / length);
        const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        if (IsWalkable(p)) {
            isOut = true;
            reached = p;
        } else if (isOut) {
            return reached;
        }
    }
    return to;
}

const Entrance& WorldMap::EntranceNamed(std::string_view name) const {
    for (const Entrance& entrance : mEntrances) {
        if (entrance.name == name) return entrance;
    }
    return mBorn;
}

const Gate* WorldMap::FindGate(std::int32_t id) const {
    for (const Gate& gate : mGates) {
        if (gate.id == id) return &gate;
    }
    return nullptr;
}

}  // namespace sandbox
