/*
 * Builds one screen of three panels, a scrolling list, a tabbed grid and a column of switches, and
 * works it with simulated taps and drags. The helpers that make a view keep one order: hide the
 * content, add a template node, add and configure the view, then show the content. Quests and loot
 * go into the views as boxed items, and a row control fills its own labels and icon from the item
 * it is bound to. A tap runs the other way: the row gives its index to the view, and the view has
 * the row show the selection.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/GalleryKit.h"
#include "engine/support/UiTest.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Mask.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameBase/UIKit/SelectableColor.h"
#include "gameBase/UIKit/SelectableImage.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"

namespace gamebase {
namespace {

using namespace engine;
namespace art = test::art;
using Kit = test::GalleryKit;
using Layout = RectNode::Layout;

struct Quest {
    std::string name;
    int level = 0;
};

struct Loot {
    art::SpritePtr icon;
    int count = 0;
};

/// An item control that a tap selects in its view, and that shows the selection with the selectable on its node.
class TappableRow : public ScrollItemsViewItem, public PressHandler {
public:
    // Looks the view up through the parents, since the row sits in the view's content. The index
    // is read at the time of the tap because a control can serve different items as the view
    // scrolls.
    void OnClick(const PointerEvent& event) override {
        auto* view = GetNode().GetComponentInParents<ScrollItemsView>();
        if (view && event.IsPrimary()) view->SetSelectedIndex(ItemIndex());
    }

protected:
    // Asks for the base type SelectableShow, so a row with a SelectableColor and a slot with a
    // SelectableImage are both served by this one method. A node without a selectable shows no
    // change.
    void ShowSelect(bool isSelected) override {
        if (auto* show = GetNode().GetComponent<SelectableShow>()) show->SetSelected(isSelected);
    }

private:
    DAVO_FIELDS(TappableRow);
};
DAVO_COMPONENT(TappableRow, ScrollItemsViewItem);

class QuestRow : public TappableRow {
public:
    // Called once, on the template row. The rows on screen are made from that template and get no
    // call of their own, so both references are also listed in DAVO_FIELDS.
    void Set(Label& name, Label& level) {
        mName = Lasting(&name);
        mLevel = Lasting(&level);
    }

protected:
    // Runs when the control gets another item, so it has to overwrite all that the previous item
    // showed. If the item holds no Quest or a label is gone, the texts stay as they were.
    void OnItemSourceChanged() override {
        const Quest* quest = ItemSource().Get<Quest>();
        if (!quest || !mName || !mLevel) return;
        mName->SetText(quest->name);
        mLevel->SetText("Lv " + std::to_string(quest->level));
    }

private:
    Ref<Label> mName;
    Ref<Label> mLevel;

    DAVO_FIELDS(QuestRow, mName, mLevel);
};
DAVO_COMPONENT(QuestRow, TappableRow);

class LootSlot : public TappableRow {
public:
    void Set(Image& icon, Label& count) {
        mIcon = Lasting(&icon);
        mCount = Lasting(&count);
    }

protected:
    void OnItemSourceChanged() override {
        const Loot* loot = ItemSource().Get<Loot>();
        if (!loot || !mIcon || !mCount) return;
        mIcon->SetSprite(loot->icon);
        mIcon->FitToSprite();
        // Counts of 0 and 1 leave the label blank, while 15 shows as "15". Setting the empty text
        // matters on a reused slot, which would otherwise keep the number of its last item.
        mCount->SetText(loot->count > 1 ? std::to_string(loot->count) : "");
    }

private:
    Ref<Image> mIcon;
    Ref<Label> mCount;

    DAVO_FIELDS(LootSlot, mIcon, mCount);
};
DAVO_COMPONENT(LootSlot, TappableRow);

/// A list, a tabbed grid and switches, worked with taps and drags, in the gallery's look.
class KitScreenTest : public test::UiTest {
protected:
    KitScreenTest() {
        Kit::AddImage(root, art::Backdrop(), Layout::Stretch());
        mPanels = &Kit::AddNode(root, Layout::Stretch()).AddComponent<GridLayout>();
        mPanels->SetPadding({.left = 36, .right = 36, .top = 40, .bottom = 40});
        // Three cells fill a width of 1280: 36 + 3 * 392 + 2 * 16 + 36. One row fills a height of
        // 720: 40 + 640 + 40. A change to the padding, cell or spacing has to keep these sums.
        mPanels->SetCellSize({392, 640});
        mPanels->SetSpacing(Vec2(16));
    }

    /// A masked scroll view, of that height or filling the rest of the panel, whose content is hidden until the view
    /// is set up.
    RectNode& AddScrolling(RectNode& panel, bool isVertical, float height = 0) {
        ScrollView& scroll = kit.AddScrollView(panel, art::Popup());
        // The default height of 0 selects the growing form, so a caller that wants a fixed height
        // must pass a positive one.
        if (height > 0) {
            scroll.GetNode().AddComponent<LayoutItem>().SetSize({-1, height});
        } else {
            Kit::Grow(scroll.GetNode());
        }
        scroll.SetAxes(!isVertical, isVertical);
        // Without inertia the content rests where a drag leaves it, so the checks after a drag
        // don't depend on how long it would glide on.
        scroll.SetInertia(false);
        RectNode& content = *scroll.Content();
        // The caller must show the content again once its view is configured, or nothing in it
        // appears.
        content.SetShown(false);
        return content;
    }

    // Adds the template row first and the view second. The view is given no template by a call; it
    // takes the row it finds in its content when it is created.
    CustomListView& AddQuestList(RectNode& panel) {
        RectNode& content = AddScrolling(panel, true);
        RectNode& row = Kit::AddNode(content, Layout::At({0, 1}, Vec2(0), {100, 36}));
        Image& mark = Kit::AddImage(row, nullptr, Layout::Stretch(1));
        // An unselected row has a transparent mark, so only the selected one is tinted, with gold
        // at 0.22 opacity.
        mark.SetColor(kTransparent);
        auto& selectable = row.AddComponent<SelectableColor>();
        selectable.SetGraphic(&mark);
        selectable.SetSelectedColor(art::kGold.WithAlpha(0.22F));
        Label& name = kit.AddLabel(row, "", TextAlign::Left, 12);
        Label& level = kit.AddNote(row, "", TextAlign::Right);
        level.GetRectNode().SetOffsets(Vec2(0), {-14, 0});
        row.AddComponent<QuestRow>().Set(name, level);

        auto& list = content.AddComponent<CustomListView>();
        list.SetAutoResetPivot(false);
        list.SetPadding({.left = 4, .right = 8, .top = 4, .bottom = 4});
        list.SetSpacing(2);
        content.SetShown(true);
        return list;
    }

    /// A slot template in the content.
    LootSlot& AddSlot(RectNode& content) {
        RectNode& slot = Kit::AddNode(content, Layout::At(Vec2(0), Vec2(0), Vec2(64)));
        Image& well = Kit::AddImage(slot, kit.well, Layout::Stretch());
        auto& selectable = slot.AddComponent<SelectableImage>();
        selectable.SetImage(&well);
        selectable.SetNormalSprite(kit.well);
        // The well itself changes its sprite for the selection, while the icon and the count above
        // it stay the same.
        selectable.SetSelectedSprite(art::GoldButton());
        Image& icon = Kit::AddIcon(slot, art::Coin(40));
        Label& count = kit.AddNote(slot, "", TextAlign::Right);
        count.GetRectNode().SetOffsets({0, 4}, {-6, -36});
        count.SetColor(art::kParchment);
        auto& made = slot.AddComponent<LootSlot>();
        made.Set(icon, count);
        return made;
    }

    CustomGridView& AddLootGrid(RectNode& page) {
        RectNode& content = AddScrolling(page, true);
        AddSlot(content);
        auto& grid = content.AddComponent<CustomGridView>();
        grid.SetAutoResetPivot(false);
        grid.SetPadding({.left = 6, .right = 12, .top = 6, .bottom = 6});
        grid.SetGroupNum(5);
        // The group size is the height of a grid row here and matches the 64 by 64 slot template.
        // The width of a cell comes from the viewport instead: what the padding and four gaps of 6
        // leave, divided by five.
        grid.SetGroupSize(64);
        grid.SetSpacing(Vec2(6));
        content.SetShown(true);
        return grid;
    }

    CustomListView& AddQuickSlots(RectNode& panel) {
        RectNode& content = AddScrolling(panel, false, 84);
        // Starts at the left end.
        content.SetLayout(Layout::At({0, 1}, Vec2(0), content.Size()));
        AddSlot(content);
        auto& list = content.AddComponent<CustomListView>();
        list.SetDirection(ScrollItemsView::Direction::LeftToRight);
        list.SetAutoResetPivot(false);
        list.SetPadding({.left = 6, .right = 6, .top = 6, .bottom = 10});
        // Slots are 64 wide, so they start 70 apart: slot 0 at 6, slot 1 at 76, slot 6 at 426.
        list.SetSpacing(6);
        content.SetShown(true);
        return list;
    }

    TabItem& AddTab(RectNode& bar, std::string_view text, RectNode& page) {
        Image& face = Kit::AddImage(bar, art::StoneButton(), {.sizeDelta = {100, 40}});
        Kit::Grow(face.GetNode());
        kit.AddLabel(face.GetNode(), text, TextAlign::Center);
        auto& tab = face.GetNode().AddComponent<TabItem>();
        tab.SetNormalSprite(art::StoneButton());
        tab.SetSelectedSprite(art::GoldButton());
        // Ties the page to the tab: the page shows while its tab is selected and is hidden
        // otherwise.
        tab.SetAttachBody(&page);
        return tab;
    }

    SelectableButton& AddSwitch(RectNode& panel, std::string_view text) {
        RectNode& row = Kit::AddRow(panel, 40, 12);
        Image& face = Kit::AddImage(row, art::StoneButton(), {.sizeDelta = {120, 40}});
        // Hidden until the sprite and the listener are in place, so the button is set up before it
        // first shows.
        face.GetNode().SetShown(false);
        Label& caption = kit.AddLabel(face.GetNode(), "Off", TextAlign::Center);
        auto& button = face.GetNode().AddComponent<SelectableButton>();
        button.SetSelectedSprite(art::GoldButton());
        // The lambda holds the caption by reference, which works as long as the label lives. The
        // label is a child of the button's own node. The caption starts as "Off" by hand because
        // the listener only runs on a change.
        button.OnSelecteChanged.Add(Bind(&caption, [&caption](bool isOn) { caption.SetText(isOn ? "On" : "Off"); }));
        face.GetNode().SetShown(true);
        Kit::Grow(kit.AddLabel(row, text).GetNode());
        return button;
    }

    test::GalleryKit kit;
    GridLayout* mPanels = nullptr;
};

TEST_F(KitScreenTest, AScrolledListATabbedGridAndSwitches) {
    RectNode& questPanel = kit.AddPanel(mPanels->GetNode(), "Quest log", "任务", 10);
    kit.AddNote(questPanel, "Drag to scroll, tap to choose").GetNode().AddComponent<LayoutItem>().SetSize({-1, 20});
    CustomListView& quests = AddQuestList(questPanel);
    constexpr std::array kPlaces{"Frostmoon Pass", "Ashen Vale", "Drowned Crypt", "Sunken Road", "Ember Keep"};
    constexpr std::array kDeeds{"Clear", "Scout", "Guard", "Cleanse", "Hunt in"};
    std::vector<Quest> questList;
    for (int i = 0; i < 60; ++i) {
        // The deed changes with each quest and the place after every fifth: quest 7 is "Scout
        // Ashen Vale" at level 10. Names repeat after 25 quests, but levels run from 3 to 62
        // without repeating.
        questList.push_back({std::string(kDeeds[i % 5]) + " " + kPlaces[(i / 5) % 5], 3 + i});
    }
    quests.SetItems(questList | std::views::transform([](const Quest& quest) { return DataItem::Box(quest); }));

    RectNode& bagPanel = kit.AddPanel(mPanels->GetNode(), "Bag", "背包", 10);
    RectNode& bar = Kit::AddRow(bagPanel, 40, 8);
    // The bar stays hidden until its tabs and the default index are set. The tabs are not passed
    // to the TabView; they reach it as children of its node.
    bar.SetShown(false);
    auto& tabs = bar.AddComponent<TabView>();
    std::vector<RectNode*> pages;
    for (int i = 0; i < 3; ++i) {
        RectNode& page = Kit::AddNode(bagPanel);
        Kit::Grow(page);
        page.AddComponent<ColumnLayout>().SetStretches(true);
        pages.push_back(&page);
    }
    const std::array tabList{&AddTab(bar, "Items", *pages[0]), &AddTab(bar, "Gear", *pages[1]),
                             &AddTab(bar, "Quest", *pages[2])};
    // Starts on the second tab, so the tap on the first one below has a change to make.
    tabs.SetDefaultSelectIndex(1);
    bar.SetShown(true);
    CustomGridView& loot = AddLootGrid(*pages[0]);
    const std::array icons{art::Potion(40, art::kBlood),
                           art::Potion(40, art::kMana),
                           art::Gem(40, art::kArcane),
                           art::Sword(40),
                           art::Shield(40),
                           art::Coin(40),
                           art::Ring(40),
                           art::Scroll(40),
                           art::Flame(40),
                           art::DoorKey(40),
                           art::Orb(40, art::kMoss)};
    // Mixes blank and numbered slots: item 5 gets 5 * 3 = 15, item 8 gets 1 and item 7 gets 0, and
    // the last two show no number.
    for (int i = 0; i < 37; ++i) loot.AddItem(DataItem::Box(Loot{icons[i % icons.size()], i % 4 == 0 ? 1 : i % 7 * 3}));
    kit.AddNote(*pages[1], "Nothing worn yet", TextAlign::Center).GetNode().AddComponent<LayoutItem>().SetShare(1);
    kit.AddNote(*pages[2], "No quest items", TextAlign::Center).GetNode().AddComponent<LayoutItem>().SetShare(1);

    RectNode& settingsPanel = kit.AddPanel(mPanels->GetNode(), "Settings", "设置", 14);
    SelectableButton& music = AddSwitch(settingsPanel, "Music");
    AddSwitch(settingsPanel, "Show names");
    SelectableButton& autoLoot = AddSwitch(settingsPanel, "Pick up loot");
    kit.AddNote(settingsPanel, "Quick slots").GetNode().AddComponent<LayoutItem>().SetSize({-1, 20});
    CustomListView& quickSlots = AddQuickSlots(settingsPanel);
    // Steps through the eleven icons by five: 0, 5, 10, 4 and so on. The first eleven slots all
    // differ, and the twelfth repeats the first.
    for (int i = 0; i < 12; ++i) quickSlots.AddItem(DataItem::Box(Loot{icons[(i * 5) % icons.size()], i + 1}));
    RunFrames(2);

    EXPECT_EQ(tabs.SelectedIndex(), 1);
    Tap(*tabList[0]->GetNode().GetComponent<Image>());
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    EXPECT_THAT((std::array{pages[0]->IsShown(), pages[1]->IsShown(), pages[2]->IsShown()}),
                testing::ElementsAre(true, false, false));

    const Rect questArea = ScreenRectOf(*quests.GetScrollView()->Viewport());
    // The y axis points up, so this drags the content upwards by 320. Rows are 36 high with a gap
    // of 2, which makes that about eight rows.
    Drag(questArea.Center() - Vec2(0, 120), questArea.Center() + Vec2(0, 200));
    RunFrames();
    const int firstShown = [&] {
        for (int i = 0; i < quests.ItemCount(); ++i) {
            // Having a control is not enough to be in view, since rows that scrolled out can keep
            // theirs. The overlap with the viewport decides.
            if (const RectNode* row = quests.GetItemControl(i); row && ScreenRectOf(*row).Overlaps(questArea)) return i;
        }
        return -1;
    }();
    EXPECT_GT(firstShown, 5);
    // The first row in view may be cut by the viewport's edge, with its centre outside. The third
    // row after it lies well inside.
    Tap(ScreenRectOf(*quests.GetItemControl(firstShown + 3)).Center());
    EXPECT_EQ(quests.SelectedIndex(), firstShown + 3);
    EXPECT_TRUE(quests.GetItemControl(firstShown + 3)->GetComponent<SelectableColor>()->Selected());

    // Item 7 is the third slot of the second row, and can be tapped only because its page was
    // shown by the first tab.
    Tap(ScreenRectOf(*loot.GetItemControl(7)).Center());
    EXPECT_EQ(loot.SelectedIndex(), 7);
    Tap(*music.GetNode().GetComponent<Image>());
    Tap(*autoLoot.GetNode().GetComponent<Image>());
    EXPECT_TRUE(music.Selected());
    const Rect slotsArea = ScreenRectOf(*quickSlots.GetScrollView()->Viewport());
    // Slot 6 starts at 426, beyond a panel 392 wide, so it has no control until the drag of 160 to
    // the left brings it in.
    EXPECT_EQ(quickSlots.GetItemControl(6), nullptr);
    Drag(slotsArea.Center() + Vec2(100, 0), slotsArea.Center() - Vec2(60, 0));
    EXPECT_NE(quickSlots.GetItemControl(6), nullptr);

    // Only the size of the picture is checked here.
    EXPECT_EQ(Screenshot("lists").Size(), IVec2(1280, 720));
}

}  // namespace
}  // namespace gamebase
