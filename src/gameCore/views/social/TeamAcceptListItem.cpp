/*
 * Binds a row to one application and turns its two buttons into a reply to the server. The base
 * class draws the row through GetFace, and Answer sends the reply before the enclosing
 * TeamAcceptView drops the record.
 */
#include "gameCore/views/social/TeamAcceptListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/views/social/TeamAcceptView.h"

namespace game {

DAVO_COMPONENT(TeamAcceptListItem, TeamInboxListItem);

void TeamAcceptListItem::OnItemSourceChanged() {
    // Set before the refreshes, since both read it through GetFace.
    data = ItemSource().As<nolt::team::NET_SIS_apply_data>();
    RefreshName();
    RefreshUI();
}

std::optional<TeamInboxListItem::Face> TeamAcceptListItem::GetFace() const {
    if (!data) return std::nullopt;
    return Face{data->st_ApplyRoleData.dw_role_id, data->st_ApplyRoleData.nLevel, data->st_ApplyRoleData.eClassEx};
}

void TeamAcceptListItem::Answer(bool accept) {
    if (!data) return;
    // Dropping the record rebinds this very row to another one, so nothing of the row is read after it.
    const auto record = data;
    TeamAcceptView* view = View();
    nolt::team::NET_SIC_apply_join_team_reply reply;
    reply.dwDestRoleID = record->st_ApplyRoleData.dw_role_id;
    reply.bApply = accept;
    NetManager::Send(reply);
    // Passing the record itself, not its role id, leaves another application of the same role in
    // place.
    if (view) view->RemoveAcceptData(record);
}

TeamAcceptView* TeamAcceptListItem::View() {
    if (!mView) mView = GetNode().GetComponentInParents<TeamAcceptView>();
    return mView.Get();
}

}  // namespace game
