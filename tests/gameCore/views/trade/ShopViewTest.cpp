/*
 * Drives the shop view from the mall's messages to the purchase requests it sends. Received offers
 * are sorted by the selected tab and the player's level into the grid, which the tests read back
 * by offer id. Buying several goes through the purchase box and its limit, while buying one sends
 * the request directly. The view is opened and given frames before its request is read or offers
 * are fed in, and a selection in the grid refers to the tab chosen at that moment.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/ShopView.h"
#include "gameCore/views/trade/ShopViewItem.h"
#include "gameCore/views/trade/TradeViewsFixture.h"
#include "gameProtocal/mall/Mall.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopViewTest : public TradeViewsFixture {
protected:
    // Two of these offers sell the same potion, so an offer cannot be told by its item; the tests
    // compare offer ids for that reason.
    static constexpr std::int32_t kHealingOffer = 11;
    static constexpr std::int32_t kLateOffer = 12;
    static constexpr std::int32_t kSwordOffer = 51;

    ShopView& Shop() { return Get<ShopView>("views/ShopView"); }
    gamebase::CustomGridView& Grid() { return Get<gamebase::CustomGridView>("views/ShopView/grid"); }
    BuyConfirmView& Box() { return Get<BuyConfirmView>("boxes/BuyConfirmView"); }

    // Fields not set here stay zero. The level travels in byDummy: the view holds an offer back
    // while the player is below it, and 0 lets everyone see it.
    static nolt::tagMallItemProto Offer(std::int32_t id, std::int32_t tmpl, std::uint8_t kind, std::int32_t price,
                                        std::uint8_t level = 0, std::uint8_t coin = 4) {
        nolt::tagMallItemProto offer{};
        offer.sBase.dwID = id;
        offer.sBase.nPrice = price;
        offer.dw_data_id = tmpl;
        offer.n8Kind = kind;
        offer.byCostType = coin;
        offer.byDummy = level;
        return offer;
    }
    /// The mall, open, with the offers of a potion for everyone, a potion from level 30 and a sword.
    void OpenWithOffers() {
        root->OpenView(ShopView::kName);
        RunFrames();
        Receive(nolt::NET_SIS_mall_item{.byData = {Offer(kHealingOffer, kPotion, 1, 25),
                                                   Offer(kLateOffer, kPotion, 1, 20, 30),
                                                   Offer(kSwordOffer, kSword, 5, 300, 0, 1)}});
        RunFrames();
    }
    /// The offers that the grid shows, by id.
    std::vector<std::int32_t> Shown() {
        std::vector<std::int32_t> ids;
        // Reads the grid's data sources rather than its cells, so no layout pass is needed first.
        for (int i = 0; i < Grid().ItemCount(); ++i) {
            ids.push_back(Grid().GetItemSource(i).Get<nolt::tagMallItemProto>()->sBase.dwID);
        }
        return ids;
    }
    void ChooseTab(int index) { Get<gamebase::TabView>("views/ShopView/tabs").SetSelectedIndex(index); }
    ShopViewItem& Cell(int index) {
        // The layout is brought up to date first, so that a cell can be fetched straight after the
        // offers changed. The index must be that of a shown offer, as the result is dereferenced
        // at once.
        Grid().LayOutNow();
        return *Grid().GetItemControl(index)->GetComponent<ShopViewItem>();
    }
};

TEST_F(ShopViewTest, EachOpeningAsksWithTheDateOfTheRequestBefore) {
    root->OpenView(ShopView::kName);
    RunFrames();
    auto first = NextSent<nolt::NET_SIC_mall_get>();
    ASSERT_TRUE(first);
    // Nothing was asked before, so the first request carries 0; the view then notes its own time,
    // which the next opening has to send.
    EXPECT_EQ(first->time, 0);
    const std::int32_t askedAt = Shop().PreRequestTime();
    EXPECT_NE(askedAt, 0);

    Shop().Close();
    root->OpenView(ShopView::kName);
    RunFrames();
    auto second = NextSent<nolt::NET_SIC_mall_get>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->time, askedAt);
}

TEST_F(ShopViewTest, OffersGoToTheTabOfTheirKindFromTheirLevelOn) {
    // One level short of the late potion's 30, so of the two potions just the one without a level
    // shows.
    SetLevel(29);
    OpenWithOffers();
    EXPECT_EQ(Shop().CurrentShowShopType(), 1);
    EXPECT_THAT(Shown(), ElementsAre(kHealingOffer));
    EXPECT_EQ(Cell(0).GetNode().Find("name")->GetComponent<engine::Label>()->Text(), "Healing Potion");
    EXPECT_EQ(Cell(0).GetNode().Find("price")->GetComponent<engine::Label>()->Text(), "25");

    ChooseTab(1);
    // The tab's name gives the kind: the second tab stands for kind 5, whatever its index.
    EXPECT_EQ(Shop().CurrentShowShopType(), 5);
    EXPECT_THAT(Shown(), ElementsAre(kSwordOffer));
    // A tab whose name is no number shows nothing.
    ChooseTab(2);
    EXPECT_EQ(Shop().CurrentShowShopType(), -1);
    EXPECT_THAT(Shown(), IsEmpty());

    // A new list replaces the old one: kind 5 has nothing left, and level 30 reaches the later potion.
    SetLevel(30);
    ChooseTab(1);
    Receive(nolt::NET_SIS_mall_item{
        .byData = {Offer(kHealingOffer, kPotion, 1, 25), Offer(kLateOffer, kPotion, 1, 20, 30)}});
    // The sword was in the former list alone. If lists were merged, it would still show here.
    EXPECT_THAT(Shown(), IsEmpty());
    ChooseTab(0);
    EXPECT_THAT(Shown(), ElementsAre(kHealingOffer, kLateOffer));
}

TEST_F(ShopViewTest, BuyingSeveralGoesThroughTheBoxWithinTheKnownLimit) {
    OpenWithOffers();
    // Without a choice the player is told to choose.
    Grid().SetSelectedIndex(-1);
    Shop().OnBuyLotClicked();
    EXPECT_EQ(Question(), "请先选中你要购买得物品");
    EXPECT_FALSE(Box().IsShown());

    Grid().SetSelectedIndex(0);
    Shop().OnBuyLotClicked();
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().ItemId(), kHealingOffer);
    EXPECT_EQ(Box().ItemTmplId(), kPotion);
    EXPECT_EQ(Box().PriceCoinCount(), 25);
    // No limit has been received for this offer yet, so the box gets the general maximum.
    EXPECT_EQ(Box().MaxBuyNum(), BuyConfirmView::MAX_BUY_NUM_LIMIT);
    Box().OnCancelClicked();

    // The limit is keyed by the offer's id and arrives while the box is closed, so it has to be
    // remembered until the next purchase opens the box with a most of 3.
    Receive(nolt::NET_SIS_sync_mall_limit_buy_info{.sGoodsInfo = {{.dwId = kHealingOffer, .n16BuyNum = 3}}});
    Cell(0).OnBuyClicked();
    EXPECT_EQ(Box().MinBuyNum(), 1);
    EXPECT_EQ(Box().MaxBuyNum(), 3);
    // Three at 25 come to 75, so a price of 25 in the request tells the unit price from the total.
    Box().SetBuyNum(3);
    Box().OnOkClicked();
    auto bought = NextSent<nolt::NET_SIC_mall_buy_item>();
    ASSERT_TRUE(bought);
    // The offer's id, not the item's, and the unit price, not the total.
    EXPECT_EQ(bought->dw_data_id, kHealingOffer);
    EXPECT_EQ(bought->nPrice, 25);
    EXPECT_EQ(bought->n16BuyNum, 3);
}

TEST_F(ShopViewTest, BuyingOneSendsAtOnceAndARefusalShowsItsTip) {
    OpenWithOffers();
    Grid().SetSelectedIndex(-1);
    Shop().OnBuyOneClicked();
    EXPECT_EQ(Question(), "请先选中你要购买得物品");

    ChooseTab(1);
    // The index counts within the chosen tab, so 0 now means the sword and no longer the healing
    // potion.
    Grid().SetSelectedIndex(0);
    Shop().OnBuyOneClicked();
    EXPECT_FALSE(Box().IsShown());
    auto bought = NextSent<nolt::NET_SIC_mall_buy_item>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->dw_data_id, kSwordOffer);
    EXPECT_EQ(bought->nPrice, 300);
    EXPECT_EQ(bought->n16BuyNum, 1);

    Deliver(nolt::NET_SIS_mall_buy_item{.dw_error_code = 6});
    // The reply takes effect in a later frame, so the test waits for a tip instead of counting
    // frames.
    RunUntil([&] { return !TipText().empty(); });
    EXPECT_EQ(TipText(), "Not enough money.");
}

}  // namespace
}  // namespace game::test
