/*
 * Covers the text table that StringConfig fills from "key:value" lines, the formatting of its
 * entries, the loading tips gathered on the way, and the choice of the built-in copy by platform.
 * The table is static and loading adds to what is there, so the fixture clears it before and after
 * a test. Lookups tell a missing key (nullopt) from an empty value, while the formatting calls
 * fall back to the key.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/StringConfig.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using testing::ElementsAre;

class StringConfigTest : public test::WorldTest {
protected:
    StringConfigTest() { StringConfig::Clear(); }
    ~StringConfigTest() override { StringConfig::Clear(); }
};

TEST_F(StringConfigTest, ALineIsCutAtItsFirstColonAndTakenAsItStands) {
    // A lone carriage return ends a line just as a line feed does, and the last line needs no
    // ending. Lines without a colon are skipped, but an empty key is stored like another.
    StringConfig::LoadFromFile(
        "a:b:c\r\n"
        "spaced: value \r"
        ":no key\n"
        "no value:\n"
        "no colon\n"
        "   \n"
        "\n"
        "twice:first\n"
        "twice:second\n"
        "E_Login_5:Wrong password\n"
        "E_Login_-1:Unknown");

    EXPECT_EQ(StringConfig::GetValue("a"), "b:c");
    EXPECT_EQ(StringConfig::GetValue("spaced"), " value ");
    EXPECT_EQ(StringConfig::GetValue(""), "no key");
    EXPECT_EQ(StringConfig::GetValue("no value"), "");
    EXPECT_EQ(StringConfig::GetValue("no colon"), std::nullopt);
    EXPECT_EQ(StringConfig::GetValue("   "), std::nullopt);
    EXPECT_EQ(StringConfig::GetValue("twice"), "second");
    // The number is joined to the name with an underscore, sign included, so -1 looks up
    // "E_Login_-1".
    EXPECT_EQ(StringConfig::GetValue("E_Login", 5), "Wrong password");
    EXPECT_EQ(StringConfig::GetValue("E_Login", -1), "Unknown");
    EXPECT_EQ(StringConfig::GetValue("E_Login", 6), std::nullopt);

    StringConfig::SetValue("twice", std::nullopt);
    EXPECT_EQ(StringConfig::GetValue("twice"), std::nullopt);
}

TEST_F(StringConfigTest, FormattingFillsThePlaceholdersAndAMissingKeyGivesTheKey) {
    StringConfig::LoadFromFile("Update_8:{0:F1} of {1:F1} MB\nE_Client_3:Lost: {0}\nplain:{0} stays\n");

    // 1.25 lies exactly halfway and rounds away from zero to 1.3; rounding half to even would
    // print 1.2.
    EXPECT_EQ(StringConfig::GetFormatValue("Update_8", 1.25f, 10.0f), "1.3 of 10.0 MB");
    EXPECT_EQ(StringConfig::GetFormatValueById("E_Client", 3, "HeartbeatTimeout"), "Lost: HeartbeatTimeout");
    // Without arguments the text is returned unformatted, so its placeholders survive.
    EXPECT_EQ(StringConfig::GetFormatValue("plain"), "{0} stays");
    const sulo::FormatArg args[] = {7};
    EXPECT_EQ(StringConfig::GetFormatValue("plain", args), "7 stays");

    EXPECT_EQ(StringConfig::GetFormatValue("Update_99", 1), "Update_99");
    EXPECT_EQ(StringConfig::GetFormatValueById("E_Client", -4, "x"), "E_Client_-4");
}

TEST_F(StringConfigTest, EveryAssignmentOfALoadingTipJoinsTheRotation) {
    EXPECT_EQ(StringConfig::RandomLoadingTip(), "");
    StringConfig::LoadFromFile("LoadingTip_1:Rest at an inn\n");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StringConfig::RandomLoadingTip(), "Rest at an inn");

    StringConfig::LoadFromFile("LoadingTip_1:Mind the ogres\nLoadingTip_2:Trade in town\nTip_3:not a tip\n");
    // Reassigning LoadingTip_1 appends its new text and keeps the old one in the rotation,
    // although GetValue knows just the newest.
    EXPECT_THAT(StringConfig::loadingTips(), ElementsAre("Rest at an inn", "Mind the ogres", "Trade in town"));
    EXPECT_EQ(StringConfig::GetValue("LoadingTip_1"), "Mind the ogres");

    std::set<std::string> drawn;
    engine::Random::Seed(7);
    // With even draws, 60 of them miss one of three tips about once in ten billion runs, and the
    // seed makes the outcome repeatable. The set sorts, hence the alphabetical order expected.
    for (int i = 0; i < 60; ++i) drawn.insert(StringConfig::RandomLoadingTip());
    EXPECT_THAT(drawn, ElementsAre("Mind the ogres", "Rest at an inn", "Trade in town"));
}

TEST_F(StringConfigTest, TheBuiltInCopyIsThatOfThePlatform) {
    StringConfig::LoadFromResources();
    EXPECT_EQ(StringConfig::GetValue("OK"), std::nullopt);

    test::TempFolder folder;
    sulo::WriteFile(folder / "builtin.bundle", engine::BundleWriter(std::string(engine::AssetLibrary::kBuiltInName))
                                                   .Add(engine::AssetKind::Text, "configs/textConfig", "OK:Fine")
                                                   .Add(engine::AssetKind::Text, "configs/textConfig-ios", "OK:Good")
                                                   .Write());
    // LoadFromResources takes no argument and finds this library simply because it exists, so it
    // must stay alive through both loads.
    const engine::AssetLibrary library(folder / "builtin.bundle");
    StringConfig::LoadFromResources();
    EXPECT_EQ(StringConfig::GetValue("OK"), "Fine");

    const engine::Device ios({.platform = engine::Platform::Ios, .dataFolder = folder / "data"});
    StringConfig::LoadFromResources();
    EXPECT_EQ(StringConfig::GetValue("OK"), "Good");
}

}  // namespace
}  // namespace game
