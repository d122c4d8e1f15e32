#include "gameCore/state/GameItemGrid.h"
#include "journeys/support/Items.h"

namespace journey {
namespace {

constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kCopperRing = 9400001;

using Warehouse = ItemJourney;

TEST_F(Warehouse, ItemsGoInAndOutWithBothWindowsSideBySideAndOutliveARestart) {
    EnterTownAs("Brann");
    const std::int64_t gems = Give(std::to_string(kSapphire) + " 4");
    OpenBag();
    GetPlayer().TapWithin("BagView", "Warehouse");
    WaitUntil([] { return IsViewShown("WareView") && IsViewShown("BagView"); }, "the warehouse beside the bag");

    // A double tap in the bag puts an item in while the warehouse is open.
    const std::int64_t ring = SerialOf(kBag, kCopperRing);
    const std::int64_t potions = SerialOf(kBag, kMinorHealing);
    for (const std::int64_t serial : {ring, potions, gems}) DoubleTapCell(kBag, serial);
    WaitUntil([&] { return Find(kWare, ring) && Find(kWare, potions) && Find(kWare, gems); }, "three in the warehouse");
    WaitToSee("仓库格子:3/");

    // Out again: by the tooltip's one action, by the take-out button, and by a double tap.
    TapCell(kWare, potions);
    TapTooltipAction("To bag");
    WaitUntil([&] { return Find(kBag, potions) != nullptr; }, "the potions back in the bag");
    TapCell(kWare, gems);
    GetPlayer().TapWithin("WareView", "Take out");
    WaitUntil([&] { return Find(kBag, gems) != nullptr; }, "the gems back in the bag");
    DoubleTapCell(kBag, potions);
    WaitUntil([&] { return Find(kWare, potions) != nullptr; }, "the potions in the warehouse again");
    // Sorting orders the warehouse by kind, the potions before the ring.
    GetPlayer().TapWithin("WareView", "Sort");
    WaitUntil([&] { return Find(kWare, potions)->gridIndex() < Find(kWare, ring)->gridIndex(); },
              "the warehouse in order");
    Screenshot("warehouse");
    WaitForSameContainers();

    // The servers go down under the player and come back with everything where it was.
    ExpectError("SocketError");
    ExpectError("OnNetError");
    Servers().Restart({"--stepped-clock"});
    WaitToSee("The connection to the game server was lost");
    Tap("OK");
    SignIn("brann", "amber-gate");
    Tap("Enter");
    WaitForRoleScreen();
    Tap("Brann");
    Tap("Enter the world");
    WaitForMap(kTown);
    WaitUntil([&] { return Find(kWare, ring) && Find(kWare, potions) && Find(kBag, gems); },
              "the items where they were");
    WaitForSameContainers();
}

}  // namespace
}  // namespace journey
