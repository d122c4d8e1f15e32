#include <gmock/gmock.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/GameItemConfirm.h"
#include "gameCore/views/items/GameItemSplitView.h"
#include "gameCore/views/items/ItemViewsFixture.h"
#include "gameCore/views/items/RecycleSettingView.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/session/Settings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BagViewTest : public test::ItemViewsFixture {
protected:
    GameBagView& Bag() { return Get<GameBagView>("views/BagView"); }

    void OpenBag() {
        root->OpenView("BagView");
        RunFrames();
    }

    /// The cell that shows the slot, once the grid has laid out.
    GameBagItem& Cell(std::int32_t index) {
        Bag().mBagGrids->LayOutNow();
        return *Bag().mBagGrids->GetItemControl(index)->GetComponent<GameBagItem>();
    }

    bool Shows(std::string_view path) const { return Find(path).IsShown(); }

    GameItemSplitView& Split() { return Get<GameItemSplitView>("boxes/GameItemSplitView"); }
};

TEST_F(BagViewTest, TheTooltipsMenuOffersWhatTheItemAllows) {
    LoadBag({Item(1, kPotion, 0, 5), Item(2, kPotion, 1, 2), Item(3, kPotion, 2, 1)}, {Equip(4, 3)});
    // Display and drop always; use or equip; split for two or more.
    EXPECT_EQ(GameBagItem::MenuFlagsFor(*Slot(0)), 420);
    EXPECT_EQ(GameBagItem::MenuFlagsFor(*Slot(1)), 420);
    EXPECT_EQ(GameBagItem::MenuFlagsFor(*Slot(2)), 164);
    EXPECT_EQ(GameBagItem::MenuFlagsFor(*Slot(3)), 168);
}

TEST_F(BagViewTest, TheButtonsOfTheSelectionShowForTheItemsThatTheyFit) {
    LoadBag({Item(1, kPotion, 0, 3)}, {Equip(2, 1)});
    OpenBag();
    Bag().SetSelectItem(Slot(1));
    EXPECT_TRUE(Shows("views/BagView/equip") && Shows("views/BagView/any"));
    EXPECT_FALSE(Shows("views/BagView/item") || Shows("views/BagView/stack"));

    Bag().SetSelectItem(Slot(0));
    EXPECT_TRUE(Shows("views/BagView/item") && Shows("views/BagView/stack") && Shows("views/BagView/any"));
    EXPECT_FALSE(Shows("views/BagView/equip"));
    EXPECT_TRUE(Cell(0).IsSelected());
    EXPECT_TRUE(Cell(0).selectShow->IsShown());
    EXPECT_FALSE(Cell(1).selectShow->IsShown());
    // The buttons follow the selected slot when its item goes.
    Slot(0)->Clear();
    Bag().OnItemChanged(kBag, 0);
    EXPECT_FALSE(Shows("views/BagView/any") || Shows("views/BagView/item"));

    // An empty slot fits none of them.
    Bag().SetSelectItem(Slot(5));
    EXPECT_FALSE(Shows("views/BagView/item") || Shows("views/BagView/stack") || Shows("views/BagView/any") ||
                 Shows("views/BagView/equip"));
}

TEST_F(BagViewTest, TheSlotCountIsRewrittenOnlyWhenItChanges) {
    OpenBag();
    EXPECT_EQ(Bag().SpaceInfo(), engine::IVec2(0, 0));
    LoadBag({Item(1, kPotion, 0, 3), Item(2, kBook, 4), Item(3, kTrophy, 7, 9)});
    EXPECT_EQ(TextOf("views/BagView/size"), "背包格子:3/8");

    Get<engine::Label>("views/BagView/size").SetText("untouched");
    Bag().OnItemChanged(kBag, 0);
    EXPECT_EQ(TextOf("views/BagView/size"), "untouched");
    EXPECT_EQ(Cell(7).itemNum->Text(), "9");
    EXPECT_EQ(Cell(4).itemNum->Text(), "");
}

TEST_F(BagViewTest, AnItemWithoutItsRowShowsAnEmptyIconAndNotTheOneBeforeIt) {
    LoadBag({Item(1, kPotion, 0)});
    OpenBag();
    EXPECT_EQ(Cell(0).itemIcon->iconId, 85);
    constexpr std::int32_t kUnknown = 4242;
    LoadBag({Item(2, kUnknown, 0)});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("4242")));
    EXPECT_EQ(Cell(0).itemIcon->iconId, -1);
    EXPECT_TRUE(Cell(0).itemIcon->GetNode().IsShown());
}

TEST_F(BagViewTest, AnItemAsksBeforeItIsDroppedOrSoldWhenItDeservesIt) {
    nolt::tagItem bound = Item(1, kPotion, 0);
    bound.byBind = 1;
    nolt::tagItem boundKeepsake = Item(2, kKeepsake, 1);
    boundKeepsake.byBind = 1;
    LoadBag({bound, boundKeepsake, Item(3, kKeepsake, 2), Item(4, kPotion, 3)}, {Equip(5, 4, 7), Equip(6, 5)});
    struct Case {
        std::int32_t slot;
        std::optional<std::string> drop;
        std::optional<std::string> sell;
    };
    const Case cases[] = {
        {0, "E_Client_101", std::nullopt},  // a bound item is sold like any other
        {1, "E_Client_101", "E_Client_104"}, {2, "E_Client_102", "E_Client_104"}, {3, std::nullopt, std::nullopt},
        {4, "E_Client_103", "E_Client_105"}, {5, std::nullopt, std::nullopt},     {6, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(GameItemConfirm::DropRemindKey(*Slot(c.slot)), c.drop);
        EXPECT_EQ(GameItemConfirm::SellRemindKey(*Slot(c.slot)), c.sell);
    }
}

TEST_F(BagViewTest, TheSplitNumberStaysWithinTheStack) {
    LoadBag({Item(1, kPotion, 0, 10), Item(2, kPotion, 1, 1)});
    GameItemSplitView::OpenFor(Slot(1));
    EXPECT_FALSE(Split().IsShown());

    GameItemSplitView::OpenFor(Slot(0));
    ASSERT_TRUE(Split().IsShown());
    EXPECT_EQ(Split().splitNumInput->Text(), "1");
    const std::pair<std::string_view, std::string_view> typed[] = {{"15", "9"}, {"0", "1"}, {"4", "4"},
                                                                   {"x2", "1"}, {"", "1"},  {"-3", "1"}};
    for (const auto& [text, shown] : typed) {
        Split().splitNumInput->SetText(text);
        Split().OnSplitNumChanged();
        EXPECT_EQ(Split().splitNumInput->Text(), shown) << text;
    }
    for (int i = 0; i < 12; ++i) Split().AddSplitNum();
    EXPECT_EQ(Split().SplitNum(), 9);
    Split().StepSplitNum(-1);
    EXPECT_EQ(Split().splitNumInput->Text(), "8");
}

TEST_F(BagViewTest, ASplitIntoAFullBagTellsThePlayerAndKeepsTheBoxOpen) {
    std::vector<nolt::tagItem> items;
    for (std::int16_t i = 0; i < kBagSize; ++i) items.push_back(Item(i + 1, kPotion, i, 10));
    LoadBag(items);
    GameItemSplitView::OpenFor(Slot(2));
    Split().SetSplitNum(3);
    Split().OnOkClicked();
    EXPECT_TRUE(Split().IsShown());
    EXPECT_EQ(Split().SplitNum(), 3);
    EXPECT_EQ(TipText(), "Your bag is full.");
    Split().OnCancelClicked();
    EXPECT_FALSE(Split().IsShown());
}

TEST_F(BagViewTest, RecyclingWithoutAKindAsksForOneAndAnUntypedSwitchNeverTurnsOn) {
    LoadBag({Item(1, kTrophy, 0, 3), Item(2, kPotion, 1)});
    OpenBag();
    Bag().DoRecycleItems();
    RunFrames();
    EXPECT_THAT(LogLines(), ElementsAre("请先设置回收的类型!"));
    EXPECT_TRUE(root->IsViewOpened(RecycleSettingView::kViewName));

    auto& untyped = Get<engine::Toggle>("views/RecycleSettingView/untyped");
    EXPECT_FALSE(untyped.IsOn());
    untyped.SetOn(true);
    EXPECT_FALSE(untyped.IsOn());
    EXPECT_THAT(PlayerSetting::Instance().enabledRecycleTypes, IsEmpty());

    // The bag beside marks the items of a kind as soon as it is enabled.
    EXPECT_FALSE(Cell(0).recycleShow->IsShown());
    Get<engine::Toggle>("views/RecycleSettingView/trophies").SetOn(true);
    EXPECT_THAT(PlayerSetting::Instance().enabledRecycleTypes, ElementsAre(4));
    EXPECT_TRUE(Cell(0).recycleShow->IsShown());
    EXPECT_FALSE(Cell(1).recycleShow->IsShown());
    Get<engine::Toggle>("views/RecycleSettingView/trophies").SetOn(false);
    EXPECT_THAT(PlayerSetting::Instance().enabledRecycleTypes, IsEmpty());
    EXPECT_FALSE(Cell(0).recycleShow->IsShown());
}

TEST_F(BagViewTest, TheRecycleSettingsAreSavedOnClosingOnlyAfterAChange) {
    root->OpenView(RecycleSettingView::kViewName);
    RunFrames();
    root->CloseView(RecycleSettingView::kViewName);
    root->OpenView(RecycleSettingView::kViewName);
    RunFrames();
    Get<engine::Toggle>("views/RecycleSettingView/gear").SetOn(true);
    auto& automatic = Get<gamebase::SelectableButton>("views/RecycleSettingView/auto");
    automatic.OnClick(engine::PointerEvent{});
    EXPECT_TRUE(PlayerSetting::Instance().enabledAutoRecycle);
    root->CloseView(RecycleSettingView::kViewName);
    PlayerSetting::Instance().enabledAutoRecycle = false;
    root->OpenView(RecycleSettingView::kViewName);
    RunFrames();
    EXPECT_TRUE(Get<engine::Toggle>("views/RecycleSettingView/gear").IsOn());
    EXPECT_FALSE(automatic.Selected());
    root->CloseView(RecycleSettingView::kViewName);
    // Sorting marks the end of what the views sent.
    Bag().SortBag();
    RunFrames(2);
    const auto saved = Read<nolt::NET_C2S_Set_Operation_Data>();
    EXPECT_TRUE(saved.has_value());
    const auto sort = Read<nolt::NET_SIC_stack_item>();
    ASSERT_TRUE(sort.has_value());
    EXPECT_EQ(sort->eConType, kBag);
}

TEST_F(BagViewTest, TheBagFullMarkShowsWhileNoSlotIsEmpty) {
    root->RefreshShowBagFull();
    EXPECT_FALSE(root->bagFullShow->IsShown());
    std::vector<nolt::tagItem> items;
    for (std::int16_t i = 0; i < kBagSize; ++i) items.push_back(Item(i + 1, kPotion, i));
    LoadBag(items);
    root->RefreshShowBagFull();
    EXPECT_TRUE(root->bagFullShow->IsShown());
    LoadBag({Item(1, kPotion, 0)});
    root->RefreshShowBagFull();
    EXPECT_FALSE(root->bagFullShow->IsShown());
}

}  // namespace
}  // namespace game
