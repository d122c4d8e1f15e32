/*
 * One button serves two kinds of team notice, and the isAcceptNotify member links the steps:
 * showing a notice sets it, and opening reads it to choose the box.
 */
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/TeamAcceptView.h"
#include "gameCore/views/social/TeamInviteView.h"

namespace game {

namespace {

constexpr std::string_view kApplicationsCaption = "Team request";
constexpr std::string_view kInvitationsCaption = "Invitation";

}  // namespace

void GameUI::ShowTeamAcceptNotify(bool isAcceptNotify) {
    // The parameter hides the member of the same name, hence this->. It is stored even without a
    // button, so OpenTeamNotifyConfirm still picks the right box.
    this->isAcceptNotify = isAcceptNotify;
    if (btnNotifyTeamAccept) {
        engine::Node& button = btnNotifyTeamAccept->GetNode();
        button.SetShown(true);
        if (auto* caption = button.GetComponentInChildren<engine::Label>()) {
            caption->SetText(isAcceptNotify ? kApplicationsCaption : kInvitationsCaption);
        }
    }
    // Only one kind waits at a time: the newer one wins.
    if (isAcceptNotify) {
        if (auto* invitations = GetConfirmBox<TeamInviteView>()) invitations->ClearData();
    } else if (auto* applications = GetConfirmBox<TeamAcceptView>()) {
        applications->ClearData();
    }
}

void GameUI::HideTeamAcceptNotify() {
    // The kind is kept, so a later OpenTeamNotifyConfirm still goes to the box last announced.
    if (btnNotifyTeamAccept) btnNotifyTeamAccept->GetNode().SetShown(false);
}

void GameUI::OpenTeamNotifyConfirm() {
    OpenConfirmBox(isAcceptNotify ? TeamAcceptView::kName : TeamInviteView::kName);
}

}  // namespace game
