#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace game {

/// A row of the world map's NPC list: the NPC's name. A tap walks the player to that NPC.
class SceneMapNpcListItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The player stops this far from the NPC, in world units.
    static constexpr float kStopDistance = 0.8F;

    void OnClick(const engine::PointerEvent& event) override;

    std::int32_t npcTmplId() const { return mNpcTmplId; }

    engine::Ref<engine::Label> itemName;

protected:
    void OnItemSourceChanged() override;

private:
    std::int32_t mNpcTmplId = 0;

    DAVO_FIELDS(SceneMapNpcListItem, itemName);
};

}  // namespace game
