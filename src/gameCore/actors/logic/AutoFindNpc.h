#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "gameCore/actors/CPlayerEntity.h"

namespace game {

/// Walks the player to an NPC of the current map, or first asks to travel by posthouse to the map that has it.
class AutoFindNpc final : public CPlayerEntity::LogicState {
public:
    /// How near the NPC the walk ends.
    static constexpr float kAreaRange = 3;
    /// Seconds of a blocked walk after which it gives up.
    static constexpr float kCollisionTimeout = 3;

    explicit AutoFindNpc(CPlayerEntity& host) : host(host) {}

    /// False when the NPC is not on this map and no posthouse elsewhere leads to it.
    bool InitFindPath(std::int32_t npcTmplId, std::int32_t posthouseId);
    void SetPause(bool pause) { isPausing = pause; }
    bool IsPausing() const { return isPausing; }
    engine::Vec2 Destination() const { return destination; }

    void OnEnter() override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;
    void OnExit() override {}

private:
    CPlayerEntity& host;
    engine::Vec2 destination{0};
    float areaRange = kAreaRange;
    bool isPausing = false;
};

}  // namespace game
