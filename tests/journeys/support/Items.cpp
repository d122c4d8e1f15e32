/*
 * Works the item windows by taps and drags as a player would, and compares the game's containers
 * with what the sandbox's servers hold. A tap starts from a container and a serial: the serial
 * leads to a slot in the DataCache, the slot to a shown cell, and the cell to a point on the
 * screen. Cells are found among the shown nodes, so the window that holds them has to be open
 * first. Both sides are read into sorted lists of HeldStack, which makes them comparable stack by
 * stack, and an item just given is looked up once the two lists agree.
 */
#include "journeys/support/Items.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/ui/Redpoint.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameRoleEquipItem.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "gameCore/views/items/GameWareItem.h"
#include "gameCore/views/items/UIRoleAvatar.h"

namespace journey {
namespace {

using engine::Node;

/// A double tap's two taps come closer than this, in seconds of the game's clock.
constexpr double kDoubleTapTime = 0.3;
/// How far one drag scrolls a grid, in screen pixels, and how often it may try.
constexpr float kScrollDrag = 136;
constexpr int kMostScrolls = 12;
/// Frames that a finger rests at the end of a scroll, so that the grid does not glide on.
constexpr int kScrollRest = 12;

// A node that is no RectNode yields a default rectangle instead of a failure, so a caller that
// taps the centre has to pass a node with an area of its own.
engine::Rect AreaOf(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    return rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
}

/// The slot that a cell control of that container shows, or null.
const game::GameItemGrid* SlotShownBy(Node& node, std::int32_t container) {
    // Worn items are shown by a control of their own type that is not looked up as a scroll cell,
    // so they are settled before the grid cells below.
    if (container == game::GameBagView::kEquipContainer) {
        const auto* equip = node.GetComponent<game::GameRoleEquipItem>();
        return equip ? equip->ItemData().get() : nullptr;
    }
    // Bag and warehouse cells share this base, and the derived type tells which of the two grids a
    // cell belongs to. Without that check, slot 3 of one could be taken for slot 3 of the other
    // while both are open. A container that is neither worn nor bag is matched against warehouse
    // cells.
    const auto* cell = node.GetComponent<gamebase::ScrollItemsViewItem>();
    const bool fits = cell && (container == game::GameBagView::kBagContainer
                                   ? dynamic_cast<const game::GameBagItem*>(cell) != nullptr
                                   : dynamic_cast<const game::GameWareItem*>(cell) != nullptr);
    if (!fits) return nullptr;
    // The cast gives null for a cell whose source is no item grid. The pointer handed out owns
    // nothing, so use it at once and do not keep it over a frame.
    const auto slot = cell->ItemSource().As<game::GameItemGrid>();
    return slot ? slot.get() : nullptr;
}

// Keeps the order of the shown nodes, not of the slots. A listed cell may still be covered or
// scrolled out of reach, so whoever wants to tap one asks IsExposed as well.
std::vector<Node*> CellsOf(std::int32_t container) {
    std::vector<Node*> cells;
    for (Node* node : Player::ShownNodes()) {
        if (SlotShownBy(*node, container)) cells.push_back(node);
    }
    return cells;
}

}  // namespace

// A line break comes before each stack, so the list can follow a heading directly, and an empty
// list adds nothing to it.
std::string Listed(const std::vector<HeldStack>& held) {
    std::ostringstream text;
    for (const auto& stack : held) {
        text << "\n  container " << stack.container << " slot " << stack.slot << ": " << stack.tmpl << " x"
             << stack.count << " #" << stack.serial;
    }
    return text.str();
}

// The serial in the answer is the one the servers gave. It is returned if the game holds it in
// some container; otherwise the item joined a stack, and the first stack of that template in the
// bag stands for it. The template is the text before the first space, 1003 in "1003 5", or the
// whole text when there is no space.
std::int64_t ItemJourney::Give(std::string_view itemArguments) {
    const std::string answer = Command("item " + std::string(itemArguments));
    // "NAME has ITEM xCOUNT as SERIAL in the bag"
    const auto as = answer.rfind(" as ");
    // Both marks are sought from the end, so an " as " or " in the " inside the name or the item
    // does not mislead the cut.
    const auto in = answer.rfind(" in the ");
    if (as == std::string::npos || in == std::string::npos || in < as) {
        throw JourneyFailure("The game master gave no item: " + answer);
    }
    // In "Ann has Sword x1 as 57 in the bag" the serial starts 4 characters after the start of "
    // as " and runs up to " in the ", which leaves "57".
    const std::int64_t serial = std::stoll(answer.substr(as + 4, in - as - 4));
    // The answer may come before the game has heard of the item, and a lookup made too early would
    // take a new item for one that joined a stack.
    WaitForSameContainers();
    std::int32_t container = 0;
    if (game::DataCache::Instance().FindItemInAllContainers(serial, container)) return serial;
    // Plain items join a stack of their kind, which keeps its own serial.
    return SerialOf(kBag, std::stoi(std::string(itemArguments.substr(0, itemArguments.find(' ')))));
}

// No UI yet, or no such view, counts as not shown, so this can be polled in a wait from the start.
bool ItemJourney::IsViewShown(std::string_view viewName) {
    game::GameUI* ui = game::GameUI::Instance();
    game::GameView* view = ui ? ui->FindView(viewName) : nullptr;
    return view && view->GetNode().IsShownInTree();
}

bool ItemJourney::IsTooltipShown() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui && ui->itemPopupBox && ui->itemPopupBox->GetNode().IsShownInTree();
}

bool ItemJourney::IsTextTooltipShown() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui && ui->textPopupBox && ui->textPopupBox->GetNode().IsShownInTree();
}

void ItemJourney::OpenBag() {
    TapNode("bag");
    // The view may be shown before its cells are, and what follows looks cells up, so the wait
    // asks for both.
    WaitUntil([] { return IsViewShown("BagView") && !CellsOf(kBag).empty(); }, "the bag with its cells");
}

void ItemJourney::OpenRoleWindow() {
    GetPlayer().TapNodeWithin("playerHead", "head");
    WaitUntil([] { return IsViewShown("RoleView") && IsViewShown("BagView"); }, "the role window beside the bag");
}

void ItemJourney::CloseWindowOf(std::string_view viewName) {
    game::GameUI* ui = game::GameUI::Instance();
    game::GameView* view = ui ? ui->FindView(viewName) : nullptr;
    if (!view) throw JourneyFailure("There is no view " + std::string(viewName) + " to close.");
    // The search stays inside this view, because other open windows may have a node named "close"
    // too.
    Node* close =
        view->GetNode().FindInSubtree(engine::Hidden::Skip, [](Node& node) { return node.Name() == "close"; });
    if (!close) throw JourneyFailure("The view " + std::string(viewName) + " has no close button.");
    GetPlayer().TapAt(AreaOf(*close).Center());
    WaitUntil([&] { return !IsViewShown(viewName); }, "the view " + std::string(viewName) + " to close");
}

void ItemJourney::TapInRowOf(std::string_view text, std::string_view name) {
    // The row is the nearest parent of the label that holds such a node; what covers it there must go first.
    const auto rowNode = [&](Node& label) -> Node* {
        // The climb starts at the label's parent and stops at the first one with a match. Going
        // further would reach the whole list, where the first match may belong to another row.
        for (Node* row = label.Parent(); row; row = row->Parent()) {
            if (Node* inside = row->FindInSubtree(engine::Hidden::Skip, [&](Node& n) { return n.Name() == name; })) {
                return inside;
            }
        }
        return nullptr;
    };
    Node* target = nullptr;
    WaitUntil(
        [&] {
            // Cleared at each look, so that a node found in an earlier frame is not tapped after
            // the list has changed.
            target = nullptr;
            for (Node* node : Player::ShownNodes()) {
                const auto* label = node->GetComponent<engine::Label>();
                // Part of the label's text is enough, so a short text may match an earlier label
                // than the one meant.
                if (!label || !label->IsActive() || PlainText(label->Text()).find(text) == std::string::npos) continue;
                Node* inside = rowNode(*node);
                // A label without such a node around it, such as a heading with the same words,
                // does not end the search.
                if (!inside) continue;
                // The first label that has a row decides. If its node is covered, the look fails
                // and the next one tries again, instead of tapping a later row that happens to be
                // free.
                if (engine::Toolkit::Instance().IsExposed(*inside)) target = inside;
                break;
            }
            return target != nullptr;
        },
        "a reachable " + std::string(name) + " beside \"" + std::string(text) + '"');
    GetPlayer().TapAt(AreaOf(*target).Center());
}

// Made to be called again and again with the same set: one call taps one new control, and false
// tells that the shown points are used up.
bool ItemJourney::TapNextRedPoint(std::set<std::string>& tapped) {
    for (Node* node : Player::ShownNodes()) {
        const auto* point = node->GetComponent<game::Redpoint>();
        if (!point || !point->IsActive()) continue;
        // The dot itself lets taps through to the control that it marks.
        const engine::Vec2 middle = AreaOf(*node).Center();
        Node* control = Player::ControlAt(middle);
        // Controls are remembered by path and not by pointer, so one whose node has been rebuilt
        // in the meantime still counts as tapped. Two points over the same control lead to one
        // tap.
        if (!control || tapped.contains(control->Path())) continue;
        tapped.insert(control->Path());
        GetPlayer().TapAt(middle);
        return true;
    }
    return false;
}

Node* ItemJourney::CellOf(std::int32_t container, std::int32_t slot) {
    for (Node* cell : CellsOf(container)) {
        const game::GameItemGrid* shown = SlotShownBy(*cell, container);
        // The slot needs no null check, as CellsOf keeps just the cells that show one.
        if (shown->gridIndex() == slot && engine::Toolkit::Instance().IsExposed(*cell)) return cell;
    }
    return nullptr;
}

// Looks, scrolls one drag and looks again until the cell can be touched. The pointer returned
// belongs to the present layout, so take its place before more frames run.
Node* ItemJourney::ReachCell(std::int32_t container, std::int64_t serial) {
    for (int scroll = 0;; ++scroll) {
        // Looked up anew on each pass, because the servers may take the item away or move it to
        // another slot while the grid scrolls.
        const auto slot = Find(container, serial);
        if (!slot) return nullptr;
        if (Node* cell = CellOf(container, slot->gridIndex())) return cell;
        // An open tooltip may lie over the cells, so it goes first and the grid is looked at again
        // before a drag.
        if (IsTooltipShown()) {
            DismissTooltip();
            continue;
        }
        if (scroll == kMostScrolls) {
            throw JourneyFailure("The cell of slot " + std::to_string(slot->gridIndex()) + " did not come into view.");
        }
        // The grid's cells in view tell which way to push it: up for the later slots, down for the earlier.
        std::int32_t lowest = INT32_MAX;
        // The first cell in reach, wherever it lies. It leads to the viewport two parents up, and
        // is itself the place to drag from when there is none.
        Node* middle = nullptr;
        for (Node* cell : CellsOf(container)) {
            if (!engine::Toolkit::Instance().IsExposed(*cell)) continue;
            lowest = std::min(lowest, SlotShownBy(*cell, container)->gridIndex());
            if (!middle) middle = cell;
        }
        if (!middle) throw JourneyFailure("No cell of container " + std::to_string(container) + " can be reached.");
        // From the middle of the grid's viewport, which the cells' parent lies in.
        Node* viewport = middle->Parent() ? middle->Parent()->Parent() : nullptr;
        const engine::Vec2 from = AreaOf(viewport ? *viewport : *middle).Center();
        // With slot 10 as the lowest in reach, slot 30 gives a drag of +136 and slot 3 one of
        // -136. The two cannot be equal here, since CellOf would have returned that cell.
        const float way = slot->gridIndex() > lowest ? kScrollDrag : -kScrollDrag;
        GetPlayer().DragFrom(from, {0, way}, kScrollRest);
        // Lets the grid settle before the next look, which would otherwise read cells that still
        // move.
        RunFrames(kScrollRest);
    }
}

bool ItemJourney::TryTapCell(std::int32_t container, std::int64_t serial) {
    Node* cell = ReachCell(container, serial);
    if (!cell) return false;
    GetPlayer().TapAt(AreaOf(*cell).Center());
    // Two frames more than the limit, so that the next tap falls clearly outside it.
    RunSeconds(kDoubleTapTime + 2 * kFrame);
    return true;
}

bool ItemJourney::TryDoubleTapCell(std::int32_t container, std::int64_t serial) {
    Node* cell = ReachCell(container, serial);
    if (!cell) return false;
    // The place is taken once, before the first tap, so the second lands on the same point even if
    // the first changed what is shown there.
    const engine::Vec2 at = AreaOf(*cell).Center();
    GetPlayer().TapAt(at);
    GetPlayer().TapAt(at);
    // Without this pause a following tap could pair with the second one here.
    RunSeconds(kDoubleTapTime + 2 * kFrame);
    return true;
}

void ItemJourney::TapCell(std::int32_t container, std::int64_t serial) {
    if (!TryTapCell(container, serial))
        throw JourneyFailure("There is no item #" + std::to_string(serial) + " to tap.");
}

void ItemJourney::DoubleTapCell(std::int32_t container, std::int64_t serial) {
    if (!TryDoubleTapCell(container, serial)) {
        throw JourneyFailure("There is no item #" + std::to_string(serial) + " to tap.");
    }
}

void ItemJourney::DismissTooltip() {
    // With no tooltip there is no tap at all, so callers may ask without checking first.
    if (!IsTooltipShown() && !IsTextTooltipShown()) return;
    game::GameUI* ui = game::GameUI::Instance();
    game::GameView* bag = ui ? ui->FindView("BagView") : nullptr;
    Node* title =
        bag ? bag->GetNode().FindInSubtree(engine::Hidden::Skip, [](Node& node) { return node.Name() == "title"; })
            : nullptr;
    // The title is the place to press, so a tooltip can be dismissed this way just while the bag
    // is open.
    if (!title) throw JourneyFailure("There is no bag beside the tooltip to press on.");
    GetPlayer().TapAt(AreaOf(*title).Center());
    WaitUntil([] { return !IsTooltipShown() && !IsTextTooltipShown(); }, "the tooltip to hide");
}

std::shared_ptr<game::GameItemGrid> ItemJourney::Find(std::int32_t container, std::int64_t serial) {
    // Serial 0 means no item here, and answering at once keeps it from matching a slot that
    // carries none.
    return serial == 0 ? nullptr : game::DataCache::Instance().FindItem(container, serial);
}

std::shared_ptr<game::GameItemGrid> ItemJourney::FindTmpl(std::int32_t container, std::int32_t tmpl) {
    const auto* slots = game::DataCache::Instance().GetItemsContainer(container);
    if (!slots) return nullptr;
    // Goes in the container's order and passes over null entries, so of several stacks of one
    // template the first is returned.
    for (const auto& slot : *slots) {
        if (slot && slot->TmplId() == tmpl) return slot;
    }
    return nullptr;
}

std::int32_t ItemJourney::CountOf(std::int32_t container, std::int32_t tmpl) {
    const auto* slots = game::DataCache::Instance().GetItemsContainer(container);
    std::int32_t count = 0;
    if (!slots) return 0;
    for (const auto& slot : *slots) {
        // Adds up the stacks and not the slots: stacks of 10 and 5 make 15.
        if (slot && slot->TmplId() == tmpl) count += slot->item()->n16Num;
    }
    return count;
}

std::int64_t ItemJourney::SerialOf(std::int32_t container, std::int32_t tmpl) {
    const auto slot = FindTmpl(container, tmpl);
    if (!slot) throw JourneyFailure("Container " + std::to_string(container) + " holds no " + std::to_string(tmpl));
    return slot->Serial();
}

std::int32_t ItemJourney::WornAt(std::int32_t position) {
    const auto* slots = game::DataCache::Instance().GetItemsContainer(kWorn);
    // The position is an index into the worn container. One out of range, or a container that the
    // game does not have yet, reads as nothing worn.
    if (!slots || position < 0 || static_cast<std::size_t>(position) >= slots->size()) return 0;
    const auto& slot = (*slots)[static_cast<std::size_t>(position)];
    return slot ? slot->TmplId() : 0;
}

std::int32_t ItemJourney::FigurePart(int place) {
    game::CEntity* me = Me();
    if (!me) return 0;
    game::GameAvatar& avatar = me->Avatar();
    // The object has to be there too: a replacement number without one would report a part that is
    // not on the figure.
    return avatar.ReplacementObject(place) ? avatar.CurrentReplacement(place) : 0;
}

std::int32_t ItemJourney::DollPart(std::string_view viewName, int place) {
    game::GameUI* ui = game::GameUI::Instance();
    game::GameView* view = ui ? ui->FindView(viewName) : nullptr;
    if (!view) return 0;
    std::vector<game::UIRoleAvatar*> dolls;
    view->GetNode().GetComponentsInChildren(dolls, engine::Hidden::Skip);
    // The first shown doll of the view is the one read. As with the figure, a part without its
    // object counts as 0.
    if (dolls.empty() || !dolls.front()->ReplacementObject(place)) return 0;
    return dolls.front()->CurrentReplacement(place);
}

std::vector<HeldStack> ItemJourney::HeldByGame() {
    std::vector<HeldStack> held;
    for (const std::int32_t container : {kBag, kWare, kWorn}) {
        const auto* slots = game::DataCache::Instance().GetItemsContainer(container);
        if (!slots) continue;
        for (const auto& slot : *slots) {
            // The sandbox lists stacks and no empty slots, so empty ones are left out here to keep
            // the lists equal.
            if (!slot || slot->IsEmpty()) continue;
            held.push_back({container, slot->gridIndex(), slot->TmplId(), slot->item()->n16Num, slot->Serial()});
        }
    }
    // The order is that of HeldStack's fields, container and slot first. WaitForSameContainers
    // compares the lists element by element and needs both sorted alike.
    std::ranges::sort(held);
    return held;
}

std::vector<HeldStack> ItemJourney::HeldBySandbox() {
    // One line a stack: "bag 3 1001 x10 #12", or "nothing".
    std::istringstream lines(Command("items"));
    std::vector<HeldStack> held;
    std::string name;
    while (lines >> name) {
        if (name == "nothing") break;
        HeldStack stack;
        char mark = 0;
        // For "bag 3 1001 x10 #12" this reads slot 3, template 1001, the x, count 10, the # and
        // serial 12. The single character takes up the mark, so that a plain number follows.
        lines >> stack.slot >> stack.tmpl >> mark >> stack.count >> mark >> stack.serial;
        if (!lines || (name != "bag" && name != "ware" && name != "worn")) {
            throw JourneyFailure("The sandbox listed items in a way the journey does not read.");
        }
        // Other names were refused above, so the last case can be nothing but "worn".
        stack.container = name == "bag" ? kBag : name == "ware" ? kWare : kWorn;
        held.push_back(stack);
    }
    std::ranges::sort(held);
    return held;
}

void ItemJourney::WaitForSameContainers() {
    // The servers' last changes may still be on their way to the game.
    std::vector<HeldStack> servers;
    std::vector<HeldStack> game;
    constexpr int kLooks = 40;
    for (int look = 0; look < kLooks; ++look) {
        servers = HeldBySandbox();
        // Read after the sandbox has answered, so changes that reached the game in the meantime
        // are counted.
        game = HeldByGame();
        if (servers == game) return;
        // Gives the game time to take in pending changes: 8 frames after a failed look, 320 over
        // the 40 looks.
        RunFrames(8);
    }
    std::vector<HeldStack> onlyServers;
    std::vector<HeldStack> onlyGame;
    // Works because both lists are sorted. A stack that differs in one field shows up on both
    // sides, as x10 in one list and x9 in the other.
    std::ranges::set_difference(servers, game, std::back_inserter(onlyServers));
    std::ranges::set_difference(game, servers, std::back_inserter(onlyGame));
    throw JourneyFailure("The game's containers differ from the sandbox's.\nOnly the sandbox holds:" +
                         Listed(onlyServers) + "\nOnly the game holds:" + Listed(onlyGame));
}

}  // namespace journey
