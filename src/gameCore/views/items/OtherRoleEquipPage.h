#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/views/items/ItemPopupTextBuilder.h"
#include "gameProtocal/item/OtherRoleEquipment.h"

namespace engine {
class RectNode;
}  // namespace engine

namespace game {

class OtherRoleEquipItem;
class UIRoleAvatar;

/// Another role's worn equipment: slot controls by worn slot, a marker over the selected one and its paper doll. It
/// tells the item tooltip which parts of a suit that role wears.
class OtherRoleEquipPage : public engine::Component, public IEquipSuitContent {
public:
    void Init(const nolt::NET_SIS_get_remote_role_equip_info& data);
    /// Nothing when it is the selection already.
    void SetSelectItem(OtherRoleEquipItem* item);
    OtherRoleEquipItem* SelectItem() const;
    void RefreshSelectShow();
    /// The record of that worn slot, the last one when several name it; null for none.
    static const nolt::tagEquipViewInfo* FindEquipData(const nolt::NET_SIS_get_remote_role_equip_info* data,
                                                       std::uint8_t pos);

    /// The template ids of that role's worn parts of the suit; the set is left alone without a record.
    void GetExistedSuitParts(std::int32_t suitId, std::unordered_set<std::int32_t>& outPartsHash) const override;

    const nolt::NET_SIS_get_remote_role_equip_info* RoleEquipData() const {
        return roleEquipData ? &*roleEquipData : nullptr;
    }

    std::vector<engine::Ref<OtherRoleEquipItem>> equips;
    engine::Ref<engine::RectNode> selectEquipShow;
    engine::Ref<UIRoleAvatar> roleAvatar;

private:
    std::optional<nolt::NET_SIS_get_remote_role_equip_info> roleEquipData;
    engine::Ref<OtherRoleEquipItem> selectItem;

    DAVO_FIELDS(OtherRoleEquipPage, equips, selectEquipShow, roleAvatar);
};

}  // namespace game
