/*
 * Times the bar itself: StartShow resets the elapsed time and sets the span, and OnUpdate adds
 * each frame's time and passes the ratio to the image. Hiding is left to EndShow.
 */
#include "gameCore/ui/SpellBar.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "gameConfigs/SkillTmpl.h"

namespace game {

DAVO_COMPONENT(SpellBar, engine::Component);

namespace {

constexpr float kSecondsPerMillisecond = 0.001F;
/// A shorter channel is over before a bar could be read.
constexpr float kShortestShown = 0.1F;

}  // namespace

void SpellBar::StartShow(const data::config::SkillTmpl& skillTmpl) {
    curTime = 0;
    maxTime = static_cast<float>(skillTmpl.PilotTime) * kSecondsPerMillisecond;
    // A PilotTime of 1500 gives 1.5 seconds and shows the bar; 50 gives 0.05 and hides it.
    GetNode().SetShown(maxTime > kShortestShown);
}

void SpellBar::EndShow() {
    GetNode().SetShown(false);
}

void SpellBar::OnUpdate() {
    curTime += engine::Clock::DeltaTime();
    if (!spellProgress) return;
    const float value = curTime / maxTime;
    if (value == progressValue) return;
    spellProgress->SetFillAmount(value);
    progressValue = value;
}

}  // namespace game
