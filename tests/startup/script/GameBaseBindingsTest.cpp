/*
 * Checks that the script can drive the interface components: lists, tabs, progress bars and the
 * number and text tools. The tests build small node trees in C++, lend components or nodes to the
 * script as references, and then compare what the script heard with what the components show.
 * Callbacks run from the components into the script, so several checks read script globals that
 * such a callback filled. Handles do not keep a component alive, which the tab and bar test shows
 * by destroying one.
 */
#include <gmock/gmock.h>

#include "engine/support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using engine::RectNode;
using gamebase::ScrollItemsView;
using gamebase::ScrollItemsViewItem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class GameBaseBindingsTest : public test::UiTest {
protected:
    test::ScriptProbe probe;
};

TEST_F(GameBaseBindingsTest, AListShowsTheScriptsItemsInRowsThatTheScriptFillsAndTellsItOfTheSelection) {
    auto& node = AddRect(root, "list", {0, 0, 200, 100});
    // The node stays hidden until its row and list are in place, so the list is first shown with
    // its row already there.
    node.SetShown(false);
    auto& row = node.AddChild<RectNode>("row");
    row.SetLayout(RectNode::Layout::At(engine::Vec2(0), engine::Vec2(0), engine::Vec2(30)));
    row.AddComponent<ScrollItemsViewItem>();
    AddRect(row, "name", {0, 0, 100, 30}).AddComponent<engine::Label>();
    auto& list = node.AddComponent<gamebase::CustomListView>();
    node.SetShown(true);
    // Reads the name from the label inside the row, so it tests what the script's binding wrote
    // and not the item itself.
    const auto shownName = [&](int index) {
        return list.GetItemControl(index)->Find("name")->GetComponent<engine::Label>()->Text();
    };

    // An any keeps the exact static type, so the cast decides that the script receives the base
    // class ScrollItemsView.
    const std::any view[] = {std::ref(static_cast<ScrollItemsView&>(list))};
    // The binding gets indexes that count from 0, although the script's own list counts from 1:
    // Ayla is written as "0 Ayla". The guard "item and item.name" matters later, when the item is
    // nil.
    probe.Run(R"(
        local view = ...
        heard = {}
        view:AddItemBinding(function(row, index, item)
            row:Find("name"):GetComponent("Label"):SetText(index .. " " .. tostring(item and item.name))
        end)
        view:SetItems({ { name = "Ayla" }, { name = "Borin" } })
        view:AddOnSelectIndexChanged(function(index) heard[#heard + 1] = index end)
        view.SelectedIndex = 1
    )",
              view);
    // Lays the rows out at once, so that the controls asked for below exist and are filled.
    list.LayOutNow();
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(probe.Number("return heard[1]"), 1);
    EXPECT_EQ(shownName(0), "0 Ayla");
    EXPECT_EQ(shownName(1), "1 Borin");

    auto& shown = *list.GetItemControl(1)->GetComponent<ScrollItemsViewItem>();
    const std::any item[] = {std::ref(shown)};
    // ItemSource hands back the script's own table, so its name field can be read directly.
    EXPECT_EQ(probe.Text("local item = ...; return item.ItemSource.name .. item.ItemIndex", item), "Borin1");

    // An item that did not come from the script reads as nil.
    list.SetItems(std::vector<int>{7});
    list.LayOutNow();
    const std::any first[] = {std::ref(*list.GetItemControl(0)->GetComponent<ScrollItemsViewItem>())};
    EXPECT_TRUE(probe.Flag("return (...).ItemSource == nil", first));
    EXPECT_EQ(shownName(0), "0 nil");
}

TEST_F(GameBaseBindingsTest, AComponentFoundOnANodeArrivesAsItsOwnClass) {
    auto& node = AddRect(root, "list", {0, 0, 200, 100});
    node.SetShown(false);
    auto& row = node.AddChild<RectNode>("row");
    row.SetLayout(RectNode::Layout::At(engine::Vec2(0), engine::Vec2(0), engine::Vec2(30)));
    row.AddComponent<ScrollItemsViewItem>();
    auto& list = node.AddComponent<gamebase::CustomListView>();
    node.SetShown(true);

    // The script starts from a plain Node. SetItems works only if GetComponent returns the
    // component under its own class, with what that class inherits.
    const std::any from[] = {std::ref(static_cast<engine::Node&>(root))};
    probe.Run("(...):Find('list'):GetComponent('CustomListView'):SetItems({ 'a', 'b' })", from);
    EXPECT_EQ(list.ItemCount(), 2);
}

TEST_F(GameBaseBindingsTest, TabsAndBarsAreDrivenByTheirPropertiesAndAGoneOneRaises) {
    auto& bar = AddRect(root, "bar", {0, 0, 300, 40});
    bar.SetShown(false);
    auto& tabs = bar.AddComponent<gamebase::TabView>();
    for (int i = 0; i < 2; ++i) {
        // The headers stand side by side, at x 0 and x 100, each 90 wide.
        auto& header = AddRect(bar, "tab" + std::to_string(i), {100.0F * static_cast<float>(i), 0, 90, 40});
        header.AddComponent<engine::Image>();
        header.AddComponent<gamebase::TabItem>();
    }
    auto& health = Add<gamebase::ProgressBarHorizontal>(root, "health", {0, 50, 100, 10});
    bar.SetShown(true);
    RunFrames();

    const std::any parts[] = {std::ref(tabs), std::ref(health)};
    // The handler runs during the assignment to SelectedIndex, so picked is already set when the
    // text returns it. The fill amount of 1.5 is limited to 1.
    EXPECT_EQ(probe.Number(R"(
        tabs, health = ...
        tabs:AddOnSelectedChanged(function(view) picked = view.SelectedIndex end)
        tabs.SelectedIndex = 1
        health.fillAmount = 1.5
        return picked
    )",
                           parts),
              1);
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_EQ(health.FillAmount(), 1);

    // The script still holds health in a global. After the node is destroyed and frames have run,
    // using that handle raises instead of touching the old component.
    health.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT([&] { probe.Run("health.fillAmount = 0.5"); },
                ThrowsMessage<game::HotFix::ScriptError>(HasSubstr("gone")));
    // The other handle is not affected by the loss of its neighbour.
    EXPECT_EQ(probe.Number("return tabs.SelectedIndex"), 1);
}

TEST_F(GameBaseBindingsTest, TheToolsWorkOnTheScriptsNumbersAndTexts) {
    // The flag 1 << 34 lies above 32 bits, so it would be lost if the binding narrowed its
    // numbers. In '3;x;5' the part that is no number is left out and the rest is kept.
    const test::ScriptProbe::Case cases[] = {
        {"CTools.CheckFlag(1 << 34, 1 << 34 | 1)", "true"},
        {"CTools.CompareFlag(5, 7, 5)", "true"},
        {"table.concat(CTools.TryParseIntArray('3;x;5'), ',')", "3,5"},
        {"CTools.AppendNumChinese('第', 15)", "第十五"},
        {"CTools.AppendHexColor('#', 0xFF8800)", "#FF8800"},
        {"CTools.KVToJson({'id', '7'})", R"("id":"7")"},
    };
    probe.ExpectTexts(cases);
}

}  // namespace
}  // namespace startup::script
