#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/support/UnitsInView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadTextPool.h"
#include "startup/script/BindingTest.h"

namespace startup::script::test {
namespace {

using game::GameScene;
using testing::HasSubstr;

class WorldBindingsTest : public BindingTest {
protected:
    WorldBindingsTest() {
        game::DataPool::ClearInstance();
        game::DataCache::ClearInstance();
        AddRoot("gamestatic").AddComponent<game::HeadTextPool>();
        game::GameWorldUI::Install(ui);
    }
    ~WorldBindingsTest() override {
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        game::GameWorldUI::Install(nullptr);
    }

    std::shared_ptr<::test::QuietWorldUI> ui = std::make_shared<::test::QuietWorldUI>();
};

TEST_F(WorldBindingsTest, TheModuleFindsTheScenesUnitsAndAUnitThatLeftTheViewIsGone) {
    EXPECT_EQ(Run("return GameScene.Current()"), "nil");
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    scene.AddUnit(::test::RoleInView(77, {2, 3}));
    scene.GetUnit(77)->level = 30;
    EXPECT_EQ(Run("unit = GameScene.Current():GetUnit(77); "
                  "return unit.uid .. ' ' .. unit.level .. ' ' .. tostring(unit:IsOtherRoleActor()) .. ' ' .. "
                  "tostring(unit:IsMonster()) .. ' ' .. tostring(GameScene.Current():GetUnit(78))"),
              "77 30 true false nil");
    EXPECT_EQ(Run("return tostring(GameScene.Current().playerActor)"), "nil");

    // The unit goes back to its pool, and may come back as another.
    scene.RemoveUnit(77);
    RunFrames();
    EXPECT_THAT(Run("return unit.level"), HasSubstr("CEntity is gone"));
}

}  // namespace
}  // namespace startup::script::test
