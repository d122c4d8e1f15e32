#include "gameCore/views/social/BlackPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

DAVO_COMPONENT(BlackPage, engine::Component);

void BlackPage::OnCreated() {
    DataCache::Instance().AddBlackListener(engine::Ref<DataCache::BlackListener>(this));
    RefreshUI();
}

void BlackPage::OnDestroyed() {
    DataCache::Instance().RemoveBlackListener(this);
}

void BlackPage::RefreshUI() {
    const auto* records = DataCache::Instance().PlayerBlackList();
    if (emptyNote) emptyNote->SetShown(!records || records->empty());
    if (!blackList) return;
    if (!records) {
        blackList->DeleteAllItem();
        return;
    }
    blackList->SetItems(*records);
}

}  // namespace game
