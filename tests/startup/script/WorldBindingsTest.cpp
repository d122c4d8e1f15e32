/*
 * Drives the world's script bindings from Lua: the test puts real objects into a scene, and script
 * bodies read them through handles. The fixture clears the shared data instances, adds a head text
 * pool and installs a quiet UI, which it takes out again at the end.
 */
#include <gmock/gmock.h>

#include "engine/support/WorldTest.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/support/UnitsInView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadTextPool.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using game::GameScene;
using game::HotFix;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorldBindingsTest : public test::WorldTest {
protected:
    WorldBindingsTest() {
        game::DataPool::ClearInstance();
        game::DataCache::ClearInstance();
        AddRoot("gamestatic").AddComponent<game::HeadTextPool>();
        game::GameWorldUI::Install(ui);
    }
    ~WorldBindingsTest() override {
        // Errors that start with "load units/" are let through; another one fails the test, even
        // if nothing in the test body looked at the log.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        game::GameWorldUI::Install(nullptr);
    }

    std::shared_ptr<test::QuietWorldUI> ui = std::make_shared<test::QuietWorldUI>();
    test::ScriptProbe probe;
};

TEST_F(WorldBindingsTest, TheModuleFindsTheScenesUnitsAndAUnitThatLeftTheViewIsGone) {
    EXPECT_TRUE(probe.Flag("return GameScene.Current() == nil"));
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    scene.AddUnit(test::RoleInView(77, {2, 3}));
    scene.GetUnit(77)->level = 30;
    // With no `local` before it, unit becomes a global, so the later body, loaded as a separate
    // module, reaches the same handle. Unit 78 was not added, so it reads as nil.
    EXPECT_EQ(probe.Text("unit = GameScene.Current():GetUnit(77); "
                         "return unit.uid .. ' ' .. unit.level .. ' ' .. tostring(unit:IsOtherRoleActor()) .. ' ' .. "
                         "tostring(unit:IsMonster()) .. ' ' .. tostring(GameScene.Current():GetUnit(78)) .. ' ' .. "
                         "tostring(GameScene.Current().playerActor)"),
              "77 30 true false nil nil");

    // The unit goes back to its pool, and may come back as another.
    scene.RemoveUnit(77);
    RunFrames();
    // The same handle gave level 30 above; reading the field must now raise.
    EXPECT_THAT([&] { probe.Run("return unit.level"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("CEntity is gone")));
}

}  // namespace
}  // namespace startup::script
