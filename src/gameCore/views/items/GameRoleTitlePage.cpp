/*
 * Keeps a list of titles in step with DataCache: it registers as a listener, draws what is cached,
 * asks for the list on start and redraws on each title callback until it is destroyed.
 */
#include "gameCore/views/items/GameRoleTitlePage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

DAVO_COMPONENT(GameRoleTitlePage, engine::Component);

void GameRoleTitlePage::OnCreated() {
    DataCache::Instance().AddTitleListener(engine::Ref<DataCache::TitleListener>(this));
    RefreshUI();
}

void GameRoleTitlePage::OnStart() {
    DataCache::Instance().TryRequestPlayerRoleTitleList();
}

void GameRoleTitlePage::OnDestroyed() {
    DataCache::Instance().RemoveTitleListener(this);
}

void GameRoleTitlePage::RefreshUI() {
    const auto* titles = DataCache::Instance().PlayerRoleTitleList();
    if (emptyNote) emptyNote->SetShown(!titles || titles->empty());
    if (!mTittleList) return;
    // Null drops the old rows, while an empty list still goes through SetItems.
    if (!titles) {
        mTittleList->DeleteAllItem();
        return;
    }
    mTittleList->SetItems(*titles);
}

}  // namespace game
