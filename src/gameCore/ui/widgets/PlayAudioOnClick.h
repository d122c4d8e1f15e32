#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// Plays an interface sound when its control is tapped.
class PlayAudioOnClick : public engine::Component, public engine::PressHandler {
public:
    std::string audioName;

    void OnClick(const engine::PointerEvent& event) override;

private:
    DAVO_FIELDS(PlayAudioOnClick, audioName);
};

}  // namespace game
