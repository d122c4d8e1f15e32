/*
 * Lists the mentor members held by the data cache, drawn in full at creation and again on a mentor
 * list event, until the page is destroyed and stops listening.
 */
#include "gameCore/views/social/MentorPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/views/social/SocialListPage.h"

namespace game {

DAVO_COMPONENT(MentorPage, engine::Component);

void MentorPage::OnCreated() {
    DataCache::Instance().AddMentorListener(engine::Ref<DataCache::MentorListener>(this));
    RefreshUI();
}

void MentorPage::OnDestroyed() {
    DataCache::Instance().RemoveMentorListener(this);
}

void MentorPage::RefreshUI() {
    ShowSocialList(DataCache::Instance().PlayerMentorList(), mentorList, emptyNote);
}

}  // namespace game
