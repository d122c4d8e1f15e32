#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

/// Repeats a sound for as long as its node shows, wherever that is.
class LoopingSound : public Component {
public:
    const std::shared_ptr<Sound>& GetSound() const { return mSound; }
    /// On a node that shows, a new sound starts at once.
    void SetSound(std::shared_ptr<Sound> sound);

    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    void OnFieldsChanged() override { Refresh(); }

protected:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }

private:
    struct Playing {
        Ref<Audio> audio;
        int voice = 0;
        const Sound* sound = nullptr;
    };

    void Refresh();

    std::shared_ptr<Sound> mSound;
    float mVolume = 1;
    Playing mPlaying;

    DAVO_FIELDS(LoopingSound, mSound, mVolume)
};

}  // namespace engine
