#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class Label;
}

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

class GameStallGrid;

/// The box that takes an item back from a stall or from the stall being prepared: the item, its unit price and what
/// its sale would have brought. OK hands the slot to the caller. It lies hidden among the boxes from the start and is
/// reached by class.
class StallItemDelistingView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "StallItemDelistingView";
    using DelistingAction = engine::Callback<void(const std::shared_ptr<GameStallGrid>& slot)>;

    /// Nothing when the interface lacks the box.
    static void Open(std::shared_ptr<GameStallGrid> itemData, DelistingAction callback);

    void Show(std::shared_ptr<GameStallGrid> itemData, DelistingAction callback);
    void RefeshDesc();
    void OnOkClicked();
    void OnCancelClicked();
    void OnClosed() override;

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    /// The slot's count beside the icon, from two up.
    engine::Ref<engine::Label> itemNum;
    /// The mark of the price's currency.
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Label> desc;

private:
    std::shared_ptr<GameStallGrid> itemData;
    /// The serial that the slot held when the box opened: a slot sold or refilled meanwhile is not taken back.
    std::int64_t itemSerial = 0;
    DelistingAction delistingAction;

    DAVO_FIELDS(StallItemDelistingView, itemName, itemIcon, itemNum, priceType, price, desc, OnOkClicked,
                OnCancelClicked);
};

}  // namespace game
