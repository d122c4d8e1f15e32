#include "engine/audio/Audio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
/// This far to one side, the other speaker has lost the most that it can.
constexpr float kWidestOffset = 10;
constexpr float kMostSideLoss = 0.7F;

Uint8 ToLevel(float fraction, int fullLevel) {
    return static_cast<Uint8>(std::lround(Clamp01(fraction) * static_cast<float>(fullLevel)));
}

/// Without a sound card the system's sound library fills the terminal with complaints.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (mTerminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedTerminal() {
        if (mTerminal < 0) return;
        dup2(mTerminal, STDERR_FILENO);
        close(mTerminal);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;

private:
    int mTerminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Says why not, when it cannot.
std::optional<std::string> OpenDevice() {
    const MutedTerminal muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();

    // The mixer's format is the sounds' own; it is SDL that adapts it to the device.
    constexpr int kNoChanges = 0;
    const int result =
        Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, Sound::kChannels, kBufferFrames, nullptr, kNoChanges);
    if (result == 0) return std::nullopt;

    std::string cause = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return cause;
}

}  // namespace

/// One channel of the mixer, and what its thread reads from.
struct Audio::Voice {
    std::shared_ptr<Sound> sound;
    Mix_Chunk chunk{};
    bool loops = false;
    std::uint64_t startNumber = 0;
};

Audio::Audio() {
    if (const auto cause = OpenDevice()) {
        Log::Info("There will be no sound: {0}", *cause);
        return;
    }
    mVoices.resize(Mix_AllocateChannels(kMostVoices));
}

Audio::~Audio() {
    if (!HasDevice()) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Play(std::shared_ptr<Sound> sound, float volume) {
    Start(std::move(sound), volume, Vec2(1), false);
}

void Audio::PlayAt(std::shared_ptr<Sound> sound, Vec2 point, float volume) {
    const Vec2 offset = mListeners.empty() ? Vec2(0) : point - Vec2(mListeners.back()->GetNode().WorldPosition());
    const float nearness = Clamp01((kFarDistance - glm::length(offset)) / (kFarDistance - kNearDistance));
    if (nearness == 0) return;

    const Vec2 loss(Clamp01(offset.x / kWidestOffset), Clamp01(-offset.x / kWidestOffset));
    Start(std::move(sound), Clamp01(volume) * nearness, 1.0F - kMostSideLoss * loss, false);
}

std::optional<int> Audio::Start(std::shared_ptr<Sound> sound, float volume, Vec2 sides, bool loops) {
    const auto number = sound ? ChooseVoice() : std::nullopt;
    if (!number) return std::nullopt;

    Stop(*number);
    const auto samples = sound->Samples();
    // The mixer only reads the samples.
    const Mix_Chunk chunk{.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                          .alen = static_cast<Uint32>(samples.size_bytes()),
                          .volume = MIX_MAX_VOLUME};
    Voice& voice = mVoices[*number];
    voice = {std::move(sound), chunk, loops, ++mStartCount};

    constexpr int kForever = -1;
    SetVolume(*number, volume);
    Mix_SetPanning(*number, ToLevel(sides.x, UINT8_MAX), ToLevel(sides.y, UINT8_MAX));
    Mix_PlayChannel(*number, &voice.chunk, loops ? kForever : 0);
    return number;
}

void Audio::SetVolume(int voice, float volume) {
    Mix_Volume(voice, ToLevel(volume, MIX_MAX_VOLUME));
}

void Audio::Stop(int voice) {
    Mix_HaltChannel(voice);
    mVoices[voice] = {};
}

std::optional<int> Audio::ChooseVoice() const {
    std::optional<int> oldest;
    for (int number = 0; number < std::ssize(mVoices); ++number) {
        if (mVoices[number].loops) continue;
        if (!Mix_Playing(number)) return number;
        if (!oldest || mVoices[number].startNumber < mVoices[*oldest].startNumber) oldest = number;
    }
    return oldest;
}

}  // namespace engine
