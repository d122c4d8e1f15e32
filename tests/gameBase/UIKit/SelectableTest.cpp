/*
 * Selection is driven both by direct calls and by simulated taps, and its effects are read from
 * image sprites, tints, page visibility and logged entries. LoggingShow components write into one
 * vector owned by the fixture, so the order in which a whole subtree is told can be checked as a
 * single list. Several setups hide a node, add and configure its components, and then show it,
 * because the components fix their original look and what they will change when they are created.
 * The tab tests build a hidden bar in the fixture's constructor and have to call Start before they
 * tap or select anything.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameBase/UIKit/SelectableColor.h"
#include "gameBase/UIKit/SelectableImage.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"

namespace gamebase {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Rect;
using engine::RectNode;
using testing::ElementsAre;

constexpr Color kGold{0.87F, 0.73F, 0.43F, 1};
constexpr Color kRed{0.8F, 0.2F, 0.2F, 1};

/// Writes its node's name and new state to a shared log.
class LoggingShow : public SelectableShow {
public:
    // Borrowed from the fixture, not owned. While it is null, state changes happen but leave no
    // entry.
    std::vector<std::string>* log = nullptr;

protected:
    void OnShowSelected() override { Write("+"); }
    void OnShowDeselected() override { Write("-"); }

private:
    void Write(const char* state) {
        // The sign goes before the name, so selecting the node top adds the entry +top.
        if (log) log->push_back(state + GetNode().Name());
    }

    DAVO_FIELDS(LoggingShow);
};
DAVO_COMPONENT(LoggingShow, SelectableShow);

// The image tests compare the shared pointers of these sprites, not their pixels.
std::shared_ptr<engine::Sprite> Sprite(engine::Color32 color) {
    return test::SpriteOf(test::SolidPicture({8, 8}, color));
}

/// Taps the middle of the component's node.
class TappingTest : public test::UiTest {
protected:
    void TapOn(const engine::Component& component) {
        // The tap is sent at a screen position, so whatever lies on top there receives it. The
        // component has to sit on a RectNode, since the result of From is dereferenced unchecked.
        Tap(ScreenRectOf(*RectNode::From(&component.GetNode())).Center());
    }
};

class SelectableTest : public TappingTest {
protected:
    // The log is attached after the component has been added, so entries start with the first
    // change the test itself makes. All these nodes may share one rectangle because they are
    // driven by code and not by taps.
    LoggingShow& AddShow(Node& parent, std::string name) {
        auto& show = AddRect(parent, std::move(name), {0, 0, 10, 10}).AddComponent<LoggingShow>();
        show.log = &log;
        return show;
    }

    std::vector<std::string> log;
};

// The expected order is depth first: a parent before its children, and siblings in the order they
// were added.
TEST_F(SelectableTest, TheStateGoesDownToTheChildrenThatWereThereAtTheFirstChange) {
    LoggingShow& top = AddShow(root, "top");
    AddShow(top.GetNode(), "a");
    // A child without a selectable component is passed over and does not stop b, its later
    // sibling, from being told.
    AddRect(top.GetNode(), "plain", {0, 0, 10, 10});
    LoggingShow& b = AddShow(top.GetNode(), "b");
    AddShow(b.GetNode(), "b1");

    top.SetSelected(true);
    EXPECT_THAT(log, ElementsAre("+top", "+a", "+b", "+b1"));

    // An unchanged state does nothing, and a child added since is not told.
    log.clear();
    AddShow(top.GetNode(), "late");
    top.SetSelected(true);
    // The call before this one finds top already selected and logs nothing. This one flips the
    // state, which accounts for the single run of minus entries.
    top.ChangeSelect();
    EXPECT_THAT(log, ElementsAre("-top", "-a", "-b", "-b1"));

    // Storing the state changes no look, so setting it again does nothing.
    log.clear();
    b.StoreSelected(true);
    b.SetSelected(true);
    EXPECT_TRUE(log.empty());
    top.SetSelected(true);
    // b already holds true from StoreSelected, so it treats the call as no change. It therefore
    // does not pass the state on, and b1 stays untold although its own state differs.
    EXPECT_THAT(log, ElementsAre("+top", "+a"));
}

TEST_F(SelectableTest, AnImageSwapsOnlyWhatItWasGiven) {
    const auto original = Sprite({40, 40, 40, 255});
    const auto selected = Sprite({220, 180, 110, 255});
    const auto normal = Sprite({90, 90, 90, 255});
    // The node is already shown here, so the image must have its sprite and colour before
    // SelectableImage is added; a look set later would not be the one that is remembered.
    const auto addImage = [&](Color color) -> SelectableImage& {
        auto& node = AddRect(root, "image", {0, 0, 10, 10});
        auto& image = node.AddComponent<Image>();
        image.SetSprite(original);
        image.SetColor(color);
        return node.AddComponent<SelectableImage>();
    };
    const auto imageOf = [](const SelectableImage& selectable) { return selectable.GetNode().GetComponent<Image>(); };

    // Neither sprite and white colours: nothing to change.
    SelectableImage& unchanged = addImage(kRed);
    unchanged.SetSelected(true);
    EXPECT_EQ(imageOf(unchanged)->GetSprite(), original);
    EXPECT_EQ(imageOf(unchanged)->GetColor(), kRed);

    // Only a selected sprite: the normal look is the image's own, taken at creation.
    auto& node = AddRect(root, "late", {0, 0, 10, 10});
    node.SetShown(false);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(original);
    image.SetColor(kRed);
    auto& spriteOnly = node.AddComponent<SelectableImage>();
    spriteOnly.SetSelectedSprite(selected);
    node.SetShown(true);
    // This colour comes after the look was taken. Getting kRed back on deselection shows that the
    // look dates from the moment the node was shown, not from the first selection.
    image.SetColor(kGold);
    spriteOnly.SetSelected(true);
    EXPECT_EQ(image.GetSprite(), selected);
    // Once a selected sprite is given, the selected colour is applied with it. It was not set
    // here, so its default, white, replaces the gold.
    EXPECT_EQ(image.GetColor(), engine::kWhite);
    spriteOnly.SetSelected(false);
    EXPECT_EQ(image.GetSprite(), original);
    EXPECT_EQ(image.GetColor(), kRed);

    // Both sprites and a selected colour.
    auto& other = AddRect(root, "full", {0, 0, 10, 10});
    other.SetShown(false);
    other.AddComponent<Image>().SetSprite(original);
    auto& full = other.AddComponent<SelectableImage>();
    // Given a normal sprite, deselection goes to that sprite and not to the one the image held at
    // the start.
    full.SetNormalSprite(normal);
    full.SetSelectedSprite(selected);
    full.SetSelectedColor(kGold);
    other.SetShown(true);
    full.SetSelected(true);
    EXPECT_EQ(imageOf(full)->GetSprite(), selected);
    EXPECT_EQ(imageOf(full)->GetColor(), kGold);
    full.SetSelected(false);
    EXPECT_EQ(imageOf(full)->GetSprite(), normal);
    EXPECT_EQ(imageOf(full)->GetColor(), engine::kWhite);

    // Without an image there is nothing to change, and nothing goes wrong.
    auto& bare = AddRect(root, "bare", {0, 0, 10, 10}).AddComponent<SelectableImage>();
    bare.SetSelectedSprite(selected);
    bare.SetSelected(true);
    // The state is kept even when there is no graphic to show it.
    EXPECT_TRUE(bare.Selected());
}

TEST_F(SelectableTest, AColourTintsAnyGraphicAndRestoresItsOwn) {
    auto& node = AddRect(root, "label", {0, 0, 100, 20});
    auto& label = node.AddComponent<engine::Label>();
    label.SetText("Ayla");
    label.SetColor(kRed);
    // Added after the label got its red, which is the colour that deselection has to bring back.
    auto& selectable = node.AddComponent<SelectableColor>();
    selectable.SetSelectedColor(kGold);

    selectable.SetSelected(true);
    EXPECT_EQ(label.GetColor(), kGold);
    selectable.SetSelected(false);
    EXPECT_EQ(label.GetColor(), kRed);

    auto& bare = AddRect(root, "bare", {0, 0, 10, 10}).AddComponent<SelectableColor>();
    bare.SetSelected(true);
    EXPECT_TRUE(bare.Selected());
}

TEST_F(SelectableTest, AButtonTogglesOnAClickAndTellsOfEveryChangeBeforeItsChildren) {
    // What changes is decided at creation, so the colour is set first.
    auto& node = AddRect(root, "switch", {100, 100, 80, 40});
    node.SetShown(false);
    node.AddComponent<Image>();
    auto& button = node.AddComponent<SelectableButton>();
    button.SetSelectedColor(kGold);
    node.SetShown(true);
    LoggingShow& child = AddShow(node, "mark");
    std::vector<std::string> heard;
    button.OnSelecteChanged.Add(engine::Unowned([&](bool isSelected) {
        // The suffix tells whether the child is selected at the moment of the call. When switching
        // on, an unselected child gives before. When switching off, a still selected child gives
        // after. Both mean that the child has not been told yet.
        heard.push_back(std::string(isSelected ? "on" : "off") + (child.Selected() ? " after" : " before"));
    }));

    TapOn(button);
    EXPECT_TRUE(button.Selected());
    EXPECT_EQ(node.GetComponent<Image>()->GetColor(), kGold);
    TapOn(button);
    EXPECT_FALSE(button.Selected());
    button.SetSelected(true);
    button.SetSelected(true);
    // Two taps and two calls give three entries, since the second SetSelected(true) changes
    // nothing.
    EXPECT_THAT(heard, ElementsAre("on before", "off after", "on before"));
    EXPECT_THAT(log, ElementsAre("+mark", "-mark", "+mark"));
}

class TabViewTest : public TappingTest {
protected:
    TabViewTest() {
        // Hidden first, so that headers, colours and pages can all be wired up before the tab view
        // starts working.
        bar.SetShown(false);
        tabs = &bar.AddComponent<TabView>();
        for (int i = 0; i < 3; ++i) {
            // Headers start at 0, 100 and 200 and are 90 wide, so they do not overlap and a tap in
            // the middle of one cannot land on another.
            auto& header = AddRect(bar, "tab" + std::to_string(i), {100.0F * static_cast<float>(i), 0, 90, 40});
            header.AddComponent<Image>();
            auto& tab = header.AddComponent<TabItem>();
            tab.SetSelectedColor(kGold);
            // The pages cover one another but end at 200, well clear of the bar at 500, so a shown
            // page does not take the taps meant for a header.
            pages.push_back(&AddRect(root, "page" + std::to_string(i), {0, 0, 300, 200}));
            tab.SetAttachBody(pages.back());
            items.push_back(&tab);
        }
        // The handler asks the view for its index, so the new index must be stored before
        // listeners are called.
        tabs->OnSelectedChanged.Add(engine::Unowned([this](TabView& view) { heard.push_back(view.SelectedIndex()); }));
    }

    // The default index has to be set before the bar is shown. The frames that follow let the
    // first selection happen, and listeners hear of that one too.
    void Start(int defaultIndex = 0) {
        tabs->SetDefaultSelectIndex(defaultIndex);
        bar.SetShown(true);
        RunFrames();
    }

    // Results come in creation order, so position i stands for page i, just as in Selected for tab
    // i.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const RectNode* page : pages) shown.push_back(page->IsShown());
        return shown;
    }

    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (const TabItem* tab : items) selected.push_back(tab->Selected());
        return selected;
    }

    // Default member initializers run before the constructor's body, so the bar already exists
    // when the body adds the tabs to it.
    RectNode& bar = AddRect(root, "bar", {100, 500, 300, 40});
    TabView* tabs = nullptr;
    std::vector<TabItem*> items;
    std::vector<RectNode*> pages;
    std::vector<int> heard;
};

TEST_F(TabViewTest, ATapSelectsTheTabAndShowsOnlyItsPage) {
    Start(1);
    EXPECT_EQ(tabs->SelectedIndex(), 1);
    EXPECT_THAT(Shown(), ElementsAre(false, true, false));
    EXPECT_EQ(tabs->TabCount(), 3);

    TapOn(*items[2]);
    EXPECT_EQ(tabs->SelectedItem(), items[2]);
    EXPECT_THAT(Selected(), ElementsAre(false, false, true));
    EXPECT_THAT(Shown(), ElementsAre(false, false, true));
    EXPECT_EQ(items[2]->GetNode().GetComponent<Image>()->GetColor(), kGold);

    // Tapping the selected tab selects it again.
    TapOn(*items[2]);
    // The 1 comes from the start, the first 2 from the first tap and the second 2 from the
    // repeated tap, which notifies without any change of index.
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(TabViewTest, ATabThatIsNotInteractableIgnoresTapsButNotCode) {
    items[1]->SetInteractable(false);
    Start();
    TapOn(*items[1]);
    EXPECT_EQ(tabs->SelectedIndex(), 0);
    // Interactable blocks taps alone; a call from code still selects the tab.
    tabs->SetSelectedIndex(1);
    EXPECT_THAT(Selected(), ElementsAre(false, true, false));

    // A tab outside any tab bar ignores taps.
    auto& stray = AddRect(root, "stray", {600, 600, 50, 50});
    // It gets an image like the headers in the bar, so the absence of a tab view is what makes the
    // difference.
    stray.AddComponent<Image>();
    auto& loose = stray.AddComponent<TabItem>();
    TapOn(loose);
    EXPECT_FALSE(loose.Selected());
}

TEST_F(TabViewTest, AnIndexOutsideTheTabsDeselectsAll) {
    Start();
    // With three tabs the valid indexes are 0 to 2, so these are the nearest values outside on
    // both sides. Both end up stored as -1, not as the number passed in.
    for (const int index : {-1, 3}) {
        tabs->SetSelectedIndex(index);
        EXPECT_EQ(tabs->SelectedIndex(), -1);
        EXPECT_EQ(tabs->SelectedItem(), nullptr);
        EXPECT_THAT(Selected(), ElementsAre(false, false, false));
        EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    }
    // The second bad index finds the view already at -1 and is still reported.
    EXPECT_THAT(heard, ElementsAre(0, -1, -1));
    EXPECT_EQ(tabs->GetTabItem(3), nullptr);
    EXPECT_EQ(tabs->GetTabItem(0), items[0]);
}

}  // namespace
}  // namespace gamebase
