/*
 * Drives the trading window's sell page as a player would: an item double tapped in the bag
 * reaches the view as an event, prices go into the input field, and the page's click handlers are
 * called directly. Results are read back from labels, tips and the messages the client sent. The
 * chosen item stays on the page and decides what later steps work on, so the steps inside a test
 * depend on their order. Expected values come from the item and text tables of TradingViewFixture.
 */
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/trade/TradingPutawayItem.h"
#include "gameCore/views/trade/TradingPutawayPage.h"
#include "gameCore/views/trade/TradingView.h"
#include "gameCore/views/trade/TradingViewFixture.h"
#include "gameProtocal/trading/Selling.h"

namespace game::test {
namespace {

using nolt::trading::NET_C2G_Load_Trading_Role_Up;
using nolt::trading::NET_C2G_Trading_Up;

constexpr std::string_view kSell = "views/TradingView/sell";
constexpr std::string_view kHint = "views/TradingView/sell/hint";
constexpr std::string_view kListings = "views/TradingView/sell/listings";

/// The view open on its sell page, as a tab would show it.
class TradingSellTest : public TradingViewFixture {
protected:
    // The template starts with the browse page shown and the sell page hidden, so they are
    // switched by hand. Opening the view also requests the player's own listings; TakeSent drops
    // that request, which SentNothing would otherwise find.
    TradingSellTest() {
        root->OpenView(TradingView::kName);
        RunFrames();
        Find("views/TradingView/browse").SetShown(false);
        Find(kSell).SetShown(true);
        TakeSent();
    }

    static std::shared_ptr<GameItemGrid> BagItem(std::int64_t serial, std::int32_t tmplId, std::int16_t num,
                                                 std::uint8_t bind = 0) {
        auto slot = std::make_shared<GameItemGrid>(0);
        slot->Init(nolt::tagItem{.n64_serial = serial, .dw_data_id = tmplId, .n16Num = num, .byBind = bind});
        return slot;
    }
    bool DoubleTap(const std::shared_ptr<GameItemGrid>& slot) {
        return View().OnViewEvent(GameBagItem::kDoubleClickedEvent, std::any(slot));
    }
    // Sets the text and then reports the change, which makes the page clamp the price and recount
    // the total. To leave raw text in the field, a test calls SetText alone.
    void TypePrice(std::string_view text) {
        Sell().onePriceInput->SetText(text);
        Sell().OnPriceInputChanged();
    }
    std::string Shown(std::string_view label) const {
        std::string path(kSell);
        path += '/';
        path += label;
        return TextOf(path);
    }
    TradingPutawayItem& Own(int index = 0) const { return *Row<TradingPutawayItem>(kListings, index); }
};

TEST_F(TradingSellTest, ADoubleTappedStackShowsItsTotalItsFeeAndTheTax) {
    ASSERT_TRUE(DoubleTap(BagItem(501, kPotion, 20)));
    EXPECT_EQ(Sell().PutawayItemId(), 501);
    EXPECT_EQ(Shown("sellName"), "Healing potion");
    EXPECT_EQ(Shown("sellNum"), "20");
    EXPECT_EQ(Sell().putawayItemIcon->iconId, 11);
    EXPECT_EQ(Sell().onePriceInput->Text(), "50");
    EXPECT_EQ(Shown("total"), "1000");
    EXPECT_EQ(Shown("fee"), "100000");
    EXPECT_EQ(Shown("tax"), "5%");
    EXPECT_FALSE(Shows(kHint));
    EXPECT_TRUE(Sell().onePriceInput->IsInteractable());

    // The same price for another count still counts again.
    ASSERT_TRUE(DoubleTap(BagItem(502, kPotion, 1)));
    EXPECT_EQ(Shown("total"), "50");
    EXPECT_EQ(Shown("fee"), "25000");

    // Items that may not be sold, and bound ones, leave the choice as it was.
    ASSERT_TRUE(DoubleTap(BagItem(503, kRing, 1)));
    EXPECT_EQ(TipText(), "Not for sale");
    ASSERT_TRUE(DoubleTap(BagItem(504, kPotion, 2, 1)));
    EXPECT_EQ(TipText(), "Not for sale");
    EXPECT_EQ(Sell().PutawayItemId(), 502);

    // Totals beyond 32 bits are counted as they are.
    ASSERT_TRUE(DoubleTap(BagItem(501, kPotion, 20)));
    // This is the potion's maxPrice, so it is not clamped, and 20 x 2000000000 = 40000000000. The
    // fee stays at the 100000 it had at a price of 50, so it does not follow the total.
    TypePrice("2000000000");
    EXPECT_EQ(Shown("total"), "40000000000");
    EXPECT_EQ(Shown("fee"), "100000");

    // Cleared, the page has a price of 0 that costs nothing, and cannot be typed into.
    Sell().OnClearPutawayItemClicked();
    EXPECT_EQ(Sell().PutawayItemId(), 0);
    EXPECT_EQ(Shown("sellName"), "");
    EXPECT_EQ(Shown("total"), "0");
    EXPECT_EQ(Shown("fee"), "0");
    EXPECT_TRUE(Shows(kHint));
    EXPECT_FALSE(Sell().onePriceInput->IsInteractable());

    // On the browse page a double tap is the bag's to use.
    Find(kSell).SetShown(false);
    EXPECT_FALSE(DoubleTap(BagItem(501, kPotion, 20)));
}

TEST_F(TradingSellTest, ATypedPriceStaysWithinTheItemsBounds) {
    ASSERT_TRUE(DoubleTap(BagItem(601, kSword, 1)));
    EXPECT_EQ(Sell().onePriceInput->Text(), "900");
    // The sword's table entry allows 100 to 5000 and recommends 900. "12x" comes after the valid
    // 1200 and still yields 900, so unreadable text falls back to the recommended price and not to
    // the last good one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"9999", "5000"}, {"5", "100"}, {"1200", "1200"}, {"12x", "900"}, {"", "900"}};
    for (const auto& [typed, shown] : cases) {
        TypePrice(typed);
        EXPECT_EQ(Sell().onePriceInput->Text(), shown) << typed;
        EXPECT_EQ(Sell().CurrentPrice(), std::stoi(std::string(shown))) << typed;
    }
}

TEST_F(TradingSellTest, PuttingUpSendsTheWholeStackAtThePriceAndWithoutAnItemOpensTheBag) {
    Sell().OnStartPutawayItemClicked();
    EXPECT_TRUE(Find("views/BagView").IsShown());
    EXPECT_TRUE(SentNothing());
    // Hidden again, so that the second button has to open the bag itself.
    Find("views/BagView").SetShown(false);
    Sell().OnPutawayItemClicked();
    EXPECT_TRUE(Find("views/BagView").IsShown());

    ASSERT_TRUE(DoubleTap(BagItem(501, kPotion, 20)));
    TypePrice("75");
    Sell().OnStartPutawayItemClicked();
    const auto up = NextSent<NET_C2G_Trading_Up>();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->n64Serial, 501);
    EXPECT_EQ(up->dwItemId, kPotion);
    EXPECT_EQ(up->nUnitPrice, 75);
    EXPECT_EQ(up->nNumber, 20);

    // A price that is no number is not sent; one typed past the bounds goes as the bounds allow.
    Sell().onePriceInput->SetText("abc");
    Sell().OnStartPutawayItemClicked();
    EXPECT_TRUE(SentNothing());
    Sell().onePriceInput->SetText("3");
    Sell().OnStartPutawayItemClicked();
    EXPECT_EQ(NextSent<NET_C2G_Trading_Up>()->nUnitPrice, 10);
}

TEST_F(TradingSellTest, OwnListingsShowTheirStateAndTheButtonsItAllows) {
    // The constructor has already dropped the first load request, so the view is opened a second
    // time to see one.
    View().Close();
    root->OpenView(TradingView::kName);
    EXPECT_TRUE(NextSent<NET_C2G_Load_Trading_Role_Up>());

    nolt::trading::NET_G2C_Load_Trading_Role_Up listings;
    for (const std::int32_t state : {1, 2, 3, 4, 5, 6, 7}) {
        // Serials 801 to 807 carry states 1 to 7, so row i shows state i + 1.
        listings.item.push_back(Listing(800 + state, kPotion, 2, 40, kPlayer, state));
    }
    View().SetListingItemsData(listings);
    ASSERT_EQ(View().ListingItems().size(), 7U);
    struct Shown {
        std::string time;
        bool takeBack;
        bool withdraw;
    };
    // Only state 1 can be withdrawn; states 2, 4 and 5 can be taken back. The clock stands an hour
    // after the listing time and the first row gives the hours left. The other rows show entries
    // of kTexts, state 7 the one under C_Trading_10.
    const Shown expected[] = {{"10小时", false, true},  {"Withdrawn", true, false}, {"Sold", false, false},
                              {"Expired", true, false}, {"Collect", true, false},   {"Taken back", false, false},
                              {"Closed", false, false}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Own(i).lastTime->Text(), expected[i].time) << i;
        EXPECT_EQ(Own(i).btnItemGetback->IsShown(), expected[i].takeBack) << i;
        EXPECT_EQ(Own(i).btnItemDown->IsShown(), expected[i].withdraw) << i;
    }
    EXPECT_EQ(Own(0).itemName->Text(), "Healing potion");
    EXPECT_EQ(Own(0).itemNum->Text(), "2");
    EXPECT_EQ(Own(0).priceInfo->Text(), "40");

    Own(0).OnItemDownClicked();
    EXPECT_EQ(NextSent<nolt::trading::NET_C2G_Delete_Trading_Role_Down>()->n64Serial, 801);
    Own(1).OnItemGetBackClicked();
    EXPECT_EQ(NextSent<nolt::trading::NET_C2G_Trading_One_Get_Item>()->n64Serial, 802);

    // An empty answer empties the list.
    View().SetListingItemsData({});
    EXPECT_TRUE(View().ListingItems().empty());
}

}  // namespace
}  // namespace game::test
