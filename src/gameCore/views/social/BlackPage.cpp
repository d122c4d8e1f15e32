/*
 * Draws the black list out of DataCache, once at creation and again on each notice from it.
 */
#include "gameCore/views/social/BlackPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/views/social/SocialListPage.h"

namespace game {

DAVO_COMPONENT(BlackPage, engine::Component);

void BlackPage::OnCreated() {
    DataCache::Instance().AddBlackListener(engine::Ref<DataCache::BlackListener>(this));
    RefreshUI();
}

void BlackPage::OnDestroyed() {
    // Pairs with the registration in OnCreated, so the cache stops notifying a page that is going
    // away.
    DataCache::Instance().RemoveBlackListener(this);
}

void BlackPage::RefreshUI() {
    ShowSocialList(DataCache::Instance().PlayerBlackList(), blackList, emptyNote);
}

}  // namespace game
