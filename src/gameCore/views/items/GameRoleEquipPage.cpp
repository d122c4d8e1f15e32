/*
 * Shows the worn equipment held by DataCache and follows its changes. The page listens to the
 * cache from OnCreated to OnDestroyed, and each notice leads to the narrowest refresh that covers
 * it: all slots, one slot or the doll. The slot controls report taps through SetSelectItem, and
 * the page keeps the selection and moves the single marker.
 */
#include "gameCore/views/items/GameRoleEquipPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/ui/SelectionMarker.h"
#include "gameCore/views/items/GameRoleEquipItem.h"
#include "gameCore/views/items/UIRoleAvatar.h"

namespace game {

DAVO_COMPONENT(GameRoleEquipPage, engine::Component);

void GameRoleEquipPage::OnCreated() {
    DataCache& cache = DataCache::Instance();
    cache.AddItemListener(engine::Ref<DataCache::ItemListener>(this));
    cache.AddRoleDataListener(engine::Ref<DataCache::RoleDataListener>(this));
    // Picks up items that arrived before the page existed. If there are none yet, this does
    // nothing and OnItemsDataInited fills the slots later.
    RefreshUI();
}

void GameRoleEquipPage::OnDestroyed() {
    DataCache& cache = DataCache::Instance();
    cache.RemoveItemListener(this);
    cache.RemoveRoleDataListener(this);
}

void GameRoleEquipPage::OnEnabled() {
    RefreshAvatar();
}

void GameRoleEquipPage::RefreshUI() {
    const DataCache::ItemContainer* worn = DataCache::Instance().GetItemsContainer(kWornContainer);
    if (!worn) return;
    for (std::size_t pos = 0; pos < equips.size(); ++pos) {
        if (!equips[pos]) continue;
        // Controls beyond the end of the container are bound to null and drawn empty: with 12
        // controls and 10 worn slots, entries 10 and 11 are cleared.
        equips[pos]->SetItemGridData(pos < worn->size() ? (*worn)[pos] : nullptr);
    }
}

void GameRoleEquipPage::RefreshItem(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= equips.size()) return;
    // Only redraws the slot that is already bound; binding another slot object takes RefreshUI.
    if (GameRoleEquipItem* item = equips[static_cast<std::size_t>(pos)].Get()) item->RefreshUI();
}

void GameRoleEquipPage::RefreshAvatar() {
    if (!roleAvatar) return;
    const auto* att = DataCache::Instance().PlayerRoleAttData();
    // Before the role's record the doll stays as it was: empty on the first showing.
    if (!att) return;
    roleAvatar->Setup(att->Avatar.bySex, att->AvatarEquip.sAvatarEquipBase);
}

void GameRoleEquipPage::SetSelectItem(GameRoleEquipItem* item) {
    // Repeated taps on the selected slot end here, so the marker is placed only when the selection
    // changes.
    if (selectItem.Get() == item) return;
    selectItem = item;
    RefreshSelectShow();
}

GameRoleEquipItem* GameRoleEquipPage::SelectItem() const {
    return selectItem.Get();
}

void GameRoleEquipPage::RefreshSelectShow() {
    PlaceSelectionMarker(selectEquipShow.Get(), selectItem.Get());
}

void GameRoleEquipPage::GetExistedSuitParts(std::int32_t suitId, std::unordered_set<std::int32_t>& outPartsHash) const {
    const DataCache::ItemContainer* worn = DataCache::Instance().GetItemsContainer(kWornContainer);
    if (!worn) return;
    // Cleared only once the container is known, so the caller gets either a fresh answer or its
    // own set untouched.
    outPartsHash.clear();
    for (auto slot = worn->rbegin(); slot != worn->rend(); ++slot) {
        if (!*slot || (*slot)->IsEmpty()) continue;
        const data::config::ItemTmpl* tmpl = (*slot)->tmpl();
        // The set holds template ids, so two worn pieces of the same template count as one part.
        if (tmpl && tmpl->suitId_1 == suitId) outPartsHash.insert((*slot)->TmplId());
    }
}

void GameRoleEquipPage::OnItemsDataInited() {
    RefreshUI();
}

void GameRoleEquipPage::OnItemContainerUpdated(std::int32_t icType) {
    // Notices come for other containers as well; only the worn one concerns this page.
    if (icType == kWornContainer) RefreshUI();
}

void GameRoleEquipPage::OnItemChanged(std::int32_t icType, std::int32_t itemPos) {
    if (icType == kWornContainer) RefreshItem(itemPos);
}

void GameRoleEquipPage::OnRoleAvatarChanged() {
    RefreshAvatar();
}

void GameRoleEquipPage::OnRoleDataInited() {
    RefreshAvatar();
}

}  // namespace game
