#include <gmock/gmock.h>

#include "engine/support/UiTest.h"
#include "engine/ui/Graphic.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/SelectableColor.h"
#include "startup/script/HotFixView.h"
#include "startup/script/HotFixViewMethodInvoker.h"
#include "startup/script/HotScrollItemsViewItem.h"
#include "startup/script/ScriptModuleFixture.h"

namespace startup::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kViews = R"(--@file View.lua
local Note = DAVOHotFix.Main.Note
local View = class("DAVOHotFix.test.View")
function View:ctor(go) Note("ctor " .. go:Name() .. " of " .. go:GetComponent("HotFixView").AttachHotFixClassFullName) end
function View:OnEnable() Note("enable") end
function View:OnStart() Note("start") end
function View:OnDisable() Note("disable") end
function View:OnDestroy() Note("destroy") end
function View:OnBeforeOpen(param) Note("before " .. tostring(param)) return param ~= "shut" end
function View:OnViewEvent(eventType, param) Note(eventType .. " " .. tostring(param)) return true end
function View:Pick(go) Note("pick " .. go:Name() .. " in " .. HotFixView.Of(go).AttachHotFixClassFullName) end
--@file Broken.lua
local Broken = class("DAVOHotFix.test.Broken")
function Broken:OnBeforeOpen(param) error("no way in") end
function Broken:OnViewEvent(eventType, param) error("deaf") end
function Broken:OnEnable() local missing; missing.field = 1 end
function Broken:Pick(go) error("nothing to pick") end
--@file Odd.lua
local Odd = class("DAVOHotFix.test.Odd")
function Odd:OnBeforeOpen(param) return 0 end
function Odd:OnViewEvent(eventType, param) return 1 end
)";

class HotFixViewTest : public script::test::ScriptModuleFixture<::test::UiTest> {
protected:
    /// A view that is hidden until it is opened, with its fields set before it is created.
    HotFixView& AddView(std::string_view className, std::vector<std::string> events = {}) {
        auto& node = AddRect(root, "view", {0, 0, 400, 300});
        node.SetShown(false);
        auto& view = node.AddComponent<HotFixView>();
        view.AttachHotFixClassFullName = className;
        view.filterEventTypes = std::move(events);
        return view;
    }
};

TEST_F(HotFixViewTest, WithoutAModuleTheViewIsAnEmptyShellThatOpensAndClosesAndHearsNoEvents) {
    HotFixView& view = AddView("DAVOHotFix.test.View", {"Anything"});
    view.Open(std::nullopt);
    RunFrames();
    EXPECT_TRUE(view.IsOpened());
    EXPECT_EQ(view.GetHotFixScriptObject()->HasInstance(), false);
    EXPECT_FALSE(view.OnViewEvent("Anything", std::any(3)));
    view.InvokeMethodWithoutParam("Pick");
    view.InvokeHotMethod("Pick", view.GetNode());
    view.Close();
    EXPECT_FALSE(view.IsOpened());
}

TEST_F(HotFixViewTest, TheScriptHearsTheViewsLifeAndMayKeepItClosed) {
    LoadModule(kViews);
    HotFixView& view = AddView("DAVOHotFix.test.View");

    view.Open("shut");
    RunFrames();
    EXPECT_FALSE(view.IsOpened());
    view.Open(std::nullopt);
    RunFrames();
    EXPECT_TRUE(view.IsOpened());
    view.Close();
    view.GetNode().Destroy();
    RunFrames();

    // The view is asked before it first shows, so its instance is made then; the engine enables before it starts.
    EXPECT_EQ(Heard(), "ctor view of DAVOHotFix.test.View, before shut, before nil, enable, start, disable, destroy");
}

TEST_F(HotFixViewTest, OnlyTheListedEventsReachTheScript) {
    LoadModule(kViews);
    HotFixView& view = AddView("DAVOHotFix.test.View", {"ItemChanged"});
    view.Open(std::nullopt);
    RunFrames();
    Heard();

    EXPECT_FALSE(view.OnViewEvent("BagChanged", std::any(std::int32_t{7})));
    EXPECT_FALSE(view.OnViewEvent("itemchanged", std::any(std::int32_t{7})));
    EXPECT_TRUE(view.OnViewEvent("ItemChanged", std::any(std::int32_t{7})));
    EXPECT_EQ(Heard(), "ItemChanged 7");
}

TEST_F(HotFixViewTest, AScriptThatFailsOrAnswersOddlyIsLoggedAndTheViewGoesOnWithTheDefaults) {
    LoadModule(kViews);
    HotFixView& broken = AddView("DAVOHotFix.test.Broken", {"Tap"});
    broken.Open(std::nullopt);
    RunFrames();
    EXPECT_TRUE(broken.IsOpened());
    EXPECT_FALSE(broken.OnViewEvent("Tap", {}));
    broken.InvokeHotMethod("Pick", broken.GetNode());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("script DAVOHotFix.test.Broken.OnBeforeOpen failed: Broken.lua:2: no way in"),
                            HasSubstr("script DAVOHotFix.test.Broken.OnEnable failed: Broken.lua:4:"),
                            HasSubstr("script DAVOHotFix.test.Broken.OnViewEvent failed: Broken.lua:3: deaf"),
                            HasSubstr("script DAVOHotFix.test.Broken.Pick failed: Broken.lua:5: nothing to pick")));
    broken.Close();
    EXPECT_FALSE(broken.IsOpened());

    HotFixView& odd = AddView("DAVOHotFix.test.Odd", {"Tap"});
    odd.Open(std::nullopt);
    EXPECT_TRUE(odd.IsOpened());
    EXPECT_FALSE(odd.OnViewEvent("Tap", {}));

    // A class that the module lacks leaves the view without an instance, and a missing method is named.
    HotFixView& unknown = AddView("DAVOHotFix.test.Nowhere");
    unknown.Open(std::nullopt);
    EXPECT_TRUE(unknown.IsOpened());
    AddView("DAVOHotFix.test.View").InvokeHotMethod("Vanish", root);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("InvokeMethod failed!, can't find method[Vanish] in class[DAVOHotFix.test.View]"));
}

class HotFixViewListTest : public HotFixViewTest {
protected:
    HotFixViewListTest() {
        LoadModule(kViews);
        view = &AddView("DAVOHotFix.test.View");
        auto& content = AddRect(view->GetNode(), "content", {0, 0, 400, 300});
        auto& row = AddRect(content, "row", {0, 0, 400, 40});
        row.AddComponent<engine::Graphic>();
        row.AddComponent<gamebase::SelectableColor>();
        row.AddComponent<HotScrollItemsViewItem>();
        list = &content.AddComponent<gamebase::CustomListView>();
        list->SetAutoResetPivot(false);
        view->Open(std::nullopt);
        list->AddItems(std::vector<int>{10, 20, 30});
        RunFrames();
        Heard();
    }

    HotScrollItemsViewItem& ItemAt(int index) {
        return *list->GetItemControl(index)->GetComponent<HotScrollItemsViewItem>();
    }

    HotFixView* view = nullptr;
    gamebase::CustomListView* list = nullptr;
};

TEST_F(HotFixViewListTest, ATapSelectsTheItemBeforeItsHandlersRun) {
    HotScrollItemsViewItem& second = ItemAt(1);
    std::vector<int> selectedWhenHeard;
    second.clickHandler.Add(engine::Unowned([&] {
        selectedWhenHeard.push_back(list->SelectedIndex());
        second.TryInvokeViewMethod("Pick");
    }));

    Tap(second);
    EXPECT_THAT(selectedWhenHeard, ElementsAre(1));
    EXPECT_TRUE(second.GetNode().GetComponent<gamebase::SelectableColor>()->Selected());
    EXPECT_FALSE(ItemAt(0).GetNode().GetComponent<gamebase::SelectableColor>()->Selected());
    EXPECT_EQ(Heard(), "pick " + second.GetNode().Name() + " in DAVOHotFix.test.View");
}

TEST_F(HotFixViewListTest, InvokersReachTheNearestScriptViewAboveThemAndDoNothingWithoutOne) {
    auto& button = AddRect(ItemAt(2).GetNode(), "button", {0, 0, 20, 20});
    auto& invoker = button.AddComponent<HotFixViewMethodInvoker>();
    invoker.methodName = "Pick";
    invoker.Invoke();
    EXPECT_EQ(Heard(), "pick button in DAVOHotFix.test.View");

    auto& outside = AddRect(root, "outside", {0, 0, 20, 20});
    auto& stray = outside.AddComponent<HotFixViewMethodInvoker>();
    stray.methodName = "Pick";
    stray.Invoke();
    auto& strayItem = outside.AddComponent<HotScrollItemsViewItem>();
    strayItem.TryInvokeViewMethod("Pick");
    strayItem.OnClick({});
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace startup::script
