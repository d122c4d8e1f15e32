#pragma once

#include "engine/scene/Fields.h"
#include "gameCore/views/trade/StallSlotItem.h"

namespace game {

class StallView;

/// A slot of the stall view, with a sold-out mark. A tap on the slot takes the item down on the own stall and offers
/// it for sale on another's; a tap on the icon shows the item's tooltip.
class StallItem : public StallSlotItem {
public:
    void RefreshUI() override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnIconClicked();

    engine::Ref<engine::RectNode> soldOut;

private:
    StallView* View();

    engine::Ref<StallView> mView;

    DAVO_FIELDS(StallItem, soldOut, OnIconClicked);
};

}  // namespace game
