/*
 * Drives a warehouse view, built from a JSON template, against the real data cache and a connected
 * game channel. The tests fill the cache directly, read the cells and the size label back, and tap
 * cells by calling their click handler. What the view asks of the server is then read from the
 * channel as messages, in the order they were sent. Nothing answers those requests, so the cache
 * stays as the test left it and the same item can be asked for twice. The fixture builds the view
 * before any items exist, and each test chooses when they arrive.
 */
#include <any>

#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameWareItem.h"
#include "gameCore/views/items/GameWareView.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/ItemMoves.h"

namespace game {
namespace {

using data::config::ItemTmpl;

// The first test reads icon 41, glow 3 and a count back from the cell, so a change to the potion's
// row must be followed there.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1001, "name": "Healing potion", "icon": 41, "glow": 3},
    {"id": 1002, "name": "Iron ore", "icon": 42, "glow": 40}]})";

/// The interface root with the item tooltip and the warehouse among its views, over a grid of cells with an icon, a
/// selection look, a count and a bind mark.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "itemPopupBox": "$popup" } }],
  "children": [
    { "id": "popup", "name": "popup", "shown": false, "rect": { "sizeDelta": [1280, 720] }, "components": [{ "component": "GameItemPopupBox" }] },
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "WareView", "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "GameWareView", "fields": { "itemGrids": "$grid", "sizeInfo": "$size" } }],
          "children": [
            { "id": "size", "rect": {}, "components": [{ "component": "Label", "fields": { "text": "layout" } }] },
            { "id": "grid", "rect": { "sizeDelta": [600, 600] },
              "components": [{ "component": "CustomGridView", "fields": { "groupNum": 4, "groupSize": 64, "autoResetPivot": false } }],
              "children": [
                { "name": "cell", "rect": { "sizeDelta": [64, 64] },
                  "components": [{ "component": "Image" }, { "component": "GameWareItem", "fields": { "itemIcon": "$icon",
                     "selectShow": "$mark", "itemNum": "$count", "itemCorner": "$corner" } }],
                  "children": [
                    { "id": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
                    { "id": "mark", "shown": false, "rect": {}, "components": [{ "component": "Image" }] },
                    { "id": "count", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "corner", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] }
                  ] }
              ] }
          ] }
      ] }
  ]
})";

// The serial names one stack in later change and removal messages, while the slot counts from zero
// inside its container. Bind is left at 0 unless a test asks for a bound item.
nolt::tagItem Item(std::int64_t serial, std::int32_t tmpl, std::int32_t container, std::int16_t slot,
                   std::int16_t count, std::uint8_t bind = 0) {
    return {.n64_serial = serial,
            .dw_data_id = tmpl,
            .n16Num = count,
            .byBind = bind,
            .eConType = container,
            .n16Index = slot};
}

/// A bag of 8 slots and a warehouse of 6 with potions (5 of them, bound) in slot 0 and one ore in slot 2; a potion
/// in bag slot 1.
class WareViewTest : public test::GameChannelTest {
protected:
    WareViewTest() {
        ItemTmpl::AddConfigsByJson(kItems);
        // An earlier test's containers would fill the grid at once, and the first test needs it
        // empty.
        DataCache::ClearInstance();
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        TakeErrors();
        view = GameUI::Instance()->FindView<GameWareView>("WareView");
    }

    ~WareViewTest() override {
        // The interface goes first, so that no view is left over the cache and the templates
        // cleared after it.
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        ItemTmpl::ClearConfigs();
    }

    // Called by each test rather than by the constructor, so that the state before the items can
    // be checked too.
    static void FillContainers() {
        nolt::NET_SIS_get_role_init_state_item items;
        items.n16SzBag = 8;
        items.n16SzRoleWare = 6;
        items.byData = {Item(71, 1001, Constants::EICT_RoleWare, 0, 5, 1),
                        Item(72, 1002, Constants::EICT_RoleWare, 2, 1), Item(81, 1001, Constants::EICT_Bag, 1, 2)};
        DataCache::Instance().InitPlayerRoleItemsData(std::move(items));
    }

    static GameItemPopupBox& Popup() { return *GameUI::Instance()->itemPopupBox; }

    // Lays the grid out on the spot, so a change can be read without running a frame. The result
    // is not checked for null, so the index must be that of an existing cell.
    GameWareItem& Cell(int index) const {
        view->ItemGrids()->LayOutNow();
        return *view->ItemGrids()->GetItemControl(index)->GetComponent<GameWareItem>();
    }
    // Goes straight to the handler without a hit test. The time between two taps is whatever
    // RunSeconds has let pass.
    void Tap(int index) { Cell(index).OnClick(engine::PointerEvent{}); }

    static std::shared_ptr<GameItemGrid> Slot(std::int32_t container, std::size_t index) {
        return DataCache::Instance().GetItemsContainer(container)->at(index);
    }

    GameWareView* view = nullptr;
};

TEST_F(WareViewTest, BeforeTheItemsTheGridIsEmptyAndTheLabelKeepsItsLayoutTextThenTheSlotsShowTheirItems) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemGrids()->ItemCount(), 0);
    EXPECT_EQ(view->sizeInfo->Text(), "layout");

    FillContainers();
    ASSERT_EQ(view->ItemGrids()->ItemCount(), 6);
    // The label counts filled slots, not pieces: five potions and one ore are six pieces, but they
    // fill two of the six slots.
    EXPECT_EQ(view->sizeInfo->Text(), "仓库格子:2/6");
    EXPECT_TRUE(Cell(0).itemIcon->GetNode().IsShown());
    EXPECT_EQ(Cell(0).itemIcon->iconId, 41);
    EXPECT_EQ(Cell(0).itemIcon->glow, 3);
    EXPECT_EQ(Cell(0).itemNum->Text(), "5");
    // The corner's state follows the bind mark: the potions were added with bind 1, and the empty
    // slot below gives 0.
    EXPECT_EQ(Cell(0).itemCorner->CurrentState(), 1);
    // A stack of one shows no count; an empty slot shows nothing.
    EXPECT_EQ(Cell(2).itemNum->Text(), "");
    EXPECT_FALSE(Cell(1).itemIcon->GetNode().IsShown());
    EXPECT_EQ(Cell(1).itemCorner->CurrentState(), 0);
}

TEST_F(WareViewTest, OnlyTheWarehousesOwnChangesRedrawCellsAndAnyChangeRecountsTheLabel) {
    FillContainers();
    // A marker text: if cell 0 were redrawn, its count of 5 would be written over it.
    Cell(0).itemNum->SetText("untouched");
    nolt::NET_SIS_item_add more;
    more.eConType = Constants::EICT_Bag;
    more.n16Index = 1;
    more.n64_serial = 81;
    more.n16Num = 3;
    // The bag's potions go from 2 to 3 here, which is no business of the warehouse's cells.
    DataCache::Instance().ChangeItemNum(more);
    EXPECT_EQ(Cell(0).itemNum->Text(), "untouched");

    nolt::NET_SIS_item_remove gone;
    gone.eConType = Constants::EICT_RoleWare;
    gone.n64_serial = 72;
    gone.n16Index = 2;
    gone.n16Num = 0;
    DataCache::Instance().RemoveItem(gone);
    // The ore was the only stack in slot 2, so its icon goes and the label falls from 2/6 to 1/6.
    EXPECT_FALSE(Cell(2).itemIcon->GetNode().IsShown());
    EXPECT_EQ(view->sizeInfo->Text(), "仓库格子:1/6");
}

TEST_F(WareViewTest, ADoubleTapTakesAnItemOutAndASlowOneDoesNotAndAnEmptySlotIsOnlySelected) {
    FillContainers();
    Tap(1);
    EXPECT_EQ(view->ItemGrids()->SelectedIndex(), 1);
    EXPECT_TRUE(Cell(1).selectShow->IsShown());

    EXPECT_FALSE(Popup().IsShown());

    // Two taps 0.35 seconds apart show the tooltip twice, with the one action that brings the item to the bag.
    Tap(2);
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(Popup().MenuShowFlag(), GameItemPopupBox::kMenuFlagPutToBag);
    // The tooltip holds the very slot object of the cache, not an equal copy, as the shared
    // pointers are compared.
    EXPECT_EQ(Popup().MenuContext(), Slot(Constants::EICT_RoleWare, 2));
    Popup().Hide();
    // With the 0.25 seconds below, this puts the limit for a double tap between the two values.
    // The tooltip is hidden before each tap, so that only the new tap can show it.
    RunSeconds(0.35);
    Tap(2);
    EXPECT_TRUE(Popup().IsShown());
    Popup().Hide();
    // Two taps 0.25 seconds apart are a double tap, which takes the item out and shows nothing.
    RunSeconds(0.25);
    Tap(2);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(view->ItemGrids()->SelectedIndex(), 2);
    // The button acts on the selected slot, still 2 after the double tap. The two requests
    // therefore both name serial 72: one from the double tap and one from here.
    view->OnTakeOutClicked();
    RunFrames(2);
    for (const std::int64_t serial : {72, 72}) {
        const auto asked = Read<nolt::NET_SIC_item_position_change_extend>();
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->n64Serial1, serial);
        EXPECT_EQ(asked->eConTypeSrc, Constants::EICT_RoleWare);
        EXPECT_EQ(asked->eConTypeDst, Constants::EICT_Bag);
        // No slot index is negative: the request names the bag but no place in it.
        EXPECT_EQ(asked->n16PosDst, -1);
    }
}

TEST_F(WareViewTest, ABagItemDoubleTappedWhileOpenGoesInAndOtherEventsAreNotTaken) {
    FillContainers();
    // The right item under another event name, then the right name with a number in place of a
    // slot: both are refused with false, and neither may send a request, since the first one read
    // below must be for serial 81.
    EXPECT_FALSE(view->OnViewEvent("OtherEvent", std::any(Slot(Constants::EICT_Bag, 1))));
    EXPECT_FALSE(view->OnViewEvent(GameBagItem::kDoubleClickedEvent, std::any(7)));
    EXPECT_TRUE(GameUI::Instance()->viewManager->SendViewEvent(GameBagItem::kDoubleClickedEvent,
                                                               std::any(Slot(Constants::EICT_Bag, 1))));
    view->OnSortClicked();
    RunFrames(2);
    const auto put = Read<nolt::NET_SIC_item_position_change_extend>();
    ASSERT_TRUE(put.has_value());
    EXPECT_EQ(put->n64Serial1, 81);
    EXPECT_EQ(put->eConTypeSrc, Constants::EICT_Bag);
    EXPECT_EQ(put->eConTypeDst, Constants::EICT_RoleWare);
    // Messages are read in the order they were sent, so the move must be read before the sorting.
    const auto sort = Read<nolt::NET_SIC_stack_item>();
    ASSERT_TRUE(sort.has_value());
    EXPECT_EQ(sort->eConType, Constants::EICT_RoleWare);
}

}  // namespace
}  // namespace game
