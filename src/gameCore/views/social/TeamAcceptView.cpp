/*
 * Keeps the pending applications in a TeamInbox and redraws the list after each change to it. Rows
 * remove their record once answered, while a withdrawal removes by role id. Both paths end in
 * AfterRemoval, which hides the main screen's notice once nothing is left.
 */
#include "gameCore/views/social/TeamAcceptView.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/ui/GameUI.h"

namespace game {

DAVO_COMPONENT(TeamAcceptView, GameConfirmBox);

void TeamAcceptView::OnNewAcceptData(nolt::team::NET_SIS_apply_data data) {
    acceptDatas.Add(std::move(data));
    RefreshList();
}

void TeamAcceptView::RemoveAcceptData(const AcceptData& data) {
    if (acceptDatas.Remove(data)) AfterRemoval();
}

void TeamAcceptView::RemoveAcceptData(std::int32_t roleId) {
    // The search runs from the newest: with applications from roles 7, 9 and 7, withdrawing 7
    // drops the third and keeps the first.
    const bool removed = acceptDatas.RemoveLast(
        [roleId](const nolt::team::NET_SIS_apply_data& data) { return data.st_ApplyRoleData.dw_role_id == roleId; });
    if (removed) AfterRemoval();
}

void TeamAcceptView::RemoveTimeOutAcceptData() {
    const std::int32_t now = ServerTime::Instance().GetServFormatTime();
    const bool removed = acceptDatas.RemoveAll(
        [now](const nolt::team::NET_SIS_apply_data& data) { return data.st_ApplyRoleData.dw_time < now; });
    if (removed) AfterRemoval();
}

void TeamAcceptView::RefreshList() {
    acceptDatas.ShowIn(acceptList.Get(), emptyShow.Get());
}

void TeamAcceptView::ClearData() {
    acceptDatas.Clear();
    RefreshList();
}

void TeamAcceptView::OnClearClicked() {
    NetManager::Send(nolt::team::NET_SIC_clean_apply{});
    // The box empties at once, without waiting for the server to answer.
    acceptDatas.Clear();
    RefreshList();
    if (GameUI* root = GameUI::Instance()) root->HideTeamAcceptNotify();
}

void TeamAcceptView::AfterRemoval() {
    RefreshList();
    // The notice stays while even one application is pending.
    if (!acceptDatas.IsEmpty()) return;
    if (GameUI* root = GameUI::Instance()) root->HideTeamAcceptNotify();
}

}  // namespace game
