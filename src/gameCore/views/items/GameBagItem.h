#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/ui/DoubleTap.h"

namespace engine {
class Image;
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

class GameBagView;
class GameItemGrid;

/// One cell of the bag: the slot's icon, count, binding and marks. A tap selects it and shows the tooltip with the
/// item's actions; a second tap within the double-tap time offers the item to the other shown views, or uses it.
class GameBagItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// What a double tap offers the shown views, with the slot; a view that takes it returns true.
    static constexpr std::string_view kDoubleClickedEvent = "BagItemDoubleClicked";

    /// The tooltip's actions for the slot's item.
    static std::int32_t MenuFlagsFor(const GameItemGrid& slot);

    void RefreshUI();
    void RefreshSelectShow();
    bool IsSelected();
    void SetItemNumShow(std::int32_t num);
    void ShowItemPopup(const std::shared_ptr<GameItemGrid>& itemData);
    void OnDoubleClick(const std::shared_ptr<GameItemGrid>& itemData);

    void OnClick(const engine::PointerEvent& event) override;

    std::shared_ptr<GameItemGrid> Slot() const;

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::RectNode> selectShow;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<gamebase::StateImage> itemCorner;
    engine::Ref<engine::RectNode> stallLock;
    engine::Ref<engine::RectNode> equipPromotionShow;
    engine::Ref<engine::RectNode> recycleShow;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override { RefreshUI(); }
    void ShowSelect(bool /*isSelected*/) override { RefreshSelectShow(); }

private:
    GameBagView* BagView();

    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<GameBagView> mBagView;
    DoubleTap mTaps;

    DAVO_FIELDS(GameBagItem, itemIcon, selectShow, itemNum, itemCorner, stallLock, equipPromotionShow, recycleShow);
};

}  // namespace game
