/*
 * Spreads another role's equipment record over the slot controls and keeps track of the selected
 * slot. Init stores the record, gives each control the piece worn at its index and dresses the
 * avatar. A tapped slot reports to SetSelectItem, which moves the marker, while suit queries are
 * answered from the stored record.
 */
#include "gameCore/views/items/OtherRoleEquipPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/ui/SelectionMarker.h"
#include "gameCore/views/items/OtherRoleEquipItem.h"
#include "gameCore/views/items/UIRoleAvatar.h"

namespace game {

DAVO_COMPONENT(OtherRoleEquipPage, engine::Component);

void OtherRoleEquipPage::Init(const nolt::NET_SIS_get_remote_role_equip_info& data) {
    // The page keeps its own copy, because GetExistedSuitParts reads it after this call is over.
    roleEquipData = data;
    for (std::size_t pos = 0; pos < equips.size(); ++pos) {
        OtherRoleEquipItem* item = equips[pos].Get();
        if (!item) continue;
        // The index in equips is the worn slot. Indexes above 255 get no record, as the cast would
        // turn 256 into 0 and repeat slot 0.
        const nolt::tagEquipViewInfo* record =
            pos <= UINT8_MAX ? FindEquipData(&*roleEquipData, static_cast<std::uint8_t>(pos)) : nullptr;
        item->SetData(record ? std::optional(*record) : std::nullopt);
    }
    if (roleAvatar) roleAvatar->Setup(data.bySex, data.AvatarEquip.sAvatarEquipBase);
}

const nolt::tagEquipViewInfo* OtherRoleEquipPage::FindEquipData(const nolt::NET_SIS_get_remote_role_equip_info* data,
                                                                std::uint8_t pos) {
    if (!data) return nullptr;
    for (auto record = data->sEquip.rbegin(); record != data->sEquip.rend(); ++record) {
        if (record->nPos == pos) return &*record;
    }
    return nullptr;
}

void OtherRoleEquipPage::SetSelectItem(OtherRoleEquipItem* item) {
    if (selectItem.Get() == item) return;
    selectItem = item;
    RefreshSelectShow();
}

OtherRoleEquipItem* OtherRoleEquipPage::SelectItem() const {
    return selectItem.Get();
}

void OtherRoleEquipPage::RefreshSelectShow() {
    PlaceSelectionMarker(selectEquipShow.Get(), selectItem.Get());
}

void OtherRoleEquipPage::GetExistedSuitParts(std::int32_t suitId,
                                             std::unordered_set<std::int32_t>& outPartsHash) const {
    if (!roleEquipData) return;
    outPartsHash.clear();
    const auto& records = roleEquipData->sEquip;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const data::config::ItemTmpl* tmpl = data::config::ItemTmpl::Find(record->dw_data_id);
        // The set holds template ids, so two worn pieces of the same template count as one part.
        if (tmpl && tmpl->suitId_1 == suitId) outPartsHash.insert(record->dw_data_id);
    }
}

}  // namespace game
