#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class CEntity;

/// The nodes of units that left the view, kept with their avatar and collider for the next unit. They wait under a
/// hidden node that survives map loads, so that nothing of theirs runs.
class CEntityPool : public engine::Component {
public:
    static constexpr const char* kNodeName = "GameActorPool";

    /// Made on first use.
    static CEntityPool& Instance();

    /// Takes the unit's node. Whoever still holds the unit sees it gone.
    void Put(CEntity& e);
    /// The last unit put, moved under `mountNode` with a fresh placement and no child objects; null when there is
    /// none.
    CEntity* Pick(engine::Node& mountNode);
    std::size_t Count() const;

private:
    void OnStart() override;
    void OnDestroyed() override;

    static inline engine::Ref<CEntityPool> sInstance;

    DAVO_FIELDS(CEntityPool);
};

}  // namespace game
