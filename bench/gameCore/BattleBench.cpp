/*
 * Times a client frame in a busy fight of 300 units, with its HUD, up to the finished draw lists.
 * Battle loads small tables, sets up the HUD, opens the map and fills it with creatures. Its
 * RunFrame hands due casts and hits to the units as messages, runs the world and collects the
 * world camera and the HUD camera. It works on shared state, namely the installed world link, the
 * data cache and the player's skill settings, which it resets on the way out. BattleFrame300 warms
 * it up, then reports times and counters.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toolkit.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/Crowd.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/BattleNumManager.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillItem.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/ui/SpellBar.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "support/Figure.h"
#include "support/FrameRuns.h"

namespace bench {
namespace {

using namespace engine;
using game::CEntity;
using game::GameScene;

constexpr int kUnits = 300;
/// Every unit casts once and is hit twice in this many frames, at its own moments: about 9 hits a frame.
constexpr int kRound = 64;
// One for each of the skills 110101 to 110701 that the constructor puts in the tables.
constexpr int kSkillButtons = 7;
constexpr std::int32_t kSkill = 100101;

/// A fight in view: 300 creatures with their bars and labels that cast and are hit, each hit floating its number or
/// hint over the unit, under the HUD's skill bar with running cooldowns and the casting bar.
class Battle {
public:
    Battle() {
        // The tables outlive a Battle, so a static loads them once, however many Battles the
        // program makes.
        static const bool tables = [] {
            game::data::config::MonsterTmpl::AddConfigsByJson(
                R"({"data": [{"id": 1, "name": "Ghoul", "type": 1, "type2": 1, "isNameShow": 1, "BodyHeight": 1}]})");
            // The creatures' claw, and the player's skills on the bar.
            game::data::config::SkillTmpl::AddConfigsByJson(
                R"({"data": [{"id": 100101, "skillName": "Claw", "cd": 800, "attackRange": 1.5, "skillTarget": 0},
                    {"id": 110101, "skillTarget": 0}, {"id": 110201, "skillTarget": 1}, {"id": 110301, "skillTarget": 2},
                    {"id": 110401, "skillTarget": 3}, {"id": 110501, "skillTarget": 1}, {"id": 110601, "skillTarget": 0},
                    {"id": 110701, "skillTarget": 1}]})");
            game::data::config::SkillShow::AddConfigsByJson(
                R"({"data": [{"id": 110101, "UseType": 1}, {"id": 110201, "UseType": 1}, {"id": 110301, "UseType": 1},
                    {"id": 110401, "UseType": 1}, {"id": 110501, "UseType": 1}, {"id": 110601, "UseType": 1},
                    {"id": 110701, "UseType": 1}]})");
            return true;
        }();
        (void)tables;
        // Each frame moves the clock by the same amount, however long it took.
        Clock::Instance().SetStep(kFrame);
        game::GameWorldUI::Install(std::make_shared<game::GameUIWorldLink>());
        game::DataCache::ClearInstance();
        game::PlayerSetting::Instance().skillConfig = {};

        AddSceneOverlays(world);
        AddHud();

        scene = &OpenCrowdMap(world, camera);
        // The HUD's layer is left to uiCamera, so that it is not collected twice.
        camera->SetLayers(~LayerMask(Layer::kUI));

        looks = MakeLooks();
        std::mt19937 random(1);
        const auto upTo = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
        for (int unit = 0; unit < kUnits; ++unit) {
            // Units get the ids 1 to 300. RunFrame and Cast work the ids out as unit + 1, so the
            // numbering has to stay without gaps.
            AddCreature(*scene, unit + 1, {upTo(kCrowdArea.x / 2), upTo(kCrowdArea.y / 2)}, looks);
        }
    }

    // Takes back what the constructor left in shared places, so that whatever runs next in the
    // program does not meet this fight's link or skills.
    ~Battle() {
        game::GameWorldUI::Install(nullptr);
        game::DataCache::ClearInstance();
        game::PlayerSetting::Instance().skillConfig = {};
    }

    /// The server's casts and hits that fall due, the engine's frame and both cameras' batching.
    void RunFrame() {
        const auto frame = static_cast<int>(Clock::FrameCount());
        for (int unit = 0; unit < kUnits; ++unit) {
            // The unit's number shifts its round. Unit 5 casts and is hit at frame 59, since (59 +
            // 5) % 64 is 0, and is hit again at frame 91, where the sum leaves 32.
            const int due = (frame + unit) % kRound;
            // Looked up by id each frame and taken to be there, so all 300 units have to stay in
            // the scene.
            CEntity& entity = *scene->GetUnit(unit + 1);
            if (due == 0) Cast(entity, unit);
            if (due == 0 || due == kRound / 2) Hit(entity, frame + unit);
        }
        world.RunFrame();
        camera->Collect(list);
        uiCamera->Collect(uiList);
        // The skill bar's cooldowns run out and start again.
        if (frame % kRound == 0) StartCooldowns();
    }

    std::size_t LiveNumbers() const { return numbers->drawList().size(); }
    std::size_t ShownButtons() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(items, [](auto* item) { return item->GetNode().IsShown(); }));
    }
    /// How often the numbers' mesh was built: once a frame while any float.
    std::size_t NumberMeshBuilds() const { return numbers->BuildCount(); }

    World world;
    Screen screen{kScreen};
    Input input;
    // Built from input, so input has to be declared before it.
    Toolkit toolkit{input};
    DrawList list;
    DrawList uiList;

private:
    /// The HUD as the interface lays it out: the numbers' layer, the skill bar and the casting bar on a canvas of
    /// their own camera.
    void AddHud() {
        // In the persistent scene, apart from the map that OpenCrowdMap opens later.
        auto& hud = world.PersistentScene().AddRoot("hud");
        hud.SetLayer(Layer::kUI);
        uiCamera = &hud.AddChild("camera").AddComponent<Camera>();
        uiCamera->SetLayers(Layer::kUI);
        uiCamera->SetOrder(10);
        auto& canvasNode = hud.AddChild<RectNode>("canvas");
        canvasNode.AddComponent<Canvas>().SetCamera(uiCamera);

        auto& numbersNode = Fill(canvasNode.AddChild<RectNode>("numbers"));
        // Hidden until the number and hint sprites are set, so the manager is first shown with
        // them in place.
        numbersNode.SetShown(false);
        numbers = &numbersNode.AddComponent<game::BattleNumManager>();
        const auto glyphs = std::make_shared<Texture>("glyphs", Picture({256, 64}));
        std::vector<std::shared_ptr<Sprite>> digits;
        for (int digit = 0; digit < 10; ++digit) {
            // Digits stand 20 apart and are 18 wide: digit 3 covers x 60 to 78, and digit 9 ends
            // at 198, just before the cooldown sweep at 200. Digits, hint and sweep lie on one
            // texture, which lets them share draw calls.
            const Sprite::Shape shape{.region = {20.0F * static_cast<float>(digit), 0, 18, 30}};
            digits.push_back(std::make_shared<Sprite>("digit", glyphs, shape));
        }
        const auto hint = std::make_shared<Sprite>("hint", glyphs, Sprite::Shape{.region = {0, 32, 80, 28}});
        for (auto* config :
             {&numbers->enemyTakedDamageConfig, &numbers->enemyTakedCritDamageConfig, &numbers->friendTakedDamageConfig,
              &numbers->friendTakedCritDamageConfig, &numbers->healNumberConfig}) {
            config->sprites = digits;
            // Together with the rate of hits this sets how many numbers float at once. The keys
            // hold the colour until 0.7 and fade it out by 1.
            config->motion.lifeTime = 1;
            config->motion.color.keys = {{0, kWhite}, {0.7F, kWhite}, {1, kTransparent}};
        }
        for (auto* hints : {&numbers->friendHint, &numbers->enemyHint}) {
            hints->parry = hints->miss = hints->magicMiss = hints->poisonMiss = hints->absorb = hints->immunity = hint;
        }
        numbersNode.SetShown(true);

        auto& controllerNode = canvasNode.AddChild<RectNode>("controller");
        auto& controller = controllerNode.AddComponent<game::PlayerController>();
        auto& panelNode = canvasNode.AddChild<RectNode>("skills");
        // Hidden like the numbers until the buttons and the SkillPanel are complete.
        panelNode.SetShown(false);
        const auto sweep = std::make_shared<Sprite>("sweep", glyphs, Sprite::Shape{.region = {200, 0, 56, 56}});
        for (int slot = 0; slot < kSkillButtons; ++slot) {
            auto& button = panelNode.AddChild<RectNode>("slot");
            button.SetSizeDelta(Vec2(76));
            // Slots run leftwards from x 500 to 20, 80 apart, which leaves 4 between buttons of
            // 76.
            button.SetAnchoredPosition({500 - 80.0F * static_cast<float>(slot), -260});
            auto& cover = button.AddChild<RectNode>("sweep");
            cover.SetSizeDelta(Vec2(70));
            auto& image = cover.AddComponent<Image>();
            image.SetSprite(sweep);
            image.SetMode(Image::Mode::Filled);
            image.SetFill(Image::Fill::Clockwise);
            auto& item = button.AddComponent<game::SkillItem>();
            item.coolDownShow = &image;
            items.push_back(&item);
        }
        controller.skillsPanel = &panelNode.AddComponent<game::SkillPanel>();
        panelNode.SetShown(true);
        // The role's skills fill the bar.
        nolt::NET_SIS_get_role_init_state_skill learnt;
        // Ids 1101 to 1107 at level 1 line up with the tables' 110101 to 110701: the id times 100
        // plus the level. A further button needs its rows in both tables too.
        for (int skill = 0; skill < kSkillButtons; ++skill) learnt.Skill.push_back({.dwID = 1101 + skill, .nLevel = 1});
        game::DataCache::Instance().InitPlayerRoleSkillList(std::move(learnt));
        auto& barNode = canvasNode.AddChild<RectNode>("spellBar");
        barNode.SetSizeDelta({360, 22});
        auto& fill = barNode.AddChild<RectNode>("fill").AddComponent<Image>();
        fill.SetMode(Image::Mode::Filled);
        auto& bar = barNode.AddComponent<game::SpellBar>();
        controller.spellBar = &bar;
        // A long channel, so that the bar fills through the whole measurement.
        channel.PilotTime = 1000000;
        bar.StartShow(channel);
        StartCooldowns();
    }

    // Stretches a node over its whole parent: anchors on opposite corners with no size added.
    // Returns the node, so the call can wrap AddChild.
    static RectNode& Fill(RectNode& node) {
        node.SetAnchors(Vec2(0), Vec2(1));
        node.SetSizeDelta(Vec2(0));
        return node;
    }

    void StartCooldowns() {
        const auto now = static_cast<float>(Clock::RealTime());
        // Slot 0 cools for half a second, slot 6 for 6.5. The item gets the share done in a second
        // and the end time: slot 1 gets 0.667 and now + 1.5. RunFrame starts them again every 64
        // frames, whether or not they have run out.
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            const float seconds = 0.5F + static_cast<float>(slot);
            items[slot]->SetCoolDown({1 / seconds, now + seconds});
        }
    }

    void Cast(CEntity& entity, int unit) {
        nolt::NET_SIS_skill cast;
        cast.dwSrcRoleID = unit + 1;
        // The next unit is the target, wrapping at the end: id 1 aims at 2 and id 300 at 1, so no
        // unit aims at itself.
        cast.dwTarRoleID = (unit + 1) % kUnits + 1;
        cast.dwSkillID = kSkill;
        entity.PushBevCast(cast);
    }

    /// Mostly damage, some of it critical, and now and then a heal or a miss.
    static void Hit(CEntity& entity, int seed) {
        nolt::NET_SIS_role_hp_change hit;
        hit.dw_role_id = entity.uid;
        hit.eCause = nolt::NET_SIS_role_hp_change::ERHPCC_Other;
        // Negative, as health lost, and varied by the seed, which wraps at 4000: 64 gives -101 and
        // 4032 gives -69.
        hit.nHPChange = -(37 + seed % 4000);
        switch (seed % 8) {
            case 0: hit.bCrit = true; break;
            case 1: hit.nHPChange = -hit.nHPChange; break;
            case 2: hit.bMiss = true; break;
            default: break;
        }
        entity.RemoteSync(hit);
    }

    // This and the pointers below are set during construction and point into the world's nodes, so
    // they hold as long as those do.
    Camera* camera = nullptr;
    Camera* uiCamera = nullptr;
    GameScene* scene = nullptr;
    game::BattleNumManager* numbers = nullptr;
    std::vector<game::SkillItem*> items;
    // A member, so that it lives as long as the bar that shows it.
    game::data::config::SkillTmpl channel;
    std::vector<std::shared_ptr<Sprite>> looks;
};

/// The client's own share of a frame, without the GL driver.
void BattleFrame300(benchmark::State& state) {
    Battle battle;
    // Four rounds first: every pool and buffer has grown by then.
    for (int frame = 0; frame < 4 * kRound; ++frame) battle.RunFrame();

    // Read after the warm-up, so that the counter covers the measured frames alone.
    const std::size_t builds = battle.NumberMeshBuilds();
    const FrameRuns runs = RunFrames(state, [&] { battle.RunFrame(); });
    state.counters["battle_300_units_ms"] = runs.MedianSeconds() * 1000;
    state.counters["battle_frame_allocations"] = static_cast<double>(runs.allocations);
    // This, the buttons and the batch counts describe the last frame, not an average.
    state.counters["live_numbers"] = static_cast<double>(battle.LiveNumbers());
    state.counters["skill_buttons"] = static_cast<double>(battle.ShownButtons());
    state.counters["batches"] = static_cast<double>(battle.list.Batches().size());
    state.counters["hud_batches"] = static_cast<double>(battle.uiList.Batches().size());
    state.counters["number_mesh_builds"] = static_cast<double>(battle.NumberMeshBuilds() - builds);
}
// 256 frames are four whole rounds, so each unit casts four times and is hit eight times.
BENCHMARK(BattleFrame300)->Iterations(kRound * 4)->Unit(benchmark::kMillisecond);

const Figure kBattle300 = Figure::Counter("battle_300_units_ms", "BattleFrame300");

}  // namespace
}  // namespace bench
