/*
 * Times how long the minimap takes to redraw its markers for a crowd of creatures. The Minimap
 * fixture builds the world, the crowd and the widget once, and its Redraw then runs one complete
 * pass over the units. The benchmark warms the fixture up, hands Redraw to RunFrames and turns the
 * result into counters, which the figures at the end pick up by name.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/Crowd.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/ui/SmallMap.h"
#include "gameCore/ui/SmallMapBackground.h"
#include "gameCore/ui/SmallMapUnitsDraw.h"
#include "gameCore/world/GameScene.h"
#include "support/Figure.h"
#include "support/FrameRuns.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kUnits = 300;
/// The map's size in world units: the crowd stands all over it, so that some units are in the window and some not.
constexpr float kMapSide = 40;

/// The minimap of the HUD over a map of 300 creatures, redrawn as the scene does it in a frame that redraws markers.
class Minimap {
public:
    Minimap() {
        // The static's initialiser runs once per process, however many fixtures are built. It
        // comes before the crowd because AddCreature refers to template 1.
        static const bool tables = [] {
            game::data::config::MonsterTmpl::AddConfigsByJson(
                R"({"data": [{"id": 1, "name": "Wolf", "type": 1, "type2": 1, "BodyHeight": 1}]})");
            return true;
        }();
        (void)tables;
        scene = &OpenCrowdMap(world, camera);
        const auto looks = MakeLooks();
        // The fixed seed gives the same crowd in every run, so that timings can be compared.
        std::mt19937 random(1);
        std::uniform_real_distribution<float> anywhere(0, kMapSide);
        for (int unit = 0; unit < kUnits; ++unit) {
            // Braces evaluate from left to right, so x is drawn before y. Ids start at 1 and run
            // to kUnits.
            units.push_back(&AddCreature(*scene, unit + 1, {anywhere(random), anywhere(random)}, looks));
        }

        auto& root = world.CurrentScene().AddRoot<RectNode>("canvas");
        root.AddComponent<Canvas>().SetCamera(camera);
        auto& node = root.AddChild<RectNode>("smallMap");
        node.SetLayout({Vec2(1), Vec2(1), Vec2(1), Vec2(-14, -12), Vec2(220, 214)});
        map = &node.AddComponent<game::SmallMap>();
        auto& picture = node.AddChild<RectNode>("picture");
        picture.SetLayout({Vec2(0.5F), Vec2(0.5F), Vec2(0.5F), Vec2(0), Vec2(196, 162)});
        map->Background = &picture.AddComponent<game::SmallMapBackground>();
        auto& markers = node.AddChild<RectNode>("units");
        markers.SetLayout({Vec2(0.5F), Vec2(0.5F), Vec2(0.5F), Vec2(0), Vec2(196, 162)});
        auto& draw = markers.AddComponent<game::SmallMapUnitsDraw>();
        const auto sheet = std::make_shared<Texture>("markers", Picture({216, 24}));
        for (int kind = 0; kind < 9; ++kind) {
            // Nine frames of 24 fill the sheet's width of 216: the last starts at 192.
            draw.sprites.push_back(std::make_shared<Sprite>(
                "marker", sheet, Sprite::Shape{.region = {24.0F * static_cast<float>(kind), 0, 24, 24}}));
        }
        map->unitsDraw = &draw;
        tmpl.name = "Bench";
        tmpl.sceneAsset = "bench";
        // No picture bundle: the window stays empty, which costs the same to move.
        map->InitSceneInfo(&tmpl, Rect{0, 0, kMapSide, kMapSide});
    }

    /// The window follows the first unit, and every marker is drawn and its mesh built.
    void Redraw() {
        // Needs at least one unit. The window is moved before the markers are drawn, and the Draw
        // calls belong between BegainDraw and EndDraw.
        map->LookAt(*units.front());
        map->BegainDraw();
        for (game::CEntity* unit : units) map->Draw(*unit);
        map->EndDraw();
        // Asking for the mesh makes its building part of the measured time, and DoNotOptimize
        // keeps the compiler from dropping the result.
        benchmark::DoNotOptimize(map->unitsDraw->GetMesh());
    }

    // A marker is a quad of four vertices, so 400 vertices mean 100 markers. The count is that of
    // the last Redraw.
    std::size_t Markers() const { return map->unitsDraw->Verts().size() / 4; }

    World world;
    Screen screen{kScreen};
    Camera* camera = nullptr;
    game::GameScene* scene = nullptr;
    std::vector<game::CEntity*> units;
    // InitSceneInfo gets this template's address, so it is a member and not a local of the
    // constructor.
    game::data::config::SceneTmpl tmpl{};
    game::SmallMap* map = nullptr;
};

void MinimapRedraw300(benchmark::State& state) {
    Minimap minimap;
    // Redraws before the measurement, so that first-time work and buffer growth stay out of the
    // median and the allocation count.
    for (int warm = 0; warm < 4; ++warm) minimap.Redraw();
    const FrameRuns runs = RunFrames(state, [&] { minimap.Redraw(); });
    // Seconds to microseconds: a median of 0.00025 s is reported as 250.
    state.counters["minimap_redraw_300_units_us"] = runs.MedianSeconds() * 1e6;
    state.counters["minimap_redraw_allocations"] = static_cast<double>(runs.allocations);
    state.counters["markers"] = static_cast<double>(minimap.Markers());
}
BENCHMARK(MinimapRedraw300)->Iterations(256)->Unit(benchmark::kMicrosecond);

// The strings must match the counter keys and the function name above; the compiler does not check
// them.
const Figure kRedraw = Figure::Counter("minimap_redraw_300_units_us", "MinimapRedraw300");
const Figure kAllocations = Figure::Counter("minimap_redraw_allocations", "MinimapRedraw300");

}  // namespace
}  // namespace bench
