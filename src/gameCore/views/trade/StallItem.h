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
class StallView;

/// A slot of the stall view: the item's name and icon, its coin and unit price, the count left and a sold-out mark.
/// A tap on the slot takes the item down on the own stall and offers it for sale on another's; a tap on the icon shows
/// the item's tooltip.
class StallItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The coin picture of an empty slot.
    static constexpr std::int32_t kEmptyPriceType = 4;

    void RefreshUI();
    /// Counts below 2 show nothing.
    void SetItemNumShow(std::int32_t num);
    void OnClick(const engine::PointerEvent& event) override;
    void OnIconClicked();

    /// The bound slot; null before the first bind.
    std::shared_ptr<GameStallGrid> Slot() const;

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<engine::RectNode> soldOut;

protected:
    void OnItemSourceChanged() override { RefreshUI(); }

private:
    StallView* View();
    engine::RectNode* IconRect();

    engine::Ref<StallView> mView;
    engine::Ref<engine::RectNode> mIconRect;

    DAVO_FIELDS(StallItem, itemName, itemIcon, priceType, price, itemNum, soldOut, OnIconClicked);
};

}  // namespace game
