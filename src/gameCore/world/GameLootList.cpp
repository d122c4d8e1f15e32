#include "gameCore/world/GameLootList.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootItemPool.h"
#include "gameProtocal/item/GroundItems.h"

namespace game {

DAVO_COMPONENT(GameLootList, engine::Component);

GameLootItem* GameLootList::GetLootItem(std::int64_t lootItemId) const {
    if (lootItemId == 0) return nullptr;
    const auto found = lootsDic.find(lootItemId);
    return found == lootsDic.end() ? nullptr : found->second.Get();
}

void GameLootList::SyncLootItem(const nolt::NET_SIS_synchronize_item& data) {
    if (GameLootItem* known = GetLootItem(data.n64_serial)) {
        known->ApplyData(data);
        return;
    }
    GameLootItem& item = SpawnLootItem();
    item.Init(data);
    const engine::Ref<GameLootItem> ref(&item);
    lootsDic.insert_or_assign(data.n64_serial, ref);
    lootOrder.push_back(ref);
}

void GameLootList::SyncLootItem(const nolt::NET_SIS_role_ground_item_disappear& data) {
    for (auto serial = data.n64_serial.rbegin(); serial != data.n64_serial.rend(); ++serial) RemoveLootItem(*serial);
}

void GameLootList::RemoveLootItem(std::int64_t lootItemId) {
    const auto found = lootsDic.find(lootItemId);
    if (found == lootsDic.end()) return;
    const engine::Ref<GameLootItem> ref = found->second;
    lootsDic.erase(found);
    std::erase_if(lootOrder, [&ref](const engine::Ref<GameLootItem>& item) { return item.Get() == ref.Get(); });
    GameLootItem* item = ref.Get();
    if (!item) return;
    item->OnRemoteRemoved();
    // An emptied item waits in the pool for the next one, so that a long fight does not pile up objects.
    GameLootItemPool::Instance().Put(*item);
}

GameLootItem& GameLootList::SpawnLootItem() {
    if (GameLootItem* spare = GameLootItemPool::Instance().Pick(GetNode())) return *spare;
    return GetNode().AddChild("lootItem").AddComponent<GameLootItem>();
}

void GameLootList::OnDestroyed() {
    // The items go down with the map, and the labels are taken back with the map's.
    lootsDic.clear();
    lootOrder.clear();
}

}  // namespace game
