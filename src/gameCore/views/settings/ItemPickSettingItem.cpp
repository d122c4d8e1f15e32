/*
 * Binds a list cell to an item template and mirrors that item's pickup filter on a toggle.
 * GamePickItemFilterSetting holds the state: a refresh reads it into the toggle, and a change of
 * the toggle writes it back under the item's id.
 */
#include "gameCore/views/settings/ItemPickSettingItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GamePickItemFilterSetting.h"

namespace game {

DAVO_COMPONENT(ItemPickSettingItem, gamebase::ScrollItemsViewItem);

using data::config::ItemTmpl;

namespace {

// Zero means on: RefreshUI shows any other value as off.
constexpr std::uint8_t kPickedUp = 0;
constexpr std::uint8_t kLeft = 1;

}  // namespace

void ItemPickSettingItem::OnCreated() {
    gamebase::ScrollItemsViewItem::OnCreated();
    if (itemFilterSelect) {
        itemFilterSelect->onValueChanged.Add(engine::Bind(this, [this](bool on) { OnItemFilterSelectChanged(on); }));
    }
}

void ItemPickSettingItem::OnItemSourceChanged() {
    const auto* tmpl = ItemSource().Get<const ItemTmpl*>();
    // Get points at the template pointer held by the source, hence the second dereference; without
    // one the cell is cleared.
    mData = tmpl ? *tmpl : nullptr;
    RefreshUI();
}

void ItemPickSettingItem::RefreshUI() {
    if (itemName) itemName->SetText(mData ? mData->PickupName() : std::string());
    // Filling the switch must not write the filter back.
    const bool on = !mData || GamePickItemFilterSetting::Instance().GetItemFilterValue(mData->id) == kPickedUp;
    if (itemFilterSelect) itemFilterSelect->SetOn(on, engine::Notice::Silent);
}

void ItemPickSettingItem::OnItemFilterSelectChanged(bool isSelected) {
    // An unbound cell has no id to store a choice under.
    if (!mData) return;
    GamePickItemFilterSetting::Instance().SetItemFilterValue(mData->id, isSelected ? kPickedUp : kLeft);
}

}  // namespace game
