#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/scene/RectNode.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/Label.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/ui/TimerLabel.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using game::GameUI;
using game::HotFix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A root with its main node and one view, hidden, below its view manager.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views" } }],
  "children": [
    { "name": "Canvas", "rect": {}, "children": [{ "name": "mainui", "rect": {} }] },
    { "id": "views", "name": "views", "rect": {},
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [{ "name": "HallOfFameView", "shown": false, "rect": {}, "components": [{ "component": "GameView" }] }] }
  ]
})";

class InterfaceBindingsTest : public test::WorldTest {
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
    test::ScriptProbe probe;
};

TEST_F(InterfaceBindingsTest, TheModuleSetsTheTimesTextsAndNamesOfItsLabels) {
    auto& countdown = Make<game::Countdown>("--");
    const std::any timer[] = {&countdown};
    EXPECT_EQ(
        probe.Number("countdown = ...; countdown:SetLastTime(10); return math.floor(countdown:lastTime())", timer), 10);
    RunFrames();
    EXPECT_EQ(label->Text(), "00:00:09");
    // A member of the base class, through the derived one's handle.
    probe.Run("countdown:SetShowText('soon')");
    EXPECT_EQ(label->Text(), "soon");

    auto& name = Make<game::PooledNameLabel>();
    const std::any names[] = {&name};
    game::DataPool::Instance().SetRoleName(31, "Ayla");
    probe.Run("local name = ...; name:ShowName(1, 31)", names);
    EXPECT_EQ(label->Text(), "Ayla");
    probe.Run("local name = ...; name:ShowNormalText('Hall of Fame')", names);
    EXPECT_EQ(label->Text(), "Hall of Fame");
}

TEST_F(InterfaceBindingsTest, AViewOpensAndClosesByItsHandleUntilItIsDestroyed) {
    auto& view = AddRoot<engine::RectNode>("HallOfFameView").AddComponent<game::GameView>();
    const std::any args[] = {&view};
    EXPECT_EQ(probe.Text("view = ...; view:Close(); local closed = view:IsOpened(); view:Open(); "
                         "return tostring(closed) .. ' ' .. tostring(view:IsOpened())",
                         args),
              "false true");
    EXPECT_TRUE(view.GetNode().IsShown());
    view.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT([&] { probe.Run("view:Close()"); }, ThrowsMessage<HotFix::ScriptError>(HasSubstr("GameView is gone")));
}

TEST_F(InterfaceBindingsTest, TheMenusCallbackHearsTheTappedEntryWithItsContext) {
    auto& menu = AddRoot<engine::RectNode>("menu").AddComponent<game::MenuPopup>();
    const std::any args[] = {&menu};
    probe.Run(
        "local menu = ...; menu:Show({'Trade', 'Invite'}, function(index, name, context) "
        "picked = index .. ' ' .. name .. ' ' .. context end, 'row 7', 100, 100)",
        args);
    menu.OnMenuClicked(1);
    EXPECT_EQ(probe.Text("return picked"), "1 Invite row 7");
}

TEST_F(InterfaceBindingsTest, TheRootOpensAndClosesViewsByNameWhileItLives) {
    EXPECT_TRUE(probe.Flag("return GameUI.Instance() == nil"));
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    RunFrames();
    // No bridge is installed to hear that the root has loaded.
    EXPECT_THAT(TakeErrors(), ElementsAre("HotFix.Current is null!"));
    EXPECT_EQ(probe.Text(
                  "ui = GameUI.Instance(); ui:OpenView('HallOfFameView'); local view = ui:FindView('HallOfFameView'); "
                  "local opened = tostring(view:IsOpened()) .. ' ' .. tostring(ui:IsViewOpened('HallOfFameView')); "
                  "ui:CloseView('HallOfFameView'); "
                  "return opened .. ' ' .. tostring(view:IsOpened()) .. ' ' .. tostring(ui:FindView('BagView')) .. ' ' "
                  ".. ui.mainUINode:Name() .. ' ' .. tostring(ui.menuPopup)"),
              "true true false nil mainui nil");
    EXPECT_THAT([&] { probe.Run("ui.menuPopup = nil"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("can only be read")));
    GameUI::DestoryInstance();
    RunFrames();
    EXPECT_THAT([&] { probe.Run("ui:OpenView('HallOfFameView')"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("GameUI is gone")));
}

}  // namespace
}  // namespace startup::script
