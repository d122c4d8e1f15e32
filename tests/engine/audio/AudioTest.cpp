/*
 * Plays sounds of one constant level and compares the peaks of the mixer's left and right output.
 * With such a sound the peak is its level times the gain, and sounds heard together add up. The
 * last test listens to nothing: it makes the same calls without a device and then toggles a loop
 * after the Audio is gone.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/LoopingSound.h"
#include "engine/support/MixerPeaks.h"
#include "engine/support/SoundFiles.h"
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

constexpr int kLoud = 10000;

// A frame holds one sample for each channel, so the vector is longer than frames by that factor.
std::shared_ptr<Sound> Hum(std::int16_t level, std::size_t frames = 100) {
    const std::vector<std::int16_t> samples(frames * Sound::kChannels, level);
    return std::make_shared<Sound>("hum", test::WavFile(samples, Sound::kChannels, Sound::kSampleRate));
}

/// Listens to what the mixer hands to the device.
class AudioTest : public test::WorldTest {
protected:
    IVec2 PeakOf(const std::function<void()>& action) { return peaks.PeakOf(action); }
    IVec2 PresentPeak() { return peaks.PresentPeak(); }

    test::MixerPeaks peaks;
    Audio* audio = &*peaks.audio;
};

TEST_F(AudioTest, AOneShotPlaysOnceAtItsVolumeThoughNobodyKeepsIt) {
    EXPECT_EQ(PeakOf([&] { audio->Play(Hum(kLoud), 0.5F); }), IVec2(kLoud / 2));
    EXPECT_EQ(PresentPeak(), IVec2(0));
    // A volume above 1 is cut to 1, while NAN and a null sound give silence.
    EXPECT_EQ(PeakOf([&] { audio->Play(Hum(kLoud), 7); }), IVec2(kLoud));
    EXPECT_EQ(PeakOf([&] { audio->Play(Hum(kLoud), NAN); }), IVec2(0));
    EXPECT_EQ(PeakOf([&] { audio->Play(nullptr); }), IVec2(0));
}

TEST_F(AudioTest, ASoundAtAPointIsPannedAndFadedFromTheListenerWhateverItsDepth) {
    const auto peakAt = [&](Vec2 point) { return PeakOf([&] { audio->PlayAt(Hum(kLoud), point); }); };
    Node& camera = AddRoot("camera");
    camera.SetLocalPosition({100, 50, -1000});
    camera.AddComponent<AudioListener>();

    EXPECT_EQ(peakAt({100, 50}), IVec2(kLoud));
    EXPECT_EQ(peakAt({100, 50 + (Audio::kNearDistance + Audio::kFarDistance) / 2}), IVec2(kLoud / 2));
    EXPECT_EQ(peakAt({100, 50 - Audio::kFarDistance}), IVec2(0));
    EXPECT_EQ(peakAt({NAN, 50}), IVec2(0));

    // x is left and y right: four units to the right keep y full and bring x down to between 5000
    // and 9000.
    const IVec2 fromTheRight = peakAt({104, 50});
    EXPECT_EQ(fromTheRight.y, kLoud);
    EXPECT_THAT(fromTheRight.x, testing::AllOf(testing::Gt(kLoud / 2), testing::Lt(kLoud * 9 / 10)));
    EXPECT_EQ(peakAt({96, 50}), IVec2(fromTheRight.y, fromTheRight.x));

    camera.Destroy();
    RunFrames();
    // With no listener left, a sound at a point plays unpanned at full level.
    EXPECT_EQ(peakAt({0, 0}), IVec2(kLoud));
}

TEST_F(AudioTest, ALoopIsHeardWhileItsNodeShowsAlsoWhenItsSoundComesLater) {
    Node& node = AddRoot("steps");
    auto& loop = node.AddComponent<LoopingSound>();
    loop.SetSound(Hum(kLoud));
    EXPECT_EQ(PresentPeak(), IVec2(kLoud));
    loop.SetVolume(0.25F);
    EXPECT_EQ(PresentPeak(), IVec2(kLoud / 4));

    node.SetShown(false);
    // The sound is swapped while hidden and the volume of 0.25 stays, hence 20000 * 0.25 = 5000
    // once shown.
    loop.SetSound(Hum(2 * kLoud));
    EXPECT_EQ(PresentPeak(), IVec2(0));
    node.SetShown(true);
    EXPECT_EQ(PresentPeak(), IVec2(kLoud / 2));

    node.Destroy();
    RunFrames();
    EXPECT_EQ(PresentPeak(), IVec2(0));
}

TEST_F(AudioTest, InADinTheOldestOneShotGivesWayButNeverALoop) {
    AddRoot("steps").AddComponent<LoopingSound>().SetSound(Hum(1000));
    constexpr std::size_t kLong = 60 * Sound::kSampleRate;
    const auto later = Hum(1, kLong);
    audio->Play(Hum(100, kLong));
    // With the loop this makes one voice more than kMostVoices. Dropping the sound of 100 leaves
    // 1000 + kMostVoices - 1, and dropping another would give a different sum. The sounds last 60
    // seconds so that none ends by itself before the measurement.
    for (int i = 1; i < Audio::kMostVoices; ++i) audio->Play(later);

    EXPECT_EQ(PresentPeak(), IVec2(1000 + Audio::kMostVoices - 1));
}

using SilenceTest = test::WorldTest;

TEST_F(SilenceTest, EverythingWorksWithoutADeviceOrWithoutTheService) {
    // SDL reads this variable when audio starts, so it has to be set before Audio is constructed.
    setenv("SDL_AUDIODRIVER", "none", 1);
    std::optional<Audio> audio(std::in_place);
    Node& node = AddRoot("steps");
    node.AddComponent<AudioListener>();
    node.AddComponent<LoopingSound>().SetSound(Hum(kLoud));
    audio->Play(Hum(kLoud));
    audio->PlayAt(Hum(kLoud), {1, 1});
    EXPECT_FALSE(audio->HasDevice());

    audio.reset();
    node.SetShown(false);
    node.SetShown(true);
}

}  // namespace
}  // namespace engine
