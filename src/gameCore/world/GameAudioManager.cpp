/*
 * Plays sound effects by name from a cache of clips. A clip that is not cached yet is loaded from
 * its bundle first, and the play then happens in the load's callback. Looping sounds sit on child
 * nodes of the manager, which are shown to start them and hidden to stop them. The manager is a
 * single instance on a persistent node, made by the first call that needs it.
 */
#include "gameCore/world/GameAudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "gameCore/state/PlayerSetting.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(GameAudioManager, engine::Component);

namespace {

// Each sound has a bundle named after it in lower case: "Click" is looked for in "audio/click".
// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF.
std::string BundleOf(std::string_view audioName) {
    std::string lower;
    for (const char unit : audioName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(unit)));
    return sulo::Format("audio/{0}", lower);
}

}  // namespace

GameAudioManager& GameAudioManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("GameAudioManager");
    auto& manager = node.AddComponent<GameAudioManager>();
    sInstance = &manager;
    return manager;
}

// Lets a caller ask without creating the manager, which Instance would do.
bool GameAudioManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

std::shared_ptr<engine::Sound> GameAudioManager::GetAudioClip(std::string_view audioName) const {
    const auto found = audioClips.find(audioName);
    return found == audioClips.end() ? nullptr : found->second;
}

void GameAudioManager::PlayUIAudio(std::string_view audioName) {
    if (audioName.empty() || !Audible() || !engine::Audio::TryInstance()) return;
    if (auto clip = GetAudioClip(audioName)) {
        engine::Audio::Instance().Play(std::move(clip), EffectVolume());
        return;
    }
    LoadClip(audioName, [this](const std::shared_ptr<engine::Sound>& clip) {
        // Audibility and volume are read again on arrival, since either may have changed while the
        // clip was loading.
        auto* audio = engine::Audio::TryInstance();
        if (audio && Audible()) audio->Play(clip, EffectVolume());
    });
}

void GameAudioManager::PlayGameAudio(std::string_view audioName, engine::Vec3 p) {
    if (audioName.empty() || !Audible()) return;
    if (auto clip = GetAudioClip(audioName)) {
        if (auto* audio = engine::Audio::TryInstance()) audio->PlayAt(std::move(clip), {p.x, p.y}, EffectVolume());
        return;
    }
    // The callback receives only the clip, so the position waits here under the sound's name. A
    // newer request for the same name replaces it.
    gameAudioPosCache.insert_or_assign(std::string(audioName), p);
    LoadClip(audioName, [this](const std::shared_ptr<engine::Sound>& clip) {
        const auto remembered = gameAudioPosCache.find(clip->Name());
        auto* audio = engine::Audio::TryInstance();
        if (!audio || !Audible() || remembered == gameAudioPosCache.end()) return;
        audio->PlayAt(clip, {remembered->second.x, remembered->second.y}, EffectVolume());
    });
}

void GameAudioManager::SetAudioEffectVolume(std::uint8_t volume) {
    audioEffectVolume = std::min(volume, kFullVolume);
}

void GameAudioManager::OnCreated() {
    // A second manager removes its own node and returns before it can take over sInstance.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "GameAudioManager");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    const PlayerSetting& setting = PlayerSetting::Instance();
    audioEffectVolume = std::min(setting.audioEffectVolume, kFullVolume);
}

void GameAudioManager::OnDestroyed() {
    // A duplicate is destroyed too, and must not clear the reference to the real manager.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void GameAudioManager::LoadClip(std::string_view audioName, Arrival arrival) {
    auto& bundles = gamebase::ABManager::Instance();
    const std::string bundle = BundleOf(audioName);
    // Not every name has a sound, and the bundle manager would call that an error.
    if (!bundles.ExistAB(bundle)) return;
    bundles.Load(
        bundle, std::string(audioName), gamebase::ABLoadType::AudioClip,
        Bind(this, [this, arrival = std::move(arrival)](const engine::AssetRequest* request,
                                                        const std::any& /*param*/) { OnClipLoad(request, arrival); }));
}

void GameAudioManager::OnClipLoad(const engine::AssetRequest* request, const Arrival& arrival) {
    // Without a request or a sound nothing is cached and the arrival never runs, so the next play
    // of that name tries the load again.
    if (!request) return;
    auto clip = request->Get<engine::Sound>();
    if (!clip) return;
    // The key is the clip's own name, so GetAudioClip finds it later only if that equals the name
    // asked for.
    audioClips.insert_or_assign(clip->Name(), clip);
    arrival(clip);
}

void GameAudioManager::StartLoop(engine::Ref<engine::LoopingSound>& source, std::string_view nodeName,
                                 std::string_view clip) {
    if (!Audible()) return;
    // The node is made at the first audible start and kept. Later starts only refresh the volume
    // and show it again, so the clip name counts just once.
    if (!source) {
        source = &GetNode().AddChild(std::string(nodeName)).AddComponent<engine::LoopingSound>();
        if (auto cached = GetAudioClip(clip)) {
            source->SetSound(std::move(cached));
        } else {
            // The callback holds its own copy of the reference and tests it, as the loop may be
            // gone when the sound arrives.
            LoadClip(clip, [loop = source](const std::shared_ptr<engine::Sound>& sound) {
                if (loop) loop->SetSound(sound);
            });
        }
    }
    source->SetVolume(EffectVolume());
    source->GetNode().SetShown(true);
}

void GameAudioManager::StopLoop(const engine::Ref<engine::LoopingSound>& source) {
    // A loop that was never started has no source, which makes stopping it harmless.
    if (source) source->GetNode().SetShown(false);
}

}  // namespace game
