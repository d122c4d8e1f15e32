#pragma once

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/SkillCastParam.h"

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

/// Walks into the range of the current target and casts one skill at it, once.
class MoveCast final : public CPlayerEntity::LogicState {
public:
    /// Seconds of a blocked walk after which the cast is given up.
    static constexpr float kCollisionTimeout = 2;

    explicit MoveCast(CPlayerEntity& host) : host(host) {}

    void Init(const data::config::SkillTmpl* skillTmpl) { mUseSkill = skillTmpl; }
    const data::config::SkillTmpl* useSkill() const { return mUseSkill; }
    const SkillCastParam& skillCastParam() const { return mSkillCastParam; }

    void OnEnter() override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool isLockState) override;
    void OnExit() override {}

private:
    CPlayerEntity& host;
    SkillCastParam mSkillCastParam = SkillCastParam::Empty;
    const data::config::SkillTmpl* mUseSkill = nullptr;
};

}  // namespace game
