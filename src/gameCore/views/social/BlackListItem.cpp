/*
 * Gives the base row the face of a blocked role and turns its two buttons into requests that carry
 * the role's id. A click changes nothing in the row itself.
 */
#include "gameCore/views/social/BlackListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/NetManager.h"
#include "gameProtocal/social/Friends.h"

namespace game {

DAVO_COMPONENT(BlackListItem, SocialListItem);

std::optional<SocialListItem::Face> BlackListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    // The record holds the presence as a number; any value but 0 counts as online.
    return Face{record->dwBlackID, record->eClassType, record->nLevel, record->bySex, record->bOnline != 0};
}

void BlackListItem::OnAttentionClicked() {
    if (const auto record = data()) {
        NetManager::Send(nolt::social::NET_SIC_role_make_friend{.dwDestRoleID = record->dwBlackID});
    }
}

void BlackListItem::OnRemoveClicked() {
    if (const auto record = data()) {
        NetManager::Send(nolt::social::NET_SIC_delete_black_list{.dwDestRoleID = record->dwBlackID});
    }
}

}  // namespace game
