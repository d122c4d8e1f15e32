/*
 * Lists the enemies held by the data cache, drawn in full at creation and again on a foe list
 * event, until the page is destroyed and stops listening.
 */
#include "gameCore/views/social/FoePage.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/views/social/SocialListPage.h"

namespace game {

DAVO_COMPONENT(FoePage, engine::Component);

void FoePage::OnCreated() {
    DataCache::Instance().AddFoeListener(engine::Ref<DataCache::FoeListener>(this));
    RefreshUI();
}

void FoePage::OnDestroyed() {
    DataCache::Instance().RemoveFoeListener(this);
}

void FoePage::RefreshUI() {
    ShowSocialList(DataCache::Instance().PlayerFoeList(), foeList, emptyNote);
}

}  // namespace game
