#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

class GameStallGrid;
class StallPutawayView;

/// One slot of the stall being prepared: the item, its currency, its unit price and how many. A tap on a filled row
/// offers the item to be taken back; a tap on its icon shows the item's tooltip.
class StallPutawayItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void RefreshUI();
    /// Only a count of two or more shows.
    void SetItemNumShow(std::int32_t num);
    void OnIconClicked();
    void OnClick(const engine::PointerEvent& event) override;

    std::shared_ptr<GameStallGrid> Slot() const;

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Label> itemNum;

protected:
    void OnItemSourceChanged() override { RefreshUI(); }

private:
    StallPutawayView* View();
    /// A slot that holds an item of some count.
    std::shared_ptr<GameStallGrid> FilledSlot() const;

    engine::Ref<StallPutawayView> mView;
    engine::Ref<engine::RectNode> mIconRect;

    DAVO_FIELDS(StallPutawayItem, itemName, itemIcon, priceType, price, itemNum, OnIconClicked);
};

}  // namespace game
