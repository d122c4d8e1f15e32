#include <chrono>

#include "journeys/support/Trade.h"

namespace journey {
namespace {

constexpr std::int32_t kMinorHealingPotion = 1001;
constexpr std::int32_t kHealingPotion = 1003;
constexpr std::int32_t kHealingFlask = 1006;
constexpr std::int32_t kSapphire = 1301;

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
    TapInView("ShopView", "Gems");
    WaitUntil([] { return MallCellOf(kSapphire, kGems) && !MallCellOf(kHealingFlask, kGems); }, "the gems' tab");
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
    WaitUntil([this] { return !Sees("You have bought all"); }, "the tip to go");
    Screenshot("mall");
}

}  // namespace
}  // namespace journey
