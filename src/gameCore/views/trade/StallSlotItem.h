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

class GameItemGrid;
class GameStallGrid;

/// A row bound to a stall slot, running or being prepared: the item's name and icon, its coin and unit price, and how
/// many. What a tap does is the row kind's.
class StallSlotItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The coin picture of an empty slot, whose mark does not show.
    static constexpr std::int32_t kEmptyPriceType = 4;

    virtual void RefreshUI();
    /// Counts below 2 show nothing.
    void SetItemNumShow(std::int32_t num);

    /// The bound slot; null before the first bind.
    std::shared_ptr<GameStallGrid> Slot() const;

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Label> itemNum;

protected:
    void OnItemSourceChanged() override { RefreshUI(); }
    /// The bound slot while it holds an item of some count; null otherwise.
    std::shared_ptr<GameStallGrid> FilledSlot() const;
    /// The item's tooltip, anchored at the row's icon.
    void ShowTooltip(const std::shared_ptr<GameItemGrid>& item);

private:
    engine::Ref<engine::RectNode> mIconRect;

    DAVO_FIELDS(StallSlotItem, itemName, itemIcon, priceType, price, itemNum);
};

}  // namespace game
