#pragma once

#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace game {

class GameMapConnect;

/// A row of the world map's exit list: the name of the map it leads to. A tap walks the player into the exit.
class SceneMapTransportListItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The walk ends this close to the exit's centre, in world units.
    static constexpr float kStopDistance = 0.01F;

    void OnClick(const engine::PointerEvent& event) override;

    const std::shared_ptr<GameMapConnect>& data() const { return mData; }

    engine::Ref<engine::Label> itemName;

protected:
    void OnItemSourceChanged() override;

private:
    std::shared_ptr<GameMapConnect> mData;

    DAVO_FIELDS(SceneMapTransportListItem, itemName);
};

}  // namespace game
