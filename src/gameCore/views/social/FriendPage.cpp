/*
 * Shows the friends in the data cache as rows under a count, and opens the recommendation box on
 * request. It listens to the cache from creation to destruction and redraws count and rows
 * together.
 */
#include "gameCore/views/social/FriendPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/FriendRecommendView.h"
#include "gameCore/views/social/SocialListPage.h"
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

// With 12 friends the coloured part reads 12/50. The limit is only shown here; a larger count is
// printed as it is.
std::string FriendPage::FriendNumText(std::size_t count) {
    return sulo::Format(kFriendNumFormat, count, kMaxFriends);
}

void FriendPage::RefreshUI() {
    const DataCache::FriendList* friends = DataCache::Instance().PlayerFriendList();
    // A list that is not there yet counts as 0, so the label reads 0/50.
    const std::size_t count = friends ? friends->size() : 0;
    if (friendNumText) friendNumText->SetText(FriendNumText(count));
    ShowSocialList(friends, friendList, emptyNote);
}

void FriendPage::OnAddFriendClick() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(FriendRecommendView::kName);
}

}  // namespace game
