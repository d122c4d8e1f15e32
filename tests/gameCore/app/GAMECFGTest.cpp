/*
 * Checks the three sources of a GAMECFG: built-in defaults, a JSON configuration, and single
 * values set by name from text. Tests compare whole objects with an expected one, so a change to a
 * member that was not meant to change also shows. LoadConfig reports a problem by throwing and
 * applies all of a text or none of it, while Set returns a message, or std::nullopt on success.
 */
#include "gameCore/app/GAMECFG.h"
#include "sulo.CoreModule/Files.h"
#include "support/Raises.h"

namespace game {
namespace {

using sulo::ErrorKind;
using test::Raises;

TEST(GAMECFG, StartsWithTheDefaults) {
    const GAMECFG config;
    EXPECT_EQ(config.showPercentAtt.size(), 50);
    EXPECT_EQ(config.showPercentAtt.back(), 103);
    EXPECT_EQ(config.showOtherPercentAtt.size(), 41);
    // Stops the test on a wrong size, since the next line reads element 18.
    ASSERT_EQ(config.avatarReplacementZorder.size(), 64);
    EXPECT_FLOAT_EQ(config.avatarReplacementZorder[18], 0.01f);
    // Together with the line above, this shows that index 18 is the only one of the 64 entries
    // that is not zero.
    EXPECT_EQ(std::count(config.avatarReplacementZorder.begin(), config.avatarReplacementZorder.end(), 0.0f), 63);
    EXPECT_EQ(config.defaultItemContainerSize, std::vector<std::int32_t>({8, 50, 16, 100, 100, 24, 8}));
}

TEST(GAMECFG, TheConfigurationOverwritesTheMembersThatItNames) {
    GAMECFG config;
    // Unknown names are ignored, and a list replaces the default list instead of being added to
    // it, so showPercentAtt ends up with the single entry 3.
    config.LoadConfig(R"({"trade_tax": 10, "unknown": [1], "showPercentAtt": [3],
                          "syncGap": 0.1, "enableQuest": false, "autoFightSkills": "1001,1002"})");
    GAMECFG expected;
    expected.trade_tax = 10;
    expected.showPercentAtt = {3};
    expected.syncGap = 0.1f;
    expected.enableQuest = false;
    expected.autoFightSkills = "1001,1002";
    EXPECT_EQ(config, expected);

    // An empty text is accepted and changes nothing. It does not reset the values to the defaults.
    config.LoadConfig("");
    EXPECT_EQ(config, expected);
}

TEST(GAMECFG, TheShippedValuesHideTheGridAndLetTheAutomaticFightWalkAndPickUp) {
    GAMECFG config;
    // The bytes from ReadFile are a temporary that lives until the end of this statement, so the
    // text made from them stays valid throughout LoadConfig.
    config.LoadConfig(sulo::AsText(sulo::ReadFile(DAVO_CONTENT_DIR "/config/GAMECFG.json")));
    EXPECT_EQ(config.debugShowMapGrid, 0);
    EXPECT_GT(config.enableAutoFightPath, 0);
    EXPECT_GT(config.enableAutoFightPick, 0);
}

TEST(GAMECFG, RefusesAConfigurationWithAValueOfTheWrongTypeOrOutOfRangeAndChangesNothing) {
    // Besides wrong types, the cases probe limits: a trade_tax of 101, and 4294967296, which is
    // 2^32 and would become 0 if cut to 32 bits. The container sizes need their full length of
    // seven as well as valid entries. In the last case the bad member follows another one, which
    // must not be applied either.
    const char* cases[] = {
        "not json",
        "[1]",
        R"({"trade_tax": "10"})",
        R"({"trade_tax": 1.5})",
        R"({"trade_tax": 101})",
        R"({"stallGridNum": 4294967296})",
        R"({"teamMemberMaxNum": 0})",
        R"({"findPathMaxWidth": 100000})",
        R"({"maxBuffEffectId": 32})",
        R"({"syncGap": -1})",
        R"({"enableQuest": 1})",
        R"({"defaultItemContainerSize": [8, 50]})",
        R"({"defaultItemContainerSize": [8, 50, 16, 100, 100, 24, -1]})",
        R"({"avatarReplacementZorder": [0]})",
        R"({"showPercentAtt": [1, "2"]})",
        R"({"worldChatCost": 1, "heartbeatTimeout": 0})",
    };
    for (const char* text : cases) {
        GAMECFG config;
        EXPECT_THAT([&] { config.LoadConfig(text); }, Raises(ErrorKind::Data)) << text;
        EXPECT_EQ(config, GAMECFG()) << text;
    }
    GAMECFG config;
    EXPECT_THAT([&] { config.LoadConfig(R"({"trade_tax": 500})"); }, Raises(ErrorKind::Data, "trade_tax"));
}

TEST(GAMECFG, SetsAValueByNameFromText) {
    struct Case {
        const char* var;
        const char* val;
        std::optional<std::string> result;
    };
    // The messages tell three failures apart: no such variable, text that does not convert, and a
    // converted value that is not allowed, as with -3. Names are case-sensitive. Numbers and
    // booleans may have spaces around them, and False may be capitalised, but a text member keeps
    // its spaces.
    const Case cases[] = {
        {"syncGap", "0.1", std::nullopt},
        {"syncgap", "0.1", "未找到变量[syncgap]"},
        {"Instance", "1", "未找到变量[Instance]"},
        {"enableQuest", "1", "转换错误[enableQuest]->[1]"},
        {"enableQuest", " False ", std::nullopt},
        {"stallGridNum", "99999999999", "转换错误[stallGridNum]->[99999999999]"},
        {"stallGridNum", "1.5", "转换错误[stallGridNum]->[1.5]"},
        {"stallGridNum", "", "转换错误[stallGridNum]->[]"},
        {"stallGridNum", "+-3", "转换错误[stallGridNum]->[+-3]"},
        {"stallGridNum", " +12 ", std::nullopt},
        {"stallGridNum", "-3", "值类型错误[-3]"},
        {"showPercentAtt", "1", "转换错误[showPercentAtt]->[1]"},
        {"syncGap", "nan", "转换错误[syncGap]->[nan]"},
        {"autoFightSkills", " 1001 ", std::nullopt},
    };
    // One object goes through all cases, so failures after a success must leave it alone:
    // stallGridNum becomes 12 and survives the refused -3, and syncGap keeps 0.1 after nan.
    GAMECFG config;
    for (const Case& c : cases) EXPECT_EQ(config.Set(c.var, c.val), c.result) << c.var << " " << c.val;

    GAMECFG expected;
    expected.syncGap = 0.1f;
    expected.enableQuest = false;
    expected.stallGridNum = 12;
    expected.autoFightSkills = " 1001 ";
    EXPECT_EQ(config, expected);
}

}  // namespace
}  // namespace game
