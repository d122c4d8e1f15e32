#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Dropdown;
}

namespace gamebase {
class CustomGridView;
}

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

/// The pickup page of the settings: the items of one pickup category at a time, chosen with a drop-down, each with a
/// switch: on, the automatic pickup takes it; off, it leaves it on the ground. The filter is stored on the device when
/// the page hides.
class ItemPickSettingPage : public engine::Component {
public:
    /// Shows the category that the drop-down names.
    void OnSelectItemTypeChanged();
    /// The templates of the category, in the table's order; 0 or less shows none. The same category changes nothing.
    void SetItemsDataType(std::int32_t type);
    void RefreshItemListShow();

    std::int32_t ItemsDataType() const { return itemsDataType; }
    const std::vector<const data::config::ItemTmpl*>& ItemsData() const { return itemsData; }

    engine::Ref<engine::Dropdown> selectItemType;
    engine::Ref<gamebase::CustomGridView> itemList;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    std::vector<const data::config::ItemTmpl*> itemsData;
    std::int32_t itemsDataType = -1;

    DAVO_FIELDS(ItemPickSettingPage, selectItemType, itemList);
};

}  // namespace game
