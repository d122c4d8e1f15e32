/*
 * Registers the sample components and gives SampleView handlers that each append one line to
 * `calls`, so a test can compare which handler ran, with what arguments and in what order.
 */
#include "engine/support/SampleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace test {

DAVO_COMPONENT(SampleView, SampleBase);
DAVO_COMPONENT(SampleBase, engine::Component);
DAVO_COMPONENT(SampleControl, engine::Component);

void SampleView::OnCreated() {
    controlsAtCreation = static_cast<int>(std::ranges::count_if(controls, [](auto control) { return bool(control); }));
}

void SampleView::OnNumber(int number) {
    calls.push_back(sulo::Format("number {0}", number));
}

// The text after the number is what tells this overload from the other in `calls`.
void SampleView::OnNumber(int number, std::string_view text) {
    calls.push_back(sulo::Format("number {0} {1}", number, text));
}

void SampleView::OnFloat(float number) {
    calls.push_back(sulo::Format("float {0}", number));
}

void SampleView::OnFlag(bool isOn) {
    calls.emplace_back(isOn ? "on" : "off");
}

void SampleView::OnText(const std::string& text) {
    calls.push_back("text " + text);
}

void SampleView::OnSide(Side chosen) {
    calls.emplace_back(chosen == Side::Left ? "left" : "right");
}

void SampleView::OnControl(SampleControl* control) {
    // Null is a valid argument and is recorded as "control none"; otherwise the node's name
    // identifies the control.
    calls.push_back("control " + (control ? control->GetNode().Name() : "none"));
}

void SampleView::OnPoint(const engine::Vec2& point) {
    calls.push_back(sulo::Format("point {0} {1}", point.x, point.y));
}

}  // namespace test
