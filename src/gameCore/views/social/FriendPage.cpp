#include "gameCore/views/social/FriendPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/FriendRecommendView.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(FriendPage, engine::Component);

namespace {

constexpr std::string_view kFriendNumFormat = " 好友人数:<color=#ffe13e>{0}/{1}</color>";

}  // namespace

void FriendPage::OnCreated() {
    DataCache::Instance().AddFriendListener(engine::Ref<DataCache::FriendListener>(this));
    RefreshUI();
}

void FriendPage::OnDestroyed() {
    DataCache::Instance().RemoveFriendListener(this);
}

std::string FriendPage::FriendNumText(std::size_t count) {
    return sulo::Format(kFriendNumFormat, count, kMaxFriends);
}

void FriendPage::RefreshUI() {
    const DataCache::FriendList* friends = DataCache::Instance().PlayerFriendList();
    const std::size_t count = friends ? friends->size() : 0;
    if (friendNumText) friendNumText->SetText(FriendNumText(count));
    if (emptyNote) emptyNote->SetShown(count == 0);
    if (!friendList) return;
    if (!friends) {
        friendList->DeleteAllItem();
        return;
    }
    friendList->SetItems(*friends);
}

void FriendPage::OnAddFriendClick() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(FriendRecommendView::kName);
}

}  // namespace game
