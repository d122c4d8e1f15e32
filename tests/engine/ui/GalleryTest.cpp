/*
 * Builds eight panels of widgets on one canvas, works them with taps, drags, keys and the wheel,
 * and takes a picture of the result. The constructor lays out the backdrop, the header and a grid;
 * each Show method adds its panel to that grid, so the order of the calls decides the panels'
 * places. Methods that send input run frames first, because taps are aimed at positions that the
 * layouts have yet to work out. Whatever state a method leaves behind goes into the screenshot, so
 * its input serves both the checks and the picture.
 */
#include "engine/support/GalleryKit.h"
#include "engine/support/UiTest.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/SizeFitter.h"
#include "sulo.CoreModule/Format.h"

namespace engine {
namespace {

namespace art = test::art;
using Kit = test::GalleryKit;
using Layout = RectNode::Layout;

/// Writes down the link under each click on its label.
struct LinkReader : Component, PressHandler {
    // A click beside a link leaves id as it was, so id tells of the last link that was hit and not
    // of the last click. The node needs a Label of its own.
    void OnClick(const PointerEvent& event) override {
        if (const auto link = GetNode().GetComponent<Label>()->LinkAt(event.position)) id = link->id;
    }

    std::string id;
};

/// Each Show method builds one panel, works it as a player would, and leaves it as the picture should show it.
class Gallery : public test::UiTest {
protected:
    Gallery() {
        Kit::AddImage(root, art::Backdrop(), Layout::Stretch());
        RectNode& header = Kit::AddNode(root, Layout::At({0.5F, 1}, {0, -8}, {1228, 48}));
        kit.AddLabel(header, "<size=28><color=#DDB96E>Davo</color></size><space=16>Widget gallery");
        kit.AddNote(header, "Mouse, touch and keyboard  ·  鼠标、触屏与键盘", TextAlign::Right);

        mPanels = &Kit::AddNode(root, Layout::Stretch()).AddComponent<GridLayout>();
        mPanels->SetPadding({.left = 24, .right = 24, .top = 62, .bottom = 22});
        // Four columns and two rows fill the screen of 1280 by 720 exactly: 24 + 4 * 296 + 3 * 16
        // + 24 = 1280 and 62 + 2 * 310 + 16 + 22 = 720. A change to one of these numbers has to be
        // made up for in another.
        mPanels->SetCellSize({296, 310});
        mPanels->SetSpacing(Vec2(16));
    }

    void ShowButtons() {
        RectNode& panel = AddPanel("Buttons", "按钮与开关", 10);
        Button& enter = kit.AddButton(panel, "Enter the world", true);
        RectNode& pair = Kit::AddRow(panel, 0, 10);
        Button& cancel = kit.AddButton(pair, "Cancel");
        Button& locked = kit.AddButton(pair, "<color=#7C8290>Locked");
        locked.SetInteractable(false);
        std::string clicked;
        for (auto [button, letter] : {std::pair(&enter, 'e'), {&cancel, 'c'}, {&locked, 'l'}}) {
            if (button != &enter) Kit::Grow(button->GetNode());
            button->onClick.Add(Unowned([&clicked, mark = letter] { clicked += mark; }));
        }

        RectNode& choices = Kit::AddRow(panel, 0, 10);
        RectNode& switches = AddChoices(choices, "Any of these");
        RectNode& classes = AddChoices(choices, "One of these");
        classes.AddComponent<ToggleGroup>();
        const std::array toggles{&kit.AddToggle(switches, "Music"), &kit.AddToggle(switches, "Shadows"),
                                 &kit.AddToggle(switches, "Names"), &kit.AddToggle(classes, "Warrior"),
                                 &kit.AddToggle(classes, "Ranger"), &kit.AddToggle(classes, "Mystic")};
        RunFrames();

        for (Button* button : {&enter, &locked, &cancel}) Tap(*button);
        EXPECT_EQ(clicked, "ec");
        // The handlers refer to the local clicked, while the buttons live on after this method, so
        // they have to go before it returns.
        for (Button* button : {&enter, &locked, &cancel}) button->onClick.Clear();
        // The second switch is tapped twice and ends up off. Tapping the fourth toggle and then
        // the fifth moves the choice, since the group keeps a single one on.
        for (const int index : {0, 1, 2, 1, 3, 4}) Tap(*toggles.at(index));
        std::string states;
        for (const Toggle* toggle : toggles) states += toggle->IsOn() ? 'x' : '-';
        EXPECT_EQ(states, "x-x-x-");
    }

    void ShowSliders() {
        RectNode& panel = AddPanel("Sliders", "滑块与进度条", 8);
        Slider& volume = AddCaptionedSlider(panel, "Volume", 100, "{0:0}%");
        Slider& quality = AddCaptionedSlider(panel, "Quality", 5, "{0} of 5");
        quality.SetWholeNumbers(true);
        Kit::AddNode(panel, {.sizeDelta = Vec2(2)});
        Slider& health = AddBar(panel, "Health", art::kBlood, 768, 1200);
        AddBar(panel, "Mana", art::kMana, 230, 480);
        AddBar(panel, "Experience", art::kMoss, 3150, 9000);
        RunFrames();

        const Rect groove = ScreenRectOf(volume.GetRectNode());
        // The handle's middle travels between points 9 in from either end, so 0.7 of the width
        // less 18 gives 70 of 100. The drag ends 30 below the groove's lower edge to show that the
        // pointer's height does not matter.
        Drag({groove.x + 9, groove.Center().y}, {groove.x + 9 + 0.7F * (groove.width - 18), groove.y - 30});
        EXPECT_NEAR(volume.Value(), 70, 0.01);
        // The exact middle would be 2.5, halfway between two whole numbers; 15 pixels to the left
        // of it the value rounds to 2.
        Tap(MiddleOf(quality) - Vec2(15, 0));
        EXPECT_EQ(quality.Value(), 2);
        Tap(health);
        EXPECT_EQ(health.Value(), 768);
    }

    void ShowImages() {
        using enum Image::Fill;
        // Three columns of 80 with two gaps of 10 make 260, the width inside a panel.
        auto& grid = AddGrid(AddPanel("Images", "图片", 0), {80, 112}, {10, 12});
        const auto addTile = [&](std::string_view caption) -> Node& {
            RectNode& cell = Kit::AddNode(grid.GetNode());
            kit.AddNote(cell, caption, TextAlign::Center).GetRectNode().SetOffsets({-5, 4}, {5, -84});
            return Kit::AddImage(cell, kit.well, Layout::At({0.5F, 1}, Vec2(0), Vec2(80))).GetNode();
        };
        const auto addFilled = [](Node& tile, const art::SpritePtr& sprite, Image::Fill fill, float amount) -> Image& {
            // The same sprite in grey lies underneath, so the part that the fill leaves out still
            // shows its shape.
            Kit::AddIcon(tile, sprite).SetColor(art::Rgb(0x40444E));
            Image& image = Kit::AddIcon(tile, sprite);
            image.SetMode(Image::Mode::Filled);
            image.SetFill(fill);
            image.SetFillAmount(amount);
            return image;
        };

        Kit::AddImage(addTile("Simple"), art::Shield(64), {.sizeDelta = {200, 64}}).SetKeepsAspect(true);
        Node& sliced = addTile("Sliced");
        // The three pieces leave a border of 9 and gaps of 4 in the tile of 80: 9 + 62 + 9 along
        // the top, 9 + 20 + 4 + 38 + 9 along the bottom, and 9 + 22 + 4 + 36 + 9 downwards.
        Kit::AddImage(sliced, art::GoldButton(), Layout::At({0, 1}, {9, -9}, {62, 22}));
        Kit::AddImage(sliced, art::StoneButton(), Layout::At({0, 0}, {9, 9}, {20, 36}));
        Kit::AddImage(sliced, art::StoneButton(), Layout::At({1, 0}, {-9, 9}, {38, 36}));
        Node& faded = Kit::AddNode(addTile("Faded"));
        // Set on a parent of its own, so that both icons fade and the well behind them does not.
        faded.AddComponent<GroupOpacity>().SetOpacity(0.4F);
        Kit::AddIcon(faded, art::Gem(44, art::kArcane), Vec2(0.5F), {-12, 13});
        Kit::AddIcon(faded, art::Coin(36), Vec2(0.5F), {17, -16});
        addFilled(addTile("Sideways"), art::Sword(64), FromLeft, 0.62F);
        addFilled(addTile("Upwards"), art::Orb(64, art::kBlood), FromBottom, 0.65F);
        addFilled(addTile("Round"), art::Flame(64), Clockwise, 0.7F);
    }

    void ShowText() {
        RectNode& panel = AddPanel("Rich text", "富文本", 12);
        RectNode& heading = Kit::AddRow(panel, 0, 10);
        Kit::AddIcon(kit.AddWell(heading, Vec2(48)).GetNode(), art::Sword(40));
        kit.AddLabel(heading,
                     "<size=19><color=#C39BF5>霜月之刃 Frostmoon</color></size>\n"
                     "<size=14><color=#8F95A3>Two-handed sword, level 32");
        kit.AddLabel(panel, "Attack 48–71 <color=#7FD182>+12</color><space=24><sprite=0> 1,250");
        kit.AddLabel(panel, "<color=#E8806F>Drains 3% as health</color> <sprite=1>");
        kit.AddLabel(panel, "月光落在雪原上的那一夜，铁匠把最后一块寒铁投入了炉火。It has never been warm since.")
            .SetColor(art::Rgb(0xB9B4A6));
        Label& link = kit.AddLabel(panel, "<link=go north><color=#7FB4FF><u>前往北境 Travel north</u></color></link>");
        const auto& reader = link.GetNode().AddComponent<LinkReader>();
        RunFrames();

        // Past the end of the link's text. The miss has to come before the hit, whose id would
        // otherwise still be there.
        Tap(MiddleOf(link) + Vec2(120, 0));
        EXPECT_EQ(reader.id, "");
        Tap(MiddleOf(link) - Vec2(80, 0));
        EXPECT_EQ(reader.id, "go north");
    }

    void ShowInputFields() {
        RectNode& panel = AddPanel("Input fields", "输入框", 16);
        const auto addField = [&](std::string_view caption, std::string_view placeholder) -> InputField& {
            RectNode& row = Kit::AddRow(panel, 0, 0);
            kit.AddNote(row, caption).GetNode().AddComponent<LayoutItem>().SetSize({74, -1});
            InputField& field = kit.AddInputField(row, placeholder);
            Kit::Grow(field.GetNode());
            return field;
        };
        InputField& name = addField("Name", "Your name");
        InputField& password = addField("Password", "Your password");
        InputField& amount = addField("Amount", "0");
        InputField& chat = addField("Chat", "Say something");
        addField("Search", "Item or quest");
        password.SetPassword(true);
        amount.SetIntegerOnly(true);
        chat.SetRichText(true);
        RunFrames();

        Tap(name);
        Type("Ayla ");
        // This text is still being composed; the characters typed next take its place, so it is
        // absent from the final name.
        Send(TextComposed{"aila", 4});
        Type("艾拉");
        // Tab moves the focus to the field that was added next, so the order of the addField calls
        // matters here.
        PressKey(Key::Tab);
        Type("moonlight");
        PressKey(Key::Tab);
        Type("25x0");
        Tap(chat);
        input.SetClipboardText("Selling <color=#C39BF5>[霜月之刃]</color> <sprite=0>");
        PressKey(Key::V, {Key::Control});

        EXPECT_EQ(name.Text(), "Ayla 艾拉");
        EXPECT_EQ(password.Text(), "moonlight");
        EXPECT_EQ(amount.Text(), "250");
        EXPECT_EQ(chat.Text(), input.ClipboardText());
    }

    // Returns the second drop-down, closed again, so that the caller can open it once the other
    // panels are done.
    Dropdown& ShowDropdowns() {
        RectNode& panel = AddPanel("Drop-downs", "下拉列表", 10);
        Dropdown& channel = kit.AddDropdown(panel, {"Nearby 附近", "Team 队伍", "World 世界"});
        Dropdown& region = kit.AddDropdown(panel, {"Ashen Coast", "Briar Marsh", "Cinder Pass", "Frozen Reach",
                                                   "Gloomwood", "Hollow Keep", "Mirror Lake", "Old Quarry"});
        region.SetMostRows(4);
        RunFrames();

        Tap(channel);
        Tap(MiddleOf(channel) - Vec2(0, 100));
        EXPECT_EQ(channel.Value(), 2);
        Tap(region);
        // The wheel turns over the open list and moves its rows, so the tap after it lands on the
        // fourth option, Frozen Reach.
        Send(WheelTurn{MiddleOf(region) - Vec2(0, 70), {0, -1}});
        Tap(MiddleOf(region) - Vec2(0, 70));
        EXPECT_EQ(region.Value(), 3);
        return region;
    }

    void ShowScrollView() {
        constexpr float kRowHeight = 57;
        ScrollView& view = kit.AddScrollView(AddPanel("Scroll view", "滚动视图", 0), kit.well);
        Kit::Grow(view.GetNode());
        // The column places the rows and gives them its width. The fitter makes the content as
        // high as all rows together, 9 * 57 = 513, and so decides how far the view can scroll.
        view.Content()->AddComponent<ColumnLayout>().SetStretches(true);
        view.Content()->AddComponent<SizeFitter>();

        const struct {
            art::SpritePtr icon;
            std::string_view title;
            std::string_view task;
        } quests[] = {
            {art::Coin(36), "An old debt", "Pay the ferryman"},
            {art::Ring(36), "The widow's ring", "Search the barrow"},
            {art::Scroll(36), "A sealed letter", "Ride to Hollow Keep"},
            {art::Sword(36), "Wolves at the gate", "Slain <color=#7FD182>8 / 8"},
            {art::Potion(36, art::kMoss), "Bitter medicine", "采集月光草 <color=#DDB96E>3 / 5"},
            {art::DoorKey(36), "Under the chapel", "Find the crypt's door"},
            {art::Gem(36, art::kMana), "Tears of the lake", "Dive at midnight"},
            {art::Shield(36), "The last watch", "Hold the bridge"},
            {art::Flame(36), "Embers", "Relight the beacon"},
        };
        for (const auto& [icon, title, task] : quests) {
            RectNode& row = Kit::AddNode(*view.Content(), {.sizeDelta = Vec2(kRowHeight)});
            if (row.SiblingIndex() % 2 == 1) {
                // Added before the icon and the labels, so that it lies behind them.
                Image& stripe = Kit::AddImage(row, nullptr, Layout::Stretch());
                stripe.SetColor(kWhite.WithAlpha(0.04F));
                stripe.GetRectNode().SetOffsets(Vec2(0), {-8, 0});
            }
            Kit::AddIcon(row, icon, {0, 0.5F}, {10, 0});
            kit.AddLabel(row, title).GetRectNode().SetOffsets({58, 26}, {0, -6});
            kit.AddNote(row, task).GetRectNode().SetOffsets({58, 7}, {0, -30});
        }
        RunFrames();

        Drag(MiddleOf(view), MiddleOf(view) + Vec2(0, 200));
        RunSeconds(3);
        EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
        // Goes back up by three rows, or 171 units at 60 to a wheel step. The end was at 5 * 57 =
        // 285, with four of the nine rows in view, so 114 remain and the third quest is now at the
        // top.
        Send(WheelTurn{MiddleOf(view), {0, 3 * kRowHeight / 60}});
        EXPECT_NEAR(view.Content()->AnchoredPosition().y, 2 * kRowHeight, 0.01);
    }

    void ShowLayouts() {
        constexpr int kIcon = 38;
        RectNode& panel = AddPanel("Layouts", "自动布局", 10);
        auto& grid = AddGrid(panel, Vec2(48), Vec2(5));
        const std::vector<std::pair<art::SpritePtr, std::string_view>> items{
            {art::Sword(kIcon), ""},
            {art::Shield(kIcon), ""},
            {art::Ring(kIcon), ""},
            {art::DoorKey(kIcon), ""},
            {art::Scroll(kIcon), "3"},
            {art::Potion(kIcon, art::kBlood), "20"},
            {art::Potion(kIcon, art::kMana), "12"},
            {art::Potion(kIcon, art::kMoss), "5"},
            {art::Gem(kIcon, art::kBlood), "2"},
            {art::Gem(kIcon, art::kMana), "7"},
            {art::Gem(kIcon, art::kArcane), ""},
            {art::Coin(kIcon), "99"},
        };
        for (std::size_t index = 0; index < 20; ++index) {
            Node& slot = kit.AddWell(grid.GetNode(), Vec2(0)).GetNode();
            if (index >= items.size()) continue;
            Kit::AddIcon(slot, items[index].first);
            // Members that the style does not name take their defaults, so the alignment to the
            // right has to be given again.
            kit.AddLabel(Kit::AddNode(slot, Layout::Stretch(2)), items[index].second, TextAlign::Right, 2)
                .SetStyle({.fontSize = 13,
                           .align = TextAlign::Right,
                           .verticalAlign = TextVerticalAlign::Bottom,
                           .outlineWidth = 1.5F});
        }

        RectNode& footer = Kit::AddRow(panel, 0, 0);
        // The note takes up all spare width and so pushes the purse to the panel's right edge, as
        // checked below.
        Kit::Grow(kit.AddNote(footer, "12 of 20 slots").GetNode());
        const Label& purse = kit.AddLabel(footer, "<sprite=0> <color=#DDB96E>24,680");
        RunFrames();

        // Five slots across make 5 * 48 + 4 * 5 = 260, and twenty slots need four rows, 4 * 48 + 3
        // * 5 = 207.
        EXPECT_EQ(grid.GetRect().Size(), Vec2(260, 207));
        EXPECT_NEAR(ScreenRectOf(purse.GetRectNode()).Max().x, ScreenRectOf(panel).Max().x, 0.01);
    }

    /// The panels whose content is higher than they are.
    std::vector<std::string> OverfullPanels() const {
        std::vector<std::string> names;
        for (const auto& panel : mPanels->GetNode().Children()) {
            auto& column = *panel->GetComponentInChildren<ColumnLayout>();
            const Vec2 room = column.GetRect().Size();
            // The height is measured at the width that the column really has, since text wraps
            // into more lines when it is narrower. The 0.01 absorbs rounding.
            if (column.MeasureHeight(room.x) > room.y + 0.01F) names.push_back(panel->Name());
        }
        return names;
    }

    Kit kit;

private:
    RectNode& AddPanel(std::string_view title, std::string_view chineseTitle, float spacing) {
        return kit.AddPanel(mPanels->GetNode(), title, chineseTitle, spacing);
    }

    static GridLayout& AddGrid(Node& parent, Vec2 cellSize, Vec2 spacing) {
        auto& grid = Kit::AddNode(parent).AddComponent<GridLayout>();
        grid.SetCellSize(cellSize);
        grid.SetSpacing(spacing);
        return grid;
    }

    RectNode& AddChoices(Node& row, std::string_view caption) {
        auto& column = Kit::AddNode(row).AddComponent<ColumnLayout>();
        column.SetPadding({.top = 10});
        column.SetSpacing(9);
        column.SetStretches(true);
        Kit::Grow(column.GetNode());
        kit.AddNote(column.GetNode(), caption);
        return column.GetRectNode();
    }

    // The reading stays empty until the value first changes, as nothing but the handler fills it
    // in. The handler keeps format as a view, so its characters have to outlive the slider; the
    // callers pass literals. With "{0:0}%", for example, a value of 70 reads 70%.
    Slider& AddCaptionedSlider(Node& panel, std::string_view name, float maximum, std::string_view format) {
        RectNode& caption = Kit::AddRow(panel, 22, 0);
        Kit::Grow(kit.AddLabel(caption, name).GetNode());
        Label& reading = kit.AddLabel(caption, "");
        reading.SetColor(art::kGold);

        Slider& slider = kit.AddSlider(panel, maximum);
        slider.onValueChanged.Add(
            Bind(&reading, [&reading, format](float value) { reading.SetText(sulo::Format(format, value)); }));
        return slider;
    }

    // Fills the bar to value's share of maximum, such as 768 / 1200 = 0.64. The text is written
    // once here and does not follow a later change of the bar's value.
    Slider& AddBar(Node& panel, std::string_view name, Color color, int value, int maximum) {
        Slider& bar = kit.AddProgressBar(panel, color, static_cast<float>(maximum), 28);
        bar.SetValue(static_cast<float>(value));
        kit.AddLabel(bar.GetNode(), name, TextAlign::Left, 10).SetFontSize(Kit::kSmallFontSize);
        kit.AddLabel(bar.GetNode(), sulo::Format("{0} / {1}", value, maximum), TextAlign::Right, 10)
            .SetFontSize(Kit::kSmallFontSize);
        return bar;
    }

    GridLayout* mPanels = nullptr;
};

TEST_F(Gallery, EveryWidgetAnswersThePlayer) {
    ShowButtons();
    ShowSliders();
    ShowImages();
    ShowText();
    ShowInputFields();
    Dropdown& region = ShowDropdowns();
    ShowScrollView();
    ShowLayouts();

    // Last, since an open list takes every pointer.
    Tap(region);
    EXPECT_TRUE(region.IsOpen());
    EXPECT_THAT(OverfullPanels(), testing::IsEmpty());
    EXPECT_EQ(Screenshot("gallery").Size(), IVec2(1280, 720));
}

}  // namespace
}  // namespace engine
