#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Node;
}

namespace gamebase {
class CustomListView;
}

namespace game {

/// The title page of the role window: the titles that the role owns, each with the switch that wears it.
class GameRoleTitlePage : public engine::Component, public DataCache::TitleListener {
public:
    /// The list shows the role's titles; none while their list has not come.
    void RefreshUI();

    void OnTitleListDataInited() override { RefreshUI(); }
    void OnTitleListUpdated() override { RefreshUI(); }
    void OnTitleUseUpdated(std::int32_t /*tittleId*/) override { RefreshUI(); }

    engine::Ref<gamebase::CustomListView> mTittleList;
    /// Shows while the role owns no title.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(GameRoleTitlePage, mTittleList, emptyNote);
};

}  // namespace game
