#include <algorithm>
#include <initializer_list>

#include "engine/ui/Label.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/SceneStallInfo.h"
#include "gameCore/views/trade/StallItem.h"
#include "gameCore/views/trade/TradingBrowseItem.h"
#include "gameCore/views/trade/TradingPutawayItem.h"
#include "journeys/support/Trade.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

constexpr std::int32_t kMinorHealingPotion = 1001;
constexpr std::int32_t kHealingPotion = 1003;
constexpr std::int32_t kHealingFlask = 1006;
constexpr std::int32_t kSapphire = 1301;

/// The other player's steps take real time on a busy machine, with two games running.
constexpr Patience kOtherPlayer{.frames = 64 * 600};

class Mall : public TradeJourney {};

/// The mall's prices and the flask's limit, as the sandbox's offers have them.
constexpr std::int64_t kMinorPotionPrice = 30;
constexpr std::int32_t kFlaskPrice = 5;
constexpr std::int32_t kFlaskLimit = 3;
constexpr std::int32_t kSapphirePrice = 10;

TEST_F(Mall, OffersAreBoughtOneAndSeveralWithinTheirLimitsAndTheBagAndThePurseFollow) {
    EnterTownAs("Brann");
    constexpr std::int64_t kSilverHeld = 1000;
    constexpr std::int32_t kGemsHeld = 100;
    SetPurse(kSilverHeld, kGemsHeld);
    // A new role carries a few potions of its own.
    const std::int32_t potionsHeld = CountInBag(kMinorHealingPotion);
    const std::int32_t flasksHeld = CountInBag(kHealingFlask);
    const std::int32_t sapphiresHeld = CountInBag(kSapphire);
    OpenMall();

    // The first tab shows the potions that a new role may buy, and not those of higher levels.
    WaitUntil([] { return MallCellOf(kMinorHealingPotion, kSilver) && MallCellOf(kHealingFlask, kGems); },
              "the potions of the first tab");
    EXPECT_EQ(MallCellOf(kHealingPotion, kGems), nullptr) << "an offer above the role's level shows";

    // One piece at once, for silver.
    ChooseInMall(kMinorHealingPotion, kSilver);
    TapInView("ShopView", "Buy one");
    WaitUntil(
        [&] {
            return CountInBag(kMinorHealingPotion) == potionsHeld + 1 &&
                   Purse(kSilver) == kSilverHeld - kMinorPotionPrice;
        },
        "one potion bought for silver");

    // Several of an offer with a limit: the box holds the count within what is left of it.
    TapBuyInMallCell(kHealingFlask, kGems);
    BuyInBox(2);
    WaitUntil(
        [&] { return CountInBag(kHealingFlask) == flasksHeld + 2 && Purse(kGems) == kGemsHeld - 2 * kFlaskPrice; },
        "two flasks bought for gems");
    // Of the last one the box offers no other count.
    TapBuyInMallCell(kHealingFlask, kGems);
    WaitUntil([] { return IsBoxShown("BuyConfirmView") && ShowsExactly("BuyConfirmView", "限购:1"); },
              "the purchase box with one left");
    ConfirmPurchase();
    WaitUntil([&] { return CountInBag(kHealingFlask) == flasksHeld + kFlaskLimit; }, "the flasks up to the limit");
    EXPECT_EQ(Purse(kGems), kGemsHeld - kFlaskLimit * kFlaskPrice) << "more than the limit was paid for";

    // The limit refuses more, and nothing changes hands.
    ChooseInMall(kHealingFlask, kGems);
    TapInView("ShopView", "Buy one");
    WaitToSee("You have bought all that you may of that offer.");
    RunSeconds(1);
    EXPECT_EQ(CountInBag(kHealingFlask), flasksHeld + kFlaskLimit);
    EXPECT_EQ(Purse(kGems), kGemsHeld - kFlaskLimit * kFlaskPrice);

    // Another tab, and several through the foot's button.
    TapInView("ShopView", "Jewels");
    WaitUntil([] { return MallCellOf(kSapphire, kGems) && !MallCellOf(kHealingFlask, kGems); }, "the jewels' tab");
    ChooseInMall(kSapphire, kGems);
    TapInView("ShopView", "Buy several");
    BuyInBox(3);
    WaitUntil(
        [&] {
            return CountInBag(kSapphire) == sapphiresHeld + 3 &&
                   Purse(kGems) == kGemsHeld - kFlaskLimit * kFlaskPrice - 3 * kSapphirePrice;
        },
        "three sapphires bought");
    WaitForSameContainers();
    WaitForTheTipToGo();
    Screenshot("mall");
}

class Stall : public TradeJourney {
protected:
    /// Without the market's own keepers, who would buy from the stall too.
    std::vector<std::string> SandboxOptions() const override {
        return {"--stepped-clock", "--strollers", "2", "--stall-keepers", "0"};
    }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = kOtherPlayer) {
        GetPlayer().WaitUntil(condition, what, patience);
    }
};

/// What the seller starts with and offers, and what the buyer takes of it.
constexpr std::int64_t kSellerSilver = 3000;
constexpr std::int32_t kSellerGems = 500;
constexpr std::int64_t kBuyerSilver = 1000;
constexpr std::int32_t kBuyerGems = 1000;
constexpr std::int32_t kPotions = 10;
constexpr std::int32_t kSapphires = 5;
constexpr std::int32_t kPotionPrice = 55;
constexpr std::int32_t kStallSapphirePrice = 130;
constexpr std::int32_t kPotionsBought = 3;
constexpr std::int32_t kSapphiresBought = 2;
constexpr std::string_view kTitle = "Fine Wares";

TEST_F(Stall, APlayerPricesAndOpensAStallAnotherBuysFromItThroughItsPlateAndTheMoneyAndTheGoodsAddUp) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        SetPurse(kSellerSilver, kSellerGems);
        const std::int64_t potions = Give(sulo::Format("{0} {1}", kHealingPotion, kPotions));
        const std::int64_t sapphires = Give(sulo::Format("{0} {1}", kSapphire, kSapphires));

        // Both stacks are priced from the bag, one in silver and one in gems, and the stall opens under its name.
        OpenStallSetUp();
        PriceForStall(potions, kSilver, kPotionPrice);
        PriceForStall(sapphires, kGems, kStallSapphirePrice);
        OpenStall(kTitle);
        WaitUntil([] { return !IsViewShown("StallPutawayView"); }, "the set-up to close once the stall is open");
        const auto* slots = game::DataCache::Instance().StallGrids();
        ASSERT_NE(slots, nullptr);
        Signal("stall open");

        // The buyer's purchases: the money comes in less the tax, and the goods leave the bag.
        WaitForSignal("bought", kOtherPlayer);
        const std::int32_t tax = game::GAMECFG::Instance().trade_tax;
        WaitUntil(
            [&] {
                return Purse(kSilver) == kSellerSilver + LessTax(kPotionPrice * kPotionsBought, tax) &&
                       Purse(kGems) == kSellerGems + LessTax(kStallSapphirePrice * kSapphiresBought, tax);
            },
            "the takings of the sales, less the tax");
        WaitUntil(
            [] {
                return CountInBag(kHealingPotion) == kPotions - kPotionsBought &&
                       CountInBag(kSapphire) == kSapphires - kSapphiresBought;
            },
            "the goods sold gone from the bag");
        const auto slotOf = [](std::int64_t serial) { return game::DataCache::Instance().FindStallGrid(serial); };
        WaitUntil(
            [&] {
                return slotOf(potions) && slotOf(potions)->itemNum == kPotions - kPotionsBought && slotOf(sapphires) &&
                       slotOf(sapphires)->itemNum == kSapphires - kSapphiresBought;
            },
            "the counts left on the stall");
        WaitForSameContainers();

        // The stall ends from its own view, which the bag's button opens while it runs.
        if (IsViewShown("BagView")) CloseWindowOf("BagView");
        OpenBag();
        // The bag's cells of the goods on the stall are marked so too.
        GetPlayer().TapWithin("actions", "Stall");
        WaitUntil([] { return IsViewShown("StallView"); }, "the own stall's view");
        TapInView("StallView", "End stall");
        WaitUntil([] { return !game::DataCache::Instance().IsPlayerRoleInStalling(); }, "the stall ended");
        Signal("stall ended");
        WaitForSignal("plate gone", kOtherPlayer);
    });

    EnterTownAs("Brann");
    SetPurse(kBuyerSilver, kBuyerGems);
    // A few steps aside, so that the plate stands clear of the stall view once it opens.
    WalkTo(OpenGroundNear(MyPosition() + engine::Vec2{-2, 2}));
    WaitForSignal("stall open", kOtherPlayer);

    // The plate over the seller names the stall, and a tap on it shows the goods.
    WaitUntil([] { return PlateOver("Cora") != nullptr; }, "the plate over Cora");
    WaitUntil([] { return PlateOver("Cora")->mText && PlateOver("Cora")->mText->Text() == kTitle; },
              "the stall's name on the plate");
    TapPlateOver("Cora");
    WaitUntil([] { return StallRowOf(kHealingPotion) && StallRowOf(kSapphire); }, "Cora's goods in the stall view");
    WaitUntil([] { return ViewSees("StallView", kTitle); }, "the stall's name in its view");

    TapStallRow(kHealingPotion);
    BuyInBox(kPotionsBought);
    WaitUntil([] { return CountInBag(kHealingPotion) == kPotionsBought; }, "the potions in the bag");
    TapStallRow(kSapphire);
    BuyInBox(kSapphiresBought);
    WaitUntil([] { return CountInBag(kSapphire) == kSapphiresBought; }, "the sapphires in the bag");
    WaitUntil(
        [] {
            return Purse(kSilver) == kBuyerSilver - kPotionPrice * kPotionsBought &&
                   Purse(kGems) == kBuyerGems - kStallSapphirePrice * kSapphiresBought;
        },
        "the price of both purchases paid");
    // The rows show what is left.
    WaitUntil(
        [] {
            const auto potions = StallRowOf(kHealingPotion)->Slot();
            const auto sapphires = StallRowOf(kSapphire)->Slot();
            return potions->itemNum == kPotions - kPotionsBought && sapphires->itemNum == kSapphires - kSapphiresBought;
        },
        "the counts left in the stall view");
    WaitForSameContainers();
    LetThePlaceSettle();
    WaitForTheTipToGo();
    Screenshot("stall");
    Signal("bought");

    // Once the seller ends the stall, its plate goes.
    WaitForSignal("stall ended", kOtherPlayer);
    WaitUntil([] { return PlateOver("Cora") == nullptr; }, "the plate over Cora to go");
    Signal("plate gone");
    WaitForSecondPlayer();
}

class TradingHouse : public TradeJourney {
protected:
    /// Without the house's simulated buyers, who could take the seller's listing before the other player does.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--trading-buyers", "0"}; }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = kOtherPlayer) {
        GetPlayer().WaitUntil(condition, what, patience);
    }

    /// Whether every offer of the page is of those templates, and there is one at least.
    static bool OffersAreAllOf(std::initializer_list<std::int32_t> tmpls) {
        const auto offers = OffersShown();
        return !offers.empty() && std::ranges::all_of(offers, [&](const auto& offer) {
            return std::ranges::find(tmpls, offer->m_ItemInfo.sItem.dw_data_id) != tmpls.end();
        });
    }
    /// Whether the page's unit prices rise, or fall, from the first offer to the last.
    static bool PricesRun(bool rising) {
        const auto offers = OffersShown();
        if (offers.size() < 2) return false;
        return std::ranges::is_sorted(offers, [&](const auto& a, const auto& b) {
            return rising ? a->nUnitPrice < b->nUnitPrice : a->nUnitPrice > b->nUnitPrice;
        });
    }
};

constexpr std::int32_t kEmerald = 1302;
constexpr std::int32_t kScrollOfReturn = 1101;
constexpr std::initializer_list<std::int32_t> kGemStones{1301, 1302, 1303, 1304};
/// The fee is paid in silver, and reaches its cap soon: the seller holds enough for two listings.
constexpr std::int64_t kListerSilver = 250000;
constexpr std::int32_t kListerGems = 300;
constexpr std::int64_t kShopperSilver = 1000;
constexpr std::int32_t kShopperGems = 2000;
constexpr std::int32_t kEmeralds = 4;
constexpr std::int32_t kEmeraldPrice = 160;
constexpr std::int32_t kEmeraldsBought = 3;
constexpr std::int32_t kScrolls = 5;
constexpr std::int32_t kScrollPrice = 30;

TEST_F(TradingHouse, APlayerListsWithTheFeeShownAnotherBrowsesSortsPagesSearchesAndBuysAndTheSellerTakesBackTheRest) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        SetPurse(kListerSilver, kListerGems);
        const std::int64_t emeralds = Give(sulo::Format("{0} {1}", kEmerald, kEmeralds));
        const std::int64_t scrolls = Give(sulo::Format("{0} {1}", kScrollOfReturn, kScrolls));

        // Two stacks go up from the sell page, each for the fee that it shows.
        OpenTradingHouse();
        TapInView("TradingView", "Sell");
        if (!IsViewShown("BagView")) OpenBag();
        std::int64_t silver = Purse(kSilver);
        for (const auto& [serial, price] : {std::pair{emeralds, kEmeraldPrice}, std::pair{scrolls, kScrollPrice}}) {
            const std::int64_t fee = ListInTradingHouse(serial, price);
            EXPECT_GT(fee, 0);
            WaitUntil([&] { return Purse(kSilver) == silver - fee; }, "the fee shown paid");
            silver -= fee;
        }
        EXPECT_EQ(CountInBag(kEmerald), 0);
        Signal("listed");

        // The sale: the gems come in less the tax, and the listing shows what is left.
        WaitForSignal("bought", kOtherPlayer);
        const std::int32_t tax = game::GAMECFG::Instance().trade_tax;
        WaitUntil([&] { return Purse(kGems) == kListerGems + LessTax(kEmeraldPrice * kEmeraldsBought, tax); },
                  "the takings, less the tax");

        // The scrolls are withdrawn and taken back into the bag.
        TapInView("TradingView", "Sell");
        WaitUntil([&] { return OwnListingRowOf(scrolls) != nullptr; }, "the scrolls' listing");
        TapControlOf(OwnListingRowOf(scrolls)->btnItemDown.Get());
        WaitUntil([&] { return OwnListingRowOf(scrolls) && OwnListingRowOf(scrolls)->btnItemGetback->IsShownInTree(); },
                  "the scrolls withdrawn");
        TapControlOf(OwnListingRowOf(scrolls)->btnItemGetback.Get());
        WaitUntil([] { return CountInBag(kScrollOfReturn) == kScrolls; }, "the scrolls back in the bag");
        WaitUntil([&] { return OwnListingRowOf(scrolls) == nullptr; }, "the scrolls' listing gone");
        WaitForSameContainers();
        Signal("taken back");
    });

    EnterTownAs("Brann");
    SetPurse(kShopperSilver, kShopperGems);
    WaitForSignal("listed", kOtherPlayer);
    WaitUntil([] { return UnitNamed("Cora") != nullptr; }, "Cora in view");
    const std::int32_t cora = UnitNamed("Cora")->uid;
    OpenTradingHouse();

    // A category shows only its goods, cheapest first, and the arrow turns the order round.
    TapInView("TradingView", "Gems");
    WaitUntil([] { return OffersAreAllOf(kGemStones); }, "the gems on offer");
    WaitUntil([] { return PricesRun(true); }, "the cheapest first");
    GetPlayer().TapNodeWithin("TradingView", "sort");
    WaitUntil([] { return OffersAreAllOf(kGemStones) && PricesRun(false); }, "the dearest first");

    // Every category pages on, and back.
    TapInView("TradingView", "All");
    WaitUntil([] { return OffersPage() == 0 && OffersShown().size() > 1; }, "the first page of all");
    const auto firstPage = OffersShown();
    TapInView("TradingView", "Next");
    WaitUntil([&] { return OffersPage() == 1 && !OffersShown().empty() && OffersShown() != firstPage; },
              "the second page");
    TapInView("TradingView", "Back");
    WaitUntil([] { return OffersPage() == 0; }, "the first page again");

    // A search by name finds Cora's emeralds, and three of them are bought.
    TypeIntoWithin("TradingView", "search", "Emerald");
    TapInView("TradingView", "Search");
    std::int64_t listed = 0;
    WaitUntil(
        [&] {
            for (const auto& offer : OffersShown()) {
                if (offer->dwUpRoleID == cora && offer->m_ItemInfo.sItem.dw_data_id == kEmerald) {
                    listed = offer->m_ItemInfo.sItem.n64_serial;
                }
            }
            return listed != 0 && OffersAreAllOf({kEmerald}) && OfferRowOf(listed) != nullptr;
        },
        "Cora's emeralds found");
    TapControlOf(OfferRowOf(listed)->btnBuyItem.Get());
    BuyInBox(kEmeraldsBought);
    WaitUntil(
        [] {
            return CountInBag(kEmerald) == kEmeraldsBought &&
                   Purse(kGems) == kShopperGems - kEmeraldPrice * kEmeraldsBought;
        },
        "the emeralds bought and paid for");
    WaitUntil(
        [&] {
            return OfferRowOf(listed) &&
                   OfferRowOf(listed)->Data()->m_ItemInfo.sItem.n16Num == kEmeralds - kEmeraldsBought;
        },
        "the one left on offer");
    WaitForSameContainers();
    WaitForTheTipToGo();
    Screenshot("trading");
    Signal("bought");
    WaitForSignal("taken back", kOtherPlayer);
    WaitForSecondPlayer();
}

}  // namespace
}  // namespace journey
