#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

/// The number beside a slider of the settings, in the slider's whole units, kept up to date as the slider moves.
class SettingSliderText : public engine::Component {
public:
    /// `{0}` stands for the value.
    std::string format = "{0}";
    engine::Ref<engine::Slider> slider;
    /// Its own node's label when unset.
    engine::Ref<engine::Label> label;

    void Refresh();

protected:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    DAVO_FIELDS(SettingSliderText, format, slider, label);
};

}  // namespace game
