/*
 * Keeps the audio service's list of listeners in step with the enabled components; enabling
 * appends, so the newest is last in it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(AudioListener, Component);

void AudioListener::OnEnabled() {
    if (Audio* audio = Audio::TryInstance()) audio->mListeners.push_back(Lasting(this));
}

void AudioListener::OnDisabled() {
    if (Audio* audio = Audio::TryInstance()) std::erase(audio->mListeners, Lasting(this));
}

}  // namespace engine
