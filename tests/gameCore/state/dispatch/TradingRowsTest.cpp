/*
 * Feeds the trading house's answers through the dispatcher and checks the browse panel, the
 * player's own listings and the tips. In each answer msgInfo decides the outcome: 3 is a refusal
 * that shows its reason and leaves the data alone, while the default of 0 applies the change. The
 * tests go through searching, buying, listing, withdrawing and taking back, and the last one
 * repeats some answers after the window is gone.
 */
#include "engine/ui/Label.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "gameCore/views/trade/TradingBrowseItemsPanel.h"
#include "gameCore/views/trade/TradingPutawayItem.h"
#include "gameCore/views/trade/TradingPutawayPage.h"
#include "gameCore/views/trade/TradingView.h"
#include "gameCore/views/trade/TradingViewFixture.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::test {
namespace {

using namespace nolt::trading;

constexpr std::string_view kListings = "views/TradingView/sell/listings";

/// The trading house's answers as the game server sends them, to its window as the dispatcher finds it.
class TradingRowsTest : public TradingViewFixture {
protected:
    std::int64_t OwnSerial(int index) const {
        return Row<TradingPutawayItem>(kListings, index)->Data()->m_ItemInfo.sItem.n64_serial;
    }
};

TEST_F(TradingRowsTest, APageReachesThePanelAlsoWhenRefused) {
    Panel().SetItemsFilterKey("potion");
    NET_G2C_Load_Trading_Buy_Item page{.msgInfo = 3, .item = {Listing(70, kPotion, 3, 50)}};
    // The page names the search it answers, so its Key is set to the same word as the panel's
    // filter.
    sulo::CodingHelper::EncodeUnicode("potion", page.Key);
    EXPECT_TRUE(Receive(page));
    EXPECT_EQ(TipText(), "Not enough gems");
    // A refused page still has to reach the panel, which must not be left waiting for it; its
    // listing is not taken over.
    EXPECT_FALSE(Shows("views/TradingView/browse/panel/wait"));
    EXPECT_TRUE(Panel().ItemsListData().empty());

    page.msgInfo = 0;
    EXPECT_TRUE(Receive(page));
    EXPECT_EQ(TipText(), "");
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
}

TEST_F(TradingRowsTest, APurchaseTellsThePlayerAndLeavesWhatIsLeft) {
    Panel().SetItemsFilterKey("potion");
    NET_G2C_Load_Trading_Buy_Item page{.item = {Listing(70, kPotion, 9, 50), Listing(71, kPotion, 2, 50)}};
    sulo::CodingHelper::EncodeUnicode("potion", page.Key);
    Receive(page);

    // nNumber is 0 here, which would remove the listing had the purchase succeeded; the refusal
    // keeps both.
    EXPECT_TRUE(Receive(NET_G2C_Trading_BuyItem{.msgInfo = 3, .item = {.n64Serial = 70, .nNumber = 0}}));
    EXPECT_EQ(TipText(), "Not enough gems");
    EXPECT_EQ(Panel().ItemsListData().size(), 2U);
    EXPECT_TRUE(Receive(NET_G2C_Trading_BuyItem{.item = {.n64Serial = 70, .nNumber = 4}}));
    EXPECT_EQ(TipText(), "Bought");
    // nNumber is what remains, not what was bought: of 9 potions 4 are left, so the row shows 4
    // and not 5.
    EXPECT_EQ(Row<TradingBrowseItem>("views/TradingView/browse/panel/offers")->itemNum->Text(), "4");
    Receive(NET_G2C_Trading_BuyItem{.item = {.n64Serial = 71, .nNumber = 0}});
    // Nothing is left of listing 71, so it goes and only 70 stays.
    EXPECT_EQ(Panel().ItemsListData().size(), 1U);
}

TEST_F(TradingRowsTest, TheOwnListingsFollowEveryAnswerThatSucceeded) {
    EXPECT_TRUE(Receive(NET_G2C_Load_Trading_Role_Up{
        .item = {Listing(801, kPotion, 2, 40, kPlayer), Listing(802, kSword, 1, 900, kPlayer)}}));
    ASSERT_EQ(View().ListingItems().size(), 2U);

    // The chosen item, once up, is no longer the one to sell.
    Find("views/TradingView/browse").SetShown(false);
    Find("views/TradingView/sell").SetShown(true);
    root->OpenView(TradingView::kName);
    auto slot = std::make_shared<GameItemGrid>(0);
    // The chosen item has serial 803, the same as in the answers below; that is how a successful
    // listing can be told to be the chosen one.
    slot->Init(nolt::tagItem{.n64_serial = 803, .dw_data_id = kPotion, .n16Num = 5});
    Sell().SetPutawayItem(slot);
    EXPECT_TRUE(Receive(NET_G2C_Trading_Up{.msgInfo = 3, .item = Listing(803, kPotion, 5, 50, kPlayer)}));
    EXPECT_EQ(TipText(), "Not enough gems");
    EXPECT_EQ(View().ListingItems().size(), 2U);
    EXPECT_EQ(Sell().PutawayItemId(), 803);
    EXPECT_TRUE(Receive(NET_G2C_Trading_Up{.item = Listing(803, kPotion, 5, 50, kPlayer)}));
    EXPECT_EQ(TipText(), "Listed");
    ASSERT_EQ(View().ListingItems().size(), 3U);
    // A new listing goes to the end, after 801 and 802.
    EXPECT_EQ(OwnSerial(2), 803);
    EXPECT_EQ(Sell().PutawayItemId(), 0);
    EXPECT_TRUE(Row<TradingPutawayItem>(kListings, 2)->btnItemDown->IsShown());

    // Withdrawn, it can be taken back; taken back, it goes.
    EXPECT_TRUE(Receive(NET_G2C_Delete_Trading_Role_Down{.n64Serial = 803, .nState = 2, .msgInfo = 3}));
    EXPECT_EQ(TipText(), "Not enough gems");
    // The refused message asked for state 2, but the listing keeps 1.
    EXPECT_EQ(View().ListingItems()[2]->nState, 1);
    EXPECT_TRUE(Receive(NET_G2C_Delete_Trading_Role_Down{.n64Serial = 803, .nState = 2, .tOvertime = 77}));
    EXPECT_EQ(View().ListingItems()[2]->tOvertime, 77);
    auto* row = Row<TradingPutawayItem>(kListings, 2);
    // State 2 changes the row: the time gives way to a word, and the button to take the item back
    // replaces the one to withdraw it.
    EXPECT_EQ(row->lastTime->Text(), "Withdrawn");
    EXPECT_TRUE(row->btnItemGetback->IsShown());
    EXPECT_FALSE(row->btnItemDown->IsShown());
    // No listing has serial 999. The message is still taken, and the counts below show that the
    // list did not change.
    EXPECT_TRUE(Receive(NET_G2C_Delete_Trading_Role_Down{.n64Serial = 999, .nState = 2}));
    EXPECT_TRUE(Receive(NET_G2C_Trading_One_Get_Item{.n64Serial = 801, .msgInfo = 3}));
    EXPECT_EQ(TipText(), "Not enough gems");
    EXPECT_TRUE(Receive(NET_G2C_Trading_One_Get_Item{.n64Serial = 801}));
    ASSERT_EQ(View().ListingItems().size(), 2U);
    // With 801 gone the others move up in order, so 803 is now at index 1 instead of 2.
    EXPECT_EQ(OwnSerial(0), 802);
    EXPECT_EQ(OwnSerial(1), 803);

    EXPECT_TRUE(Receive(NET_G2C_Trading_All_Get_Item{.msgInfo = 3}));
    EXPECT_EQ(TipText(), "Not enough gems");
}

TEST_F(TradingRowsTest, WithoutTheWindowOnlyTheTipsShow) {
    GameUI::DestoryInstance();
    // The fixture's pointer is cleared together with the interface it pointed to, so nothing can
    // reach the window through it.
    root = nullptr;
    RunFrames();
    // This answer has no tip of its own; without a window it only has to be taken.
    EXPECT_TRUE(Receive(NET_G2C_Load_Trading_Role_Up{.item = {Listing(801, kPotion, 2, 40, kPlayer)}}));
    EXPECT_TRUE(Receive(NET_G2C_Trading_Up{.item = Listing(803, kPotion, 5, 50, kPlayer)}));
    EXPECT_EQ(TipText(), "Listed");
    EXPECT_TRUE(Receive(NET_G2C_Trading_BuyItem{.item = {.n64Serial = 70}}));
    EXPECT_EQ(TipText(), "Bought");
    EXPECT_TRUE(Receive(NET_G2C_Load_Trading_Buy_Item{.msgInfo = 3}));
    EXPECT_EQ(TipText(), "Not enough gems");
}

}  // namespace
}  // namespace game::test
