#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "journeys/support/Talk.h"

namespace engine {
class Node;
}

namespace game {
class TeamMemberItem;
}

namespace journey {

/// A journey among other players: the team window and its boxes, the team notice of the main screen, the social
/// lists and the popup menus of their rows, all worked by taps as a player works them.
class SocialJourney : public TalkJourney {
protected:
    // Windows and boxes

    /// The shown node of the box of that name, or null.
    static engine::Node* ShownBox(std::string_view boxName);
    static bool IsBoxShown(std::string_view boxName) { return ShownBox(boxName) != nullptr; }
    /// Taps the control labelled so in the shown box of that name, as Tap does.
    void TapInBox(std::string_view boxName, std::string_view text);
    /// Taps the control labelled `control` in the row whose label reads exactly `row`, inside the open view or box of
    /// that name: the nearest of the label's parents that holds such a control.
    void TapInRow(std::string_view within, std::string_view row, std::string_view control);
    /// Whether the open view or box of that name shows a label that reads exactly so.
    static bool ShowsExactly(std::string_view within, std::string_view text);
    /// The colour of the first label of the open view or box that reads exactly so; nothing without one.
    static std::optional<engine::Color> ColourOf(std::string_view within, std::string_view text);

    // Teams

    /// Taps the main screen's team button: the team window for a role in a team, the team list otherwise.
    void TapTeamButton();
    /// Opens the team window from the main screen, when it is not open yet.
    void OpenTeamWindow();
    /// Taps the team notice of the main screen, which opens the inbox that it tells of.
    void TapTeamNotice();
    /// Whether the main screen shows the team notice with that caption.
    static bool ShowsTeamNotice(std::string_view caption);
    /// The shown card of the team window that holds the role, or null.
    static game::TeamMemberItem* CardOf(std::int32_t roleId);
    /// Whether the card of the role shows its name, its level and its class, and its figure has loaded.
    static bool CardShowsInFull(std::int32_t roleId, std::string_view name, std::int32_t level, std::int32_t classType);
    /// Taps the card of the member, which opens its menu, and chooses the entry.
    void ChooseOnCard(std::string_view memberName, std::string_view entry);
    static bool IsInMyTeam(std::int32_t roleId);
    static std::int32_t MyTeamLeader();

    // Menus and lists

    /// The entries of the popup menu while it shows; empty otherwise.
    static std::vector<std::string> MenuShown();
    /// Taps beside the popup menu, which closes it.
    void CloseMenu();
    /// Opens the social window from the main screen's button.
    void OpenSocialWindow();
    /// Taps the tab of the social window.
    void ShowSocialPage(std::string_view tab) { TapInView("SocialView", tab); }

    /// Whether the player's friend list, or black list, holds the role.
    static bool IsFriend(std::int32_t roleId);
    static bool IsBlocked(std::int32_t roleId);

    // Coming back

    /// Starts the servers again and a new game, and signs the role back into the town, as a player does after the
    /// servers' restart.
    void ComeBackAfterARestart(std::string role);
};

}  // namespace journey
