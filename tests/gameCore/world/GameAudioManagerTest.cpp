/*
 * Checks the game's sound manager by measuring the peaks of the mixed output. A request for a clip
 * that is not cached starts a bundle load and sounds when the clip arrives; later requests play
 * from the cache at once. The two loops, for moving and for low health, keep a source of their own
 * that is made on demand and used again. Most expectations rest on the fixture's volume of 50
 * percent, which halves the clips' constant level.
 */
#include "engine/audio/AudioListener.h"
#include "engine/scene/World.h"
#include "engine/support/MixerPeaks.h"
#include "engine/support/SoundFiles.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {
namespace {

using engine::IVec2;
using engine::LoopingSound;
using testing::ElementsAre;

// Each sample of a test clip has this value, so a peak shows the volume directly: 10000 at 50
// percent gives 5000, at 25 percent 2500.
constexpr int kLoud = 10000;
constexpr IVec2 kSilence{0};
constexpr IVec2 kHalf{kLoud / 2};

/// Shipped sound bundles, the engine's sound on the dummy driver, and a listener at the origin.
class GameAudioManagerTest : public gamebase::BundleShelf {
protected:
    GameAudioManagerTest() {
        // The bundle's name is the clip's in lower case.
        Define("audio/skill_fire", {}, {Clip("Skill_Fire")});
        Define("audio/scene_move", {}, {Clip("scene_move")});
        Define("audio/scene_lowhp", {}, {Clip("scene_lowhp")});
        // Defined without any asset: the bundle can be loaded but holds no clip.
        Define("audio/scene_mute");
        ShipToGame({"audio/skill_fire", "audio/scene_move", "audio/scene_lowhp", "audio/scene_mute"});
        AddRoot("camera").AddComponent<engine::AudioListener>();
        // Runs for every test, so a volume left over from the test before would show up here.
        EXPECT_EQ(sound.AudioEffectVolume(), GameAudioManager::kDefaultAudioEffectVolume);
        sound.SetAudioEffectVolume(50);
    }

    // A constant level instead of a wave, so the peak does not depend on which part of the clip is
    // measured.
    static Asset Clip(const std::string& name) {
        const std::vector<std::int16_t> samples(200, kLoud);
        const sulo::Bytes wav = test::WavFile(samples, engine::Sound::kChannels, engine::Sound::kSampleRate);
        return {engine::AssetKind::Sound, name, std::string(wav.begin(), wav.end())};
    }

    /// Frames until every requested clip has arrived.
    void Arrive() { EXPECT_TRUE(FramesUntilLoaded()); }

    // The peak is given per channel. With an empty action it measures what is already playing.
    IVec2 PeakOf(const std::function<void()>& action) { return peaks.PeakOf(action); }

    // Measured from the listener at the origin: a clip at kNear is heard at the full effect
    // volume, one at kFar, twice the far distance away, not at all.
    static constexpr engine::Vec3 kNear{0, 0, 3};
    static constexpr engine::Vec3 kFar{engine::Audio::kFarDistance * 2, 0, 0};

    test::MixerPeaks peaks;
    // Both are references to singletons that the fixture does not own.
    gamebase::ABManager& bundles = gamebase::ABManager::Instance();
    GameAudioManager& sound = GameAudioManager::Instance();
};

TEST_F(GameAudioManagerTest, LivesOnItsOwnPersistentNodeAndRefusesASecond) {
    EXPECT_EQ(sound.GetNode().Name(), "GameAudioManager");
    EXPECT_EQ(sound.GetNode().GetScene(), &engine::World::Instance().PersistentScene());
    EXPECT_EQ(GameAudioManager::kDefaultAudioEffectVolume, 60);
    // Volumes are percentages and are capped: 250 gives a factor of 1.0, not 2.5.
    sound.SetAudioEffectVolume(250);
    EXPECT_EQ(sound.EffectVolume(), 1.0F);

    engine::World::Instance().PersistentScene().AddRoot("again").AddComponent<GameAudioManager>();
    EXPECT_THAT(TakeErrors(), ElementsAre("GameAudioManager is Singleton!"));
    // A frame passes before the check, so the first manager must still be the instance after the
    // second one has had its turn.
    RunFrames();
    EXPECT_EQ(&GameAudioManager::Instance(), &sound);
}

TEST_F(GameAudioManagerTest, LoadsAClipOnceAndPlaysItFromTheCacheAtTheEffectVolume) {
    EXPECT_EQ(sound.GetAudioClip("Skill_Fire"), nullptr);
    // The first request is silent and leaves one load pending; the sound comes in the next
    // measurement, when the clip arrives.
    EXPECT_EQ(PeakOf([&] { sound.PlayUIAudio("Skill_Fire"); }), kSilence);
    EXPECT_EQ(bundles.LoadingTaskCount(), 1U);
    EXPECT_EQ(PeakOf([&] { Arrive(); }), kHalf);
    const auto clip = sound.GetAudioClip("Skill_Fire");
    ASSERT_NE(clip, nullptr);

    // No load is pending after a cached play, and the clip is heard within the same measurement.
    for (int play = 0; play < 3; ++play) {
        EXPECT_EQ(PeakOf([&] { sound.PlayUIAudio("Skill_Fire"); }), kHalf);
        EXPECT_EQ(bundles.LoadingTaskCount(), 0U);
    }
    EXPECT_EQ(PeakOf([&] { sound.PlayGameAudio("Skill_Fire", kNear); }), kHalf);
    EXPECT_EQ(PeakOf([&] { sound.PlayGameAudio("Skill_Fire", kFar); }), kSilence);
    EXPECT_EQ(bundles.LoadingTaskCount(), 0U);
    EXPECT_EQ(sound.GetAudioClip("Skill_Fire"), clip);
    // Cache keys keep their case, although the bundle's name is the lower-case form.
    EXPECT_EQ(sound.GetAudioClip("skill_fire"), nullptr);
}

TEST_F(GameAudioManagerTest, AClipAtAPointThatArrivesLatePlaysWhereTheLatestRequestAsked) {
    sound.PlayGameAudio("Skill_Fire", kFar);
    sound.PlayGameAudio("Skill_Fire", kNear);
    // Only a lower bound, as both requests may sound together: one gives 5000, two in step up to
    // 10000. Had the first place been kept, there would be silence.
    EXPECT_GE(PeakOf([&] { Arrive(); }).y, kLoud / 2);
}

// The reverse order: the first request alone would be audible, so silence shows that it too is
// played at the far place.
TEST_F(GameAudioManagerTest, TwoRequestsBeforeTheClipArrivesBothPlayAtTheSecondPlace) {
    sound.PlayGameAudio("Skill_Fire", kNear);
    sound.PlayGameAudio("Skill_Fire", kFar);
    EXPECT_EQ(PeakOf([&] { Arrive(); }), kSilence);
    EXPECT_NE(sound.GetAudioClip("Skill_Fire"), nullptr);
}

TEST_F(GameAudioManagerTest, BelowOnePercentNothingStarts) {
    sound.PlayUIAudio("Skill_Fire");
    // The volume drops while the clip is still loading, so it has to be looked at again on arrival
    // and not only at the request.
    sound.SetAudioEffectVolume(0);
    // A clip that arrives after the volume went down stays silent, but cached.
    EXPECT_EQ(PeakOf([&] { Arrive(); }), kSilence);
    EXPECT_NE(sound.GetAudioClip("Skill_Fire"), nullptr);

    // Covers a cached clip, clips never loaded and both loops. At this volume requests are dropped
    // before loading, so no task is pending and no loop source is made.
    EXPECT_EQ(PeakOf([&] {
                  sound.PlayUIAudio("Skill_Fire");
                  sound.PlayGameAudio("Skill_Fire", kNear);
                  sound.PlayUIAudio("scene_move");
                  sound.PlayGameAudio("scene_lowhp", kNear);
                  sound.StartMoveAudio();
                  sound.StartLowHpAudio();
              }),
              kSilence);
    EXPECT_EQ(bundles.LoadingTaskCount(), 0U);
    EXPECT_EQ(sound.MoveAudioSource(), nullptr);
    EXPECT_EQ(sound.LowHpAudioSource(), nullptr);
}

// A failed load leaves no entry behind, so a lookup still gives null.
TEST_F(GameAudioManagerTest, AClipThatCannotBeLoadedIsSilentAndNotCached) {
    EXPECT_EQ(PeakOf([&] {
                  sound.PlayUIAudio("scene_unlisted");
                  sound.PlayGameAudio("scene_unlisted", kNear);
                  sound.PlayUIAudio("");
                  Arrive();
              }),
              kSilence);
    EXPECT_EQ(sound.GetAudioClip("scene_unlisted"), nullptr);
    // A listed bundle without the asked-for clip is no better.
    EXPECT_EQ(PeakOf([&] {
                  sound.PlayUIAudio("scene_mute");
                  Arrive();
              }),
              kSilence);
    EXPECT_EQ(sound.GetAudioClip("scene_mute"), nullptr);
}

// One row per loop: the name of the source's node, the clip it plays, and which pair of start and
// stop calls to use.
struct Loop {
    const char* node;
    const char* clip;
    bool move;
};

class GameAudioManagerLoopTest : public GameAudioManagerTest, public testing::WithParamInterface<Loop> {};

TEST_P(GameAudioManagerLoopTest, PlaysWhileStartedAtTheVolumeOfItsLatestStart) {
    const Loop loop = GetParam();
    const auto start = [&] { loop.move ? sound.StartMoveAudio() : sound.StartLowHpAudio(); };
    const auto stop = [&] { loop.move ? sound.StopMoveAudio() : sound.StopLowHpAudio(); };
    const auto sourceOf = [&] { return loop.move ? sound.MoveAudioSource() : sound.LowHpAudioSource(); };

    // Stopping a loop that was never started must be harmless and must not create its source.
    stop();
    EXPECT_EQ(sourceOf(), nullptr);

    EXPECT_EQ(PeakOf([&] {
                  start();
                  Arrive();
              }),
              kHalf);
    LoopingSound* source = sourceOf();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetNode().Name(), loop.node);
    EXPECT_EQ(source->GetNode().Parent(), &sound.GetNode());
    EXPECT_EQ(source->GetSound(), sound.GetAudioClip(loop.clip));
    // Nothing is started here, so the peak can only come from the loop still running.
    EXPECT_EQ(PeakOf([] {}), kHalf);

    // Stopping hides the source's node and keeps it, so the pointer stays valid for the next
    // start.
    EXPECT_EQ(PeakOf(stop), kSilence);
    EXPECT_FALSE(source->GetNode().IsShown());

    // A new volume counts from the next start, which makes nothing new.
    sound.SetAudioEffectVolume(25);
    EXPECT_EQ(PeakOf([] {}), kSilence);
    EXPECT_EQ(PeakOf(start), IVec2(kLoud / 4));
    EXPECT_EQ(sourceOf(), source);
    EXPECT_EQ(bundles.LoadingTaskCount(), 0U);

    // At zero a start does nothing, and a loop that plays goes on.
    sound.SetAudioEffectVolume(0);
    // The 2500 is still the level of the start at 25 percent: this start neither changes the loop
    // nor stops it. Once the loop has been stopped, the same call leaves it silent.
    EXPECT_EQ(PeakOf(start), IVec2(kLoud / 4));
    EXPECT_EQ(PeakOf(stop), kSilence);
    EXPECT_EQ(PeakOf(start), kSilence);
}

// The clip's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loops, GameAudioManagerLoopTest,
                         testing::Values(Loop{"moveAudioSource", "scene_move", true},
                                         Loop{"lowHpAudioSource", "scene_lowhp", false}),
                         [](const testing::TestParamInfo<Loop>& loop) { return std::string(loop.param.clip); });

}  // namespace
}  // namespace game
