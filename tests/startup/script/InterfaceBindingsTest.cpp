#include "engine/assets/Template.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/ui/TimerLabel.h"
#include "startup/script/BindingTest.h"

namespace startup::script::test {
namespace {

using game::GameUI;
using testing::ElementsAre;
using testing::HasSubstr;

class InterfaceBindingsTest : public BindingTest {
protected:
    InterfaceBindingsTest() {
        game::DataPool::ClearInstance();
        game::DataCache::ClearInstance();
    }

    /// A control on a labelled node of its own.
    template <class T>
    T& Make(std::string_view text = "") {
        engine::Node& node = AddRoot<engine::RectNode>("control");
        label = &node.AddComponent<engine::Label>();
        label->SetText(text);
        return node.AddComponent<T>();
    }

    engine::Label* label = nullptr;
};

TEST_F(InterfaceBindingsTest, TheModuleSetsItsLabelsUntilTheyAreDestroyed) {
    auto& countdown = Make<game::Countdown>("--");
    EXPECT_EQ(Run("countdown = ...; countdown:SetLastTime(10); return math.floor(countdown:lastTime())", {&countdown}),
              "10");
    RunFrames();
    EXPECT_EQ(label->Text(), "00:00:09");
    // A member of the base class, through the derived one's handle.
    Run("countdown:SetShowText('soon')");
    EXPECT_EQ(label->Text(), "soon");

    auto& name = Make<game::PooledNameLabel>();
    Run("local name = ...; name:ShowNormalText('Hall of Fame')", {&name});
    EXPECT_EQ(label->Text(), "Hall of Fame");

    countdown.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(Run("countdown:SetLastTime(5)"), HasSubstr("Countdown is gone"));
}

TEST_F(InterfaceBindingsTest, TheMenusCallbackHearsTheTappedEntryWithItsContext) {
    auto& menu = AddRoot<engine::RectNode>("menu").AddComponent<game::MenuPopup>();
    EXPECT_EQ(Run("local menu = ...; menu:Show({'Trade', 'Invite'}, function(index, name, context) "
                  "picked = index .. ' ' .. name .. ' ' .. context end, 'row 7', 100, 100)",
                  {&menu}),
              "nil");
    menu.OnMenuClicked(1);
    EXPECT_EQ(Run("return picked"), "1 Invite row 7");
}

TEST_F(InterfaceBindingsTest, TheRootIsReachedWhileItLivesWithItsParts) {
    EXPECT_EQ(Run("return GameUI.Instance()"), "nil");
    GameUI::CreateInstance(engine::Template("gameui", R"({"components": [{"component": "GameUI"}]})"));
    RunFrames();
    // No bridge is installed to hear that the root has loaded.
    EXPECT_THAT(TakeErrors(), ElementsAre("HotFix.Current is null!"));
    EXPECT_EQ(Run("ui = GameUI.Instance(); return tostring(ui:IsViewOpened('BagView')) .. ' ' .. "
                  "tostring(ui.menuPopup) .. ' ' .. tostring(ui:FindView('BagView'))"),
              "false nil nil");
    EXPECT_THAT(Run("ui.menuPopup = nil"), HasSubstr("can only be read"));
    GameUI::DestoryInstance();
    RunFrames();
    EXPECT_THAT(Run("ui:OpenView('BagView')"), HasSubstr("GameUI is gone"));
}

}  // namespace
}  // namespace startup::script::test
