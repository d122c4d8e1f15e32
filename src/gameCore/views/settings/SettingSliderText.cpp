/*
 * Writes a slider's value into a label as a whole number, at each reported change and each time
 * the component is enabled.
 */
#include "gameCore/views/settings/SettingSliderText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(SettingSliderText, engine::Component);

void SettingSliderText::OnCreated() {
    if (!label) label = GetNode().GetComponent<engine::Label>();
    if (slider) slider->onValueChanged.Add(engine::Bind(this, [this](float /*value*/) { Refresh(); }));
}

void SettingSliderText::Refresh() {
    if (!label || !slider) return;
    // The settings keep whole numbers, cut toward zero.
    constexpr float kMostShown = 1'000'000;
    const float value = slider->Value();
    // With the default format 2.9 shows as 2 and -2.9 as -2. The clamp keeps the cast within the
    // integer's range; NaN and the infinities show as 0.
    const auto whole =
        std::isfinite(value) ? static_cast<std::int32_t>(std::clamp(std::trunc(value), -kMostShown, kMostShown)) : 0;
    label->SetText(sulo::Format(format, whole));
}

}  // namespace game
