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

/// A page of the social view that lists the roles on the black list, whose lines and invitations do not reach the
/// player.
class BlackPage : public engine::Component, public DataCache::BlackListener {
public:
    void RefreshUI();

    void OnBlackListDataInited() override { RefreshUI(); }
    void OnBlackListUpdated() override { RefreshUI(); }

    engine::Ref<gamebase::CustomListView> blackList;
    /// Shows while there is nobody blocked.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(BlackPage, blackList, emptyNote);
};

}  // namespace game
