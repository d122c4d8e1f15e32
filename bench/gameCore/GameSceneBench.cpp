#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/base/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/Crowd.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/ProjectorShadow.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "support/Figure.h"
#include "support/FrameRuns.h"

namespace bench {
namespace {

using namespace engine;
using game::CEntity;
using game::GameScene;

/// How often the server tells a unit where it walks to next.
constexpr int kStepFrames = 32;
/// Every unit walks round a circle in this many steps.
constexpr int kLap = 8;
constexpr float kCircle = 0.6F;

struct Walker {
    Vec2 center{0};
    float phase = 0;

    Vec2 PointOf(int step) const {
        const float angle = phase + 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kLap;
        return center + kCircle * Vec2(std::cos(angle), std::sin(angle));
    }
};

/// A town of `unitCount` walking creatures with their layers, labels, health bars and blob shadows, as the world
/// shows them at the default settings, with the world's overlay root made in code.
class Town {
public:
    /// With `projected`, every unit casts a real-time shadow, at the highest setting.
    explicit Town(int unitCount, bool projected = false) {
        static const bool tables = [] {
            game::data::config::MonsterTmpl::AddConfigsByJson(
                R"({"data": [{"id": 1, "name": "Wolf", "type": 1, "type2": 1, "isNameShow": 1, "BodyHeight": 1}]})");
            return true;
        }();
        (void)tables;
        Clock::Instance().SetStep(kFrame);

        AddSceneOverlays(world);

        scene = &OpenCrowdMap(world, camera);

        looks = MakeLooks();
        std::mt19937 random(1);
        const auto upTo = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
        for (int unit = 0; unit < unitCount; ++unit) {
            const Walker walker{{upTo(kCrowdArea.x / 2), upTo(kCrowdArea.y / 2)}, upTo(std::numbers::pi_v<float>)};
            AddCreature(*scene, unit + 1, walker.PointOf(0), looks);
            walkers.push_back(walker);
        }
        if (projected) {
            game::PlayerSetting::Instance().realTimeShadowLevel = 3;
            // The middle of the crowd, where the camera stands anyway.
            scene->SetCameraLookAt(&world.CurrentScene().AddRoot("focus"));
        }
    }

    ~Town() { game::PlayerSetting::Instance().realTimeShadowLevel = 0; }

    /// The server's walk orders that fall due, the engine's frame and the camera's batching.
    void RunFrame() {
        const auto frame = static_cast<int>(Clock::FrameCount());
        for (std::size_t unit = 0; unit < walkers.size(); ++unit) {
            const int due = frame + static_cast<int>(unit);
            if (due % kStepFrames != 0) continue;
            CEntity& entity = *scene->GetUnit(static_cast<std::int32_t>(unit) + 1);
            const Vec2 to = walkers[unit].PointOf(due / kStepFrames);
            entity.PushBevMove(to, entity.GetLookAtPointDirection(to), kStepFrames * static_cast<float>(kFrame));
        }
        world.RunFrame();
        camera->Collect(list);
        if (auto* shadows = game::ProjectorShadow::Existing()) shadows->ShadowCamera()->Collect(shadowList);
    }

    World world;
    Screen screen{kScreen};
    Camera* camera = nullptr;
    GameScene* scene = nullptr;
    std::vector<std::shared_ptr<Sprite>> looks;
    std::vector<Walker> walkers;
    DrawList list;
    DrawList shadowList;
};

/// The client's own share of a frame, without the GL driver.
void MeasureFrames(benchmark::State& state, int unitCount, std::string_view msCounter, bool projected = false) {
    Town town(unitCount, projected);
    // Two laps first: every pool and buffer has grown by then.
    for (int frame = 0; frame < 2 * kLap * kStepFrames; ++frame) town.RunFrame();

    const FrameRuns runs = RunFrames(state, [&] { town.RunFrame(); });
    state.counters[std::string(msCounter)] = runs.MedianSeconds() * 1000;
    state.counters["frame_allocations"] = static_cast<double>(runs.allocations);
    state.counters["batches"] = static_cast<double>(town.list.Batches().size());
}

void SceneFrame300(benchmark::State& state) {
    MeasureFrames(state, 300, "frame_300_units_ms");
}
BENCHMARK(SceneFrame300)->Iterations(kLap* kStepFrames * 2)->Unit(benchmark::kMillisecond);

void SceneFrame1000(benchmark::State& state) {
    MeasureFrames(state, 1000, "frame_1000_units_ms");
}
BENCHMARK(SceneFrame1000)->Iterations(kLap* kStepFrames * 2)->Unit(benchmark::kMillisecond);

/// For comparison: the same with real-time shadows for everybody.
void SceneFrame300Projected(benchmark::State& state) {
    MeasureFrames(state, 300, "frame_300_projected_ms", true);
}
BENCHMARK(SceneFrame300Projected)->Iterations(kLap* kStepFrames * 2)->Unit(benchmark::kMillisecond);

const Figure kFrame300 = Figure::Counter("frame_300_units_ms", "SceneFrame300");
const Figure kFrame1000Vs300 = Figure::Ratio("frame_1000_vs_300", "SceneFrame1000", "SceneFrame300");
const Figure kFrameAllocations = Figure::Counter("frame_allocations", "SceneFrame300");

}  // namespace
}  // namespace bench
