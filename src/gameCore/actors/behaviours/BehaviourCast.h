#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"
#include "gameCore/actors/behaviours/SkillAction.h"

namespace game {

class BehaviourSpecialMove;

/// A unit's cast as the server reports it: it turns to its aim, plays the skill's action with its visuals and sound,
/// launches the projectile, and carries the dash of an assault, which it outlasts.
class BehaviourCast final : public PooledBehaviour<BehaviourCast>, public SkillAction {
public:
    /// The cast takes the dash over; null for none.
    void Init(const data::config::SkillTmpl& skill, const SkillCastParam& param, BehaviourSpecialMove* move);

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }
    void Recycle() override;

    BehaviourSpecialMove* specialMove = nullptr;
};

}  // namespace game
