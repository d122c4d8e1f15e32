/*
 * Gathers the roles of the selected page into one vector and shows them in the list.
 * RefreshInvitatableData only fills the vector, so RefreshUI has to follow it before the change is
 * seen.
 */
#include "gameCore/views/social/TeamInvitationView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/state/DataCache.h"

namespace game {

DAVO_COMPONENT(TeamInvitationView, GameConfirmBox);

void TeamInvitationView::OnStart() {
    RefreshInvitatableData();
    RefreshUI();
}

void TeamInvitationView::OnPageSelectChanged(gamebase::TabView& tv) {
    const int page = tv.SelectedIndex();
    // Selecting the page already shown gathers nothing anew.
    if (page == curPageIndex) return;
    curPageIndex = page;
    RefreshInvitatableData();
    RefreshUI();
}

void TeamInvitationView::RefreshInvitatableData() {
    // Cleared first, so a missing scene, an unknown page or an absent friend list leaves the page
    // empty instead of showing the last one's roles.
    invitatableData.clear();
    if (curPageIndex == kNearbyPage) {
        if (const GameScene* scene = GameScene::Current()) scene->GetTeamInvitationRoleData(invitatableData);
        return;
    }
    if (curPageIndex != kFriendsPage) return;
    // Offline friends too: the server tells whether the invitation can reach them.
    const DataCache::FriendList* friends = DataCache::Instance().PlayerFriendList();
    if (!friends) return;
    for (const auto& friendInfo : *friends) {
        // Null entries in the friend list are skipped.
        if (friendInfo) invitatableData.push_back({friendInfo->dwFriendID, friendInfo->nLevel, friendInfo->eClassType});
    }
}

void TeamInvitationView::RefreshUI() {
    if (invitatableList) invitatableList->SetItems(invitatableData);
    if (emptyShow) emptyShow->SetShown(invitatableData.empty());
}

}  // namespace game
