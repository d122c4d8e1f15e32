#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace gamebase {
class CustomListView;
}

namespace game {

/// The world map's list of the map's exits, refilled each time it becomes shown.
class SceneMapTransportList : public engine::Component {
public:
    void RefreshUI();

    engine::Ref<gamebase::CustomListView> mListView;
    /// Shows while the list is empty; may be absent.
    engine::Ref<engine::Node> emptyShow;

protected:
    void OnEnabled() override { RefreshUI(); }

private:
    DAVO_FIELDS(SceneMapTransportList, mListView, emptyShow);
};

}  // namespace game
