#include "gameCore/views/social/TeamInviteListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/views/social/TeamInviteView.h"

namespace game {

DAVO_COMPONENT(TeamInviteListItem, gamebase::ScrollItemsViewItem);

void TeamInviteListItem::OnItemSourceChanged() {
    data = ItemSource().As<nolt::team::NET_SIS_invite_join_team>();
    RefreshName();
    RefreshUI();
}

void TeamInviteListItem::RefreshName() {
    if (!roleName) return;
    // Blank until the name has come, rather than the name of the row's last record.
    roleName->ShowNormalText("");
    if (data) roleName->ShowName(PooledNameLabel::NameType::roleName, data->dwLeaderID);
}

void TeamInviteListItem::RefreshUI() {
    if (roleLev) roleLev->SetText(data ? std::to_string(data->level) : std::string());
    if (roleProf) roleProf->SetState(data ? data->roleType : 0);
}

void TeamInviteListItem::OnAcceptClicked() {
    Answer(true);
}

void TeamInviteListItem::OnRefuseClicked() {
    Answer(false);
}

void TeamInviteListItem::Answer(bool agree) {
    if (!data) return;
    // Dropping the record rebinds this very row to another one, so nothing of the row is read after it.
    const auto record = data;
    TeamInviteView* view = View();
    nolt::team::NET_SIC_invite_reply reply;
    reply.dwLeaderID = record->dwLeaderID;
    reply.dwTeamMenRoleID = record->dwTeamMenRoleID;
    reply.bAgree = agree;
    NetManager::Send(reply);
    if (view) view->RemoveAcceptData(record);
}

TeamInviteView* TeamInviteListItem::View() {
    if (!mView) mView = GetNode().GetComponentInParents<TeamInviteView>();
    return mView.Get();
}

}  // namespace game
