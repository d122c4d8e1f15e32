/*
 * Works the social windows by taps and reads their state back from the node tree and from
 * DataCache. Most lookups start at OpenWindow, which turns a name into a shown view or box, and
 * then compare labels through LabelText. Actions wait for their target or for the window they
 * open, while the queries answer from the present frame and return null, false or empty when the
 * interface is not there. Nodes are looked up afresh for each call and not kept in the class.
 */
#include "journeys/support/Social.h"

#include <algorithm>

#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/views/items/UIRoleAvatar.h"
#include "gameCore/views/social/TeamMemberItem.h"

namespace journey {
namespace {

using engine::Node;

constexpr std::string_view kTeamNotice = "teamNotice";
/// How far one push moves a list, in screen pixels, how many frames it rests after, and how often the player pushes.
constexpr float kListPush = 136;
// Serves twice in TapInRow: as the rest at the end of a push, and as the number of frames given to
// a row to appear.
constexpr int kListRest = 12;
// Bounds the search: 12 pushes of 136 pixels drag a list by 1632 pixels at most.
constexpr int kMostListPushes = 12;

// The label's plain text without blanks at its ends: " Leave\n" gives "Leave". No label, an
// inactive one and a blank one all give an empty string, so callers should search for texts that
// are not empty.
std::string LabelText(Node& node) {
    const auto* label = node.GetComponent<engine::Label>();
    if (!label || !label->IsActive()) return {};
    std::string plain = PlainText(label->Text());
    const auto first = plain.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return plain.substr(first, plain.find_last_not_of(" \t\n") - first + 1);
}

Node* ShownBoxNode(std::string_view boxName) {
    game::GameUI* ui = game::GameUI::Instance();
    game::GameConfirmBox* box = ui && ui->confirmBoxManager ? ui->confirmBoxManager->GetConfirmBox(boxName) : nullptr;
    // A box can exist while hidden, so finding it is not enough.
    return box && box->GetNode().IsShownInTree() ? &box->GetNode() : nullptr;
}

/// The node of the open view or the shown box of that name, or null.
Node* OpenWindow(std::string_view name) {
    game::GameUI* ui = game::GameUI::Instance();
    if (!ui) return nullptr;
    // A shown view wins over a box of the same name; a hidden view does not keep the box from
    // being found.
    if (game::GameView* view = ui->FindView(name); view && view->GetNode().IsShownInTree()) return &view->GetNode();
    return ShownBoxNode(name);
}

bool IsShown(Node* node) {
    return node && node->IsShownInTree();
}

/// The first shown list of the window that has rows below those in sight, or null.
const engine::ScrollView* ListWithMoreBelow(Node& window) {
    const engine::ScrollView* list = nullptr;
    window.FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
        const auto* scroll = node.GetComponent<engine::ScrollView>();
        // The position falls to 0 at the end of a list, so a list at 0 has nothing more to bring
        // up and the search goes on to the next one.
        if (!scroll || !scroll->ScrollsVertically() || scroll->NormalizedPosition().y <= 0) return false;
        list = scroll;
        return true;
    });
    return list;
}

}  // namespace

Node* SocialJourney::ShownBox(std::string_view boxName) {
    return ShownBoxNode(boxName);
}

void SocialJourney::TapInBox(std::string_view boxName, std::string_view text) {
    // Filled by the condition itself, so after the wait it is the node that the last successful
    // check found.
    Node* control = nullptr;
    WaitUntil(
        [&] {
            Node* box = ShownBox(boxName);
            return box && (control = GetPlayer().ReachableControlWithin(*box, text)) != nullptr;
        },
        "a reachable control labelled \"" + std::string(text) + "\" in the box " + std::string(boxName));
    GetPlayer().TapAt(AreaOnScreen(*control).Center());
}

void SocialJourney::TapInRow(std::string_view within, std::string_view row, std::string_view control) {
    Node* target = nullptr;
    const auto findTarget = [&] {
        // Each check starts from nothing; a node left from an earlier frame could otherwise be
        // tapped after its row was rebuilt.
        target = nullptr;
        Node* window = OpenWindow(within);
        if (!window) return false;
        window->FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
            if (LabelText(node) != row) return false;
            // Climbs from the label towards the window and stops at the first parent that holds
            // the control. If a name sits in a cell and the button beside that cell, the cell
            // yields nothing and the row around both yields the button. The window itself is left
            // out, so a control elsewhere in it does not count as the row's.
            for (Node* parent = node.Parent(); parent && parent != window; parent = parent->Parent()) {
                if (Node* found = GetPlayer().ReachableControlWithin(*parent, control)) {
                    target = found;
                    return true;
                }
            }
            // Lets the search go on to another label with the same text.
            return false;
        });
        return target != nullptr;
    };
    // Checks before each of 12 frames and once after the last, so that a list that was just opened
    // or pushed can bring its rows into place before the next push.
    const auto foundSoon = [&] {
        for (int frame = 0; frame < kListRest; ++frame) {
            if (findTarget()) return true;
            RunFrames(1);
        }
        return findTarget();
    };
    // Lists show their rows in the order in which they came, so a late one may lie below those in sight: the player
    // pushes the list up until it comes.
    for (int push = 0; push < kMostListPushes && !foundSoon(); ++push) {
        Node* window = OpenWindow(within);
        const engine::ScrollView* list = window ? ListWithMoreBelow(*window) : nullptr;
        // With nothing left to push, the wait below still gives the row its full patience and
        // words the failure.
        if (!list || !list->Viewport()) break;
        // Screen points count from the bottom, so a positive y moves the finger up and brings
        // later rows into sight.
        GetPlayer().DragFrom(AreaOnScreen(*list->Viewport()).Center(), {0, kListPush}, kListRest);
    }
    // Also runs after a successful search, where it holds at once and looks the target up again.
    WaitUntil(findTarget, "a reachable \"" + std::string(control) + "\" beside \"" + std::string(row) + "\" in " +
                              std::string(within));
    GetPlayer().TapAt(AreaOnScreen(*target).Center());
}

bool SocialJourney::ShowsExactly(std::string_view within, std::string_view text) {
    Node* window = OpenWindow(within);
    return window && window->FindInSubtree(engine::Hidden::Skip, [&](Node& node) { return LabelText(node) == text; });
}

std::optional<engine::Color> SocialJourney::ColourOf(std::string_view within, std::string_view text) {
    Node* window = OpenWindow(within);
    Node* label = window
                      ? window->FindInSubtree(engine::Hidden::Skip, [&](Node& node) { return LabelText(node) == text; })
                      : nullptr;
    if (!label) return std::nullopt;
    // The node matched by its label's text, so it has a Label to ask.
    return label->GetComponent<engine::Label>()->GetColor();
}

void SocialJourney::TapTeamButton() {
    GetPlayer().TapNodeWithin("social", "team");
}

void SocialJourney::OpenTeamWindow() {
    if (IsViewShown("TeamView")) return;
    // The button leads to the team list for a role without a team, so the wait below succeeds only
    // for a role in one.
    TapTeamButton();
    WaitUntil([] { return IsViewShown("TeamView"); }, "the team window");
}

void SocialJourney::TapTeamNotice() {
    GetPlayer().TapNode(kTeamNotice);
}

bool SocialJourney::ShowsTeamNotice(std::string_view caption) {
    Node* notice = nullptr;
    for (Node* node : Player::ShownNodes()) {
        // Does not stop at a match: of several shown notices, the last in the order of the
        // hierarchy counts.
        if (node->Name() == kTeamNotice) notice = node;
    }
    return notice && notice->FindInSubtree(engine::Hidden::Skip, [&](Node& n) { return LabelText(n) == caption; });
}

game::TeamMemberItem* SocialJourney::CardOf(std::int32_t roleId) {
    Node* window = OpenWindow("TeamView");
    // 0 means no role, and must not match a card that holds nobody.
    if (!window || roleId == 0) return nullptr;
    std::vector<game::TeamMemberItem*> cards;
    window->GetComponentsInChildren(cards, engine::Hidden::Skip);
    const auto card = std::ranges::find_if(cards, [&](const auto* c) { return c->MemberRoleId() == roleId; });
    return card == cards.end() ? nullptr : *card;
}

bool SocialJourney::CardShowsInFull(std::int32_t roleId, std::string_view name, std::int32_t level,
                                    std::int32_t classType) {
    const game::TeamMemberItem* card = CardOf(roleId);
    if (!card || !card->roleName || !card->roleLev || !card->roleProf || !card->roleAvatar) return false;
    // The figure counts as loaded once at least one place has both a replacement object and a
    // replacement other than 0; the other places may stay empty.
    const bool dressed = [&] {
        for (int place = 0; place < static_cast<int>(game::UIRoleAvatar::kPositions); ++place) {
            if (card->roleAvatar->ReplacementObject(place) && card->roleAvatar->CurrentReplacement(place) != 0) {
                return true;
            }
        }
        return false;
    }();
    // Texts must match exactly, so level 30 has to read "Lv.30".
    return card->roleName->Text() == name && card->roleLev->Text() == "Lv." + std::to_string(level) &&
           card->roleProf->CurrentState() == classType && dressed;
}

void SocialJourney::ChooseOnCard(std::string_view memberName, std::string_view entry) {
    TapInView("TeamView", memberName);
    // The entry is tapped only once the menu is up, and the method returns only once it is gone,
    // so that the next tap does not land on an open menu.
    WaitUntil([] { return !MenuShown().empty(); }, "the menu of " + std::string(memberName));
    Tap(entry);
    WaitUntil([] { return MenuShown().empty(); }, "the menu to close");
}

bool SocialJourney::IsInMyTeam(std::int32_t roleId) {
    const auto members = game::DataCache::Instance().TeamMembers();
    return roleId != 0 && std::ranges::find(members, roleId) != members.end();
}

std::int32_t SocialJourney::MyTeamLeader() {
    const game::DataCache& model = game::DataCache::Instance();
    // Without a team the answer is 0, whatever leader the cache still holds.
    return model.playerTeamId() == 0 ? 0 : model.playerTeamLeaderId();
}

std::vector<std::string> SocialJourney::MenuShown() {
    game::GameUI* ui = game::GameUI::Instance();
    // Callers take an empty list to mean that no menu is open, which is what the waits in
    // ChooseOnCard and CloseMenu rest on.
    if (!ui || !ui->menuPopup || !IsShown(&ui->menuPopup->GetNode())) return {};
    return ui->menuPopup->MenusName();
}

void SocialJourney::CloseMenu() {
    game::GameUI* ui = game::GameUI::Instance();
    if (!ui || !ui->menuPopup || !ui->menuPopup->popupPanel) return;
    // A tap beside the panel, on the side with more room.
    const engine::Rect panel = AreaOnScreen(*ui->menuPopup->popupPanel);
    // Keeps 120 pixels clear of the panel: one at x 500 is passed on the left at 380, one at x 100
    // and 200 wide on the right at 420.
    const float x = panel.x > 400 ? panel.x - 120 : panel.x + panel.width + 120;
    GetPlayer().TapAt({x, panel.y + panel.height / 2});
    WaitUntil([] { return MenuShown().empty(); }, "the menu to close");
}

bool SocialJourney::IsFriend(std::int32_t roleId) {
    const auto* friends = game::DataCache::Instance().PlayerFriendList();
    // A list that is not there counts as empty, and null entries in it are skipped.
    return friends &&
           std::ranges::any_of(*friends, [&](const auto& entry) { return entry && entry->dwFriendID == roleId; });
}

bool SocialJourney::IsBlocked(std::int32_t roleId) {
    const auto* blocked = game::DataCache::Instance().PlayerBlackList();
    return blocked &&
           std::ranges::any_of(*blocked, [&](const auto& entry) { return entry && entry->dwBlackID == roleId; });
}

void SocialJourney::OpenSocialWindow() {
    if (IsViewShown("SocialView")) return;
    GetPlayer().TapNodeWithin("social", "friends");
    WaitUntil([] { return IsViewShown("SocialView"); }, "the social window");
}

void SocialJourney::ComeBackAfterARestart(std::string role) {
    // The servers come first, on their old ports, so that they already listen when the new game
    // starts and signs in.
    Servers().Restart(SandboxOptions());
    mRole = std::move(role);
    StartGame();
    CloseNotices();
    WaitForLoginScreen();
    Tap("Sign in");
    EnterServer("Ember Coast", "Ashford");
    // The button refuses until a role is chosen.
    Tap(mRole);
    Tap("Enter the world");
    // Returns only when the town is there, so the caller can act in the world straight away.
    WaitForMap(kTown);
}

}  // namespace journey
