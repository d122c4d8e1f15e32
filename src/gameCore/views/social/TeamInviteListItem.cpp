/*
 * Binds a row to one received invitation and sends the player's answer to it. The reply goes out
 * first, then the enclosing TeamInviteView drops the record and redraws its list.
 */
#include "gameCore/views/social/TeamInviteListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/views/social/TeamInviteView.h"

namespace game {

DAVO_COMPONENT(TeamInviteListItem, TeamInboxListItem);

void TeamInviteListItem::OnItemSourceChanged() {
    data = ItemSource().As<nolt::team::NET_SIS_invite_join_team>();
    RefreshName();
    RefreshUI();
}

std::optional<TeamInboxListItem::Face> TeamInviteListItem::GetFace() const {
    if (!data) return std::nullopt;
    return Face{data->dwLeaderID, data->level, data->roleType};
}

void TeamInviteListItem::Answer(bool agree) {
    // A tap on a row with no invitation sends nothing.
    if (!data) return;
    // Dropping the record rebinds this very row to another one, so nothing of the row is read after it.
    const auto record = data;
    TeamInviteView* view = View();
    nolt::team::NET_SIC_invite_reply reply;
    reply.dwLeaderID = record->dwLeaderID;
    // Both ids are copied back from the invitation, so the reply names the same leader and member
    // as it did.
    reply.dwTeamMenRoleID = record->dwTeamMenRoleID;
    reply.bAgree = agree;
    NetManager::Send(reply);
    if (view) view->RemoveAcceptData(record);
}

TeamInviteView* TeamInviteListItem::View() {
    // The parents are searched on the first call, and the box found is reused afterwards.
    if (!mView) mView = GetNode().GetComponentInParents<TeamInviteView>();
    return mView.Get();
}

}  // namespace game
