#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRequest.h"
#include "engine/audio/LoopingSound.h"
#include "engine/audio/Sound.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// The game's one sound service: one-shots of the interface, one-shots at points of the world, and the player's two
/// loops, footsteps and the low-health warning. Every clip comes from its own bundle, "audio/" and the clip's name in
/// lower case, and stays cached by its name for good. The effect volume scales every sound; below one percent nothing
/// starts. It starts as the player's settings have it. It lives on the persistent node "GameAudioManager".
class GameAudioManager : public engine::Component {
public:
    static constexpr std::string_view kMoveClip = "scene_move";
    static constexpr std::string_view kLowHpClip = "scene_lowhp";
    /// The effect volume in percent until the player's settings say otherwise.
    static constexpr std::uint8_t kDefaultAudioEffectVolume = 60;
    static constexpr float kLeastAudibleVolume = 0.01F;

    /// Made on first use, on a new persistent node.
    static GameAudioManager& Instance();
    static bool HadInstance();

    /// Null until a clip of that very name has loaded.
    std::shared_ptr<engine::Sound> GetAudioClip(std::string_view audioName) const;

    /// Once, wherever the listener is. An uncached clip plays when it arrives, at the volume of that moment.
    void PlayUIAudio(std::string_view audioName);
    /// Once at a point of the world. An uncached clip plays where the latest request for it, made while it was not
    /// cached, asked.
    void PlayGameAudio(std::string_view audioName, engine::Vec3 p);

    /// The loops take the volume of the moment they start; one that plays keeps on until it is stopped.
    void StartMoveAudio() { StartLoop(moveAudioSource, "moveAudioSource", kMoveClip); }
    void StopMoveAudio() { StopLoop(moveAudioSource); }
    void StartLowHpAudio() { StartLoop(lowHpAudioSource, "lowHpAudioSource", kLowHpClip); }
    void StopLowHpAudio() { StopLoop(lowHpAudioSource); }

    static constexpr std::uint8_t kFullVolume = 100;

    /// The player's effect volume in percent; more than full counts as full.
    void SetAudioEffectVolume(std::uint8_t volume);
    std::uint8_t AudioEffectVolume() const { return audioEffectVolume; }
    /// From 0 to 1.
    float EffectVolume() const { return static_cast<float>(audioEffectVolume) / kFullVolume; }

    /// Null before the first start.
    engine::LoopingSound* MoveAudioSource() const { return moveAudioSource.Get(); }
    engine::LoopingSound* LowHpAudioSource() const { return lowHpAudioSource.Get(); }

private:
    using Arrival = std::function<void(const std::shared_ptr<engine::Sound>& clip)>;

    void OnCreated() override;
    void OnDestroyed() override;

    bool Audible() const { return EffectVolume() >= kLeastAudibleVolume; }
    /// Caches the clip when it arrives and hands it on; a missing bundle or clip ends quietly.
    void LoadClip(std::string_view audioName, Arrival arrival);
    void OnClipLoad(const engine::AssetRequest* request, const Arrival& arrival);
    void StartLoop(engine::Ref<engine::LoopingSound>& source, std::string_view nodeName, std::string_view clip);
    static void StopLoop(const engine::Ref<engine::LoopingSound>& source);

    static inline engine::Ref<GameAudioManager> sInstance;

    std::map<std::string, std::shared_ptr<engine::Sound>, std::less<>> audioClips;
    std::map<std::string, engine::Vec3, std::less<>> gameAudioPosCache;
    engine::Ref<engine::LoopingSound> moveAudioSource;
    engine::Ref<engine::LoopingSound> lowHpAudioSource;
    std::uint8_t audioEffectVolume = kDefaultAudioEffectVolume;

    DAVO_FIELDS(GameAudioManager);
};

}  // namespace game
