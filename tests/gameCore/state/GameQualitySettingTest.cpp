/*
 * Checks how the resolution and quality levels are chosen, clamped, stored and applied to a test
 * screen of 2340 by 1080. The tests call static functions of GameQualitySetting and then look at
 * the screen, the remembered level or the preferences. A level set in one step can be followed by
 * a restart on the same store file, which shows what a new session would find.
 */
#include <optional>

#include "engine/platform/Preferences.h"
#include "engine/support/ScreenTest.h"
#include "gameCore/state/GameQualitySetting.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using engine::IVec2;

class GameQualitySettingTest : public test::ScreenTest {
protected:
    GameQualitySettingTest() : ScreenTest({2340, 1080}) {
        // The level is static and outlives a test, so it goes back to -1, for no level yet, before
        // and after each one.
        GameQualitySetting::CurrentResolutionLevel = -1;
        preferences.emplace(file);
    }
    ~GameQualitySettingTest() override { GameQualitySetting::CurrentResolutionLevel = -1; }

    /// Ends the store and the remembered level, and starts again from the store's file.
    void Restart() {
        preferences.reset();
        preferences.emplace(file);
        GameQualitySetting::CurrentResolutionLevel = -1;
    }

    // The order matters: the path is built from the folder, and the store, declared last, is
    // destroyed before the folder.
    test::TempFolder folder;
    const std::filesystem::path file = folder / "preferences";
    std::optional<engine::Preferences> preferences;
};

TEST_F(GameQualitySettingTest, ComputesTheLevelNearestToTheDisplayWithoutStoringIt) {
    struct Case {
        IVec2 display;
        int level;
    };
    for (const Case& c : {Case{{2340, 1080}, 3}, Case{{1280, 720}, 2}, Case{{960, 640}, 1}, Case{{320, 200}, 0}}) {
        screen.SetDisplaySize(c.display);
        // A remembered level would be returned as it is; -1 makes the next call compute one for
        // the new display.
        GameQualitySetting::CurrentResolutionLevel = -1;
        EXPECT_EQ(GameQualitySetting::GetResolutionLevel(), c.level) << c.display.x;
    }
    EXPECT_EQ(preferences->GetInteger(GameQualitySetting::kResolutionLevelKey), std::nullopt);
}

TEST_F(GameQualitySettingTest, FitsTheDesignSizeToTheScreensShapeButNeverBeyondIt) {
    struct Case {
        IVec2 design;
        IVec2 screen;
        IVec2 result;
    };
    // The design's height is kept and the width follows the screen's shape: 720 * 2340 / 1080 =
    // 1560. Fractions are cut, so 640 * 1280 / 720 gives 1137. On a screen narrower in shape than
    // the design the width is kept instead: 960 * 2048 / 1024 = 1920. A result larger than the
    // screen becomes the screen's own size.
    for (const Case& c : {
             Case{{1280, 720}, {2340, 1080}, {1560, 720}},
             Case{{1920, 1080}, {1600, 900}, {1600, 900}},
             Case{{960, 640}, {1280, 720}, {1137, 640}},
             Case{{960, 640}, {768, 1024}, {768, 1024}},
             Case{{960, 640}, {1024, 2048}, {960, 1920}},
         }) {
        EXPECT_EQ(GameQualitySetting::CalculatePerfectScreenSize(c.design.x, c.design.y, c.screen.x, c.screen.y),
                  c.result)
            << c.design.x << " on " << c.screen.x;
    }
}

TEST_F(GameQualitySettingTest, ALoweredLevelCanBeRaisedAgain) {
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(1, true));
    EXPECT_EQ(screen.Size(), IVec2(1386, 640));
    // The new size must come from the display. Limited by the current 1386 by 640, the screen
    // could never grow again.
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(2, true));
    EXPECT_EQ(screen.Size(), IVec2(1560, 720));
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(3, true));
    EXPECT_EQ(screen.Size(), IVec2(2340, 1080));

    // Lowered first, since after level 3 the screen already has the full size that level 0 is
    // expected to bring.
    GameQualitySetting::SetResolutionLevel(1, true);
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(0, true));
    EXPECT_EQ(screen.Size(), IVec2(2340, 1080));
}

TEST_F(GameQualitySettingTest, ResolutionLevelsAreClampedStoredAndAppliedAfterARestart) {
    EXPECT_FALSE(GameQualitySetting::TryLoadResolutionSetting());

    // The result tells whether the level changed: -5 becomes 0, which differs from -1, while the 0
    // that follows changes nothing. With false as the second argument the screen keeps its size.
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(-5, false));
    EXPECT_EQ(GameQualitySetting::CurrentResolutionLevel, 0);
    EXPECT_FALSE(GameQualitySetting::SetResolutionLevel(0, true));
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(2, false));
    EXPECT_EQ(screen.Size(), IVec2(2340, 1080));
    EXPECT_FALSE(GameQualitySetting::SetResolutionLevel(2, true));
    EXPECT_TRUE(GameQualitySetting::SetResolutionLevel(7, false));
    EXPECT_EQ(GameQualitySetting::GetResolutionLevel(), 3);
    // Level 2 differs from the 3 computed for this display, so finding 2 after the restart proves
    // that it was read from the file.
    GameQualitySetting::SetResolutionLevel(2, false);

    Restart();
    EXPECT_TRUE(GameQualitySetting::TryLoadResolutionSetting());
    EXPECT_EQ(GameQualitySetting::GetResolutionLevel(), 2);
    EXPECT_EQ(screen.Size(), IVec2(1560, 720));

    // Stored by an older or damaged build.
    preferences->SetInteger(GameQualitySetting::kResolutionLevelKey, 99);
    GameQualitySetting::CurrentResolutionLevel = -1;
    EXPECT_TRUE(GameQualitySetting::TryLoadResolutionSetting());
    EXPECT_EQ(GameQualitySetting::CurrentResolutionLevel, 3);
    EXPECT_EQ(preferences->GetInteger(GameQualitySetting::kResolutionLevelKey), 3);
    EXPECT_EQ(screen.Size(), IVec2(2340, 1080));

    // Text is not taken for a number, even when it reads like one.
    preferences->SetText(GameQualitySetting::kResolutionLevelKey, "2");
    EXPECT_FALSE(GameQualitySetting::TryLoadResolutionSetting());
}

TEST_F(GameQualitySettingTest, QualityLevelsAreClampedStoredAndAppliedAfterARestart) {
    EXPECT_FALSE(GameQualitySetting::TryLoadQualitySetting());
    EXPECT_FALSE(GameQualitySetting::SetQualityLevel(engine::Screen::kBestQualityLevel, true));
    // 40 is clamped to the best level, which the screen already has, so this is no change either.
    EXPECT_FALSE(GameQualitySetting::SetQualityLevel(40, true));

    EXPECT_TRUE(GameQualitySetting::SetQualityLevel(1, false));
    // Unlike the resolution level, the quality level is read from the screen, so one that is
    // stored but not applied does not show yet.
    EXPECT_EQ(GameQualitySetting::GetQualityLevel(), engine::Screen::kBestQualityLevel);
    EXPECT_TRUE(GameQualitySetting::SetQualityLevel(2, true));
    EXPECT_EQ(GameQualitySetting::GetQualityLevel(), 2);

    Restart();
    // Restart leaves the screen alone; without this it would still be at level 2 and the load
    // would prove nothing.
    screen.SetQualityLevel(engine::Screen::kBestQualityLevel);
    EXPECT_TRUE(GameQualitySetting::TryLoadQualitySetting());
    EXPECT_EQ(screen.QualityLevel(), 2);
    EXPECT_EQ(screen.GetQuality().framesPerSecond, 45);

    // A stored level below 0 is refused, whereas one that is too high is clamped and written back.
    preferences->SetInteger(GameQualitySetting::kQualityLevelKey, -3);
    EXPECT_FALSE(GameQualitySetting::TryLoadQualitySetting());
    preferences->SetInteger(GameQualitySetting::kQualityLevelKey, 12);
    EXPECT_TRUE(GameQualitySetting::TryLoadQualitySetting());
    EXPECT_EQ(screen.QualityLevel(), engine::Screen::kBestQualityLevel);
    EXPECT_EQ(preferences->GetInteger(GameQualitySetting::kQualityLevelKey), engine::Screen::kBestQualityLevel);
}

}  // namespace
}  // namespace game
