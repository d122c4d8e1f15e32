#include <chrono>

#include "engine/ui/Label.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/SceneStallInfo.h"
#include "gameCore/views/trade/StallItem.h"
#include "journeys/support/Trade.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

constexpr std::int32_t kHealingPotion = 1003;
constexpr std::int32_t kSapphire = 1301;
/// The other player's steps take real time on a busy machine, with two games running.
constexpr Patience kOtherPlayer{.frames = 64 * 600, .realTime = std::chrono::minutes(5)};

class Stall : public TradeJourney {
protected:
    /// The market's own keepers stay, so that the square looks as a player finds it.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "2"}; }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = kOtherPlayer) {
        GetPlayer().WaitUntil(condition, what, patience);
    }
};

/// What the seller starts with and offers, and what the buyer takes of it.
constexpr std::int64_t kSellerSilver = 2000;
constexpr std::int32_t kSellerGems = 200;
constexpr std::int64_t kBuyerSilver = 1000;
constexpr std::int32_t kBuyerGems = 1000;
constexpr std::int32_t kPotions = 10;
constexpr std::int32_t kSapphires = 5;
constexpr std::int32_t kPotionPrice = 55;
constexpr std::int32_t kSapphirePrice = 130;
constexpr std::int32_t kPotionsBought = 3;
constexpr std::int32_t kSapphiresBought = 2;
constexpr std::string_view kTitle = "Cora's Cart";

TEST_F(Stall, APlayerPricesAndOpensAStallAnotherBuysFromItThroughItsPlateAndTheMoneyAndTheGoodsAddUp) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        SetPurse(kSellerSilver, kSellerGems);
        const std::int64_t potions = Give(sulo::Format("{0} {1}", kHealingPotion, kPotions));
        const std::int64_t sapphires = Give(sulo::Format("{0} {1}", kSapphire, kSapphires));

        // Both stacks are priced from the bag, one in silver and one in gems, and the stall opens under its name.
        OpenStallSetUp();
        PriceForStall(potions, kSilver, kPotionPrice);
        PriceForStall(sapphires, kGems, kSapphirePrice);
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
                       Purse(kGems) == kSellerGems + LessTax(kSapphirePrice * kSapphiresBought, tax);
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
                return slotOf(potions) && slotOf(potions)->itemNum == kPotions - kPotionsBought &&
                       slotOf(sapphires) && slotOf(sapphires)->itemNum == kSapphires - kSapphiresBought;
            },
            "the counts left on the stall");
        WaitForSameContainers();

        // The stall ends from its own view, which the bag's button opens while it runs.
        if (IsViewShown("BagView")) CloseWindowOf("BagView");
        OpenBag();
        TapInView("BagView", "Stall");
        WaitUntil([] { return IsViewShown("StallView"); }, "the own stall's view");
        TapInView("StallView", "End stall");
        WaitUntil([] { return !game::DataCache::Instance().IsPlayerRoleInStalling(); }, "the stall ended");
        Signal("stall ended");
        WaitForSignal("plate gone", kOtherPlayer);
    });

    EnterTownAs("Brann");
    SetPurse(kBuyerSilver, kBuyerGems);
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
                   Purse(kGems) == kBuyerGems - kSapphirePrice * kSapphiresBought;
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
    Screenshot("stall");
    Signal("bought");

    // Once the seller ends the stall, its plate goes.
    WaitForSignal("stall ended", kOtherPlayer);
    WaitUntil([] { return PlateOver("Cora") == nullptr; }, "the plate over Cora to go");
    Signal("plate gone");
    WaitForSecondPlayer();
}

}  // namespace
}  // namespace journey
