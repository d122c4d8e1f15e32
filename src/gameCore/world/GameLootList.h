#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace nolt {
struct NET_SIS_synchronize_item;
struct NET_SIS_role_ground_item_disappear;
}  // namespace nolt

namespace engine {
class Node;
}

namespace game {

class GameLootItem;

/// The ground items of the current map by serial. Items hang under the list's node; an item that leaves the ground
/// goes back to the spare-item pool.
class GameLootList : public engine::Component {
public:
    static constexpr std::string_view kNodeName = "lootList";

    /// Null for 0 and for serials not on the ground.
    GameLootItem* GetLootItem(std::int64_t lootItemId) const;
    /// A new serial gets an item; a known one takes only the new owner and team.
    void SyncLootItem(const nolt::NET_SIS_synchronize_item& data);
    /// Removes each listed serial, from the last to the first.
    void SyncLootItem(const nolt::NET_SIS_role_ground_item_disappear& data);
    /// Nothing for a serial that is not on the ground.
    void RemoveLootItem(std::int64_t lootItemId);
    /// An empty item object under the list's node, a spare one when the pool can give it.
    GameLootItem& SpawnLootItem();

    engine::Node& Trans() const { return GetNode(); }
    std::size_t Count() const { return lootsDic.size(); }
    /// The items in the order in which they reached the ground.
    const std::vector<engine::Ref<GameLootItem>>& Items() const { return lootOrder; }

private:
    void OnDestroyed() override;

    std::unordered_map<std::int64_t, engine::Ref<GameLootItem>> lootsDic;
    std::vector<engine::Ref<GameLootItem>> lootOrder;

    DAVO_FIELDS(GameLootList);
};

}  // namespace game
