/*
 * Sets up the player's own stall and visits those of others. For an own stall the order is
 * OpenStallSetUp, PriceForStall for each item, then OpenStall; for another's it is TapPlateOver,
 * then TapStallRow. SetUpView and ShownStallView find the two views, the first without regard to
 * visibility. Success is read from slots, game state or shown views after the taps.
 */
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/SceneStallInfo.h"
#include "gameCore/ui/SceneStallInfoPanel.h"
#include "gameCore/views/trade/StallItem.h"
#include "gameCore/views/trade/StallPutawayView.h"
#include "gameCore/views/trade/StallView.h"
#include "journeys/support/Trade.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using engine::Node;

constexpr std::string_view kSetUpView = "StallPutawayView";
constexpr std::string_view kPricingBox = "StallItemListingView";
constexpr std::string_view kNamingBox = "StallPutawayConfirm";

// Returns the view even while it is hidden; OpenStallSetUp is what waits for it to be shown.
game::StallPutawayView* SetUpView() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui ? ui->FindView<game::StallPutawayView>(kSetUpView) : nullptr;
}

game::StallView* ShownStallView() {
    game::GameUI* ui = game::GameUI::Instance();
    auto* view = ui ? ui->FindView<game::StallView>(game::StallView::kViewName) : nullptr;
    return view && view->GetNode().IsShownInTree() ? view : nullptr;
}

}  // namespace

void TradeJourney::OpenStallSetUp() {
    // The bag is opened only if needed, because its "Stall" button leads to the set-up.
    if (!IsViewShown("BagView")) OpenBag();
    TapInView("BagView", "Stall");
    // Both views must be up together: items are double tapped in the bag while the slots fill in
    // the set-up view.
    WaitUntil([] { return IsViewShown(kSetUpView) && IsViewShown("BagView"); }, "the stall's set-up beside the bag");
}

void TradeJourney::PriceForStall(std::int64_t serial, std::int32_t coin, std::int32_t price) {
    DoubleTapCell(kBag, serial);
    WaitUntil([] { return IsBoxShown(kPricingBox); }, "the pricing box");
    // A coin other than kGems is priced in silver.
    TapInBox(kPricingBox, coin == kGems ? "Gems" : "Silver");
    TypeIntoWithin(kPricingBox, "price", std::to_string(price));
    TapInBox(kPricingBox, "Put up");
    WaitUntil(
        [&] {
            // The slot is looked at only after the box has closed. It must then hold the serial
            // with the same coin and price, so an item put up at another price does not pass.
            if (IsBoxShown(kPricingBox)) return false;
            const std::shared_ptr<game::GameStallGrid> slot = SetUpView()->FindGrid(serial);
            return slot && slot->priceType == coin && slot->price == price;
        },
        sulo::Format("the item {0} on a slot at {1}", serial, price));
}

void TradeJourney::OpenStall(std::string_view title) {
    TapInView(kSetUpView, "Open stall");
    // The first tap only brings up the naming box; the stall opens from the button inside it.
    WaitUntil([] { return IsBoxShown(kNamingBox); }, "the box that names the stall");
    TypeIntoWithin(kNamingBox, "name", title);
    TapInBox(kNamingBox, "Open");
    // Waits on the game's own record that the role is stalling, not on the box closing.
    WaitUntil([] { return game::DataCache::Instance().IsPlayerRoleInStalling(); }, "the stall open");
}

game::SceneStallInfo* TradeJourney::PlateOver(std::string_view roleName) {
    const game::CEntity* unit = UnitNamed(roleName);
    auto* panel = game::SceneStallInfoPanel::Instance();
    if (!unit || !panel) return nullptr;
    for (const auto& plate : panel->Plates()) {
        // Plates are matched by the unit they are attached to, so the name is resolved only once,
        // by UnitNamed. Hidden plates are skipped.
        if (plate && plate->Attached() == unit && plate->GetNode().IsShownInTree()) return plate.Get();
    }
    return nullptr;
}

void TradeJourney::TapPlateOver(std::string_view roleName) {
    WaitUntil([&] { return PlateOver(roleName) != nullptr; }, "the plate over " + std::string(roleName));
    // The plate follows its keeper over the world, so it is tapped where it stands at the moment of the tap.
    WaitUntil(
        [&] {
            // The plate's position is read again at each poll, and the plate must be what a tap at
            // its centre would hit. While a window or another plate covers that point, the wait
            // goes on.
            Node* plate = &PlateOver(roleName)->GetNode();
            return GetPlayer().ControlAt(AreaOnScreen(*plate).Center()) == plate;
        },
        "the plate over " + std::string(roleName) + " clear of the interface");
    GetPlayer().TapAt(AreaOnScreen(PlateOver(roleName)->GetNode()).Center());
    WaitUntil([] { return ShownStallView() != nullptr; }, "the stall view");
}

game::StallItem* TradeJourney::StallRowOf(std::int32_t tmpl) {
    game::StallView* view = ShownStallView();
    if (!view) return nullptr;
    game::StallItem* found = nullptr;
    view->GetNode().FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
        auto* row = node.GetComponent<game::StallItem>();
        const auto slot = row ? row->Slot() : nullptr;
        // Slots may be empty or lack a template, so both are tested before the ids are compared.
        // The first matching row ends the search.
        if (slot && slot->tmpl && slot->tmpl->id == tmpl && row->GetNode().IsShownInTree()) found = row;
        return found != nullptr;
    });
    return found;
}

void TradeJourney::TapStallRow(std::int32_t tmpl) {
    WaitUntil([&] { return StallRowOf(tmpl) != nullptr; }, sulo::Format("the stall's row of the item {0}", tmpl));
    game::StallItem* row = StallRowOf(tmpl);
    // The name's label lets the tap through to the row; the icon would show the tooltip instead.
    Node* at = row->itemName ? &row->itemName->GetNode() : &row->GetNode();
    GetPlayer().TapAt(AreaOnScreen(*at).Center());
}

}  // namespace journey
