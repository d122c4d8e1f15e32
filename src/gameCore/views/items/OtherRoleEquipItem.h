#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/item/ItemRecords.h"

namespace engine {
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
}  // namespace gamebase

namespace game {

class OtherRoleEquipPage;

/// One worn slot of another role: the item's icon with its glow and upgrade level. A tap shows its tooltip.
class OtherRoleEquipItem : public engine::Component, public engine::PressHandler {
public:
    /// Binds a record, or none, and shows it.
    void SetData(std::optional<nolt::tagEquipViewInfo> data);
    void RefreshUI();
    /// Id -1 hides the icon.
    void SetIcon(std::int32_t id, std::int32_t glow);
    void ShowItemPopup();

    void OnClick(const engine::PointerEvent& event) override;

    const std::optional<nolt::tagEquipViewInfo>& EquipData() const { return equipData; }
    OtherRoleEquipPage* Page() const;
    engine::RectNode& RectT();

    engine::Ref<gamebase::IconImage> itemIcon;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<OtherRoleEquipPage> mPage;
    std::optional<nolt::tagEquipViewInfo> equipData;

    DAVO_FIELDS(OtherRoleEquipItem, itemIcon);
};

}  // namespace game
