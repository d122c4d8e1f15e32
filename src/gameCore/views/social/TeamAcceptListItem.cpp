#include "gameCore/views/social/TeamAcceptListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/views/social/TeamAcceptView.h"

namespace game {

DAVO_COMPONENT(TeamAcceptListItem, gamebase::ScrollItemsViewItem);

void TeamAcceptListItem::OnItemSourceChanged() {
    data = ItemSource().As<nolt::team::NET_SIS_apply_data>();
    RefreshName();
    RefreshUI();
}

void TeamAcceptListItem::RefreshName() {
    if (!roleName) return;
    // Blank until the name has come, rather than the name of the row's last record.
    roleName->ShowNormalText("");
    if (data) roleName->ShowName(PooledNameLabel::NameType::roleName, data->st_ApplyRoleData.dw_role_id);
}

void TeamAcceptListItem::RefreshUI() {
    if (roleLev) roleLev->SetText(data ? std::to_string(data->st_ApplyRoleData.nLevel) : std::string());
    if (roleProf) roleProf->SetState(data ? data->st_ApplyRoleData.eClassEx : 0);
}

void TeamAcceptListItem::OnAcceptClicked() {
    Answer(true);
}

void TeamAcceptListItem::OnRefuseClicked() {
    Answer(false);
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
    if (view) view->RemoveAcceptData(record);
}

TeamAcceptView* TeamAcceptListItem::View() {
    if (!mView) mView = GetNode().GetComponentInParents<TeamAcceptView>();
    return mView.Get();
}

}  // namespace game
