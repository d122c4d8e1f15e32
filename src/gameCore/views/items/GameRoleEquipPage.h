#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/items/ItemPopupTextBuilder.h"

namespace engine {
class RectNode;
}  // namespace engine

namespace game {

class GameRoleEquipItem;
class UIRoleAvatar;

/// The role window's page of the worn equipment: one slot control per worn slot (entry i shows worn slot i, and a slot
/// without a control is not shown), a marker over the selected one and the paper doll in what the role wears. It
/// also tells the item tooltip which parts of a suit the role wears.
class GameRoleEquipPage : public engine::Component,
                          public DataCache::ItemListener,
                          public DataCache::RoleDataListener,
                          public IEquipSuitContent {
public:
    /// The container of the worn equipment.
    static constexpr std::int32_t kWornContainer = Constants::EICT_Equip;

    /// Binds every slot control to its worn slot; nothing before the items have come.
    void RefreshUI();
    void RefreshItem(std::int32_t pos);
    void RefreshAvatar();
    /// Nothing when it is the selection already.
    void SetSelectItem(GameRoleEquipItem* item);
    GameRoleEquipItem* SelectItem() const;
    void RefreshSelectShow();

    /// The template ids of the worn parts of the suit; the set is left alone before the items have come.
    void GetExistedSuitParts(std::int32_t suitId, std::unordered_set<std::int32_t>& outPartsHash) const override;

    void OnItemsDataInited() override;
    void OnItemContainerUpdated(std::int32_t icType) override;
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override {}
    void OnRoleAttChanged(std::int32_t /*attType*/, std::int32_t /*attValue*/) override {}
    void OnRoleExpChanged() override {}
    void OnRoleLevelChanged() override {}
    void OnRoleStateChanged() override {}
    void OnRoleAvatarChanged() override;
    void OnRoleWeightChanged() override {}
    void OnRoleDataInited() override;

    std::vector<engine::Ref<GameRoleEquipItem>> equips;
    engine::Ref<engine::RectNode> selectEquipShow;
    engine::Ref<UIRoleAvatar> roleAvatar;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    engine::Ref<GameRoleEquipItem> selectItem;

    DAVO_FIELDS(GameRoleEquipPage, equips, selectEquipShow, roleAvatar);
};

}  // namespace game
