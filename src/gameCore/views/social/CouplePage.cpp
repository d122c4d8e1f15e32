#include "gameCore/views/social/CouplePage.h"

#include <array>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/state/DataCache.h"

namespace game {

DAVO_COMPONENT(CouplePage, engine::Component);

void CouplePage::OnStart() {
    RefreshUI();
}

void CouplePage::RefreshUI() {
    const DataCache& model = DataCache::Instance();
    // Only a spouse who is a friend has a record to show.
    const auto spouse = model.FindFirendData(model.SpouseId());
    if (emptyNote) emptyNote->SetShown(spouse == nullptr);
    if (!coupleList) return;
    if (!spouse) {
        coupleList->DeleteAllItem();
        return;
    }
    coupleList->SetItems(std::array{spouse});
}

}  // namespace game
