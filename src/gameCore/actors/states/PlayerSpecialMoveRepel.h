#pragma once

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourSpecialMove.h"
#include "gameCore/actors/states/AbstractState.h"

namespace game {

/// The server pushes the player back; the glide is the one that every unit makes.
class PlayerSpecialMoveRepel final : public AbstractState {
public:
    static constexpr std::int32_t kPriority = 1000;

    explicit PlayerSpecialMoveRepel(CPlayerEntity& host) : AbstractState(host, kPriority, true) {}

    /// `pos`: where the push ends, on walkable ground; `mt`: the server's kind of forced move. The skill may be
    /// unknown.
    void SetData(engine::Vec3 pos, std::int32_t mt, std::int32_t skillTmplId);

    /// Its own, never given to the pool.
    BehaviourSpecialMove specialMove;

protected:
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

}  // namespace game
