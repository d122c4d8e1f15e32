/*
 * Shows one role that may be invited and sends the invitation when its button is tapped. The row
 * keeps its own copy of the bound role, and a role id of 0 stands for an empty row throughout.
 */
#include "gameCore/views/social/TeamInvitationListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameProtocal/team/Invitations.h"

namespace game {

DAVO_COMPONENT(TeamInvitationListItem, gamebase::ScrollItemsViewItem);

void TeamInvitationListItem::OnItemSourceChanged() {
    const auto* bound = ItemSource().Get<TeamInvitationRoleData>();
    // Resetting to a default record when nothing is bound keeps the previous role from being drawn
    // or invited.
    data = bound ? *bound : TeamInvitationRoleData{};
    RefreshName();
    RefreshUI();
}

void TeamInvitationListItem::RefreshName() {
    if (!roleName) return;
    // Blank until the name has come, rather than the name of the row's last role.
    roleName->ShowNormalText("");
    if (data.roleId != 0) roleName->ShowName(PooledNameLabel::NameType::roleName, data.roleId);
}

void TeamInvitationListItem::RefreshUI() {
    const bool hasRole = data.roleId != 0;
    if (roleLev) roleLev->SetText(hasRole ? std::to_string(data.roleLv) : std::string());
    if (roleProf) roleProf->SetState(hasRole ? data.roleProf : 0);
}

void TeamInvitationListItem::OnInvitationClicked() {
    // An empty row sends nothing.
    if (data.roleId == 0) return;
    nolt::team::NET_SIC_invite_join_team invitation;
    invitation.dwDestRoleID = data.roleId;
    NetManager::Send(invitation);
}

}  // namespace game
