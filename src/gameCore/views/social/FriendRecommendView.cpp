/*
 * Asks the server for roles to befriend and spreads the answer over the slots found in the layout.
 * A request starts when the box is enabled or the player wants other roles, and its reply ends in
 * InitItems. A tapped slot reports its role through SetSelectRole, and the add button sends that
 * id. The id 0 stands for no choice throughout.
 */
#include "gameCore/views/social/FriendRecommendView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/social/FriendRecommendItem.h"

namespace game {

DAVO_COMPONENT(FriendRecommendView, GameConfirmBox);

namespace {

constexpr std::string_view kErrorPrefix = "E_Social";

}  // namespace

void FriendRecommendView::OnCreated() {
    // The slots come hidden until roles come for them; their components are found all the same.
    std::vector<FriendRecommendItem*> found;
    GetNode().GetComponentsInChildren(found);
    items.clear();
    for (FriendRecommendItem* item : found) items.emplace_back(item);
    // The callback is kept as a member because RequestData passes it with each request; it must be
    // set before the first one.
    mRecommendReply = engine::Bind(
        this, [this](sulo::Pooled<nolt::social::NET_SIS_MakeFriendsMany> reply) { OnRecommendReply(reply.Get()); });
}

void FriendRecommendView::OnEnabled() {
    RequestData();
}

void FriendRecommendView::RequestData() {
    NetManager::Request<nolt::social::NET_SIC_recommend_friend, nolt::social::NET_SIS_MakeFriendsMany>(
        nolt::social::NET_SIC_recommend_friend{}, mRecommendReply);
}

void FriendRecommendView::OnRecommendReply(const nolt::social::NET_SIS_MakeFriendsMany* reply) {
    if (!reply) return;
    // A refused request shows a tip and leaves the slots and the choice as they were.
    if (reply->dw_error_code != 0) {
        Tip::ShowError(kErrorPrefix, reply->dw_error_code);
        return;
    }
    InitItems(reply->Item);
}

void FriendRecommendView::InitItems(std::span<const nolt::social::sMakeFriendsItem> itemsData) {
    // A choice from the former set must not survive, or the add button could send a role that is
    // no longer on show.
    selectRoleId = 0;
    bool anyShown = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // With 6 slots and 4 records, slots 0 to 3 are filled, and 4 and 5 get null and hide.
        // Records beyond the last slot are dropped.
        items[i]->InitData(i < itemsData.size() ? &itemsData[i] : nullptr);
        anyShown = anyShown || i < itemsData.size();
    }
    if (emptyNote) emptyNote->SetShown(!anyShown);
    RefreshSelectShow();
}

void FriendRecommendView::SetSelectRole(std::int32_t dataRoleId) {
    selectRoleId = dataRoleId;
    RefreshSelectShow();
}

void FriendRecommendView::RefreshSelectShow() {
    for (const auto& item : items) {
        // Hidden slots are passed over: their id is 0, which would match the 0 of no choice.
        if (item && item->GetNode().IsShown()) item->SelectShow(item->dataRoleId == selectRoleId);
    }
}

void FriendRecommendView::OnMakeFriendClicked() {
    if (selectRoleId == 0) {
        MessageBox::Show(std::string(kNoChoiceText));
        return;
    }
    NetManager::Send(nolt::social::NET_SIC_role_make_friend{.dwDestRoleID = selectRoleId});
}

}  // namespace game
