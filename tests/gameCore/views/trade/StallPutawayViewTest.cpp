/*
 * Follows items from the bag to an opened stall. A double tap opens the pricing box, its OK fills
 * the first free slot of the set-up view, and the start sends the filled slots under a typed name.
 * The slots refer to bag items by serial, so the tests also change the bag behind an open box or a
 * closed view. Texts, item templates and player data live in shared singletons, which the fixture
 * fills before it creates the interface and empties afterwards. A test loads the bag first and
 * opens the view before it taps anything.
 */
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/StallItemDelistingView.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "gameCore/views/trade/StallPutawayConfirm.h"
#include "gameCore/views/trade/StallPutawayItem.h"
#include "gameCore/views/trade/StallPutawayView.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/stall/Stall.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

/// The interface root with the item tooltip, the set-up view (a grid of rows), a stand-in for the stall view that a
/// successful opening shows, and the pricing, take-back and naming boxes.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes",
    "itemPopupBox": "$popup" } }],
  "children": [
    { "id": "popup", "name": "popup", "shown": false, "rect": { "sizeDelta": [1280, 720] }, "components": [{ "component": "GameItemPopupBox" }] },
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "StallPutawayView", "shown": false, "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "StallPutawayView", "fields": { "stallItemListView": "$grid" } }],
          "children": [
            { "id": "grid", "name": "grid", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
              "components": [{ "component": "CustomGridView", "fields": { "groupNum": 2, "groupSize": 76, "autoResetPivot": false } }],
              "children": [
                { "name": "row", "rect": { "sizeDelta": [270, 76] },
                  "components": [{ "component": "Image" }, { "component": "StallPutawayItem", "fields": {
                    "itemName": "$rowName", "itemIcon": "$rowIcon", "priceType": "$rowCoin", "price": "$rowPrice",
                    "itemNum": "$rowCount" } }],
                  "children": [
                    { "id": "rowIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
                    { "id": "rowName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "rowCoin", "name": "coin", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
                    { "id": "rowPrice", "name": "price", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "rowCount", "name": "count", "rect": {}, "components": [{ "component": "Label" }] }
                  ] }
              ] }
          ] },
        { "name": "StallView", "shown": false, "rect": {}, "components": [{ "component": "GameView" }] }
      ] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "StallItemListingView", "shown": false, "rect": { "sizeDelta": [400, 400] },
          "components": [{ "component": "StallItemListingView", "fields": { "itemName": "$lName", "itemIcon": "$lIcon",
            "itemNum": "$lCount", "selectCoin4": "$lGems", "selectCoin1": "$lSilver", "priceInput": "$lPrice", "desc": "$lDesc" } }],
          "children": [
            { "id": "lName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "lIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
            { "id": "lCount", "name": "count", "rect": {}, "components": [{ "component": "Label" }] },
            { "name": "coins", "rect": {}, "components": [{ "component": "ToggleGroup" }],
              "children": [
                { "id": "lGems", "name": "gems", "rect": {}, "components": [{ "component": "Image" }, { "component": "Toggle", "fields": { "onValueChanged": "OnPriceTypeSelectChanged" } }] },
                { "id": "lSilver", "name": "silver", "rect": {}, "components": [{ "component": "Image" }, { "component": "Toggle", "fields": { "onValueChanged": "OnPriceTypeSelectChanged" } }] }
              ] },
            { "id": "lPrice", "name": "price", "rect": {}, "components": [{ "component": "InputField" }] },
            { "id": "lDesc", "name": "desc", "rect": {}, "components": [{ "component": "Label" }] }
          ] },
        { "name": "StallItemDelistingView", "shown": false, "rect": { "sizeDelta": [400, 400] },
          "components": [{ "component": "StallItemDelistingView", "fields": { "itemName": "$dName", "itemIcon": "$dIcon",
            "priceType": "$dCoin", "price": "$dPrice", "desc": "$dDesc" } }],
          "children": [
            { "id": "dName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
            { "id": "dCoin", "name": "coin", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
            { "id": "dPrice", "name": "price", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dDesc", "name": "desc", "rect": {}, "components": [{ "component": "Label" }] }
          ] },
        { "name": "StallPutawayConfirm", "shown": false, "rect": { "sizeDelta": [400, 300] },
          "components": [{ "component": "StallPutawayConfirm", "fields": { "stallName": "$name" } }],
          "children": [{ "id": "name", "name": "name", "rect": {}, "components": [{ "component": "InputField" }] }] }
      ] }
  ]
})";

/// A potion of recommended price 100 between 10 and 5000, an ore of 20 between 1 and 40, and a keepsake that may not
/// be sold.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1003, "name": "Healing Potion", "icon": 85, "glow": 2, "stack_number": 99, "putawayBool": 1,
     "recommendPrice": 100, "bottomPrice": 10, "maxPrice": 5000},
    {"id": 1004, "name": "Iron Ore", "icon": 42, "stack_number": 99, "putawayBool": 1,
     "recommendPrice": 20, "bottomPrice": 1, "maxPrice": 40},
    {"id": 1503, "name": "Warden's Hide", "icon": 76, "putawayBool": 0}
]})";

// In E_Client_201 the places are the tax, the income and the currency's name, so 5, 285 and Coin_4
// give "5% tax, 285 Gems". The number in E_Stall_3 is the result code of a refused start.
constexpr std::string_view kTexts =
    "Coin_1:Silver\nCoin_4:Gems\n"
    "E_Client_201:{0}% tax, {1} {2}\n"
    "E_Client_203:Gone from the bag.\nE_Client_204:Bad name.\nE_Client_205:Not for sale.\nE_Client_207:Stall full.\n"
    "E_Stall_3:You are too far from the market.\n";

// Both the container type written into the test items and the key by which Slot finds the bag, so
// the two have to agree.
constexpr std::int32_t kBag = 1;
constexpr std::int32_t kPotion = 1003;
constexpr std::int32_t kOre = 1004;
constexpr std::int32_t kHide = 1503;
constexpr std::int32_t kRoleId = 77;

// Gives each test its own interface, player and channel. The helpers use the entry points a
// player's taps would reach, such as the view event of the bag and the click methods of the boxes,
// so the checks between view and boxes run as well.
class StallPutawayViewTest : public ::test::GameChannelTest {
protected:
    // Leftovers of an earlier test are dropped first. Texts, templates, the three slots, the tax
    // of 5 % and the role are then in place before the interface is created, so its components
    // find them from their first frame on.
    StallPutawayViewTest() {
        DataCache::ClearInstance();
        shell = &test::MakeShell().GetNode();
        StringConfig::LoadFromFile(kTexts);
        data::config::ItemTmpl::AddConfigsByJson(kItems);
        config.stallGridNum = 3;
        config.trade_tax = 5;
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = kRoleId;
        // The name is stored as UTF-16 in a fixed array of the message. It comes back later as the
        // start of the suggested stall name.
        sulo::CodingHelper::EncodeUnicode("Ayla", role.sz_role_name);
        DataCache::Instance().InitPlayerRoleAttData(role);
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        root = GameUI::Instance();
        RunFrames();
        TakeErrors();
    }

    // The interface goes first, while the data its views refer to still exists. The singletons are
    // emptied after it, since they outlive the fixture and would otherwise carry over into the
    // next test.
    ~StallPutawayViewTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        data::config::ItemTmpl::ClearConfigs();
        StringConfig::Clear();
    }

    // The serial identifies one stack and tmplId its kind, so several ores here share a template
    // and differ by serial. The index is the place in the bag.
    static nolt::tagItem Item(std::int64_t serial, std::int32_t tmplId, std::int16_t index, std::int16_t num = 1) {
        return {.n64_serial = serial, .dw_data_id = tmplId, .n16Num = num, .eConType = kBag, .n16Index = index};
    }
    static void LoadBag(std::vector<nolt::tagItem> items) {
        // The bag gets eight places, so items belong at indexes 0 to 7.
        nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 8, .n16SzRoleWare = 4};
        block.byData = std::move(items);
        DataCache::Instance().InitPlayerRoleItemsData(std::move(block));
    }
    // Hands out the live slot, not a snapshot: Init or Clear on it changes the bag in place,
    // without going through DataCache::RemoveItem.
    static std::shared_ptr<GameItemGrid> Slot(std::int32_t index) {
        return (*DataCache::Instance().GetItemsContainer(kBag)).at(static_cast<std::size_t>(index));
    }

    void OpenView() {
        root->OpenView(StallPutawayView::kName);
        RunFrames();
    }
    StallPutawayView& View() { return *root->FindView<StallPutawayView>(StallPutawayView::kName); }
    StallItemListingView& Listing() { return *root->GetConfirmBox<StallItemListingView>(); }
    StallItemDelistingView& Delisting() { return *root->GetConfirmBox<StallItemDelistingView>(); }
    StallPutawayConfirm& Naming() { return *root->GetConfirmBox<StallPutawayConfirm>(); }
    StallPutawayItem& Row(std::int32_t index) {
        // Lays the grid out before the lookup, so a row can be checked right after a change
        // without running a frame.
        View().stallItemListView->LayOutNow();
        return *View().stallItemListView->GetItemControl(index)->GetComponent<StallPutawayItem>();
    }

    /// As a double tap in the bag hands the slot to the shown views.
    bool DoubleTap(std::int32_t bagIndex) {
        // The event carries a shared pointer to the slot inside a std::any, and a receiver has to
        // cast to exactly that type. The result tells whether a view handled the event; a refused
        // item counts as handled too.
        return root->viewManager->SendViewEvent(GameBagItem::kDoubleClickedEvent, std::any(Slot(bagIndex)));
    }
    /// Prices the bag item through the listing box and confirms it.
    void Put(std::int32_t bagIndex, std::int32_t price, bool silver = false) {
        // A failed ASSERT leaves just this helper, and the calling test goes on. Read the first
        // failure when several follow one another.
        ASSERT_TRUE(DoubleTap(bagIndex));
        ASSERT_TRUE(Listing().IsShown());
        // The box starts in gems at each opening, so silver has to be chosen after the tap and
        // before OK.
        if (silver) {
            Listing().selectCoin1->SetOn(true);
        }
        Listing().priceInput->SetText(std::to_string(price));
        // The layout names no handler for the price field, so the typed text is reported by hand
        // before OK uses the price.
        Listing().OnPriceInputChanged();
        Listing().OnOkClicked();
    }
    // The tip lies in the shell, outside the interface root. While it is hidden the result is
    // empty, so a text left in the label does not pass for a tip on show.
    std::string TipText() const {
        const engine::Node* tip = shell->Find("tip");
        return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
    }
    // A reference that is not set gives "(none)", which keeps a missing label apart from an empty
    // one.
    std::string TextOf(const engine::Ref<engine::Label>& label) const { return label ? label->Text() : "(none)"; }

    // Borrowed pointer: the interface is destroyed through GameUI::DestoryInstance, not through
    // this field.
    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

// Needs no fixture, as SaleFee is called on the class and works from its two arguments. The total
// is the price apiece times the count.
TEST(StallFee, IsTheTaxRoundedUpAndNeverOverflows) {
    struct Case {
        std::int64_t total;
        std::int32_t tax;
        std::int64_t fee;
    };
    const std::vector<Case> cases{
        {300, 5, 15},  // 100 apiece for a stack of 3
        {1, 5, 1},     // the ceiling of 0.05
        {0, 5, 0},
        {1000, 0, 0},
        // Beyond a 32-bit product: 2,000,000,000 apiece for 999 at 5 %.
        {1'998'000'000'000, 5, 99'900'000'000},
    };
    // The tolerance is a millionth of the fee plus a half. For a fee of 15 that is just over 0.5,
    // so a whole number has to match exactly; for 99,900,000,000 it allows about 99,900 either
    // way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // The percentage is taken in single precision: within its rounding of the exact fee.
        EXPECT_NEAR(static_cast<double>(StallItemListingView::SaleFee(c.total, c.tax)), static_cast<double>(c.fee),
                    static_cast<double>(c.fee) * 1e-6 + 0.5);
        // A product that wrapped around could show up as a fee below zero.
        EXPECT_GE(StallItemListingView::SaleFee(c.total, c.tax), 0);
    }
    EXPECT_EQ(StallItemListingView::SaleFee(300, 5), 15);
    EXPECT_EQ(StallItemListingView::SaleFee(1, 5), 1);
}

TEST_F(StallPutawayViewTest, TheListingBoxKeepsThePriceWithinTheItemsLimitsAndShowsTheIncome) {
    LoadBag({Item(7, kPotion, 0, 3), Item(8, kOre, 1, 1)});
    OpenView();
    ASSERT_TRUE(DoubleTap(0));
    // The same box object serves both items of this test, so whatever the first leaves behind has
    // to be reset by the second opening.
    StallItemListingView& box = Listing();
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(TextOf(box.itemName), "Healing Potion");
    EXPECT_EQ(box.itemIcon->iconId, 85);
    EXPECT_EQ(box.itemIcon->glow, 2);
    EXPECT_EQ(TextOf(box.itemNum), "3");
    EXPECT_EQ(box.CurrentPriceType(), 4);
    EXPECT_TRUE(box.selectCoin4->IsOn());
    EXPECT_FALSE(box.selectCoin1->IsOn());
    // The recommended price for a stack of 3: 300 less the 5 % tax.
    EXPECT_EQ(box.priceInput->Text(), "100");
    EXPECT_EQ(TextOf(box.desc), "5% tax, 285 Gems");

    // A typed text and the price the box settles on. Text that is no number, an empty one and a
    // number too large for 32 bits fall back to the recommended 100. A readable number outside
    // 10..5000 moves to the nearer bound, so 3 becomes 10 and 99999 becomes 5000.
    struct Typed {
        std::string_view text;
        std::int32_t price;
    };
    for (const Typed& typed : {Typed{"abc", 100}, Typed{"99999", 5000}, Typed{"3", 10}, Typed{"250", 250},
                               Typed{"99999999999", 100}, Typed{"", 100}}) {
        SCOPED_TRACE(typed.text);
        box.priceInput->SetText(typed.text);
        box.OnPriceInputChanged();
        EXPECT_EQ(box.CurrentPrice(), typed.price);
        EXPECT_EQ(box.priceInput->Text(), std::to_string(typed.price));
    }

    // A tap on the silver toggle changes the currency; the limits stay the item's.
    box.selectCoin1->OnClick(engine::PointerEvent{});
    // The last typed text was empty, so the price is back at 100 and the income is 285 again, now
    // in silver. The toggles share a group, which is why gems go off without a tap of their own.
    EXPECT_EQ(box.CurrentPriceType(), 1);
    EXPECT_FALSE(box.selectCoin4->IsOn());
    EXPECT_EQ(TextOf(box.desc), "5% tax, 285 Silver");

    // The next item starts over in gems at its own recommended price, and a single piece of 1 brings nothing.
    box.OnCancelClicked();
    ASSERT_TRUE(DoubleTap(1));
    EXPECT_EQ(box.CurrentPriceType(), 4);
    EXPECT_TRUE(box.selectCoin4->IsOn());
    EXPECT_FALSE(box.selectCoin1->IsOn());
    EXPECT_EQ(box.CurrentPrice(), 20);
    EXPECT_EQ(TextOf(box.itemNum), "");
    // The lowest price the ore allows. The fee of 0.05 is rounded up to 1, so 1 less 1 leaves 0.
    box.SetPriceNum(1);
    EXPECT_EQ(TextOf(box.desc), "5% tax, 0 Gems");
    // One above the ore's maximum of 40: a price set by code is held to the same limits as a typed
    // one.
    box.SetPriceNum(41);
    EXPECT_EQ(box.CurrentPrice(), 40);
}

TEST_F(StallPutawayViewTest, DoubleTapsPriceItemsIntoTheFirstFreeSlotsAndTakeThemBack) {
    LoadBag({Item(7, kPotion, 0, 3), Item(8, kOre, 1, 1), Item(9, kHide, 2), Item(10, kOre, 3, 5), Item(11, kOre, 4)});
    // The same kind as the sellable ores, so byBind alone can be the reason for its refusal below.
    // Item leaves that field unset, so the slot is filled a second time by hand.
    nolt::tagItem bound = Item(12, kOre, 5);
    bound.byBind = 1;
    Slot(5)->Init(bound);
    OpenView();

    Put(0, 120, true);
    EXPECT_FALSE(Listing().IsShown());
    // Kept for the whole test: the slots are filled and emptied in place, so slots[i] shows their
    // present state. Their number comes from stallGridNum.
    const auto& slots = View().ListingItemGrids();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->itemId, 7);
    EXPECT_EQ(slots[0]->priceType, 1);
    EXPECT_EQ(slots[0]->price, 120);
    EXPECT_EQ(slots[0]->itemNum, 3);
    EXPECT_EQ(TextOf(Row(0).itemName), "Healing Potion");
    EXPECT_EQ(TextOf(Row(0).price), "120");
    EXPECT_EQ(TextOf(Row(0).itemNum), "3");
    EXPECT_EQ(Row(0).priceType->CurrentState(), 1);

    Put(1, 30);
    EXPECT_EQ(slots[1]->itemId, 8);
    // A single piece shows no count; an empty row keeps the gem mark and shows nothing else.
    EXPECT_EQ(TextOf(Row(1).itemNum), "");
    EXPECT_EQ(TextOf(Row(2).itemName), "");
    EXPECT_EQ(TextOf(Row(2).price), "");
    EXPECT_EQ(Row(2).priceType->CurrentState(), 4);

    // What may not be sold, and what is bound, is refused.
    for (const std::int32_t refused : {2, 5}) {
        // Places 2 and 5 hold the keepsake and the bound ore. The view handles the tap, hence
        // true, but answers with a tip instead of the box.
        EXPECT_TRUE(DoubleTap(refused));
        EXPECT_FALSE(Listing().IsShown());
        EXPECT_EQ(TipText(), "Not for sale.");
    }

    // A prepared item offers itself to be taken back, with what it would have brought.
    ASSERT_TRUE(DoubleTap(0));
    // Serial 7 already lies in a slot, so the same tap now leads to the take-back box and not to a
    // second pricing.
    EXPECT_FALSE(Listing().IsShown());
    ASSERT_TRUE(Delisting().IsShown());
    EXPECT_EQ(TextOf(Delisting().itemName), "Healing Potion");
    EXPECT_EQ(TextOf(Delisting().price), "120");
    EXPECT_EQ(Delisting().priceType->CurrentState(), 1);
    // 120 apiece for 3 is 360; the tax of 5 % takes 18 and leaves 342. This wording does not come
    // from kTexts, unlike that of the pricing box.
    EXPECT_EQ(TextOf(Delisting().desc), "交易税 <color=#5AE554>5%</color>\n总收益 <color=#5AE554>342</color> 金币");
    Delisting().OnOkClicked();
    EXPECT_TRUE(slots[0]->IsEmpty());
    EXPECT_EQ(TextOf(Row(0).itemName), "");

    // The freed slot is the first to fill again; with all three filled the next is refused.
    Put(3, 25);
    // Slot 1 is still filled, so ore 10 takes slot 0. The potion then goes to slot 2, not back to
    // the place it had before.
    EXPECT_EQ(slots[0]->itemId, 10);
    Put(0, 100);
    EXPECT_EQ(slots[2]->itemId, 7);
    // The pricing box still opens for a fourth item, as Put asserts. The item ends up in no slot,
    // and the tip gives the reason.
    Put(4, 25);
    EXPECT_EQ(TipText(), "Stall full.");
    EXPECT_EQ(View().FindGrid(11), nullptr);

    // A tap on a filled row offers it too; on an empty one nothing.
    Row(1).OnClick(engine::PointerEvent{});
    EXPECT_TRUE(Delisting().IsShown());
    Delisting().OnCancelClicked();
    EXPECT_EQ(slots[1]->itemId, 8);
}

TEST_F(StallPutawayViewTest, ASlotFollowsItsItemInTheBagAndIsNotListedLate) {
    LoadBag({Item(7, kPotion, 0, 3), Item(8, kOre, 1, 2), Item(9, kOre, 2, 2)});
    OpenView();
    Put(0, 100);
    Put(1, 20);

    // A tap on a row's icon shows the bag item's tooltip; once the item has gone, nothing.
    Row(0).OnIconClicked();
    EXPECT_TRUE(root->itemPopupBox->IsShown());
    root->itemPopupBox->Hide();
    // Emptying the bag slot directly leaves the stall slot filled, so its row still refers to
    // serial 8. The tap has to look the item up in the bag and cope with not finding it.
    Slot(1)->Clear();
    Row(1).OnIconClicked();
    EXPECT_FALSE(root->itemPopupBox->IsShown());
    // The same serial returns to the bag, so slot and item match again for the steps below.
    Slot(1)->Init(Item(8, kOre, 1, 2));
    View().Close();

    // Part of a stack sold elsewhere: the slot offers what is left, so that the stall can open with it.
    DataCache::Instance().RemoveItem({.eConType = kBag, .n64_serial = 8, .n16Index = 1, .n16Num = 1});
    // Two less the one sold leaves 1. The view is closed at this point, so the slots have to
    // follow the bag without being shown.
    EXPECT_EQ(View().ListingItemGrids()[1]->itemNum, 1);

    // Sold elsewhere while the view is closed: its slot empties.
    DataCache::Instance().RemoveItem({.eConType = kBag, .n64_serial = 7, .n16Index = 0});
    // This removal gives no count, and the whole stack of 3 goes.
    EXPECT_TRUE(View().ListingItemGrids()[0]->IsEmpty());
    // The slots do not close up: ore 8 stays in the second one although the first is now free.
    EXPECT_EQ(View().ListingItemGrids()[1]->itemId, 8);

    // The box remembers the item: a slot that holds another one by OK time is not listed.
    OpenView();
    ASSERT_TRUE(DoubleTap(2));
    // Swapped while the box is open. Template and count are the same and the serial is 20 instead
    // of 9, so a check by kind or by bag index would miss the change.
    Slot(2)->Init(Item(20, kOre, 2, 2));
    Listing().OnOkClicked();
    EXPECT_FALSE(Listing().IsShown());
    EXPECT_EQ(TipText(), "Gone from the bag.");
    // Neither the newcomer nor the item the box was opened for may end up in a slot.
    EXPECT_EQ(View().FindGrid(20), nullptr);
    EXPECT_EQ(View().FindGrid(9), nullptr);

    // The take-back box likewise does nothing to a slot that changed while it showed.
    ASSERT_TRUE(DoubleTap(1));
    ASSERT_TRUE(Delisting().IsShown());
    const auto slot = View().ListingItemGrids()[1];
    // The slot now holds serial 20 while the box still shows ore 8. Taking back by slot alone
    // would empty it and remove the wrong item.
    slot->Init(*Slot(2), 4, 30);
    Delisting().OnOkClicked();
    EXPECT_EQ(slot->itemId, 20);
}

TEST_F(StallPutawayViewTest, TheStartSendsTheFilledSlotsUnderTheTypedNameAndShowsTheStall) {
    LoadBag({Item(7, kPotion, 0, 3), Item(8, kOre, 1, 2), Item(9, kOre, 2, 4)});
    OpenView();
    Put(0, 150);
    Put(2, 30);
    Put(1, 20, true);
    // Takes ore 9 out of the middle slot and leaves a gap between the first and the third, which
    // the message below has to keep.
    View().DownItem(View().ListingItemGrids()[1]);

    View().OnStallStartClicked();
    ASSERT_TRUE(Naming().IsShown());
    EXPECT_EQ(Naming().stallName->Text(), "Ayla的摊位");

    // Eleven units are too many, none too few: the box stays.
    for (const std::string_view name : {"Elevenchars", ""}) {
        // OK is tried with each bad name in turn; since the box stays open, the next name can be
        // typed without starting again.
        Naming().stallName->SetText(name);
        Naming().OnOkClicked();
        EXPECT_TRUE(Naming().IsShown());
        EXPECT_EQ(TipText(), "Bad name.");
    }
    // Exactly ten UTF-16 units, the longest name accepted here. In UTF-8 it takes 30 bytes, so a
    // length check in bytes would refuse it.
    Naming().stallName->SetText("十个字的摊位名字好吗");
    Naming().OnOkClicked();
    EXPECT_FALSE(Naming().IsShown());
    RunFrames(2);
    const auto start = Read<nolt::NET_C2G_REQUEST_NEW_STALL_START>();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(start->name), "十个字的摊位名字好吗");
    // The zero follows directly after the tenth unit, so the array needs room for a full name and
    // its end.
    EXPECT_EQ(start->name[10], u'\0');
    // byIndex counts from 1 and keeps the slot's position: with the middle slot empty the entries
    // are 1 and 3, not 1 and 2. n32YuanBao carries the price apiece in either currency, here 150
    // gems and 20 silver.
    EXPECT_THAT(
        start->data,
        ElementsAre(
            testing::AllOf(Field(&nolt::tagNewStallData::byIndex, 1), Field(&nolt::tagNewStallData::dwItemID, kPotion),
                           Field(&nolt::tagNewStallData::n64Serial, 7), Field(&nolt::tagNewStallData::n16Count, 3),
                           Field(&nolt::tagNewStallData::n32YuanBao, 150),
                           Field(&nolt::tagNewStallData::nCurrencyType, 4)),
            testing::AllOf(Field(&nolt::tagNewStallData::byIndex, 3), Field(&nolt::tagNewStallData::n64Serial, 8),
                           Field(&nolt::tagNewStallData::n16Count, 2), Field(&nolt::tagNewStallData::n32YuanBao, 20),
                           Field(&nolt::tagNewStallData::nCurrencyType, 1))));
    // The name is already stored under the role's id, although no answer has arrived yet.
    EXPECT_EQ(DataPool::Instance().RequestStallName(kRoleId), "十个字的摊位名字好吗");

    // A refusal leaves everything as it was.
    Deliver(nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT{.dwResult = 3});
    // Waits for this very text, since a tip from the bad names above may still be showing and any
    // tip would end the wait too early.
    RunUntil([&] { return TipText() == "You are too far from the market."; });
    EXPECT_TRUE(View().IsOpened());

    // The name box keeps the last name; success shows the own stall, and the slots stay for the next time.
    View().OnStallStartClicked();
    EXPECT_EQ(Naming().stallName->Text(), "十个字的摊位名字好吗");
    // OK without typing sends the remembered name, and the earlier refusal does not stand in the
    // way of a second request.
    Naming().OnOkClicked();
    RunFrames(2);
    ASSERT_TRUE(Read<nolt::NET_C2G_REQUEST_NEW_STALL_START>().has_value());
    Deliver(nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT{.dwResult = 0});
    RunUntil([&] { return !View().IsOpened(); });
    // The layout gives this view nothing but a plain GameView, so its being open is all there is
    // to check.
    EXPECT_TRUE(root->IsViewOpened("StallView"));
    OpenView();
    EXPECT_EQ(View().ListingItemGrids()[0]->itemId, 7);
    // The third row shows ore 8 again, so both the slots and their positions outlast a successful
    // start.
    EXPECT_EQ(TextOf(Row(2).itemName), "Iron Ore");
}

}  // namespace
}  // namespace game
