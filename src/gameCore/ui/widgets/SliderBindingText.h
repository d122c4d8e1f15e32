#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

/// A label on its own node that shows a slider's value through a format with one placeholder.
class SliderBindingText : public engine::Component {
public:
    std::string stringFormat;
    engine::Ref<engine::Slider> bindSlider;

    void RefreshText();

protected:
    void OnCreated() override;
    void OnStart() override { RefreshText(); }

private:
    engine::Ref<engine::Label> textShow;

    DAVO_FIELDS(SliderBindingText, stringFormat, bindSlider);
};

/// A label on its own node that shows one of its options by where a slider stands between 0 and its maximum.
class SliderBindingText2 : public engine::Component {
public:
    std::vector<std::string> stringOptions;
    engine::Ref<engine::Slider> bindSlider;

    void RefreshText();

protected:
    void OnCreated() override;
    void OnStart() override { RefreshText(); }

private:
    engine::Ref<engine::Label> textShow;

    DAVO_FIELDS(SliderBindingText2, stringOptions, bindSlider);
};

}  // namespace game
