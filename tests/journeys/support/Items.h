#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "journeys/support/Combat.h"

namespace engine {
class Node;
}

namespace game {
class GameItemGrid;
}

namespace journey {

/// One stack in a container, as either side tells it.
struct HeldStack {
    std::int32_t container = 0;
    std::int32_t slot = 0;
    std::int32_t tmpl = 0;
    std::int32_t count = 0;
    std::int64_t serial = 0;
    auto operator<=>(const HeldStack&) const = default;
};

/// The stacks, one a line, for a failure's message.
std::string Listed(const std::vector<HeldStack>& held);

/// A journey with items: given by the game master, worked in the bag, the warehouse and the role window by taps on
/// their cells and on the tooltip's actions, and compared in the end with what the servers hold.
class ItemJourney : public CombatJourney {
protected:
    // The item containers, as both sides number them.
    static constexpr std::int32_t kBag = 1;
    static constexpr std::int32_t kWare = 4;
    static constexpr std::int32_t kWorn = 5;

    /// An item from the game master, by the arguments of the sandbox's command ("1003 5", "9400002 luck=3"...); its
    /// serial, or that of the stack that it joined, once the game holds what the sandbox does.
    std::int64_t Give(std::string_view itemArguments);

    // Windows

    /// Taps the bag button, and waits for the bag with its cells.
    void OpenBag();
    /// Taps the player's own head, which opens the role window beside the bag.
    void OpenRoleWindow();
    /// Taps the close button of the view, and waits until it is gone.
    void CloseWindowOf(std::string_view viewName);
    /// Whether the view of that name is open.
    static bool IsViewShown(std::string_view viewName);
    /// Whether the item tooltip is shown, and the text tooltip.
    static bool IsTooltipShown();
    static bool IsTextTooltipShown();

    // Cells. Each scrolls its grid by a finger's drag until the cell is in view.

    /// Taps the cell that shows the item, in the bag, the warehouse or on the role's equipment page, and lets the time
    /// of a double tap pass, so that the next tap on it counts on its own.
    void TapCell(std::int32_t container, std::int64_t serial);
    /// Taps it twice in quick succession.
    void DoubleTapCell(std::int32_t container, std::int64_t serial);
    /// The same, for items that the servers may take away meanwhile: false, and no tap, once the item is gone.
    bool TryTapCell(std::int32_t container, std::int64_t serial);
    bool TryDoubleTapCell(std::int32_t container, std::int64_t serial);
    /// Presses beside the tooltips, on the bag's title, which lets them hide, and waits until they have.
    void DismissTooltip();
    /// Taps an action of the item tooltip, by its label.
    void TapTooltipAction(std::string_view text) { GetPlayer().TapWithin("itemPopupBox", text); }
    /// Taps the node of that name in the row of the label that holds the text: the nearest of the label's parents
    /// that holds such a node.
    void TapInRowOf(std::string_view text, std::string_view name);
    /// Taps a lit red point, on the control beneath it, unless that control is among the ones tapped before, which
    /// it then joins; false when there is no such red point.
    bool TapNextRedPoint(std::set<std::string>& tapped);
    /// The shown cell of that container's slot that a finger can reach, or null.
    static engine::Node* CellOf(std::int32_t container, std::int32_t slot);

    // What the game holds

    /// The slot of the container that holds the item, or null.
    static std::shared_ptr<game::GameItemGrid> Find(std::int32_t container, std::int64_t serial);
    /// The first slot that holds an item of the template, or null.
    static std::shared_ptr<game::GameItemGrid> FindTmpl(std::int32_t container, std::int32_t tmpl);
    static std::int32_t CountOf(std::int32_t container, std::int32_t tmpl);
    /// The serial of the first item of the template; throws when there is none.
    static std::int64_t SerialOf(std::int32_t container, std::int32_t tmpl);
    /// The template of what the role wears at that worn position; 0 for nothing.
    static std::int32_t WornAt(std::int32_t position);
    /// The part that the figure of the role in the world shows at that place of its avatar, and the one that the
    /// paper doll of the view shows there; 0 while nothing shows.
    static std::int32_t FigurePart(int place);
    static std::int32_t DollPart(std::string_view viewName, int place);

    // Both sides

    static std::vector<HeldStack> HeldByGame();
    std::vector<HeldStack> HeldBySandbox();
    /// Until the game's containers hold what the sandbox's hold, slot for slot; fails with the differences.
    void WaitForSameContainers();

private:
    /// Brings the cell of the item into view; null once the item is gone.
    engine::Node* ReachCell(std::int32_t container, std::int64_t serial);
};

}  // namespace journey
