#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// A page of the social view that lists the enemies: the roles that have killed the player.
class FoePage : public engine::Component, public DataCache::FoeListener {
public:
    void RefreshUI();

    void OnFoeListDataInited() override { RefreshUI(); }
    void OnFoeListUpdated() override { RefreshUI(); }

    engine::Ref<gamebase::CustomListView> foeList;
    /// Shows while there is no enemy.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(FoePage, foeList, emptyNote);
};

}  // namespace game
