/*
 * Tests the browsing side of the trading view: choosing a category, sorting, paging, searching,
 * the state of each offer and buying. Most tests tap or call the view, read the packet that the
 * client sent, then hand an answer straight to the panel and check rows, marks and labels. The
 * panel's filter key ties the steps together, because an answer is taken only when its echoed key
 * fits the key that is current. Sent packets and logged errors pile up until they are read, so
 * tests drain them before they check that nothing more was sent.
 */
#include <chrono>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"
#include "gameCore/views/trade/TradingBrowsePage.h"
#include "gameCore/views/trade/TradingBrowseTypeItem.h"
#include "gameCore/views/trade/TradingView.h"
#include "gameCore/views/trade/TradingViewFixture.h"
#include "gameProtocal/trading/Buying.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::test {
namespace {

using namespace std::chrono;
using nolt::trading::NET_C2G_Load_Trading_Buy_Item;
using nolt::trading::NET_C2G_Trading_BuyItem;
using nolt::trading::NET_C2G_Trading_Load_Search_Item;
using nolt::trading::NET_G2C_Load_Trading_Buy_Item;
using testing::ElementsAre;

constexpr std::string_view kPanel = "views/TradingView/browse/panel";
constexpr std::string_view kOffers = "views/TradingView/browse/panel/offers";
constexpr std::string_view kWait = "views/TradingView/browse/panel/wait";
constexpr std::string_view kEmpty = "views/TradingView/browse/panel/empty";
constexpr std::string_view kUp = "views/TradingView/browse/panel/up";
constexpr std::string_view kPage = "views/TradingView/browse/panel/page";

// Turns the raw key of a request into a string that can be compared. The whole vector counts, so
// equality with u"potion" also proves that the request carries six units and no padding.
std::u16string Units(const std::vector<char16_t>& key) {
    return {key.begin(), key.end()};
}

class TradingBrowseTest : public TradingViewFixture {
protected:
    // Calls the click handler directly, without pointer input or hit testing. The category is the
    // name of a node under "browse".
    void Tap(std::string_view category) {
        std::string path = "views/TradingView/browse/";
        path += category;
        Get<TradingBrowseTypeItem>(path).OnClick({});
    }
    /// The server's page: the key echoed in its field of 10 units.
    static NET_G2C_Load_Trading_Buy_Item Page(std::string_view key, std::int32_t index,
                                              std::vector<nolt::trading::tagTradingItemDataMsg> listings = {}) {
        // msgInfo keeps its default, which the panel takes as success; the paging test sets it to
        // 3 for a refusal. The index is passed on unchanged, so -1 can stand for an answer without
        // a page number.
        NET_G2C_Load_Trading_Buy_Item page{.ScrollIndex = index, .item = std::move(listings)};
        sulo::CodingHelper::EncodeUnicode(key, page.Key);
        return page;
    }
    // The row has to exist: call this only after a page with more than index listings was taken.
    TradingBrowseItem& Offer(int index = 0) const { return *Row<TradingBrowseItem>(kOffers, index); }
    /// Puts the server's clock, which the rows read, at that time.
    static void SetServerNow(ServerTime::UtcTime now) {
        // Server time is the local clock plus the offset, so the offset is taken off here. With an
        // offset of 5 minutes and a target of 12:00 the clock is set to 11:55, and the rows read
        // 12:00.
        engine::Clock::Instance().SetUtcNow(now - ServerTime::Instance().TimeOffset());
    }
};

TEST_F(TradingBrowseTest, ACategoryAsksForItsFirstPageAndOnlyItsOwnAnswerFillsTheList) {
    Tap("potion");
    const auto request = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->ScrollIndex, 0);
    // True asks for the cheapest offers first, the order in force until the sort button is
    // pressed.
    EXPECT_TRUE(request->bIsPrice);
    EXPECT_FALSE(request->bIsSearch);
    EXPECT_EQ(Units(request->Key), u"potion");
    EXPECT_TRUE(Shows("views/TradingView/browse/potion/potionMark"));
    EXPECT_TRUE(Shows(kWait));
    EXPECT_FALSE(Shows(kEmpty));
    // The chosen category again asks nothing.
    Tap("potion");
    EXPECT_TRUE(SentNothing());

    // An answer to an earlier category is dropped, and the panel still waits.
    Panel().OnItemsDataRecived(Page("gem", 0, {Listing(70, kPotion, 3, 50)}));
    // The log names the received key first and the expected one second. Reading it here also
    // removes it from the collected errors.
    EXPECT_THAT(TakeErrors(), ElementsAre("列表刷新失败, Key[gem != potion]不匹配丢弃数据"));
    EXPECT_TRUE(Panel().ItemsListData().empty());
    EXPECT_TRUE(Shows(kWait));

    Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 50), Listing(71, kSword, 1, 900)}));
    EXPECT_FALSE(Shows(kWait));
    EXPECT_FALSE(Shows(kEmpty));
    ASSERT_EQ(Panel().ItemsListData().size(), 2U);
    EXPECT_EQ(Offer(0).itemName->Text(), "Healing potion");
    EXPECT_EQ(Offer(0).itemNum->Text(), "3");
    EXPECT_EQ(Offer(0).itemIcon->iconId, 11);
    EXPECT_EQ(Offer(0).priceInfo->Text(), "50");
    // The total is the unit price times the count: 50 * 3 = 150.
    EXPECT_EQ(Offer(0).totalPriceInfo->Text(), "150");
    // A single piece shows no count at all rather than "1".
    EXPECT_EQ(Offer(1).itemNum->Text(), "");

    // Another category empties the list at once; its empty page says so.
    Tap("gem");
    EXPECT_FALSE(Shows("views/TradingView/browse/potion/potionMark"));
    // The rows go when the category is chosen, before its answer comes, so offers of the old
    // category never stand under the new mark.
    EXPECT_TRUE(Panel().ItemsListData().empty());
    Panel().OnItemsDataRecived(Page("gem", 0));
    EXPECT_TRUE(Shows(kEmpty));
    EXPECT_FALSE(Shows(kWait));

    // A category that the layout left without a key asks nothing and says so.
    TakeSent();
    Tap("broken");
    EXPECT_EQ(Question(), "当前项browseFilterKey配置错误:broken");
    EXPECT_TRUE(SentNothing());
}

// The panel has to compare the echo with the filter cut to ten units, and not accept just any
// common beginning.
TEST_F(TradingBrowseTest, AnEchoAnswersTheFilterAsTheServerCutsItToTenUnits) {
    struct Case {
        std::string filter;
        std::string echo;
        bool answers;
    };
    // "Healing poti" has 12 units and its first ten are "Healing po", so that echo answers.
    // "potio" is refused although "potion" begins with it, because a filter of six units is never
    // cut. "Healing pp" differs in the tenth unit.
    const Case cases[] = {
        {"", "", true},
        {"", "potion", false},
        {"potion", "potio", false},
        {"Healing poti", "Healing po", true},
        {"Healing poti", "Healing poti", true},
        {"Healing potions", "Healing pp", false},
    };
    for (const Case& c : cases) {
        // Setting the filter must also drop the rows and start the wait. The last case depends on
        // it: the case before leaves one row, and after a refused echo the list is expected to be
        // empty.
        Panel().SetItemsFilterKey(c.filter);
        Panel().OnItemsDataRecived(Page(c.echo, 0, {Listing(70, kPotion, 3, 50)}));
        EXPECT_EQ(Panel().ItemsListData().size(), c.answers ? 1U : 0U) << c.filter << " / " << c.echo;
        EXPECT_EQ(Shows(kWait), !c.answers) << c.filter << " / " << c.echo;
        // Each refused echo logs an error; they are taken here so they don't gather from case to
        // case.
        TakeErrors();
    }
}

TEST_F(TradingBrowseTest, SortingFlipsTheOrderTurnsTheArrowAndAsksForTheFirstPage) {
    root->OpenView(TradingView::kName);
    RunFrames();
    const engine::Node& arrow = Find("views/TradingView/browse/arrow");
    // Up, turned half round from the kit's downward chevron, while the cheapest come first.
    const auto turned = [&arrow](float degrees) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6
        // degrees, while an arrow at 0 compared with 180 gives 0.
        return std::abs(glm::dot(arrow.LocalRotation(), engine::EulerRotation({0, 0, degrees}))) > 0.9999F;
    };
    EXPECT_TRUE(turned(180));
    Tap("potion");
    // The tap's own request asks by price ascending; it is drained so that the next one read comes
    // from the sort button.
    TakeSent();
    Browse().OnSortChangedClicked();
    EXPECT_TRUE(turned(0));
    auto request = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->bIsPrice);
    EXPECT_EQ(request->ScrollIndex, 0);
    Browse().OnSortChangedClicked();
    request = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->bIsPrice);
    EXPECT_EQ(request->ScrollIndex, 0);
    EXPECT_TRUE(turned(180));
}

// ScrollIndex counts from 0 and the label from 1, so index 1 shows as "2". The page shown changes
// with the answer and not with the request.
TEST_F(TradingBrowseTest, PagesFollowTheAnswersAndNeverGoBelowTheFirst) {
    Tap("potion");
    Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 50)}));
    EXPECT_FALSE(Shows(kUp));
    TakeSent();
    // On index 0 there is no page before, so the call must send nothing, even though it bypasses
    // the hidden button.
    Panel().PageUp();
    EXPECT_TRUE(SentNothing());

    // The old rows stay until the next page is there.
    Panel().PageDown();
    auto request = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->ScrollIndex, 1);
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
    Panel().OnItemsDataRecived(Page("potion", 1, {Listing(72, kPotion, 5, 60)}));
    EXPECT_EQ(TextOf(kPage), "2");
    EXPECT_TRUE(Shows(kUp));
    // A page past the last comes back empty, and is the page shown.
    Panel().PageDown();
    TakeSent();
    Panel().OnItemsDataRecived(Page("potion", 2));
    EXPECT_EQ(TextOf(kPage), "3");
    EXPECT_TRUE(Shows(kEmpty));

    // The page shown has index 2, so this asks for 2 - 1 = 1. The label stays at "3" until an
    // answer brings another index.
    Panel().PageUp();
    request = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->ScrollIndex, 1);
    // Without a page number the one shown stays.
    Panel().OnItemsDataRecived(Page("potion", -1, {Listing(72, kPotion, 5, 60)}));
    EXPECT_EQ(TextOf(kPage), "3");
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
    // A refusal only ends the wait.
    auto refused = Page("potion", 0);
    // Any rows or index in a refused answer must be ignored: this one carries index 0 and no
    // listings, yet the row from before has to remain.
    refused.msgInfo = 3;
    // Starts a new wait, so that the check below proves the refusal ended it.
    Panel().RequestRefreshItemsList(1);
    Panel().OnItemsDataRecived(refused);
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
    EXPECT_FALSE(Shows(kWait));
}

TEST_F(TradingBrowseTest, ASearchSendsTheItemsWhoseNamesHoldTheWord) {
    Tap("potion");
    Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 50)}));
    TakeSent();

    // Names are searched as written; a word that no name holds keeps the page.
    for (const std::string_view word : {"Potion", "dragon"}) {
        Browse().searchInput->SetText(word);
        Browse().OnSearchClicked();
        EXPECT_EQ(TipText(), "No such item") << word;
        EXPECT_TRUE(SentNothing()) << word;
        EXPECT_EQ(Panel().FilterKey(), "potion");
        EXPECT_EQ(Panel().ItemsListData().size(), 1U);
    }
    Browse().searchInput->SetText("");
    Browse().OnSearchClicked();
    EXPECT_TRUE(SentNothing());

    // A word longer than the key's field travels cut, and its echo still answers it.
    Browse().searchInput->SetText("ing potion");
    Browse().OnSearchClicked();
    auto search = NextSent<NET_C2G_Trading_Load_Search_Item>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->bIsPrice);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(search->Key), "ing potion");
    // The client looks the names up itself and sends the ids of the matches; the word goes along
    // only as the key that the answer echoes.
    EXPECT_THAT(search->dwItemId, ElementsAre(kPotion));
    EXPECT_TRUE(Panel().ItemsListData().empty());
    EXPECT_TRUE(Shows(kWait));
    // The category that showed before is no longer the one shown, and may be chosen again.
    EXPECT_FALSE(Shows("views/TradingView/browse/potion/potionMark"));
    // A tap on the chosen category sends nothing, so the request that follows shows that the
    // search really took the choice away.
    Tap("potion");
    const auto again = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(again);
    EXPECT_EQ(Units(again->Key), u"potion");

    Browse().searchInput->SetText("o");
    Browse().OnSearchClicked();
    search = NextSent<NET_C2G_Trading_Load_Search_Item>();
    ASSERT_TRUE(search);
    // All three names hold an "o". ElementsAre checks the order of the ids as well as their
    // presence.
    EXPECT_THAT(search->dwItemId, ElementsAre(kPotion, kRing, kSword));
    Panel().OnItemsDataRecived(Page("o", 0, {Listing(71, kSword, 1, 900)}));
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
    // Later pages ask by the word.
    Panel().PageDown();
    // Only the first page of a search uses the search message. Later ones use the category message
    // with the word as key, and carry no item ids.
    const auto next = NextSent<NET_C2G_Load_Trading_Buy_Item>();
    ASSERT_TRUE(next);
    EXPECT_EQ(Units(next->Key), u"o");
}

TEST_F(TradingBrowseTest, AnOfferShowsTheTimeItHasLeftOnTheServersClockInAnyZone) {
    // Put up at 04:00 UTC, for 12 hours by default.
    const ServerTime::UtcTime listed = sys_days(year(2026) / 6 / 1) + 4h;
    struct Case {
        ServerTime::UtcTime now;
        std::int32_t hoursOnSale;
        std::string shown;
    };
    // The time left is cut down to whole hours, or to whole minutes below one hour. After 11 h 34
    // min 30 s of 12 h, 25 min 30 s remain and "25分" shows; 10 h 20 min 30 s becomes "10小时". The
    // 30 seconds keep these cases off an exact boundary. With exactly nothing left the time is up.
    const Case cases[] = {
        {listed + 11h + 35min - 30s, 12, "25分"},
        {listed + 1h + 40min - 30s, 12, "10小时"},
        {listed + 1h - 30s, 48, "47小时"},
        {listed + 12h, 12, "Time is up"},
    };
    Tap("potion");
    Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 50)}));
    // The same instants have to give the same texts in each zone. Mixing local time with UTC would
    // shift the result by whole hours, which the expected texts would show.
    for (const std::chrono::hours zone : {-5h, 0h, 8h, 13h}) {
        engine::Clock::Instance().SetZoneOffset(zone);
        for (const Case& c : cases) {
            // The sale time is read from the configuration at each refresh, so one listing serves
            // all the cases without a new page.
            config.tradeingItemLastTimeHour = c.hoursOnSale;
            SetServerNow(c.now);
            Offer().RefreshStateInfo();
            EXPECT_EQ(Offer().stateInfo->Text(), c.shown) << zone.count() << " " << c.shown;
            // Another's listing on sale can be bought also once its time is up.
            EXPECT_TRUE(Offer().btnBuyItem->IsShown());
            EXPECT_FALSE(Offer().myGoodsShow->IsShown());
        }
    }
}

TEST_F(TradingBrowseTest, OnlyAnotherRolesListingOnSaleCanBeBought) {
    struct Case {
        std::int32_t seller;
        std::int32_t state;
        std::string shown;
        bool own;
        bool buyable;
    };
    // State 1 is on sale and shows the time left; the other states show a fixed word. An own
    // listing is marked as such in any state, as the sold one shows, and can't be bought even
    // while on sale. The buyable case is covered by the test of the time left.
    const Case cases[] = {
        {kPlayer, 1, "10小时", true, false},   {kSeller, 2, "Withdrawn", false, false},
        {kSeller, 4, "Expired", false, false}, {kSeller, 7, "Closed", false, false},
        {kPlayer, 3, "Sold", true, false},
    };
    Tap("potion");
    for (const Case& c : cases) {
        // Each answer replaces the whole page, so row 0 is the new listing every time and no new
        // request is needed between cases.
        Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 50, c.seller, c.state)}));
        EXPECT_EQ(Offer().stateInfo->Text(), c.shown);
        EXPECT_EQ(Offer().myGoodsShow->IsShown(), c.own) << c.shown;
        EXPECT_EQ(Offer().btnBuyItem->IsShown(), c.buyable) << c.shown;
    }
}

TEST_F(TradingBrowseTest, APurchasePaysTheWholePriceAndOneBeyondWhatTheMessageCarriesIsRefused) {
    // The arguments are the listing's serial, the unit price and the count. The call is static and
    // needs no page or chosen row.
    TradingBrowseItem::DoBuyItem(70, 50, 3);
    const auto bought = NextSent<NET_C2G_Trading_BuyItem>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->n64Serial, 70);
    EXPECT_EQ(bought->dwYuanBao, 150);
    EXPECT_EQ(bought->num, 3);

    // The total of 3,000,000,000 is beyond 2,147,483,647, the most that a signed 32-bit amount
    // holds. The purchase has to be refused before sending, since a wrapped amount would be a
    // wrong price.
    TradingBrowseItem::DoBuyItem(70, 1'000'000'000, 3);
    EXPECT_EQ(TipText(), "Too dear");
    EXPECT_TRUE(SentNothing());
    // Right at the limit it goes.
    TradingBrowseItem::DoBuyItem(70, 1'073'741'823, 2);
    // 1,073,741,823 * 2 is one below the 32-bit maximum; a unit price higher by one would already
    // pass it.
    EXPECT_EQ(NextSent<NET_C2G_Trading_BuyItem>()->dwYuanBao, 2'147'483'646);

    // The row's total is counted as wide as it needs.
    Tap("potion");
    Panel().OnItemsDataRecived(Page("potion", 0, {Listing(70, kPotion, 3, 2'000'000'000)}));
    // 2,000,000,000 * 3 doesn't fit in 32 bits, signed or unsigned, so the row has to multiply in
    // a wider type. A listing may thus show a total that can't be paid in one purchase.
    EXPECT_EQ(Offer().totalPriceInfo->Text(), "6000000000");
}

TEST_F(TradingBrowseTest, APurchaseLeavesWhatIsLeftOfTheListingOnThePage) {
    Tap("potion");
    Panel().OnItemsDataRecived(
        Page("potion", 0, {Listing(70, kPotion, 9, 50), Listing(71, kSword, 1, 900), Listing(72, kPotion, 4, 60)}));
    // The second argument is what remains, not what was bought: the count goes from 9 to 3 and the
    // total follows with 3 * 50 = 150.
    Panel().TryChangeItemNum(70, 3);
    EXPECT_EQ(Offer(0).itemNum->Text(), "3");
    EXPECT_EQ(Offer(0).totalPriceInfo->Text(), "150");
    // With nothing left the row is removed and the later ones move up, so listing 72 is now found
    // at index 1.
    Panel().TryChangeItemNum(71, 0);
    ASSERT_EQ(Panel().ItemsListData().size(), 2U);
    EXPECT_EQ(Offer(1).itemName->Text(), "Healing potion");
    EXPECT_EQ(Offer(1).priceInfo->Text(), "60");
    // Serial 99 is not on this page; the call must change nothing, as a listing may have left the
    // page before its purchase is answered.
    Panel().TryChangeItemNum(99, 0);
    EXPECT_EQ(Panel().ItemsListData().size(), 2U);
}

}  // namespace
}  // namespace game::test
