#pragma once

#include "engine/scene/Fields.h"
#include "gameCore/views/trade/StallSlotItem.h"

namespace game {

class StallPutawayView;

/// One slot of the stall being prepared. A tap on a filled row offers the item to be taken back; a tap on its icon
/// shows the item's tooltip.
class StallPutawayItem : public StallSlotItem {
public:
    void OnIconClicked();
    void OnClick(const engine::PointerEvent& event) override;

private:
    StallPutawayView* View();

    engine::Ref<StallPutawayView> mView;

    DAVO_FIELDS(StallPutawayItem, OnIconClicked);
};

}  // namespace game
