#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "gameCore/actors/behaviours/BehaviourPool.h"

namespace game {

namespace data::config {
struct SkillTmpl;
}  // namespace data::config

/// A move that the unit does not choose: a repel or a dash glides to its end, any other kind jumps there. A cast that
/// dashes carries one, and so does the local player's repel.
class BehaviourSpecialMove final : public PooledBehaviour<BehaviourSpecialMove> {
public:
    static constexpr float kDurationTime = 0.5F;
    /// The shortest glide at a skill's own dash speed.
    static constexpr float kLeastDuration = 0.01F;

    static BehaviourSpecialMove& Aquire(engine::Vec2 pos, engine::Vec2 direction, std::int32_t mt,
                                        const data::config::SkillTmpl* st);
    void Init(engine::Vec2 pos, engine::Vec2 direction, std::int32_t mt, const data::config::SkillTmpl* st);

    float GetZBaseOrder() override { return 0; }
    bool OnStart(CEntity& actor) override;
    bool OnUpdate(CEntity& actor, float dt) override;
    bool IsReplaceBySpecialMove() override { return true; }

    engine::Vec2 dstPos{0};
    engine::Vec2 dstDir{0};
    /// The server's kind of forced move.
    std::int32_t mForceMoveType = 0;
    float passTime = 0;
    float lifeTimeReciprocal = 1 / kDurationTime;
    const data::config::SkillTmpl* skillTmpl = nullptr;
    engine::Vec2 startPos{0};
};

}  // namespace game
