/*
 * Loads the maps of the scene table from their map files and answers questions about their ground:
 * whether a point can be walked on, how far a straight walk gets, and which entrance, posthouse or
 * gate an id or a name means. LoadAll fills each map once and hands it out as const, so the
 * queries afterwards only read it. Map files count in pixels and everything else here in world
 * units, so positions are divided by the same scale on loading and multiplied by it again when a
 * cell is looked up.
 */
#include "sandbox/WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "gameConfigs/MapFile.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "sandbox/Combat.h"
#include "sandbox/SandboxOptions.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using game::data::config::MapFile;
using game::data::config::MapObject;
using game::data::config::MonsterTmpl;
using game::data::config::QuestTmpl;
using game::data::config::SceneTmpl;

// The square root of one half, which gives the diagonal facings length 1 like the straight ones.
constexpr float kDiagonal = 0.70710678F;
// The index is the facing number of the map files, so the order must stay: 0 is up, 2 left, 4 down
// and 6 right.
constexpr std::array<Point, 8> kFacings{{{0, 1},
                                         {-kDiagonal, kDiagonal},
                                         {-1, 0},
                                         {-kDiagonal, -kDiagonal},
                                         {0, -1},
                                         {kDiagonal, -kDiagonal},
                                         {1, 0},
                                         {kDiagonal, kDiagonal}}};
// Down, the same direction that Entrance and Spawn start with.
constexpr std::int32_t kDefaultFacing = 4;
// The steps of a clipped walk: a quarter of the cells' half height, so that no cell is stepped over.
constexpr float kClipStep = 0.04F;
constexpr float kPixelsPerUnit = 100;
// Farther than any map reaches: a walk that claims more is shortened to this before it is looked at.
constexpr float kLongestWalk = 100;

// Takes the centre of the object's rectangle, not its corner. A centre at pixel (250, 120) becomes
// the point (2.5, 1.2).
Point PointOf(const MapObject& object) {
    const auto centre = object.Centre();
    return {centre[0] / kPixelsPerUnit, centre[1] / kPixelsPerUnit};
}

Entrance EntranceOf(const MapObject& object) {
    return {object.id, object.name, PointOf(object), FacingVector(object.IntProperty("facing", kDefaultFacing)),
            object.IntProperty("posthouse", 0)};
}

}  // namespace

float Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point Along(Point from, Point direction, float length) {
    return {from.x + direction.x * length, from.y + direction.y * length};
}

// Nearer than kStill there is no usable direction, and at distance 0 the division below would give
// no number, so the caller's own choice is returned.
Point DirectionTo(Point from, Point to, Point otherwise) {
    constexpr float kStill = 1e-5F;
    const float length = Distance(from, to);
    // Written so that a direction that is not a number gives way too.
    if (!(length >= kStill)) return otherwise;
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// A number outside 0 to 7 gives the default facing, so a wrong property in a map file cannot index
// past the table.
Point FacingVector(std::int32_t facing) {
    return kFacings[static_cast<std::size_t>(facing >= 0 && facing < 8 ? facing : kDefaultFacing)];
}

// Defined only here, so that the header needs no map file types. It is held by shared_ptr, which
// accepts a type that is still incomplete there.
struct WorldMap::Ground {
    MapFile file;
};

std::map<std::int32_t, std::shared_ptr<const WorldMap>> WorldMap::LoadAll(const std::filesystem::path& contentDir) {
    // The tables are the process's own; tests start many sandboxes on one content folder.
    static std::mutex loading;
    // Held until the function returns: the emptiness checks and the loads below have to be one
    // step, or two threads could both find a table empty and fill it.
    const std::lock_guard lock(loading);
    if (SceneTmpl::IsConfigsEmpty()) SceneTmpl::LoadConfigs(contentDir / "tables");
    if (MonsterTmpl::IsConfigsEmpty()) MonsterTmpl::LoadConfigs(contentDir / "tables");
    if (QuestTmpl::IsConfigsEmpty()) QuestTmpl::LoadConfigs(contentDir / "tables");
    Combat::LoadTables(contentDir);
    std::map<std::int32_t, std::shared_ptr<const WorldMap>> maps;
    for (const SceneTmpl* row : SceneTmpl::Configs()) {
        const auto path = contentDir / "maps" / (row->sceneAsset + ".json");
        // The name is tested too, because an empty one would look for a file called just ".json".
        if (row->sceneAsset.empty() || !std::filesystem::exists(path)) {
            sulo::Logger::Debug("game server: the map {0} has no file and stays closed", row->id);
            continue;
        }
        auto map = std::make_shared<WorldMap>();
        try {
            map->mGround = std::make_shared<const Ground>(Ground{MapFile::Load(path)});
        } catch (const std::exception& e) {
            throw SandboxError("the map " + path.string() + " cannot be read: " + e.what());
        }
        const MapFile& file = map->mGround->file;
        map->mId = row->id;
        map->mName = row->name;
        map->mArea = {0, 0, static_cast<float>(file.MapWidth()) / kPixelsPerUnit,
                      static_cast<float>(file.MapHeight()) / kPixelsPerUnit};
        for (const MapObject* object : file.ObjectsOf(MapFile::kEntranceLayer)) {
            map->mEntrances.push_back(EntranceOf(*object));
        }
        // The born entrance comes from the map file if it has one. Otherwise it gets the position
        // of the scene row, which is taken as it is, without the pixel scale, and only if it has
        // exactly two numbers.
        if (const MapObject* born = file.FindObject(MapFile::kEntranceLayer, MapFile::kBornEntrance)) {
            map->mBorn = EntranceOf(*born);
        } else {
            map->mBorn.name = MapFile::kBornEntrance;
            if (row->bornPosition.size() == 2) map->mBorn.at = {row->bornPosition[0], row->bornPosition[1]};
        }
        // A gate keeps its whole rectangle, not just its centre. Without the properties it leads
        // to map 0 and to an entrance with an empty name.
        for (const MapObject* object : file.ObjectsOf(MapFile::kTriggerLayer)) {
            map->mGates.push_back({object->id,
                                   {object->x / kPixelsPerUnit, object->y / kPixelsPerUnit, object->w / kPixelsPerUnit,
                                    object->h / kPixelsPerUnit},
                                   object->IntProperty("toMap", 0),
                                   std::string(object->Property("toEntrance").value_or(""))});
        }
        for (const MapObject* object : file.ObjectsOf(MapFile::kSpawnLayer)) {
            map->mSpawns.push_back({object->IntProperty("tmpl", 0), object->type == MapFile::kNpcType,
                                    object->IntProperty("count", 1), PointOf(*object),
                                    object->FloatProperty("radius", 0) / kPixelsPerUnit,
                                    FacingVector(object->IntProperty("facing", kDefaultFacing))});
        }
        for (const MapObject* object : file.ObjectsOf(MapFile::kWaypointLayer)) {
            map->mWaypoints.push_back(PointOf(*object));
        }
        // The map is complete before it goes in as const. Should an id come twice, emplace keeps
        // the first.
        maps.emplace(row->id, std::move(map));
    }
    return maps;
}

// The bounds are tested first, in world units, which also turns away a point that is not a number.
// A point without a cell counts as not walkable.
bool WorldMap::IsWalkable(Point p) const {
    if (!mArea.Contains(p)) return false;
    const MapFile& file = mGround->file;
    const auto cell = file.CellAt(p.x * kPixelsPerUnit, p.y * kPixelsPerUnit);
    return cell && file.BlockValue((*cell)[0], (*cell)[1]) != MapFile::kBlocked;
}

// Samples the line every kClipStep and remembers the last walkable point. A walk of 0.1 takes
// ceil(2.5) = 3 steps, at 0.4, 0.8 and 1.0 of the way; the cap at 1 makes the last sample the
// target itself. With length 0 there are no steps, so nothing is divided by it.
Point WorldMap::Clip(Point from, Point to) const {
    if (!std::isfinite(to.x) || !std::isfinite(to.y)) return from;
    float length = Distance(from, to);
    if (length > kLongestWalk) {
        const float scale = kLongestWalk / length;
        to = {from.x + (to.x - from.x) * scale, from.y + (to.y - from.y) * scale};
        length = kLongestWalk;
    }
    const int steps = static_cast<int>(std::ceil(length / kClipStep));
    Point reached = from;
    // Tells whether the walk has met free ground yet. Until then blocked samples are passed over;
    // afterwards the first one ends the walk at the last free point.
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

// The first entrance of that name wins. The reference points into this map and is valid only as
// long as the map is.
const Entrance& WorldMap::EntranceNamed(std::string_view name) const {
    for (const Entrance& entrance : mEntrances) {
        if (entrance.name == name) return entrance;
    }
    return mBorn;
}

const Entrance* WorldMap::FindPosthouse(std::int32_t posthouseId) const {
    // Entrances that are no posthouse carry 0, so a search for 0 would find one of them.
    if (posthouseId == 0) return nullptr;
    const auto found = std::ranges::find(mEntrances, posthouseId, &Entrance::posthouse);
    return found == mEntrances.end() ? nullptr : &*found;
}

const Gate* WorldMap::FindGate(std::int32_t id) const {
    for (const Gate& gate : mGates) {
        if (gate.id == id) return &gate;
    }
    return nullptr;
}

}  // namespace sandbox
