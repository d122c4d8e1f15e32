#pragma once

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

/// A cell of the pickup page: an item's name and its switch, on while the automatic pickup takes the item.
class ItemPickSettingItem : public gamebase::ScrollItemsViewItem {
public:
    void RefreshUI();
    /// The switch's change, hooked when the cell is made: on picks the item up, off leaves it.
    void OnItemFilterSelectChanged(bool isSelected);

    /// Null when the cell is bound to no template.
    const data::config::ItemTmpl* data() const { return mData; }

    engine::Ref<engine::Label> itemName;
    engine::Ref<engine::Toggle> itemFilterSelect;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;

private:
    const data::config::ItemTmpl* mData = nullptr;

    DAVO_FIELDS(ItemPickSettingItem, itemName, itemFilterSelect);
};

}  // namespace game
