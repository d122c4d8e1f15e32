/*
 * Turns the drop-down's choice into a pickup category, gathers the matching templates from the
 * item table and hands them to the grid. The same path runs once at start, so the list does not
 * wait for a first choice. Disabling the page saves the filter.
 */
#include "gameCore/views/settings/ItemPickSettingPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GamePickItemFilterSetting.h"

namespace game {

DAVO_COMPONENT(ItemPickSettingPage, engine::Component);

using data::config::ItemTmpl;

void ItemPickSettingPage::OnCreated() {
    if (selectItemType) {
        selectItemType->onValueChanged.Add(engine::Bind(this, [this](int /*index*/) { OnSelectItemTypeChanged(); }));
    }
}

void ItemPickSettingPage::OnStart() {
    OnSelectItemTypeChanged();
}

void ItemPickSettingPage::OnDisabled() {
    GamePickItemFilterSetting::Instance().SaveFilterSetting();
}

void ItemPickSettingPage::OnSelectItemTypeChanged() {
    // Entry i of the drop-down stands for category i + 1.
    SetItemsDataType(selectItemType ? selectItemType->Value() + 1 : 0);
    // Without a drop-down the category is 0, which hands the grid an empty list.
    RefreshItemListShow();
}

void ItemPickSettingPage::SetItemsDataType(std::int32_t type) {
    // The member starts at -1, so the first call passes this test even for category 0.
    if (type == itemsDataType) return;
    itemsDataType = type;
    itemsData.clear();
    if (type <= 0) return;
    for (const ItemTmpl* tmpl : ItemTmpl::Configs()) {
        if (tmpl && tmpl->hangUpPickUpType == type) itemsData.push_back(tmpl);
    }
}

void ItemPickSettingPage::RefreshItemListShow() {
    if (itemList) itemList->SetItems(itemsData);
}

}  // namespace game
