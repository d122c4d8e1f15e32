#include "gameCore/views/social/MentorPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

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
    const auto* records = DataCache::Instance().PlayerMentorList();
    if (emptyNote) emptyNote->SetShown(!records || records->empty());
    if (!mentorList) return;
    if (!records) {
        mentorList->DeleteAllItem();
        return;
    }
    mentorList->SetItems(*records);
}

}  // namespace game
