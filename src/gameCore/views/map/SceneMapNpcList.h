#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace gamebase {
class CustomListView;
}

namespace game {

/// The world map's list of the NPCs that the map has shown the player, refilled each time it becomes shown.
class SceneMapNpcList : public engine::Component {
public:
    void RefreshUI();

    /// NPC template ids, in the order the scene met them.
    const std::vector<std::int32_t>& npcListData() const { return mNpcListData; }

    engine::Ref<gamebase::CustomListView> mListView;
    /// Shows while the list is empty; may be absent.
    engine::Ref<engine::Node> emptyShow;

protected:
    void OnEnabled() override { RefreshUI(); }

private:
    std::vector<std::int32_t> mNpcListData;

    DAVO_FIELDS(SceneMapNpcList, mListView, emptyShow);
};

}  // namespace game
