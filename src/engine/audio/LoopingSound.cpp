/*
 * Setters, field changes and enabling or disabling end in Refresh, which compares what should play
 * with the voice noted in mPlaying.
 */
#include "engine/audio/LoopingSound.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(LoopingSound, Component);

void LoopingSound::SetSound(std::shared_ptr<Sound> sound) {
    mSound = std::move(sound);
    Refresh();
}

void LoopingSound::SetVolume(float volume) {
    mVolume = volume;
    Refresh();
}

void LoopingSound::Refresh() {
    // The same clip only gets the new volume, so it does not start over.
    if (mPlaying.audio && IsActive() && mPlaying.sound == mSound.get()) {
        mPlaying.audio->SetVolume(mPlaying.voice, mVolume);
        return;
    }

    if (mPlaying.audio) mPlaying.audio->Stop(mPlaying.voice);
    // This stays empty when no voice can be had, so the next Refresh tries again.
    mPlaying = {};
    Audio* audio = Audio::TryInstance();
    if (!audio || !IsActive()) return;
    if (const auto voice = audio->Start(mSound, mVolume, Vec2(1), true)) mPlaying = {audio, *voice, mSound.get()};
}

}  // namespace engine
