#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

class AudioListener;

/// The sound device and its mixer. Without a device everything works, in silence.
/// Volumes run from 0 to 1. A sound that is playing stays alive; a null one plays nothing.
class Audio : public Service<Audio> {
public:
    /// When more play at once, the oldest one-shot gives way.
    static constexpr int kMostVoices = 32;
    /// A sound at a point is at its full volume within the first distance and fades out towards the second.
    static constexpr float kNearDistance = 4;
    static constexpr float kFarDistance = 20;

    Audio();
    ~Audio() override;

    bool HasDevice() const { return !mVoices.empty(); }

    void Play(std::shared_ptr<Sound> sound, float volume = 1);
    /// As heard from where the listener now is in the world; depth does not count. Without a listener it is Play.
    void PlayAt(std::shared_ptr<Sound> sound, Vec2 point, float volume = 1);

private:
    friend class AudioListener;
    friend class LoopingSound;

    struct Voice;

    /// `sides` scales the left and the right speaker. Gives the number of the voice, if one could be had.
    std::optional<int> Start(std::shared_ptr<Sound> sound, float volume, Vec2 sides, bool loops);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    std::optional<int> ChooseVoice() const;

    std::vector<Voice> mVoices;
    std::uint64_t mStartCount = 0;
    /// The last one hears.
    std::vector<Ref<AudioListener>> mListeners;
};

}  // namespace engine
