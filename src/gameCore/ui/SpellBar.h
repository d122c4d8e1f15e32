#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Image;
}

namespace game::data::config {
struct SkillTmpl;
}

namespace game {

/// The casting bar of a channelled skill: it fills over the skill's channelling time. Channels of a tenth of a second
/// or less show no bar.
class SpellBar : public engine::Component {
public:
    void StartShow(const data::config::SkillTmpl& skillTmpl);
    void EndShow();

    /// Seconds.
    float maxTime = 1;
    float curTime = 0;
    /// The fill last given to the image.
    float progressValue = 0;
    /// Filled by the share of the channel that has passed.
    engine::Ref<engine::Image> spellProgress;

private:
    void OnUpdate() override;

    DAVO_FIELDS(SpellBar, spellProgress, maxTime);
};

}  // namespace game
