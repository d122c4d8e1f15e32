/*
 * Keeps a label's text in step with a slider. Both components look up the label on their own node
 * in OnCreated and subscribe to the slider there; from then on each value change runs RefreshText,
 * which reads the slider afresh.
 */
#include "gameCore/ui/widgets/SliderBindingText.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(SliderBindingText, engine::Component);
DAVO_COMPONENT(SliderBindingText2, engine::Component);

void SliderBindingText::OnCreated() {
    textShow = GetNode().GetComponent<engine::Label>();
    if (bindSlider) bindSlider->onValueChanged.Add(engine::Bind(this, [this](float) { RefreshText(); }));
}

void SliderBindingText::RefreshText() {
    if (!textShow || !bindSlider || stringFormat.empty()) return;
    const float value = bindSlider->Value();
    if (bindSlider->HasWholeNumbers()) {
        // The format receives the integer 3 here and not the float 3.0.
        textShow->SetText(sulo::Format(stringFormat, static_cast<std::int32_t>(std::trunc(value))));
    } else {
        textShow->SetText(sulo::Format(stringFormat, value));
    }
}

void SliderBindingText2::OnCreated() {
    textShow = GetNode().GetComponent<engine::Label>();
    if (bindSlider) bindSlider->onValueChanged.Add(engine::Bind(this, [this](float) { RefreshText(); }));
}

void SliderBindingText2::RefreshText() {
    // Without options size() - 1 would wrap around, and a maximum of 0 would divide by zero.
    if (!textShow || !bindSlider || stringOptions.empty() || bindSlider->Maximum() <= 0) return;
    const float last = static_cast<float>(stringOptions.size() - 1);
    // Halves go to the even neighbour.
    const float place = std::nearbyint(bindSlider->Value() * last / bindSlider->Maximum());
    // With 4 options and a maximum of 10, a value of 5 gives 5 * 3 / 10 = 1.5, so option 2.
    // Negative places become 0 before the unsigned cast.
    const std::size_t index = place <= 0 ? 0 : std::min(static_cast<std::size_t>(place), stringOptions.size() - 1);
    textShow->SetText(stringOptions[index]);
}

}  // namespace game
