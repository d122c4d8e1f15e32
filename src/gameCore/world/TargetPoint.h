#pragma once

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// The short mark where the player tapped the ground to walk. One for the whole run, made on first use from the
/// built-in template.
class TargetPoint : public engine::Component {
public:
    static constexpr std::string_view kResourceName = "game/targetPoint";
    static constexpr std::string_view kShowState = "targetPointShow";

    /// Null when the template is missing.
    static TargetPoint* Instance();
    /// Null before the first use.
    static TargetPoint* Existing() { return sInstance.Get(); }

    /// Shows the mark at the point and plays it from its start.
    void Show(engine::Vec3 pos);

    /// The longest it shows, in seconds, however long its animation.
    float showTime = 1;
    float timeCount = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    engine::Animator* TakeAnimator();

    static inline engine::Ref<TargetPoint> sInstance;

    engine::Ref<engine::Animator> mAnimator;

    DAVO_FIELDS(TargetPoint, showTime);
};

}  // namespace game
