#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/DoubleTap.h"

namespace engine {
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

class GameItemGrid;
class GameRoleEquipPage;

/// One worn slot: the item's icon with its glow and upgrade level, red once worn out, and its bind state in the
/// corner. A tap shows the item's tooltip with the take-off entry; a second tap within the double-tap time takes the
/// item off. Outside an equipment page (the bag's own worn bag slot) it works the same without a selection.
class GameRoleEquipItem : public engine::Component, public engine::PressHandler {
public:
    /// Binds a slot, or none, and shows it.
    void SetItemGridData(std::shared_ptr<GameItemGrid> data);
    void RefreshUI();
    /// Id -1 hides the icon.
    void SetIcon(std::int32_t id, std::int32_t glow, std::int32_t strengthenLevel, bool isShowRedColor);
    void SetItemCorner(std::int32_t st);
    void ShowItemPopup(const std::shared_ptr<GameItemGrid>& data);

    void OnClick(const engine::PointerEvent& event) override;

    const std::shared_ptr<GameItemGrid>& ItemData() const { return itemData; }
    GameRoleEquipPage* Page() const;
    engine::RectNode& RectT();

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> itemCorner;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<GameRoleEquipPage> mPage;
    std::shared_ptr<GameItemGrid> itemData;
    DoubleTap mTaps;

    DAVO_FIELDS(GameRoleEquipItem, itemIcon, itemCorner);
};

}  // namespace game
