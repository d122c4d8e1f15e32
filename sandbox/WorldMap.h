#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// A point or a direction of a map's plane, in world units: x to the right, y up.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

float Distance(Point a, Point b);
/// The point that far from `from` along the direction.
Point Along(Point from, Point direction, float length);
/// The unit vector from one point to another, or `otherwise` when they are too near to tell a direction.
Point DirectionTo(Point from, Point to, Point otherwise);
/// The unit vector of one of the eight facings of the maps: 0 up, then on counter-clockwise to 7 up-right.
Point FacingVector(std::int32_t facing);

/// A rectangle of the map's plane by its lower left corner, in world units.
struct Area {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    /// The left and lower edges belong to it, the right and upper ones do not.
    bool Contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Point Centre() const { return {x + w * 0.5F, y + h * 0.5F}; }
};

/// A place where a gate, a posthouse or a first entry puts a role.
struct Entrance {
    std::int32_t id = 0;
    std::string name;
    Point at;
    Point facing{0, -1};
    /// The posthouse that it is, 0 for none: map id × 1000 and the posthouse's number on its map.
    std::int32_t posthouse = 0;
};

/// A trigger that takes a role to an entrance of another map.
struct Gate {
    std::int32_t id = 0;
    Area area;
    std::int32_t toMap = 0;
    std::string toEntrance;
};

/// Where creatures of one template live: they stand, or roam, within the radius of the point.
struct Spawn {
    std::int32_t tmpl = 0;
    bool isNpc = false;
    std::int32_t count = 1;
    Point at;
    float radius = 0;
    Point facing{0, -1};
};

/// One map of the world as the server needs it: its ground, its entrances, gates, spawns and waypoints.
class WorldMap {
public:
    /// Every map of the scene table whose map file lies in the content's "maps" folder, by id. A map file that cannot
    /// be read ends the start with a SandboxError that names it.
    static std::map<std::int32_t, std::shared_ptr<const WorldMap>> LoadAll(const std::filesystem::path& contentDir);

    std::int32_t Id() const { return mId; }
    const std::string& Name() const { return mName; }

    /// False on blocked cells and off the map.
    bool IsWalkable(Point p) const;
    /// How far a straight walk from `from` towards `to` gets before it meets a blocked cell: `to` itself when nothing
    /// is in the way. A walk that starts on a blocked cell is let out of it first; one towards a point that is not a
    /// number goes nowhere.
    Point Clip(Point from, Point to) const;

    /// Where a role stands that comes into the map without a gate.
    const Entrance& Born() const { return mBorn; }
    /// The born entrance when there is none of that name.
    const Entrance& EntranceNamed(std::string_view name) const;
    const Gate* FindGate(std::int32_t id) const;
    /// The entrance of that posthouse on this map, or null.
    const Entrance* FindPosthouse(std::int32_t posthouseId) const;
    const std::vector<Gate>& Gates() const { return mGates; }
    const std::vector<Spawn>& Spawns() const { return mSpawns; }
    const std::vector<Point>& Waypoints() const { return mWaypoints; }
    /// The whole map, in world units.
    const Area& Bounds() const { return mArea; }

private:
    struct Ground;

    std::int32_t mId = 0;
    std::string mName;
    Area mArea;
    std::shared_ptr<const Ground> mGround;
    Entrance mBorn;
    std::vector<Entrance> mEntrances;
    std::vector<Gate> mGates;
    std::vector<Spawn> mSpawns;
    std::vector<Point> mWaypoints;
};

}  // namespace sandbox
