#include "gameCore/views/social/FoePage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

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
    const auto* records = DataCache::Instance().PlayerFoeList();
    if (emptyNote) emptyNote->SetShown(!records || records->empty());
    if (!foeList) return;
    if (!records) {
        foeList->DeleteAllItem();
        return;
    }
    foeList->SetItems(*records);
}

}  // namespace game
