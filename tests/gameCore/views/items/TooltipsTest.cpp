/*
 * Checks the item tooltip, the text tooltip and the item icon that opens one, from layout on the
 * screen to the requests a menu entry sends. `TooltipsTest` shows items beside the controls of the
 * shared root, compares the panels in screen pixels and presses on them. `ItemTmplImageTest` adds
 * an icon with its own bundle to the same canvas. `TooltipMenuTest` does without the interface
 * root: it puts a lone box over a game channel and reads what each click sends.
 */
#include <gmock/gmock.h>

#include "engine/render/Picture.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/ABManager.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/ItemTmplImage.h"
#include "gameCore/views/items/TooltipFixture.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"

namespace game::test {
namespace {

using data::config::ItemTmpl;
using engine::Vec2;
using testing::ElementsAre;

// Half a pixel of tolerance for positions that went through the conversion to the screen.
constexpr float kNear = 0.5F;
// `TooltipMenuTest` does not derive from `TooltipFixture` and cannot reach its protected ids, so
// they are repeated here.
constexpr std::int32_t kPotionId = 1003;
constexpr std::int32_t kSwordId = 9100101;

// The members below are set after the base constructor has run: the boxes are bound by then, and
// the item table is filled, which `Slot` needs to tell that the sword is equipment.
class TooltipsTest : public TooltipFixture {
protected:
    engine::RectNode& itemPanel = *itemBox.popupPanel;
    engine::RectNode& textPanel = *textBox.popupPanel;
    // Worn on purpose: with 25 uses, `newnessToUse` 10 and a greatest durability of 20, the label
    // reads 18/20.
    std::shared_ptr<GameItemGrid> sword =
        Slot({.n64_serial = 77, .dw_data_id = kSword, .byBind = 2, .nUseTimes = 25}, 20);
    std::shared_ptr<GameItemGrid> potion = Slot({.dw_data_id = kPotion});

    /// A template whose own text has that many lines.
    const ItemTmpl& Ledger(int lines) {
        // The doubled backslash puts the two characters of a JSON escape into the text, and the
        // parser turns them into a line feed. A bare line feed inside a JSON string would not be
        // valid.
        std::string text;
        for (int i = 0; i < lines; ++i) text += "A line of the ledger\\n";
        // Adds row 1004 beside the fixture's rows. The reference returned belongs to the table,
        // which the fixture clears at the end.
        ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 1004, "name": "Ledger", "desc": "Old.", "templateText": ")" +
                                   text + R"("}]})");
        return *ItemTmpl::Find(1004);
    }

    float Height(const engine::RectNode& node) const { return node.Size().y; }
};

TEST_F(TooltipsTest, BesideAControlBothTooltipsGrowTowardsTheMiddleOfTheScreen) {
    // The corners follow from the controls' places. `slotUR` reaches from 968 to 1032 across and
    // up to 632, so a panel with pivot (1, 1) has its upper right corner at (968, 632): it lies
    // left of the control, with their tops level.
    struct Case {
        const char* control;
        Vec2 pivot;
        /// The panel's corner that lies on the control's edges.
        Vec2 corner;
    };
    for (const Case& row : {Case{"slotUR", {1, 1}, {968, 632}}, Case{"slotUL", {0, 1}, {232, 632}},
                            Case{"slotLR", {1, 0}, {968, 68}}, Case{"slotLL", {0, 0}, {232, 68}}}) {
        const engine::RectNode& control = Rect(std::string("Canvas/") + row.control);
        itemBox.ShowItem(sword, nullptr, control);
        textBox.ShowItem("A short text", "", control);
        for (const engine::RectNode* panel : {&itemPanel, &textPanel}) {
            EXPECT_EQ(panel->GetLayout().pivot, row.pivot) << row.control;
            const engine::Rect area = OnScreen(*panel);
            // The point of the panel at its pivot: pivot (1, 1) gives the upper right corner, (0,
            // 0) the lower left.
            const Vec2 corner = area.Min() + area.Size() * row.pivot;
            EXPECT_NEAR(corner.x, row.corner.x, kNear) << row.control;
            EXPECT_NEAR(corner.y, row.corner.y, kNear) << row.control;
        }
    }

    // At a bare point the pivot follows the screen's halves.
    itemBox.ShowItem(sword, nullptr, Vec2(900, 200));
    // The point (900, 200) is right of the middle at 640 and below the one at 360, so the panel
    // grows to the left and up. For (300, 500) both are the other way round.
    EXPECT_EQ(itemPanel.GetLayout().pivot, Vec2(1, 0));
    textBox.ShowItem(*ItemTmpl::Find(kPotion), Vec2(300, 500));
    EXPECT_EQ(textPanel.GetLayout().pivot, Vec2(0, 1));
}

TEST_F(TooltipsTest, APanelNearAnEdgeMovesBackInsideOnlyUpOrDown) {
    // Hung by its top from y = 100, a panel 150 high would reach down to -50, so it is pushed up
    // until its foot is at 0.
    textBox.ShowItem("Short", "", Vec2(100, 100), Vec2(0, 1));
    EXPECT_EQ(Height(textPanel), 150) << "the least height";
    EXPECT_NEAR(OnScreen(textPanel).y, 0, kNear);
    EXPECT_NEAR(OnScreen(textPanel).x, 100, kNear);

    // Growing up from 700 the panel would pass the top at 720 and is moved down. It also runs from
    // 1200 to 1500, past the right edge at 1280, and stays there.
    textBox.ShowItem("Long\n\n\n\n\n\n\n\n\n\n\n\n\nend", "", Vec2(1200, 700), Vec2(0, 0));
    const float preferred = Get<engine::Label>("Canvas/textBox/panel/text").PreferredHeight();
    // Makes sure that the height comes from the text and not from the least height. The 10 added
    // below is the margin that the text's `sizeDelta` leaves in the panel.
    ASSERT_GT(preferred, 150);
    EXPECT_FLOAT_EQ(Height(textPanel), preferred + 10);
    EXPECT_NEAR(OnScreen(textPanel).Max().y, 720, kNear);
    EXPECT_NEAR(OnScreen(textPanel).x, 1200, kNear) << "never moved sideways";

    // From a top at 30, even the least height of 130 would end below the screen.
    itemBox.ShowItem(sword, nullptr, Vec2(640, 30), Vec2(0, 1));
    EXPECT_NEAR(OnScreen(itemPanel).y, 0, kNear);
}

TEST_F(TooltipsTest, TheItemPanelTakesTheHeightOfItsTextsWithinItsBounds) {
    const auto& desc = Get<engine::Label>("Canvas/itemBox/panel/scroll/viewport/desc");
    const auto& intro = Get<engine::Label>("Canvas/itemBox/panel/bottom/intro");
    const engine::RectNode& bottom = Rect("Canvas/itemBox/panel/bottom");
    const engine::RectNode& scroll = Rect("Canvas/itemBox/panel/scroll");
    const engine::RectNode& slotUL = Rect("Canvas/slotUL");

    itemBox.ShowItem(sword, nullptr, slotUL);
    // The 22 is `bottomExtReserveSize`. The scroll area then starts 5, the `bottomGap`, above the
    // introduction's area.
    const float introHeight = intro.PreferredHeight() + 22;
    EXPECT_FLOAT_EQ(Height(bottom), introHeight);
    EXPECT_FLOAT_EQ(scroll.OffsetMin().y, introHeight + 5) << "the description ends above the introduction";
    EXPECT_FLOAT_EQ(scroll.OffsetMin().x, 10) << "as laid out";
    // The whole sum: introduction with its reserve, description, 100 kept at the top and the gap
    // of 5. It lies between the two bounds here, so the panel takes it unchanged.
    EXPECT_FLOAT_EQ(itemBox.BoxNeedHeight(), introHeight + desc.PreferredHeight() + 100 + 5);
    EXPECT_FLOAT_EQ(Height(itemPanel), itemBox.BoxNeedHeight());

    // Raised above what the sword needs, so that the least height decides.
    itemBox.minHeight = 400;
    itemBox.ShowItem(sword, nullptr, slotUL);
    EXPECT_EQ(Height(itemPanel), 400);

    // Taller than the greatest height, the description scrolls, from its top.
    itemBox.minHeight = 130;
    itemBox.ShowItem(Ledger(40), "", slotUL);
    EXPECT_GT(itemBox.BoxNeedHeight(), 560);
    EXPECT_EQ(Height(itemPanel), 560);
    // The description keeps its full height although the panel stops at 560; the difference is
    // what can be scrolled. A normalized position of 1 is the top.
    EXPECT_FLOAT_EQ(Height(*engine::RectNode::From(&desc.GetNode())), desc.PreferredHeight());
    EXPECT_EQ(itemBox.itemPropScrollRect->NormalizedPosition().y, 1);
    // From 632 down, 560 fit with 72 to spare, so nothing is moved.
    EXPECT_NEAR(OnScreen(itemPanel).Max().y, 632, kNear) << "it fits below the control's top";
}

TEST_F(TooltipsTest, TheMakerIsNamedWhenItsNameArrivesAndTakesALineOfItsOwn) {
    const engine::RectNode& desc = Rect("Canvas/itemBox/panel/scroll/viewport/desc");
    // Set before the tooltip is shown, since showing it is what looks up the maker. That the
    // sword's serial is also 77 has no bearing on this.
    sword->item()->dwCreatorID = 77;
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUL"));
    const float textHeight = Get<engine::Label>("Canvas/itemBox/panel/scroll/viewport/desc").PreferredHeight();
    EXPECT_EQ(Text("Canvas/itemBox/panel/scroll/viewport/desc/maker"), "玩家:获取中...");
    // The maker's line adds `itemSrcPlayerDescHeight`, 24, below the text.
    EXPECT_FLOAT_EQ(Height(desc), textHeight + 24);

    // A name for another role must leave the waiting text alone. The one for 77 then replaces it
    // in the open tooltip, without a further `ShowItem`.
    DataPool::Instance().SetRoleName(78, "Ayla");
    EXPECT_EQ(Text("Canvas/itemBox/panel/scroll/viewport/desc/maker"), "玩家:获取中...");
    DataPool::Instance().SetRoleName(77, "Borin");
    EXPECT_EQ(Text("Canvas/itemBox/panel/scroll/viewport/desc/maker"), "玩家:Borin");

    // Only equipment names its maker, and -1 names nobody.
    potion->item()->dwCreatorID = 77;
    sword->item()->dwCreatorID = -1;
    // The potion comes right after a sword with a named maker, so this also proves that the old
    // name, its id and its extra 24 of height are dropped.
    for (const auto& slot : {potion, sword}) {
        itemBox.ShowItem(slot, nullptr, Rect("Canvas/slotUL"));
        EXPECT_EQ(Text("Canvas/itemBox/panel/scroll/viewport/desc/maker"), "");
        EXPECT_EQ(itemBox.ItemSrcPlayerId(), 0);
        EXPECT_FLOAT_EQ(Height(desc),
                        Get<engine::Label>("Canvas/itemBox/panel/scroll/viewport/desc").PreferredHeight());
    }
}

TEST_F(TooltipsTest, TheLabelsShowTheItemAndWhatIsMissingStaysBlank) {
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUL"));
    EXPECT_EQ(Text("Canvas/itemBox/panel/name"), "Training Sword");
    // The sword's quality, 3, is the index into the colour table.
    EXPECT_EQ(Get<engine::Label>("Canvas/itemBox/panel/name").GetColor(), Constants::ItemQualityColors[3]);
    EXPECT_EQ(Text("Canvas/itemBox/panel/corner"), "已绑定");
    EXPECT_EQ(Text("Canvas/itemBox/panel/durability"), "耐久:<color=#ffe600>18/20</color>");
    EXPECT_EQ(Text("Canvas/itemBox/panel/need"), "无");
    EXPECT_EQ(Text("Canvas/itemBox/panel/bottom/intro"), "A plain blade.");
    EXPECT_EQ(Get<gamebase::StateImage>("Canvas/itemBox/panel/category").CurrentState(), 2);

    // A consumable counts its uses, whatever their number.
    itemBox.ShowItem(potion, nullptr, Rect("Canvas/slotUL"));
    EXPECT_EQ(Text("Canvas/itemBox/panel/corner"), "可交易");
    EXPECT_EQ(Text("Canvas/itemBox/panel/durability"), "使用次数:<color=#ffe600>0/0</color>");

    // A bare template has the caller's corner text and no durability.
    itemBox.ShowItem(*ItemTmpl::Find(kSword), "已绑定", Rect("Canvas/slotUL"));
    EXPECT_EQ(Text("Canvas/itemBox/panel/corner"), "已绑定");
    EXPECT_EQ(Text("Canvas/itemBox/panel/durability"), "");

    // A quality beyond the table has the plain colour; a slot without template, or another role's piece without
    // one, shows nothing.
    ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 1005, "name": "Odd", "quality": 99}]})");
    // Quality 99 has no entry in the colour table, and the name falls back to white.
    itemBox.ShowItem(*ItemTmpl::Find(1005), Rect("Canvas/slotUL"));
    EXPECT_EQ(Get<engine::Label>("Canvas/itemBox/panel/name").GetColor(), engine::kWhite);
    // Hidden first, so that the check below shows that neither of the next two calls opens the
    // box.
    itemBox.Hide();
    itemBox.ShowItem(std::make_shared<GameItemGrid>(3), nullptr, Rect("Canvas/slotUL"));
    itemBox.ShowItem(nolt::tagEquipViewInfo{.dw_data_id = 5}, nullptr, Rect("Canvas/slotUL"));
    EXPECT_FALSE(itemBox.IsShown());
    // Exactly one error: the unknown id 5 is reported, while the slot that holds nothing is passed
    // over in silence.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("未找到物品模板:5")));

    // The text tooltip: the whole description, with the bind state of a slot and none for a template.
    textBox.ShowItem(sword, Rect("Canvas/slotUL"));
    EXPECT_THAT(Text("Canvas/textBox/panel/text"), testing::StartsWith("Training Sword\n"));
    EXPECT_EQ(Text("Canvas/textBox/panel/lock"), "已绑定");
    textBox.ShowItem(*ItemTmpl::Find(kPotion), Rect("Canvas/slotUL"));
    EXPECT_EQ(Text("Canvas/textBox/panel/lock"), "");
}

TEST_F(TooltipsTest, APressOutsideHidesTheItemTooltipAMomentLaterAndAPressInsideDoesNot) {
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUL"));
    RunFrames();
    const engine::Rect panel = OnScreen(itemPanel);
    // Ten in from the panel's upper left corner, so inside it. A delay of -1 means that no hiding
    // is pending.
    Tap({panel.x + 10, panel.Max().y - 10});
    EXPECT_EQ(itemBox.HideDelayTime(), -1);

    // A press on the description hides it while all of it is in view.
    Press(MiddleOf(Rect("Canvas/itemBox/panel/scroll/viewport")));
    EXPECT_FLOAT_EQ(itemBox.HideDelayTime(), GameItemPopupBox::kHideDelay);
    // `Press` left the pointer down, and the next tap needs it released.
    input.Push(engine::PointerUp{MiddleOf(Rect("Canvas/itemBox/panel/scroll/viewport")), engine::kMouse});

    // Another press outside starts the wait again.
    RunSeconds(0.1);
    // The second press comes over 0.1 s into the wait. Another 0.1 s later the box is still there,
    // which it owes to the restarted wait, and after 0.1 s more it is gone.
    Tap(MiddleOf(Rect("Canvas/slotLR")));
    RunSeconds(0.1);
    EXPECT_TRUE(itemBox.IsShown());
    RunSeconds(0.1);
    EXPECT_FALSE(itemBox.IsShown());

    // A description that scrolls takes the press for a scroll.
    itemBox.ShowItem(Ledger(40), "", Rect("Canvas/slotUL"));
    RunFrames();
    Tap(MiddleOf(Rect("Canvas/itemBox/panel/scroll/viewport")));
    EXPECT_EQ(itemBox.HideDelayTime(), -1);
}

TEST_F(TooltipsTest, TheTextTooltipHidesAMomentAfterAnyPressEvenOnItself) {
    textBox.ShowItem("Worn by the bold", "", Rect("Canvas/slotUL"));
    RunFrames();
    // The press lands on the tooltip's own panel. The item tooltip would stay for that; this one
    // is still shown right after the tap and gone 0.2 s later.
    Tap(MiddleOf(textPanel));
    EXPECT_TRUE(textBox.IsShown());
    RunSeconds(0.2);
    EXPECT_FALSE(textBox.IsShown());
}

TEST_F(TooltipsTest, APressOnTheWorldOrAChangeOfMapHidesBothAtOnce) {
    // Shown with a menu flag and a slot to act on, so that the checks below can tell that hiding
    // resets both.
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUL"), GameItemPopupBox::kMenuFlagDrop, sword);
    textBox.ShowItem("Worn by the bold", "", Rect("Canvas/slotLR"));
    RunFrames();
    // This point is clear of the controls and of both panels, which reach from 232 to 532 and from
    // 668 to 968 across, so the press falls through to the touch layer.
    Press({640, 400});
    EXPECT_FALSE(itemBox.IsShown());
    EXPECT_FALSE(textBox.IsShown());
    EXPECT_EQ(itemBox.MenuShowFlag(), 0);
    EXPECT_EQ(itemBox.MenuContext(), nullptr);

    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUL"));
    textBox.ShowItem("Worn by the bold", "", Rect("Canvas/slotLR"));
    // No frames run after this call, so both tooltips have to hide within it.
    root.BeforeGameSceneChanged(0);
    EXPECT_FALSE(itemBox.IsShown());
    EXPECT_FALSE(textBox.IsShown());
}

TEST_F(TooltipsTest, TheMenuShowsAnEntryForEachFlagBesideThePanelAwayFromTheControl) {
    // These three flags belong to the entries 2, 5 and 7.
    constexpr std::int32_t kFlags =
        GameItemPopupBox::kMenuFlagUse | GameItemPopupBox::kMenuFlagDisplay | GameItemPopupBox::kMenuFlagDrop;
    engine::RectNode& menu = *itemBox.menuPanel;
    // Collects the child positions of the entries in view, which are also the numbers
    // `OnMenuClicked` takes.
    const auto shownEntries = [&] {
        std::vector<int> shown;
        for (std::size_t i = 0; i < menu.ChildCount(); ++i) {
            if (menu.Child(i).IsShown()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    };
    // Without a chat to take the item, showing it there is not offered.
    Rect("Canvas/views/ChatView").SetName("LaterView");
    // The chat view is found by its node's name, so under another name it counts as absent and
    // entry 5 drops out. The name is put back before the next tooltip.
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUR"), kFlags, sword);
    EXPECT_THAT(shownEntries(), ElementsAre(2, 7));
    Rect("Canvas/views/LaterView").SetName("ChatView");

    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotUR"), kFlags, sword);
    EXPECT_THAT(shownEntries(), ElementsAre(2, 5, 7));
    RunFrames();
    // The panel beside `slotUR` starts at 668, so the menu ends at 660.
    EXPECT_NEAR(OnScreen(menu).Max().x, OnScreen(itemPanel).x - 8, kNear) << "left of a panel left of the control";
    EXPECT_NEAR(OnScreen(menu).Max().y, OnScreen(itemPanel).Max().y, kNear);
    // Three entries of 40, two spaces of 4 between them, and a padding of 8 above and below: 144.
    // The hidden entries take no room.
    EXPECT_FLOAT_EQ(Height(menu), 3 * 40 + 2 * 4 + 16);

    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotLL"), kFlags, sword);
    RunFrames();
    // Beside `slotLL` the panel ends at 532 and the menu starts at 540. The panel grows up from
    // the control's foot there, so the menu lines up with its lower edge instead of its top.
    EXPECT_NEAR(OnScreen(menu).x, OnScreen(itemPanel).Max().x + 8, kNear) << "right of a panel right of the control";
    EXPECT_NEAR(OnScreen(menu).y, OnScreen(itemPanel).y, kNear) << "level with the panel's foot";

    // Showing an item to the chat puts its link into the chat's line, and the chat opens; the tap on the entry itself
    // hides the box.
    Tap(MiddleOf(Rect("Canvas/itemBox/panel/menu/entry5")));
    EXPECT_FALSE(itemBox.IsShown());
    auto& chat = Get<ChatView>("Canvas/views/ChatView");
    EXPECT_TRUE(chat.IsOpened());
    // The link carries the sword's serial, 77, and shows the template's name, with a space on
    // either side to part it from other text.
    EXPECT_EQ(chat.mContentInput->Text(), " <link=77><color=green>[Training Sword]</color></link> ");

    // Without a slot to act on an entry only hides the box.
    itemBox.ShowItem(*ItemTmpl::Find(kSword), Rect("Canvas/slotLL"));
    // The flags are set but the slot is null, so the click has nothing to link and the chat's line
    // stays as it was.
    itemBox.InitMenusShow(kFlags, nullptr);
    itemBox.OnMenuClicked(5);
    EXPECT_FALSE(itemBox.IsShown());
    EXPECT_EQ(chat.mContentInput->Text(), " <link=77><color=green>[Training Sword]</color></link> ");

    // A piece that offers no action has no empty frame beside it, and the next one with actions has its menu back.
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotLL"), 0, sword);
    EXPECT_FALSE(menu.IsShown());
    itemBox.ShowItem(sword, nullptr, Rect("Canvas/slotLL"), kFlags, sword);
    EXPECT_TRUE(menu.IsShown());
}

/// An item icon of its own with a count and a background, on the canvas.
class ItemTmplImageTest : public TooltipFixture {
protected:
    // Builds the icon by hand instead of from a template, so the component's three references are
    // assigned in code. They are set before the first frames run, in which the component starts.
    ItemTmplImageTest() {
        const sulo::Bytes png = engine::Picture({2, 2}).EncodePng();
        std::string sheet{'\1', '\0'};
        sheet.append(png.begin(), png.end());
        // The sprite is named "99" after the sword's `icon` value; a different name would leave
        // the icon empty.
        Define("global/icons/item", {},
               {{engine::AssetKind::Texture, "sheet", sheet},
                {engine::AssetKind::Sprite, "99", R"({"texture": "sheet"})"}});
        ShipToGame({"global/icons/item"});

        auto& node = Find("Canvas").AddChild<engine::RectNode>("reward");
        // Placed from the lower left like the controls, at (300, 300) and clear of them, so that a
        // tap on its middle reaches the icon.
        node.SetLayout(engine::RectNode::Layout::At(Vec2(0), Vec2(300, 300), Vec2(64)));
        background = &node.AddComponent<engine::Image>();
        auto& iconNode = node.AddChild<engine::RectNode>("icon");
        iconNode.SetLayout(engine::RectNode::Layout::Stretch());
        icon = &iconNode.AddComponent<engine::Image>();
        count = &node.AddChild<engine::RectNode>("count").AddComponent<engine::Label>();
        image = &node.AddComponent<ItemTmplImage>();
        image->background = background;
        image->mImage = icon;
        image->itemNum = count;
        RunFrames();
    }

    // The sprite's name, or "none" while the icon has no sprite.
    std::string Shown() const { return icon->GetSprite() ? icon->GetSprite()->Name() : "none"; }

    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* count = nullptr;
    ItemTmplImage* image = nullptr;
};

TEST_F(ItemTmplImageTest, TheIconComesWithItsSetAndATapShowsTheTemplate) {
    // A count of 1 is left blank, whereas the chest's count of 2 in the next test is written out.
    image->SetTmplAndNum(kSword, 1);
    EXPECT_EQ(count->Text(), "");
    EXPECT_TRUE(background->IsEnabled());
    // Counted to the frame: nothing after 63, the sprite on the 64th. Another retry delay or frame
    // step would shift both numbers.
    Frames(63);
    EXPECT_EQ(Shown(), "none") << "the set is looked for again after a second";
    Frames(1);
    EXPECT_EQ(Shown(), "99");

    Tap(MiddleOf(*engine::RectNode::From(&image->GetNode())));
    EXPECT_TRUE(itemBox.IsShown());
    EXPECT_EQ(Text("Canvas/itemBox/panel/name"), "Training Sword");
    // The tap passes on the bare template, so there is no bind state to show in the corner.
    EXPECT_EQ(Text("Canvas/itemBox/panel/corner"), "");
}

TEST_F(ItemTmplImageTest, ABlankIntroductionHasNoBackgroundAndNoTooltip) {
    // The chest's introduction is a single space, which counts as blank: the background goes off
    // and the tap opens nothing.
    image->SetTmplAndNum(kChest, 2);
    EXPECT_EQ(count->Text(), "2");
    EXPECT_FALSE(background->IsEnabled());
    Tap(MiddleOf(*engine::RectNode::From(&image->GetNode())));
    EXPECT_FALSE(itemBox.IsShown());

    // No template shows the icon as laid out, tappable-looking again.
    image->SetItemTmpl(12345);
    EXPECT_EQ(image->ItemTmpl(), nullptr);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_EQ(Shown(), "none");
}

/// A tooltip on its own over a game channel, for what its entries send.
class TooltipMenuTest : public ::test::GameChannelTest {
protected:
    // The rows hold just what the entries look at. With no interface root, the box has neither
    // panel nor menu assigned, and its clicks have to work without them.
    TooltipMenuTest() {
        ItemTmpl::ClearConfigs();
        ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 1003}, {"id": 9100101, "equip_position": 0}]})");
        ConnectChannel();
    }
    ~TooltipMenuTest() override { ItemTmpl::ClearConfigs(); }

    /// The entry, acting on a slot of that item.
    void Click(std::int32_t index, std::int32_t tmpl) {
        // Serial 11 is what the use and equip requests are checked for.
        auto slot = std::make_shared<GameItemGrid>(0);
        slot->Init(nolt::tagItem{.n64_serial = 11, .dw_data_id = tmpl});
        // Sets the one bit that belongs to the entry, for example 1 << 2 = 4 for entry 2, together
        // with the slot that `OnMenuClicked` acts on.
        box.InitMenusShow(1 << index, slot);
        box.OnMenuClicked(index);
    }

    // Made before the constructor's body connects the channel, so the box must not need a
    // connection until a click.
    GameItemPopupBox& box = AddRoot("box").AddComponent<GameItemPopupBox>();
};

TEST_F(TooltipMenuTest, EachEntryAsksTheServerForItsOwnAction) {
    // Storing and taking back share one message and differ in the target container, so that field
    // is what gets checked. Each request is read right after its click, which keeps it from being
    // mistaken for the next.
    Click(GameItemPopupBox::kMenuIndexPutToWare, kPotionId);
    EXPECT_EQ(Read<nolt::NET_SIC_item_position_change_extend>()->eConTypeDst, Constants::EICT_RoleWare);
    Click(GameItemPopupBox::kMenuIndexPutToBag, kPotionId);
    EXPECT_EQ(Read<nolt::NET_SIC_item_position_change_extend>()->eConTypeDst, Constants::EICT_Bag);
    Click(GameItemPopupBox::kMenuIndexUse, kPotionId);
    EXPECT_EQ(Read<nolt::NET_SIC_use_item>()->n64ItemID, 11);
    Click(GameItemPopupBox::kMenuIndexEquip, kSwordId);
    EXPECT_EQ(Read<nolt::NET_SIC_equip>()->n64_serial, 11);
    Click(GameItemPopupBox::kMenuIndexUnequip, kSwordId);
    EXPECT_EQ(Read<nolt::NET_SIC_unequip>()->n64_serial, 11);
    // After the last click the box has hidden itself and let go of the slot.
    EXPECT_FALSE(box.GetNode().IsShown());
    EXPECT_EQ(box.MenuContext(), nullptr);
}

}  // namespace
}  // namespace game::test
