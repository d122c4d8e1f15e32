/*
 * Passes a tap on to the audio manager with the configured sound name; with an empty name it stays
 * silent.
 */
#include "gameCore/ui/widgets/PlayAudioOnClick.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {

DAVO_COMPONENT(PlayAudioOnClick, engine::Component);

void PlayAudioOnClick::OnClick(const engine::PointerEvent& /*event*/) {
    if (!audioName.empty()) GameAudioManager::Instance().PlayUIAudio(audioName);
}

}  // namespace game
