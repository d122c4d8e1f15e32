#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "journeys/support/Items.h"

namespace journey {
namespace {

// Templates of the starter kit and of the game master's gifts.
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kCopperRing = 9400001;

using Items = ItemJourney;

TEST_F(Items, TheBagShowsWhatTheRoleCarriesAndTheServersAgree) {
    EnterTownAs("Brann");
    OpenBag();
    // The starter kit: potions, a flask, oil, the guide, a ring, a lantern and a tome.
    EXPECT_EQ(CountOf(kBag, kMinorHealing), 10);
    EXPECT_NE(FindTmpl(kBag, kCopperRing), nullptr);
    WaitToSee("背包格子:");
    WaitToSee("背包负重:");
    TapCell(kBag, SerialOf(kBag, kCopperRing));
    Screenshot("bag");
    WaitForSameContainers();
}

TEST_F(Items, SortingStacksTheBagAndOrdersItByKind) {
    EnterTownAs("Brann");
    // Gifts land in the empty slots behind the kit, and some join the kit's stacks.
    for (const auto* gift : {"1302 3", "1001 5", "1301 4", "1002 7", "1302 2", "9400002"}) Give(gift);
    OpenBag();
    Tap("Sort");
    const auto isSorted = [] {
        const auto held = HeldByGame();
        std::vector<std::int32_t> order;
        for (const auto& stack : held) {
            if (stack.container == kBag) order.push_back(stack.tmpl);
        }
        return std::ranges::is_sorted(order) && std::ranges::adjacent_find(order) == order.end();
    };
    WaitUntil(isSorted, "the bag in order of its kinds, one stack each");
    EXPECT_EQ(CountOf(kBag, kMinorHealing), 15);
    WaitForSameContainers();
}

}  // namespace
}  // namespace journey
