#include "gameCore/views/social/CouplePage.h"

#include <array>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/social/SocialListPage.h"

namespace game {

DAVO_COMPONENT(CouplePage, engine::Component);

void CouplePage::OnStart() {
    RefreshUI();
}

void CouplePage::RefreshUI() {
    const DataCache& model = DataCache::Instance();
    // Only a spouse who is a friend has a record to show.
    const auto spouse = model.FindFirendData(model.SpouseId());
    const std::array records{spouse};
    ShowSocialList(spouse ? &records : nullptr, coupleList, emptyNote);
}

}  // namespace game
