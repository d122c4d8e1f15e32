#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/ui/DoubleTap.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
class ScrollItemsView;
class StateImage;
}  // namespace gamebase

namespace game {

class GameItemGrid;
class GameWareView;

/// A slot of the warehouse: the item's icon, its bind mark and its count. A tap shows the item's tooltip, whose one
/// action takes it out; a second tap soon after takes it out at once.
class GameWareItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void RefreshUI();
    void ShowItemPopup(std::shared_ptr<GameItemGrid> ig);
    /// Counts below 2 show nothing.
    void SetItemNumShow(std::int32_t num);
    /// The bound slot; null when none.
    std::shared_ptr<GameItemGrid> Slot() const;

    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<gamebase::IconImage> itemIcon;
    /// Shows while the slot is selected.
    engine::Ref<engine::RectNode> selectShow;
    engine::Ref<engine::Label> itemNum;
    engine::Ref<gamebase::StateImage> itemCorner;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override { RefreshUI(); }
    void ShowSelect(bool isSelected) override;

private:
    engine::Ref<gamebase::ScrollItemsView> mParentView;
    engine::Ref<GameWareView> mWareView;
    DoubleTap mTaps;

    DAVO_FIELDS(GameWareItem, itemIcon, selectShow, itemNum, itemCorner);
};

}  // namespace game
