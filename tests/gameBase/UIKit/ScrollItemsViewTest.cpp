/*
 * Tests the item views, lists and grids, that show many items with few controls. The fixture
 * builds a masked viewport with a scroll view, a content node, a template row and the view under
 * test, and keeps pointers to the first three for the test body. Most changes to items or
 * scrolling take effect in the next frame, so a test makes a change, runs frames and then looks at
 * which items hold controls, where they lie and what the rows recorded. Expected positions are
 * written out as numbers that follow from padding, spacing and row size.
 */
#include <set>

#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace gamebase {
namespace {

using engine::Rect;
using engine::RectNode;
using engine::Vec2;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Direction = ScrollItemsView::Direction;

// The template is square, so this is the row height in a vertical list and the column width in a
// horizontal one.
constexpr float kRowSize = 30;

/// A row that remembers what it was told.
class RecordingRow : public ScrollItemsViewItem {
public:
    // Belongs to the control, not to the item, and goes on counting when the control is reused.
    // Tests therefore compare it with an earlier reading.
    int binds = 0;
    // Holds the calls in order, including those made by a bind, so a test clears it or looks at
    // the last entry.
    std::vector<bool> selections;

protected:
    void OnItemSourceChanged() override { ++binds; }
    void ShowSelect(bool isSelected) override { selections.push_back(isSelected); }

private:
    DAVO_FIELDS(RecordingRow);
};
DAVO_COMPONENT(RecordingRow, ScrollItemsViewItem);

// Each call boxes new items. Two calls give equal values but different items, because the views
// compare items by identity.
std::vector<DataItem> Numbers(int count) {
    std::vector<DataItem> items;
    for (int i = 0; i < count; ++i) items.push_back(DataItem::Box(i));
    return items;
}

MATCHER_P(IsNear, expected, "") {
    // Compares with a tolerance, as anchored positions go through float arithmetic that may not
    // land exactly on the expected number.
    constexpr float kClose = 1e-3F;
    return std::abs(arg.x - expected.x) < kClose && std::abs(arg.y - expected.y) < kClose &&
           std::abs(arg.width - expected.width) < kClose && std::abs(arg.height - expected.height) < kClose;
}

// The control must carry a RecordingRow, since the pointer is dereferenced without a check. The
// template row made by AddView does.
RecordingRow& RowOf(const RectNode& control) {
    return *control.GetComponent<RecordingRow>();
}

class ScrollItemsViewTest : public test::UiTest {
protected:
    /// A masked viewport of `area` that scrolls its content, which holds a 30 by 30 row template and the view. The
    /// view is set up by `setUp` before the tree shows and it is created.
    template <class View>
    View& AddView(const Rect& area, const std::function<void(View&)>& setUp = {}) {
        // A further call overwrites the three fixture pointers, which then belong to the newest
        // view. Views made earlier are reached only through the returned reference.
        viewport = &AddRect(root, "viewport", area);
        viewport->SetShown(false);
        viewport->AddComponent<engine::Graphic>().SetColor(engine::kBlack);
        viewport->AddComponent<engine::Mask>();
        scroll = &viewport->AddComponent<engine::ScrollView>();
        scroll->SetInertia(false);
        content = &viewport->AddChild<RectNode>("content");
        // Hangs from the top, as an ordinary list does.
        content->SetLayout(RectNode::Layout::At({0, 1}, Vec2(0), area.Size()));
        scroll->SetContent(content);

        // Must be in the content before the view is created, because the view takes its template
        // from there.
        auto& row = content->AddChild<RectNode>("row");
        row.SetLayout(RectNode::Layout::At(Vec2(0), Vec2(0), Vec2(kRowSize)));
        row.AddComponent<engine::Graphic>();
        row.AddComponent<RecordingRow>();

        auto& view = content->AddComponent<View>();
        // Keeps the view from anchoring the content anew, so the layout set above stays. It comes
        // before setUp, which can turn the setting on again.
        view.SetAutoResetPivot(false);
        if (setUp) setUp(view);
        viewport->SetShown(true);
        return view;
    }

    CustomListView& AddList(int count, const Rect& area = {100, 100, 200, 300}) {
        auto& list = AddView<CustomListView>(area);
        list.SetItems(Numbers(count));
        // Controls are made during a frame, not by SetItems, so the list is ready for checks only
        // after this.
        RunFrames();
        return list;
    }

    /// The items that hold a control.
    static std::vector<int> Held(const ScrollItemsView& view) {
        std::vector<int> held;
        for (int i = 0; i < view.ItemCount(); ++i) {
            if (view.GetItemControl(i)) held.push_back(i);
        }
        return held;
    }

    // Both ends are included, so Range(0, 9) has ten numbers.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> range;
        for (int i = first; i <= last; ++i) range.push_back(i);
        return range;
    }

    /// Every control serves one item, shows, and was last bound to that item.
    static void ExpectConsistent(const ScrollItemsView& view) {
        std::set<const RectNode*> seen;
        for (int i = 0; i < view.ItemCount(); ++i) {
            const RectNode* control = view.GetItemControl(i);
            if (!control) continue;
            // The insertion fails when two items share a control. Items without a control are
            // skipped above, so a view that holds none passes, and tests check Held as well.
            EXPECT_TRUE(seen.insert(control).second) << "item " << i;
            EXPECT_TRUE(control->IsShown()) << "item " << i;
            EXPECT_EQ(RowOf(*control).ItemSource(), view.GetItemSource(i)) << "item " << i;
        }
    }

    RectNode* viewport = nullptr;
    engine::ScrollView* scroll = nullptr;
    RectNode* content = nullptr;
};

TEST_F(ScrollItemsViewTest, OnlyTheItemsInViewGetControlsWhichFollowTheScrolling) {
    auto& list = AddList(100);

    // Ten rows fill the viewport; the eleventh only touches its bottom edge.
    EXPECT_EQ(list.ViewSize(), Vec2(200, 3000));
    EXPECT_EQ(Held(list), Range(0, 9));
    // Ten children for ten controls: the template row is no longer among them, as the view keeps
    // it outside the content.
    EXPECT_EQ(content->ChildCount(), 10);
    // Screen y points up. The viewport spans 100 to 400, so the first row, at its top, starts at
    // 370.
    EXPECT_EQ(ScreenRectOf(*list.GetItemControl(0)), Rect(100, 370, 200, 30));
    EXPECT_EQ(list.GetItemControl(3)->Name(), "3");
    ExpectConsistent(list);

    // Position 1 is the top, and the content can scroll 3000 - 300 = 2700. This is one unit below
    // the top: row 0 still shows 29 units and row 10 shows one, so eleven controls are needed.
    list.SetScrollPosition({0, 2699.0F / 2700});
    RunFrames();
    EXPECT_EQ(Held(list), Range(0, 10));
    EXPECT_EQ(content->ChildCount(), 11);

    // Rows that scroll out keep their controls until rows that scroll in take them.
    Drag({200, 150}, {200, 300});
    RunFrames();
    const std::vector<int> held = Held(list);
    ASSERT_GE(held.size(), 10);
    // A drag of 150 is worth five rows. The bound is looser, so the exact distance at which a drag
    // begins to scroll doesn't matter.
    EXPECT_GT(held.front(), 3);
    // The held items form one run without gaps.
    EXPECT_EQ(held.back() - held.front() + 1, static_cast<int>(held.size()));
    EXPECT_EQ(content->ChildCount(), 11);
    for (const int i : held) EXPECT_TRUE(ScreenRectOf(*list.GetItemControl(i)).Overlaps(ScreenRectOf(*viewport)));
    ExpectConsistent(list);

    // The controls are picked from the items nearest after the new run, round from the start.
    list.SetScrollPosition({0, 0});
    RunFrames();
    // Rows 90 to 99 need ten of the eleven controls. The one left over stays with the last row of
    // the previous run, and no control is added.
    EXPECT_THAT(Held(list), testing::IsSupersetOf(Range(90, 99)));
    EXPECT_EQ(Held(list).front(), held.back());
    EXPECT_EQ(content->ChildCount(), 11);
    ExpectConsistent(list);
}

TEST_F(ScrollItemsViewTest, ListsPlaceTheirItemsByDirection) {
    struct Case {
        Direction direction;
        std::array<Vec2, 3> corners;
        Vec2 size;
    };
    // Corners are the lower left ones, measured from the lower left of the content. The length is
    // 3 + 3 * 30 + 2 * 5 + 4 = 107 for a vertical list, and its first row from the top lies at 107
    // - 3 - 30 = 74. A horizontal list is 1 + 90 + 10 + 2 = 103 long, with items 35 apart.
    const Case cases[] = {
        {Direction::TopToBottom, {Vec2(1, 74), Vec2(1, 39), Vec2(1, 4)}, {200, 107}},
        {Direction::BottomToTop, {Vec2(1, 4), Vec2(1, 39), Vec2(1, 74)}, {200, 107}},
        {Direction::LeftToRight, {Vec2(1, 4), Vec2(36, 4), Vec2(71, 4)}, {103, 300}},
        {Direction::RightToLeft, {Vec2(71, 4), Vec2(36, 4), Vec2(1, 4)}, {103, 300}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.direction));
        auto& list = AddView<CustomListView>({0, 0, 200, 300}, [&](CustomListView& view) {
            view.SetDirection(test.direction);
            view.SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
            view.SetSpacing(5);
        });
        list.AddItems(Numbers(3));
        RunFrames();

        const bool isVertical = ScrollItemsView::IsDirectionVertical(test.direction);
        // Across the scroll direction an item fills the viewport less the padding: 200 - 3 = 197
        // wide, or 300 - 7 = 293 high.
        const Vec2 size = isVertical ? Vec2(197, kRowSize) : Vec2(kRowSize, 293);
        EXPECT_EQ(list.ViewSize(), test.size);
        EXPECT_EQ(content->Size(), test.size);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list.GetItemBound(i), Rect(test.corners[i].x, test.corners[i].y, size.x, size.y)) << i;
            const RectNode& control = *list.GetItemControl(i);
            EXPECT_EQ(control.AnchoredPosition(), test.corners[i]) << i;
            EXPECT_EQ(control.Size(), size) << i;
        }
        // Clears the root for the next case. The fixture pointers must not be used again until
        // AddView sets them.
        viewport->Destroy();
    }
}

TEST_F(ScrollItemsViewTest, GridsFillRowsOrColumnsAndCountGroupNumZeroAsOne) {
    struct Case {
        Direction direction;
        int groupNum;
        std::vector<Vec2> corners;
        Vec2 cell;
        Vec2 size;
    };
    // Five items by two make three groups, the last half full. Vertically the cell is (200 - 3 -
    // 10) / 2 = 93.5 wide, the second column starts at 1 + 93.5 + 10 = 104.5, and the length is 3
    // + 3 * 50 + 2 * 6 + 4 = 169. The 50 is the grid's default group size, not the template's 30.
    // Reversing the direction reverses the order of groups only: rows still fill from the left and
    // columns from the top.
    const Case cases[] = {
        {Direction::TopToBottom, 2, {{1, 116}, {104.5F, 116}, {1, 60}, {104.5F, 60}, {1, 4}}, {93.5F, 50}, {200, 169}},
        {Direction::BottomToTop, 2, {{1, 4}, {104.5F, 4}, {1, 60}, {104.5F, 60}, {1, 116}}, {93.5F, 50}, {200, 169}},
        {Direction::LeftToRight,
         2,
         {{1, 153.5F}, {1, 4}, {61, 153.5F}, {61, 4}, {121, 153.5F}},
         {50, 143.5F},
         {173, 300}},
        {Direction::RightToLeft,
         2,
         {{121, 153.5F}, {121, 4}, {61, 153.5F}, {61, 4}, {1, 153.5F}},
         {50, 143.5F},
         {173, 300}},
        {Direction::TopToBottom, 0, {{1, 60}, {1, 4}}, {197, 50}, {200, 113}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.direction) << " by " << test.groupNum);
        auto& grid = AddView<CustomGridView>({0, 0, 200, 300}, [&](CustomGridView& view) {
            view.SetDirection(test.direction);
            view.SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
            view.SetSpacing({10, 6});
            view.SetGroupNum(test.groupNum);
        });
        grid.AddItems(Numbers(static_cast<int>(test.corners.size())));
        RunFrames();

        EXPECT_EQ(grid.ViewSize(), test.size);
        for (int i = 0; i < grid.ItemCount(); ++i) {
            EXPECT_EQ(grid.GetItemBound(i), Rect(test.corners[i].x, test.corners[i].y, test.cell.x, test.cell.y)) << i;
        }
        viewport->Destroy();
    }
}

TEST_F(ScrollItemsViewTest, AnEmptyViewHasThePaddingForItsLength) {
    auto& list = AddView<CustomListView>({0, 0, 200, 300}, [](CustomListView& view) {
        view.SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
    });
    RunFrames();
    // With no items only the top and bottom padding remain, 3 + 4 = 7, while the width still
    // follows the viewport.
    EXPECT_EQ(list.ViewSize(), Vec2(200, 7));

    auto& grid = AddView<CustomGridView>({300, 0, 200, 300}, [](CustomGridView& view) {
        view.SetDirection(Direction::LeftToRight);
        view.SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
    });
    RunFrames();
    // A horizontal grid has its length along x, so here the left and right padding count: 1 + 2 =
    // 3.
    EXPECT_EQ(grid.ViewSize(), Vec2(3, 300));
}

TEST_F(ScrollItemsViewTest, AChatListRestsOnTheBottomAndPushesOlderItemsUp) {
    // With autoResetPivot a TopToBottom list is anchored at the bottom: the newest item lies on the bottom padding.
    auto& chat = AddView<CustomListView>({0, 0, 200, 300}, [](CustomListView& view) {
        view.SetAutoResetPivot(true);
        view.SetPadding({.bottom = 4});
        view.SetSpacing(2);
    });
    chat.AddItem(DataItem::Box(0));
    RunFrames();
    // The content hung from the top when AddView made it, so an anchor at 0 shows that the view
    // moved it to the bottom.
    EXPECT_EQ(content->GetLayout().anchorMax, Vec2(1, 0));
    EXPECT_THAT(ScreenRectOf(*chat.GetItemControl(0)), IsNear(Rect(0, 4, 200, 30)));

    chat.AddItem(DataItem::Box(1));
    RunFrames();
    EXPECT_THAT(ScreenRectOf(*chat.GetItemControl(1)), IsNear(Rect(0, 4, 200, 30)));
    // The older item moves up by one row and one gap: 4 + 30 + 2 = 36.
    EXPECT_THAT(ScreenRectOf(*chat.GetItemControl(0)), IsNear(Rect(0, 36, 200, 30)));
}

TEST_F(ScrollItemsViewTest, SetItemsKeepsTheControlsOfItemsThatStayAndFreesTheRest) {
    auto& list = AddList(5);
    const RectNode* first = list.GetItemControl(0);
    RectNode* fourth = list.GetItemControl(3);
    const int binds = RowOf(*first).binds;

    const std::vector<DataItem> replacements = Numbers(3);
    list.SetItems(replacements);
    // Checked before a frame runs: SetItems itself rebinds the controls that stay and hides those
    // of items that are gone. The value 0 is the same as before, but it is a new item, hence one
    // more bind.
    EXPECT_EQ(list.GetItemControl(0), first);
    EXPECT_EQ(RowOf(*first).ItemSource(), replacements[0]);
    EXPECT_EQ(RowOf(*first).binds, binds + 1);
    EXPECT_FALSE(fourth->IsShown());
    RunFrames();
    // The two freed controls are hidden and kept as children, ready for reuse.
    EXPECT_EQ(content->ChildCount(), 5);
    ExpectConsistent(list);

    // A freed control serves the next item that needs one.
    list.AddItem(DataItem::Box(7));
    RunFrames();
    EXPECT_TRUE(list.GetItemControl(3)->IsShown());
    EXPECT_EQ(content->ChildCount(), 5);

    list.SetItems(std::vector<DataItem>());
    RunFrames();
    EXPECT_EQ(list.ItemCount(), 0);
    for (const auto& child : content->Children()) EXPECT_FALSE(child->IsShown());
}

TEST_F(ScrollItemsViewTest, ItemsAreFoundByIdentityAndIndicesAreChecked) {
    auto& list = AddList(3);
    const DataItem kept = DataItem::Box(std::string("kept"));
    // An int names a position and a DataItem names the item itself. Deleting by item reports
    // whether it was found, while deleting by index throws when out of range.
    list.InsertItem(1, kept);
    EXPECT_EQ(list.GetItemIndex(kept), 1);
    EXPECT_EQ(*list.GetItemSource(1).As<std::string>(), "kept");
    EXPECT_EQ(list.GetItemSource(1).As<int>(), nullptr);

    // An equal value is another item.
    EXPECT_EQ(list.GetItemIndex(DataItem::Box(std::string("kept"))), -1);
    EXPECT_FALSE(list.DeleteItem(DataItem::Box(std::string("kept"))));
    EXPECT_TRUE(list.DeleteItem(kept));
    EXPECT_EQ(list.GetItemIndex(kept), -1);

    // Reading outside the range gives an empty item or null instead of throwing.
    EXPECT_FALSE(list.GetItemSource(-1));
    EXPECT_FALSE(list.GetItemSource(3));
    EXPECT_EQ(list.GetItemControl(3), nullptr);
    EXPECT_THROW(list.DeleteItem(3), std::out_of_range);
    EXPECT_THROW(list.DeleteItem(-1), std::out_of_range);
    // Three items allow insertion at 0 to 3, where 3 appends, as below. Deletion allows only 0 to
    // 2.
    EXPECT_THROW(list.InsertItem(4, kept), std::out_of_range);
    EXPECT_EQ(list.ItemCount(), 3);
    list.InsertItem(3, kept);
    EXPECT_EQ(list.GetItemIndex(kept), 3);
}

TEST_F(ScrollItemsViewTest, SelectingShowsOnTheControlsAndFiresAgainForTheSameIndex) {
    auto& list = AddList(20);
    std::vector<int> heard;
    list.OnSelectIndexChanged.Add(engine::Unowned([&](int index) { heard.push_back(index); }));
    RecordingRow& second = RowOf(*list.GetItemControl(2));
    // Drops what the first bind recorded, so only the calls made by selecting remain.
    second.selections.clear();

    list.SetSelectedIndex(2);
    list.SetSelectedIndex(2);
    // Selecting the same index again first takes the selection off the control and then puts it
    // back, so false comes between the two.
    EXPECT_THAT(second.selections, ElementsAre(true, false, true));
    EXPECT_EQ(*list.SelectedItem().As<int>(), 2);

    // Item 15 is out of view, and has no control to tell.
    list.SetSelectedIndex(15);
    EXPECT_THAT(second.selections, ElementsAre(true, false, true, false));
    EXPECT_THAT(heard, ElementsAre(2, 2, 15));

    // A bind shows the selection too.
    list.SetScrollPosition({0, 0});
    // Twenty rows are 600 long, so the bottom position shows rows 10 to 19, and items 15 and 16
    // are bound only now.
    RunFrames();
    EXPECT_EQ(RowOf(*list.GetItemControl(15)).selections.back(), true);
    EXPECT_EQ(RowOf(*list.GetItemControl(16)).selections.back(), false);

    // Deleting items leaves the index, which then denotes another item.
    list.DeleteItem(0);
    EXPECT_EQ(list.SelectedIndex(), 15);
    EXPECT_EQ(*list.SelectedItem().As<int>(), 16);
}

TEST_F(ScrollItemsViewTest, ABindCallbackMayChangeTheItems) {
    auto& list = AddView<CustomListView>({100, 100, 200, 300});
    int calls = 0;
    // Changes the items while the view is in the middle of binding them. The counter only rises,
    // so each change happens once: 40 items become 39, 40, 12 and at last 30. Inserting at the
    // index being bound pushes that very item down one place.
    list.itemBinding.Add(engine::Unowned([&](RectNode&, int index, const DataItem&) {
        ++calls;
        if (calls == 3) list.DeleteItem(0);
        if (calls == 5) list.InsertItem(index, DataItem::Box(-1));
        if (calls == 7) list.SetItems(Numbers(12));
        if (calls == 9) {
            list.DeleteAllItem();
            list.AddItems(Numbers(30));
        }
    }));
    list.AddItems(Numbers(40));
    RunFrames(3);
    // More than ten calls prove that all four changes were made.
    EXPECT_GT(calls, 10);
    ASSERT_GE(list.ItemCount(), 10);
    EXPECT_EQ(Held(list), Range(0, 9));
    ExpectConsistent(list);

    // Half of the 600 units that 30 rows can scroll puts rows 10 to 19 in view.
    list.SetScrollPosition({0, 0.5F});
    RunFrames();
    ExpectConsistent(list);
}

TEST_F(ScrollItemsViewTest, OnlyTheLastScrollPositionOfAFrameIsApplied) {
    auto& list = AddList(100);
    std::vector<float> heard;
    list.onScrollValueChanged.Add(engine::Unowned([&](Vec2 position) { heard.push_back(position.y); }));

    list.SetScrollPosition({0, 0.2F});
    list.SetScrollPosition({0, 0.5F});
    // The position still waiting for the frame is what the getter returns.
    EXPECT_EQ(list.GetScrollPosition(), Vec2(0, 0.5F));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(0.5F));
    EXPECT_NEAR(list.GetScrollPosition().y, 0.5F, 1e-6);
    // Half of 2700 is 1350, which is the top of row 45. The ten controls have all moved, so none
    // is left on rows 0 to 9.
    EXPECT_EQ(Held(list).front(), 45);

    // A vertical list keeps the scroll view from moving sideways.
    EXPECT_FALSE(scroll->ScrollsHorizontally());
    EXPECT_TRUE(scroll->ScrollsVertically());
    // Enabling an axis can't override the direction: x stays off for a vertical list, and y is
    // turned off as asked.
    list.EnableScroll(true, false);
    EXPECT_FALSE(scroll->ScrollsHorizontally());
    EXPECT_FALSE(scroll->ScrollsVertically());
}

TEST_F(ScrollItemsViewTest, AViewWithoutAScrollViewKeepsItsPositionPendingAndWithoutAMaskShowsAll) {
    auto& node = AddRect(root, "bare", {0, 0, 200, 100});
    // Hidden so that the template and the view are both present when the view is created.
    node.SetShown(false);
    node.AddChild<RectNode>("row").SetLayout(RectNode::Layout::At(Vec2(0), Vec2(0), Vec2(kRowSize)));
    auto& list = node.AddComponent<CustomListView>();
    node.SetShown(true);
    list.AddItems(Numbers(50));
    list.SetScrollPosition({0, 0.25F});
    RunFrames(2);

    // Without a scroll view nothing can apply the position, so it stays pending and is still
    // returned after two frames.
    EXPECT_EQ(list.GetScrollPosition(), Vec2(0, 0.25F));
    // Fifty rows are 1500 long in a node 100 high, yet all hold controls: without a mask there is
    // no viewport to leave items out.
    EXPECT_EQ(Held(list).size(), 50);
    // The template taken from the content is found under this name, made from the node's own name,
    // and is kept hidden.
    const engine::Node* prefab = root.Find("dynamic-prefab-bare");
    ASSERT_NE(prefab, nullptr);
    EXPECT_FALSE(prefab->IsShown());
}

TEST_F(ScrollItemsViewTest, ANewViewportSizeLaysTheItemsOutAgain) {
    auto& list = AddList(5);
    // The items don't change here. The new viewport size alone must cause the layout, and without
    // padding a row is as wide as the viewport.
    viewport->SetWidth(300);
    RunFrames();
    EXPECT_EQ(list.GetItemBound(0).width, 300);
    EXPECT_EQ(list.GetItemControl(0)->Size().x, 300);
}

TEST_F(ScrollItemsViewTest, WithoutATemplateItemsInViewGoWithoutControls) {
    auto& node = AddRect(root, "empty", {0, 0, 200, 100});
    auto& list = node.AddComponent<CustomListView>();
    list.AddItems(Numbers(2));
    RunFrames();
    EXPECT_TRUE(Held(list).empty());
    // The row height comes from the template, so without one the two items add no length.
    EXPECT_EQ(list.ViewHeight(), 0);
}

TEST_F(ScrollItemsViewTest, ATemplateSetsEveryField) {
    // In the fields, "$slot" refers to the node with the id "slot". That node is a sibling of the
    // content, so the view is given its template explicitly here instead of taking a child.
    const engine::Template made("made", R"({
        "rect": {"sizeDelta": [240, 320]},
        "components": [{"component": "Mask"}, {"component": "ScrollView"}],
        "children": [{"name": "content", "rect": {"sizeDelta": [240, 320]},
            "components": [{"component": "CustomGridView", "fields": {
                "prefab": "$slot", "padding": {"left": 8, "right": 8, "top": 6, "bottom": 6},
                "direction": "LeftToRight", "spacing": [4, 4], "groupNum": 3, "groupSize": 72,
                "autoResetPivot": false}}]},
            {"name": "slot", "id": "slot", "shown": false, "rect": {"sizeDelta": [72, 72]},
             "components": [{"component": "RecordingRow"}]}]})");
    engine::Node& instance = made.Instantiate(&root);
    auto& grid = *instance.Find("content")->GetComponent<CustomGridView>();

    EXPECT_EQ(grid.GetItemPrefab(), instance.Find("slot"));
    EXPECT_EQ(grid.GetPadding(), (ScrollItemsView::Padding{.left = 8, .right = 8, .top = 6, .bottom = 6}));
    EXPECT_EQ(grid.GetDirection(), Direction::LeftToRight);
    EXPECT_EQ(grid.Spacing(), Vec2(4));
    EXPECT_EQ(grid.GroupNum(), 3);
    EXPECT_EQ(grid.GroupSize(), 72);

    grid.AddItems(Numbers(7));
    RunFrames();
    // Seven items in columns of three make three columns: 8 + 3 * 72 + 2 * 4 + 8 = 240. That is
    // just the width of the viewport, so all seven hold controls.
    EXPECT_EQ(grid.ViewSize(), Vec2(8 + 3 * 72 + 2 * 4 + 8, 320));
    EXPECT_EQ(Held(grid).size(), 7);
}

}  // namespace
}  // namespace gamebase
