#pragma once

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace game {

class GameLootItem;

/// Spare ground-item objects, parked hidden on a persistent node of their own so that the next map reuses them.
class GameLootItemPool : public engine::Component {
public:
    static constexpr std::string_view kNodeName = "GameLootItemPool";
    /// Spares beyond this many are destroyed rather than parked.
    static constexpr std::size_t kMaxParked = 64;

    /// Made on first use.
    static GameLootItemPool& Instance();
    static bool HadInstance() { return static_cast<bool>(sInstance); }

    /// A parked item moved under the node; null while fewer than two are parked, for one always stays.
    GameLootItem* Pick(engine::Node& mountNode);
    /// Parks the item's node, or destroys it when the pool is full.
    void Put(GameLootItem& e);
    std::size_t ParkedCount() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<GameLootItemPool> sInstance;

    DAVO_FIELDS(GameLootItemPool);
};

}  // namespace game
