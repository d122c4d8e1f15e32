#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/SkillCastParam.h"

namespace engine {
class Node;
}

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

class CEntity;
class CPlayerEntity;

/// What the player sees while holding and dragging a skill button: the circle of the skill's reach around the
/// player, and the circle of its area or the arrow of its direction. Until the player drags, the aim follows the
/// target that the skill locks onto; from then on it follows the drag. Letting go gives the aim of the cast. One for
/// the whole run, made on first use from the built-in template.
class SkillCastSelectShow : public engine::Component {
public:
    static constexpr std::string_view kResourceName = "game/skillCastSelectShow";
    // The kinds of aim.
    static constexpr std::int32_t kTargetNone = 0;
    static constexpr std::int32_t kTargetArea = 2;
    static constexpr std::int32_t kTargetDirection = 3;
    /// The names of the three parts in the template.
    static constexpr std::string_view kCastAreaName = "castArea";
    static constexpr std::string_view kAreaName = "area";
    static constexpr std::string_view kDirectionName = "direction";

    /// Null when the template is missing.
    static SkillCastSelectShow* Instance();
    /// Null before the first use.
    static SkillCastSelectShow* Existing() { return sInstance.Get(); }

    /// Starts aiming the skill.
    void StartShow(const data::config::SkillTmpl& st);
    /// Aims at the locked target, locking onto another when it is gone or out of reach.
    void UpdateLockTargetShow(CPlayerEntity* player);
    /// The drag of the button, of length 0 to 1.
    void UpdateOpration(engine::Vec2 p);
    /// Stops aiming; false, with an empty aim, when nothing was aimed.
    bool EndShow(SkillCastParam& param);

    const data::config::SkillTmpl* skillTmpl() const { return mSkillTmpl; }
    bool hadOprationed() const { return mHadOprationed; }
    CEntity* tryLockTarget() const { return mTryLockTarget.Get(); }
    engine::Node* skillCastAreaShow() const { return mSkillCastAreaShow.Get(); }
    engine::Node* skillAreaShow() const { return mSkillAreaShow.Get(); }
    engine::Node* skillDirectionShow() const { return mSkillDirectionShow.Get(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void TakeParts();
    /// The reach of the skill being aimed, in world units.
    float CastRange() const;

    static inline engine::Ref<SkillCastSelectShow> sInstance;

    engine::Ref<engine::Node> mSkillCastAreaShow;
    engine::Ref<engine::Node> mSkillAreaShow;
    engine::Ref<engine::Node> mSkillDirectionShow;
    const data::config::SkillTmpl* mSkillTmpl = nullptr;
    bool mHadOprationed = false;
    engine::Ref<CEntity> mTryLockTarget;

    DAVO_FIELDS(SkillCastSelectShow, mSkillCastAreaShow, mSkillAreaShow, mSkillDirectionShow);
};

}  // namespace game
