#include "journeys/support/World.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include <glm/gtc/constants.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Toolkit.h"
#include "gameConfigs/MapFile.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/SceneTouch.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using game::data::config::MapFile;

/// How far from the screen's edges a tap on the ground stays, as a share of the screen.
constexpr float kScreenMargin = 0.06F;
/// The share of the screen, from its bottom-left corner, that the joystick takes.
constexpr engine::Vec2 kJoystickCorner{0.25F, 0.4F};
/// The real time that a screenshot waits for figures to load, and the frames it runs meanwhile.
constexpr auto kSettleTime = std::chrono::milliseconds(1500);
constexpr int kSettleFrames = 64;
/// How long one stretch of a walk may take before the journey taps again.
constexpr double kStretchSeconds = 6;
/// A tap that would fall on a unit comes nearer by steps of this share of the stretch, down to the shortest.
constexpr float kTapStep = 0.1F;
constexpr float kShortestTap = 0.15F;
/// How long the walk waits for units that stand in its way, before it looks again.
constexpr double kWaitForTheWay = 0.5;
/// The taps that one walk may take.
constexpr int kMostStretches = 40;
/// Nearer than this to a tap short of the end, the walk waits for the way to clear rather than stepping on by a hair.
constexpr float kNearEnoughToWait = 0.5F;
/// How far beside a tap the hit test looks, in screen pixels: farther than a strolling unit comes in a frame or two.
constexpr float kTapMargin = 16;
/// The directions, besides the tap itself, in which the hit test looks that far.
constexpr std::array<engine::Vec2, 9> kAroundATap{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7F, 0.7F}, {-0.7F, 0.7F}, {0.7F, -0.7F}, {-0.7F, -0.7F}}};
/// The room that a place to stand keeps from the bodies of units, beyond the player's own body, in world units.
constexpr float kRoomMargin = 0.15F;
/// The search for a place to end a walk, or for open ground, tries rings of points this far apart, in world units.
constexpr float kRingStep = 0.3F;
constexpr float kFarthestOpenGround = 3;
/// The points that one ring of a search tries.
constexpr int kPointsInARing = 12;
/// How long, in all, a walk or a search for open ground waits for the units to leave it a place.
constexpr double kLongestWaitForUnits = 30;
/// The block byte of a cell that nothing passes.
constexpr std::uint8_t kBlocked = 1;
constexpr float kPixels = game::GameTilemap::kPixelsPerUnit;

bool IsWalkable(const game::ITilemapNavigation& grid, engine::Vec2 point) {
    const engine::Vec2 pixels = point * kPixels;
    const engine::IVec2 cell = grid.LocateGrid(pixels.x, pixels.y);
    return grid.GetBlockValue(cell.x, cell.y) != kBlocked;
}

/// The points of a search around a centre, the centre first and then ring by ring outwards, out to that distance.
std::vector<engine::Vec2> RingsAround(engine::Vec2 centre, float farthest) {
    std::vector<engine::Vec2> points{centre};
    const float step = std::min(kRingStep, farthest / 2);
    for (float radius = step; step > 0 && radius <= farthest + 1e-3F; radius += step) {
        for (int i = 0; i < kPointsInARing; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kPointsInARing;
            points.push_back(centre + radius * engine::Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

/// What stands near a point, for a failure that units may have caused.
std::string UnitsNear(engine::Vec2 point) {
    std::string near;
    for (const auto& [id, unit] : game::GameScene::Current()->Units()) {
        if (!unit || glm::distance(unit->Position(), point) > 1.5F) continue;
        near +=
            sulo::Format(" Unit {0} '{1}' at ({2:F2}, {3:F2}), radius {4:F2}{5}{6};", id, unit->actorName.value_or(""),
                         unit->Position().x, unit->Position().y, unit->bodyRadius, unit->Dead() ? ", dead" : "",
                         unit->Collider() && unit->Collider()->IsEnabled() ? "" : ", no body");
    }
    return near;
}

}  // namespace

bool WorldJourney::IsLoading() {
    game::AppGUI* shell = game::AppGUI::Instance();
    if (!shell) return false;
    const auto* plain = shell->GetDefaultLoadingView();
    const auto* fade = shell->GetFadeLoadingView();
    return (plain && plain->HasTask()) || (fade && fade->HasTask());
}

void WorldJourney::EnterWorldAs(std::string_view account, std::string_view role, std::string_view profession,
                                std::string_view sex) {
    // An earlier start has its game started for it.
    if (!IsGameRunning()) StartGame();
    WaitToSee("Download it now?");
    Tap("OK");
    WaitToSee("Welcome to the Ember Coast!");
    CloseNotices();
    WaitForLoginScreen();
    Register(account, "amber-gate");
    EnterServer("Ember Coast", "Ashford");
    WaitUntil([&] { return GetPlayer().ReachableControl("Create") != nullptr; }, "the creation page");
    CreateRole(role, profession, sex);
    WaitForMap(kTown);
}

void WorldJourney::WaitForMap(std::int32_t mapId) {
    WaitUntil(
        [&] {
            game::GameScene* scene = Scene();
            return scene && scene->sceneMapId() == mapId && Me() && !IsLoading();
        },
        "the map " + std::to_string(mapId) + " with the player in it");
}

game::GameScene* WorldJourney::Scene() {
    return game::GameScene::Current();
}

game::CEntity* WorldJourney::Me() {
    game::GameScene* scene = Scene();
    return scene ? scene->GetUnit(game::DataCache::Instance().playerRoleId()) : nullptr;
}

engine::Vec2 WorldJourney::MyPosition() {
    game::CEntity* me = Me();
    if (!me) throw JourneyFailure("The player has no unit.");
    return me->Position();
}

game::CEntity* WorldJourney::UnitNamed(std::string_view roleName) {
    game::GameScene* scene = Scene();
    if (!scene) return nullptr;
    for (const auto& [id, unit] : scene->Units()) {
        if (unit && game::DataPool::Instance().TryGetRoleName(id) == roleName) return unit.Get();
    }
    return nullptr;
}

std::optional<engine::Vec2> WorldJourney::GateTo(std::int32_t mapId) {
    game::GameScene* scene = Scene();
    if (!scene || !scene->sceneTmpl()) return std::nullopt;
    const MapFile map = MapFile::Load(ContentFolder() / "maps" / (scene->sceneTmpl()->sceneAsset + ".json"));
    for (const auto* gate : map.ObjectsOf(MapFile::kTriggerLayer)) {
        if (gate->IntProperty("toMap", 0) != mapId) continue;
        const auto [x, y] = gate->Centre();
        return engine::Vec2(x, y) * game::GameTilemap::kUnitsPerPixel;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> WorldJourney::PosthouseAt(std::int32_t posthouseId) {
    game::GameScene* scene = Scene();
    if (!scene || !scene->sceneTmpl()) return std::nullopt;
    const MapFile map = MapFile::Load(ContentFolder() / "maps" / (scene->sceneTmpl()->sceneAsset + ".json"));
    for (const auto* entrance : map.ObjectsOf(MapFile::kEntranceLayer)) {
        if (entrance->IntProperty("posthouse", 0) != posthouseId) continue;
        const auto [x, y] = entrance->Centre();
        return engine::Vec2(x, y) * game::GameTilemap::kUnitsPerPixel;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> WorldJourney::NearestMonsterSpawn() {
    game::GameScene* scene = Scene();
    if (!scene || !scene->sceneTmpl()) return std::nullopt;
    const MapFile map = MapFile::Load(ContentFolder() / "maps" / (scene->sceneTmpl()->sceneAsset + ".json"));
    std::optional<engine::Vec2> nearest;
    for (const auto* spawn : map.ObjectsOf(MapFile::kSpawnLayer)) {
        if (spawn->type != "monster") continue;
        const auto [x, y] = spawn->Centre();
        const engine::Vec2 at = engine::Vec2(x, y) * game::GameTilemap::kUnitsPerPixel;
        if (!nearest || glm::distance(at, MyPosition()) < glm::distance(*nearest, MyPosition())) nearest = at;
    }
    return nearest;
}

engine::Vec2 WorldJourney::ToScreen(engine::Vec2 point) {
    game::GameScene* scene = Scene();
    game::SVR2DCamera* camera = scene ? scene->mSceneCamera() : nullptr;
    if (!camera || !camera->GetCamera()) throw JourneyFailure("The map has no camera.");
    return camera->GetCamera()->WorldToScreen(engine::Vec3(point, 0));
}

bool WorldJourney::IsOnScreen(engine::Vec2 point) {
    const engine::Vec2 size(engine::Screen::Instance().Size());
    const engine::Vec2 at = ToScreen(point) / size;
    const bool isInside =
        at.x > kScreenMargin && at.x < 1 - kScreenMargin && at.y > kScreenMargin && at.y < 1 - kScreenMargin;
    // The joystick takes the bottom-left corner.
    const bool isOnJoystick = at.x < kJoystickCorner.x && at.y < kJoystickCorner.y;
    return isInside && !isOnJoystick && IsOverTheWorld(point);
}

bool WorldJourney::IsOverTheWorld(engine::Vec2 point) {
    // A tap there reaches the world only when no panel of the interface takes it first.
    const engine::Node* top = engine::Toolkit::Instance().HitAt(ToScreen(point));
    return !top || top->GetComponent<game::SceneTouch>();
}

bool WorldJourney::IsClearOfUnits(engine::Vec2 point) {
    const engine::Vec2 tap = ToScreen(point);
    return std::ranges::all_of(kAroundATap, [&](engine::Vec2 beside) {
        return game::SceneTouch::GroundAt(tap + beside * kTapMargin).has_value();
    });
}

bool WorldJourney::HasRoomAt(engine::Vec2 point) {
    const game::CEntity* me = Me();
    engine::Physics* physics = engine::Physics::TryInstance();
    const auto units = engine::Layer::Find("Unit");
    if (!me || !physics || !units) return true;
    std::array<engine::Collider*, 16> found{};
    for (const engine::Collider* body : physics->OverlapCircle(point, me->bodyRadius + kRoomMargin, *units, found)) {
        // The player's own body leaves when the player goes there.
        if (body->IsBlocking() && body != me->Collider()) return false;
    }
    return true;
}

engine::Vec2 WorldJourney::OpenGroundNear(engine::Vec2 point) {
    const game::GameScene* scene = Scene();
    const game::GameTilemap* map = scene ? scene->TileMap() : nullptr;
    const game::ITilemapNavigation* grid = map ? map->Navigation() : nullptr;
    if (!grid) throw JourneyFailure("The map has no grid.");
    const auto isReachable = [&](engine::Vec2 to) {
        const engine::Vec2 from = MyPosition() * kPixels;
        std::vector<engine::IVec2> turns;
        return grid->FindPath(grid->LocateGrid(from.x, from.y), grid->LocateGrid(to.x * kPixels, to.y * kPixels),
                              turns);
    };
    std::optional<engine::Vec2> open;
    GetPlayer().WaitUntil(
        [&] {
            for (const engine::Vec2 candidate : RingsAround(point, kFarthestOpenGround)) {
                if (IsWalkable(*grid, candidate) && IsOnScreen(candidate) && HasRoomAt(candidate) &&
                    IsClearOfUnits(candidate) && isReachable(candidate)) {
                    open = candidate;
                    return true;
                }
            }
            return false;
        },
        "open ground near the point", {.frames = static_cast<int>(kLongestWaitForUnits / kFrame)});
    return *open;
}

std::optional<engine::Vec2> WorldJourney::ClearTapNear(engine::Vec2 from, engine::Vec2 to,
                                                       const game::ITilemapNavigation& grid) {
    // A point between two that show may still lie under a panel of the interface, which would take the tap.
    for (float share = 1; share > kShortestTap; share -= kTapStep) {
        const engine::Vec2 point = glm::mix(from, to, share);
        if (IsOnScreen(point) && IsClearOfUnits(point)) return point;
    }
    const engine::Vec2 along = to - from;
    if (glm::length(along) <= 0) return std::nullopt;
    const engine::Vec2 across = glm::normalize(engine::Vec2(-along.y, along.x));
    for (const float aside : {0.6F, -0.6F, 1.2F, -1.2F}) {
        const engine::Vec2 point = to + across * aside;
        if (IsOnScreen(point) && IsWalkable(grid, point) && IsClearOfUnits(point)) return point;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> WorldJourney::EndTapNear(engine::Vec2 point, float within,
                                                     const game::ITilemapNavigation& grid) {
    // Short of `within`, so that the player who stops at the tapped point has arrived.
    for (const engine::Vec2 candidate : RingsAround(point, within * 0.8F)) {
        if (IsOnScreen(candidate) && IsWalkable(grid, candidate) && HasRoomAt(candidate) && IsClearOfUnits(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void WorldJourney::WalkTo(engine::Vec2 point, float within) {
    game::GameScene* scene = Scene();
    const game::GameTilemap* map = scene ? scene->TileMap() : nullptr;
    const game::ITilemapNavigation* grid = map ? map->Navigation() : nullptr;
    if (!grid) throw JourneyFailure("The map has no grid.");
    const std::int32_t mapId = scene->sceneMapId();
    // A gate's trigger may send the role on before it stands on the point: once the server names another map, the
    // walk is over, though the loading view may still hide the old one for a while.
    const auto hasLeft = [mapId] {
        const auto* going = game::DataCache::Instance().GoToNewMapData();
        return !Scene() || Scene()->sceneMapId() != mapId || (going && going->dwMapID != mapId);
    };
    double waited = 0;
    for (int stretch = 0; !hasLeft() && glm::distance(MyPosition(), point) > within;) {
        if (stretch > kMostStretches) throw JourneyFailure("The player did not get where the journey walked to.");
        // Of the way that is left, the farthest turning point that shows on the screen is tapped.
        const engine::Vec2 from = MyPosition() * kPixels;
        std::vector<engine::IVec2> turns;
        if (!grid->FindPath(grid->LocateGrid(from.x, from.y), grid->LocateGrid(point.x * kPixels, point.y * kPixels),
                            turns)) {
            throw JourneyFailure("The map's grid has no way there.");
        }
        // The turns run from the end back to the start; the walk goes to the last point of the way that shows.
        std::vector<engine::Vec2> way{MyPosition()};
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            way.push_back(engine::Vec2(*turn) / kPixels);
        }
        way.back() = point;
        engine::Vec2 target = way.front();
        bool isEndShown = true;
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            if (IsOnScreen(way[leg])) {
                target = way[leg];
                continue;
            }
            // Along the leg that leaves the screen, as far as it still shows.
            float shown = 0;
            for (float share = 0.05F; share < 1; share += 0.05F) {
                if (!IsOnScreen(glm::mix(way[leg - 1], way[leg], share))) break;
                shown = share;
            }
            target = glm::mix(way[leg - 1], way[leg], shown);
            isEndShown = false;
            break;
        }
        // A tap on a unit would be for the unit, so the walk taps short of one that stands in the way, or beside it.
        // The end itself is tapped only where the player can stand, so that it can be reached; while units take all
        // of it, the walk comes nearer, or waits for them to move on. Nothing of the way shows while a view covers
        // the world: then it waits for the view to close.
        std::optional<engine::Vec2> tap;
        if (isEndShown) tap = EndTapNear(point, within, *grid);
        if (!tap && target != way.front() && glm::distance(MyPosition(), target) > kNearEnoughToWait) {
            tap = ClearTapNear(MyPosition(), target, *grid);
        }
        if (!tap) {
            if (waited > kLongestWaitForUnits) {
                throw JourneyFailure(sulo::Format("Units or views kept the player at ({0:F2}, {1:F2}) from the way to "
                                                  "({2:F2}, {3:F2}) for {4} s of "
                                                  "the game: the end {5}shows, {6}has room and is {7}clear for a tap.",
                                                  MyPosition().x, MyPosition().y, point.x, point.y,
                                                  kLongestWaitForUnits, IsOnScreen(point) ? "" : "never ",
                                                  HasRoomAt(point) ? "" : "no ", IsClearOfUnits(point) ? "" : "not ") +
                                     UnitsNear(point));
            }
            RunSeconds(kWaitForTheWay);
            waited += kWaitForTheWay;
            continue;
        }
        ++stretch;
        GetPlayer().TapAt(ToScreen(*tap));
        int frames = 0;
        WaitUntil(
            [&] {
                ++frames;
                return hasLeft() || glm::distance(MyPosition(), *tap) < within || frames > kStretchSeconds / kFrame;
            },
            "a stretch of the walk");
    }
}

void WorldJourney::WalkThroughGateTo(std::int32_t mapId) {
    const auto gate = GateTo(mapId);
    if (!gate) throw JourneyFailure("The map has no gate to the map " + std::to_string(mapId));
    WalkTo(*gate, 0.1F);
    WaitForMap(mapId);
}

void WorldJourney::LetThePlaceSettle() {
    WaitUntil(
        [] {
            for (const auto& [id, unit] : Scene()->Units()) {
                if (unit && unit->IsOtherRoleActor() && !game::DataPool::Instance().TryGetRoleName(id)) return false;
            }
            return true;
        },
        "the names of the roles in view");
    const auto until = std::chrono::steady_clock::now() + kSettleTime;
    while (std::chrono::steady_clock::now() < until) {
        RunFrames(1);
        std::this_thread::sleep_for(kSettleTime / kSettleFrames);
    }
}

void WorldJourney::PushJoystick(engine::Vec2 direction, double seconds) {
    constexpr float kPush = 60;
    GetPlayer().DragNode("joystick", direction * kPush, static_cast<int>(seconds / kFrame));
}

}  // namespace journey
