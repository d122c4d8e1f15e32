#pragma once

#include "gameCore/actors/behaviours/BehaviourPool.h"
#include "gameCore/actors/behaviours/SkillAction.h"

namespace game {

/// A cast that shows its own visuals as it starts, at the unit's attack speed. The queue offers it to whoever needs
/// it; the server's casts use BehaviourCast.
class BehaviourSpell final : public PooledBehaviour<BehaviourSpell>, public SkillAction {
public:
    void Init(const data::config::SkillTmpl& skill, const SkillCastParam& param) { Fill(skill, param); }

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return false; }
    void Recycle() override;
};

}  // namespace game
