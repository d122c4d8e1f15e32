/*
 * Checks which requests the bag, the confirm box, the split box, the use offer and the quick-use
 * button send. A test loads items into bag slots, runs an action, lets a few frames pass and reads
 * the request back. Where nothing should be sent, Mark sends a sort request and NextIsMark checks
 * that it is the first to arrive. Several tests swap the item in a slot between the question and
 * the answer, because that is when an action could hit the wrong item.
 */
#include <gmock/gmock.h>

#include "engine/input/Handlers.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/UseItemRemind.h"
#include "gameCore/ui/UseItemShortcut.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/GameItemConfirm.h"
#include "gameCore/views/items/GameItemSplitView.h"
#include "gameCore/views/items/ItemTmplImage.h"
#include "gameCore/views/items/ItemViewsFixture.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"

namespace game {
namespace {

using testing::ElementsAre;

// Group 1 names item 1003, and the quick-use test asks for it by the group's id, not by the
// item's.
constexpr std::string_view kAutoUse = R"({"data": [
    {"id": 1, "type": 1, "items": [1003], "items2": [], "buffGroupId": 0, "cd": 3.0}
]})";

/// What the bag's actions send, read in order up to the sort request that the test sends last as a mark.
class ItemActionsViewTest : public test::ItemViewsFixture {
protected:
    ItemActionsViewTest() { data::config::AutoUseItem::AddConfigsByJson(kAutoUse); }
    ~ItemActionsViewTest() override { data::config::AutoUseItem::ClearConfigs(); }

    GameBagView& Bag() { return Get<GameBagView>("views/BagView"); }
    GameItemSplitView& Split() { return Get<GameItemSplitView>("boxes/GameItemSplitView"); }

    GameBagItem& Cell(std::int32_t index) {
        // The grid is laid out first, and the control is then used without a null check, so the
        // index must be a cell that has a control after that.
        Bag().mBagGrids->LayOutNow();
        return *Bag().mBagGrids->GetItemControl(index)->GetComponent<GameBagItem>();
    }

    /// Ends what the test sends, so that reading up to it shows whether anything went before.
    void Mark() {
        // The sort request goes through the open or closed bag view alike, and the frames give it
        // time to go out before it is read.
        Bag().SortBag();
        RunFrames(2);
    }
    bool NextIsMark() { return Read<nolt::NET_SIC_stack_item>().has_value(); }

    void OpenBag() {
        root->OpenView("BagView");
        RunFrames();
    }
};

TEST_F(ItemActionsViewTest, AConfirmedDropActsOnlyOnTheItemThatWasAskedAbout) {
    nolt::tagItem bound = Item(7, kPotion, 0);
    // The binding is the reason to ask here, and the question names it. The keepsake in slot 1 is
    // asked about without being bound.
    bound.byBind = 1;
    LoadBag({bound, Item(8, kKeepsake, 1)});
    GameItemConfirm::ConfirmDrop(Slot(0));
    ASSERT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "Bound. Drop it?");
    AnswerOk();
    RunFrames(2);
    const auto drop = Read<nolt::item::NET_SIC_role_putdown_item>();
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->n64_serial, 7);
    EXPECT_EQ(drop->by_type, 1);

    // While the box is open the server puts another item into the slot: OK then sends nothing.
    GameItemConfirm::ConfirmSell(Slot(1));
    ASSERT_TRUE(AsksPlayer());
    // Template and slot are the same as before and only the serial differs, 9 instead of 8, so the
    // serial is what has to be compared on OK.
    Slot(1)->Init(Item(9, kKeepsake, 1));
    AnswerOk();
    Mark();
    EXPECT_TRUE(NextIsMark());
}

TEST_F(ItemActionsViewTest, AnItemWithoutAReasonToAskGoesAtOnce) {
    // An unbound potion gives no reason to ask, so the sale goes out without a box.
    LoadBag({Item(7, kPotion, 0, 3)});
    OpenBag();
    Bag().SetSelectItem(Slot(0));
    Bag().OnFuncButtonClicked(GameBagView::kFuncSell);
    EXPECT_FALSE(AsksPlayer());
    RunFrames(2);
    const auto sale = Read<nolt::item::NET_SIC_sell_to_shop>();
    ASSERT_TRUE(sale.has_value());
    EXPECT_EQ(sale->n64_itemserial, 7);

    // No selection, or an empty one, does nothing.
    Bag().SetSelectItem(Slot(3));
    Bag().OnFuncButtonClicked(GameBagView::kFuncDrop);
    Bag().OnFuncButtonClicked(GameBagView::kFuncSell);
    Bag().OnFuncButtonClicked(GameBagView::kFuncSplit);
    Mark();
    EXPECT_TRUE(NextIsMark());
    EXPECT_FALSE(Split().IsShown());
}

TEST_F(ItemActionsViewTest, TheSplitGoesToTheFirstEmptySlotUnlessTheStackChangedMeanwhile) {
    std::vector<nolt::tagItem> items;
    // Serials 1 to 7 fill slots 0 to 6, so slot 2 holds serial 3 and the first empty slot is 7, as
    // the request below shows.
    for (std::int16_t i = 0; i < 7; ++i) items.push_back(Item(i + 1, kPotion, i, 10));
    LoadBag(items);
    GameItemSplitView::OpenFor(Slot(2));
    // The box shows the stack it splits.
    ASSERT_TRUE(Split().itemIcon);
    EXPECT_EQ(Split().itemIcon->ItemTmpl(), Slot(2)->tmpl());
    EXPECT_EQ(TextOf("boxes/GameItemSplitView/itemName"), "Healing Potion");
    Split().SetSplitNum(3);
    Split().OnOkClicked();
    EXPECT_FALSE(Split().IsShown());
    RunFrames(2);
    const auto split = Read<nolt::NET_SIC_item_position_change>();
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->eConType, kBag);
    EXPECT_EQ(split->n64_serial, 3);
    EXPECT_EQ(split->n16Num, 3);
    EXPECT_EQ(split->n16PosDst, 7);

    GameItemSplitView::OpenFor(Slot(4));
    // Again template and amount stay the same, 10 potions, while serial 5 becomes 20. The box
    // closes on OK but sends nothing.
    Slot(4)->Init(Item(20, kPotion, 4, 10));
    Split().OnOkClicked();
    EXPECT_FALSE(Split().IsShown());
    Mark();
    EXPECT_TRUE(NextIsMark());
}

TEST_F(ItemActionsViewTest, ASecondTapOnTheSameCellUsesTheItemWhileTapsOnTwoCellsDoNot) {
    LoadBag({Item(1, kPotion, 0, 3), Item(2, kPotion, 1, 3)});
    OpenBag();
    const engine::PointerEvent tap;
    Cell(0).OnClick(tap);
    // The pause is short, so it is the change of cell and not the time that keeps the second tap
    // from using the item.
    RunSeconds(0.25);
    Cell(1).OnClick(tap);
    EXPECT_EQ(Bag().SelectItem(), Slot(1));
    Mark();
    EXPECT_TRUE(NextIsMark());

    RunSeconds(0.1);
    // This is the second tap on cell 1 in a row, so the item with serial 2 is used; the first one
    // had only selected it.
    Cell(1).OnClick(tap);
    RunFrames(2);
    const auto use = Read<nolt::NET_SIC_use_item>();
    ASSERT_TRUE(use.has_value());
    EXPECT_EQ(use->n64ItemID, 2);
}

TEST_F(ItemActionsViewTest, TheOfferUsesWhatItsSlotHoldsWhenThePlayerTaps) {
    LoadBag({Item(1, kPotion, 0, 3)});
    root->ShowUseItemRemind(Slot(0));
    // The offer was made for serial 1, but it refers to the slot, so the tap uses serial 5.
    Slot(0)->Init(Item(5, kPotion, 0, 2));
    root->useItemRemind->OnUseClicked();
    EXPECT_FALSE(root->useItemRemind->GetNode().IsShown());
    RunFrames(2);
    const auto use = Read<nolt::NET_SIC_use_item>();
    ASSERT_TRUE(use.has_value());
    EXPECT_EQ(use->n64ItemID, 5);

    // Once the slot is empty the button only hides the offer.
    root->ShowUseItemRemind(Slot(0));
    Slot(0)->Clear();
    root->useItemRemind->OnUseClicked();
    EXPECT_FALSE(root->useItemRemind->GetNode().IsShown());
    Mark();
    EXPECT_TRUE(NextIsMark());
}

TEST_F(ItemActionsViewTest, AQuickUseButtonDrinksTheGroupsPotionOrSaysThereIsNone) {
    UseItemShortcut shortcut;
    LoadBag({Item(1, kBook, 0)});
    EXPECT_EQ(UseItemShortcut::CountInBag(1), 0);
    shortcut.OnUseShortcutItemClicked(1);
    EXPECT_EQ(TipText(), "No healing potion left.");

    LoadBag({Item(1, kBook, 0), Item(4, kPotion, 3, 2), Item(5, kPotion, 6, 7)});
    // The count adds up the stacks, 2 + 7 = 9, and leaves the book out. A group that is not in the
    // table counts 0.
    EXPECT_EQ(UseItemShortcut::CountInBag(1), 9);
    EXPECT_EQ(UseItemShortcut::CountInBag(9), 0);
    shortcut.OnUseShortcutItemClicked(1);
    RunFrames(2);
    const auto use = Read<nolt::NET_SIC_use_item>();
    ASSERT_TRUE(use.has_value());
    // Either stack is a right answer; the test does not fix which one is used first.
    EXPECT_THAT(use->n64ItemID, testing::AnyOf(4, 5));
}

TEST_F(ItemActionsViewTest, RecyclingSendsTheBagsItemsOfTheEnabledKinds) {
    LoadBag({Item(1, kPotion, 0, 3)});
    OpenBag();
    // The setting stays on for both halves of the test. In the first the bag holds only a potion,
    // which is not of that kind, so a notice is logged.
    PlayerSetting::Instance().AddRecycleType(4);
    Bag().DoRecycleItems();
    RunFrames();
    EXPECT_THAT(LogLines(), ElementsAre("背包中没有可回收的物品!"));

    LoadBag({Item(1, kPotion, 0, 3), Item(2, kTrophy, 1, 5), Item(3, kTrophy, 5)}, {Equip(4, 2)});
    Bag().DoRecycleItems();
    RunFrames(2);
    const auto recycle = Read<nolt::equip::NET_SIC_Decompose_begin>();
    ASSERT_TRUE(recycle.has_value());
    EXPECT_EQ(recycle->nConType, kBag);
    // The request lists one serial for each stack, whatever its amount, so the five trophies of
    // serial 2 are one entry. The potion and the piece of equipment stay out.
    EXPECT_THAT(recycle->decomposeid, ElementsAre(2, 3));
}

}  // namespace
}  // namespace game
