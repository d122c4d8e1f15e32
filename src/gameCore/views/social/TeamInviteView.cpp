/*
 * Keeps the received invitations and redraws their list after each change. Rows remove an
 * invitation once it is answered, and the main screen's notice is hidden when the last one goes.
 */
#include "gameCore/views/social/TeamInviteView.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/ui/GameUI.h"

namespace game {

DAVO_COMPONENT(TeamInviteView, GameConfirmBox);

void TeamInviteView::OnNewAcceptData(nolt::team::NET_SIS_invite_join_team data) {
    inviteDatas.Add(data);
    RefreshList();
}

void TeamInviteView::RemoveAcceptData(const InviteData& data) {
    if (inviteDatas.Remove(data)) AfterRemoval();
}

void TeamInviteView::RefreshList() {
    inviteDatas.ShowIn(acceptList.Get(), emptyShow.Get());
}

void TeamInviteView::ClearData() {
    inviteDatas.Clear();
    RefreshList();
}

void TeamInviteView::OnClearClicked() {
    // Clearing is local: no refusal is sent to the inviting leaders.
    inviteDatas.Clear();
    RefreshList();
    if (GameUI* root = GameUI::Instance()) root->HideTeamAcceptNotify();
}

void TeamInviteView::AfterRemoval() {
    RefreshList();
    if (!inviteDatas.IsEmpty()) return;
    if (GameUI* root = GameUI::Instance()) root->HideTeamAcceptNotify();
}

}  // namespace game
