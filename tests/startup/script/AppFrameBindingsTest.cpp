/*
 * Drives the script bindings of the application layer through short script texts and compares what
 * they return, or raise, with the client's own state. The probe runs each text and hands its
 * result back as text, number or flag, so most checks are one line of script against one expected
 * value. Much of the state lies in process-wide objects (texts, tuning values, the SDK bridge, the
 * configuration loader), so the tests set it up and several put it back at their end. The message
 * box test also goes through the real view, because the script's answer runs when a button is
 * clicked.
 */
#include <gmock/gmock.h>

#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using game::HotFix;
using game::StringConfig;
using testing::ElementsAre;
using testing::HasSubstr;

class AppFrameBindingsTest : public game::test::ShellFixture {
protected:
    // The texts are static and would outlive the test, so they are dropped here whether or not its
    // checks passed.
    ~AppFrameBindingsTest() override { StringConfig::Clear(); }

    test::ScriptProbe probe;
};

TEST_F(AppFrameBindingsTest, TheScriptLooksUpTextsAndFillsTheirPlaceholders) {
    StringConfig::SetValue("E_Login_5", "The realm is full");
    StringConfig::SetValue("Loot", "{0} found {1} gold{2}");

    // The two-argument form joins prefix and number with an underscore: 'E_Login' and 5 reach the
    // key E_Login_5, and 6 finds nothing and gives nil.
    EXPECT_EQ(probe.Text("return StringConfig.GetValue('E_Login', 5)"), "The realm is full");
    EXPECT_EQ(probe.Text("return StringConfig.GetValue('E_Login_5')"), "The realm is full");
    EXPECT_TRUE(probe.Flag("return StringConfig.GetValue('E_Login', 6) == nil"));

    EXPECT_EQ(probe.Text("return StringConfig.GetFormatValue('Loot', 'Ayla', 12, '!')"), "Ayla found 12 gold!");
    // A placeholder without an argument stays as it was typed.
    EXPECT_EQ(probe.Text("return StringConfig.GetFormatValue('Loot', table.unpack({'Ayla', 2.5}))"),
              "Ayla found 2.5 gold{2}");
    EXPECT_EQ(probe.Text("return StringConfig.GetFormatValueById('E_Login', 5)"), "The realm is full");
    // A missing key shows itself, so that the player sees which text is missing.
    EXPECT_EQ(probe.Text("return StringConfig.GetFormatValue('Nothing', 1)"), "Nothing");
}

TEST_F(AppFrameBindingsTest, AMessageBoxAnswersTheScriptWithTheButtonAndItsParameter) {
    // Two boxes are asked for in a row. The first answers with a table as its parameter, the
    // second with a function that raises; its last argument, 9, is the number that Close takes
    // below.
    probe.Run(R"(
        answers = {}
        MessageBox.Show("Leave the guild?", "Yes", "No", function(result, param)
            answers[#answers + 1] = result .. " " .. param.name
        end, { name = "Ashford" })
        MessageBox.Show("Leave the guild?", "Yes", "No", function() error("broken answer") end, 0, 9)
    )");
    auto& view = *shell.GetMessageBoxView();
    EXPECT_EQ(TextOf("messageBox/Content"), "Leave the guild?");

    // An error in the script's answer is logged and the box closes all the same.
    view.OnOkClicked();
    // The first click answered the first box, so this one reaches the second, whose answer raises.
    view.OnCancellicked();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken answer")));
    EXPECT_FALSE(Shows("messageBox"));
    // OK arrives as result 0, together with the very table that was given to Show. The second
    // answer raised before it could add an entry.
    EXPECT_EQ(probe.Text("return table.concat(answers, ',')"), "0 Ashford");
    // Box 9 has already been answered, so there is nothing left to close and the script gets
    // false.
    EXPECT_FALSE(probe.Flag("return MessageBox.Close(9)"));
}

TEST_F(AppFrameBindingsTest, ClockTuningValuesAndNamesReadAsTheClientHasThem) {
    // 2026-12-29 18:05:30 on the server's clock, packed from the second up.
    const std::int64_t packed = 30 | 5 << 6 | 18 << 12 | 29 << 17 | 12 << 22 | 26 << 26;
    // The fields are second and minute (6 bits each), hour and day (5 each), month (4) and years
    // since 2000 from bit 26. 26 << 26 still fits a 32-bit int; a year of 32 or more would need a
    // 64-bit operand.
    const std::any args[] = {packed};
    // The '!' makes os.date format in UTC, so the expected text does not depend on the time zone
    // of the machine.
    EXPECT_EQ(probe.Text("return os.date('!%Y-%m-%d %H:%M:%S', ServerTime.ConvertServFormatTime(...))", args),
              "2026-12-29 18:05:30");

    // Script lists count from 1, so element 1 there is element 0 of the C++ container.
    EXPECT_EQ(probe.Number("return GAMECFG.Instance().showPercentAtt[1]"), game::GAMECFG::Instance().showPercentAtt[0]);
    EXPECT_THROW(probe.Run("GAMECFG.Instance().showPercentAtt = {}"), HotFix::ScriptError);

    // Class numbers count from 1, as on the wire.
    EXPECT_EQ(probe.Text("return Constants.ProfNames()[1]"), "战士");
    EXPECT_TRUE(probe.Flag("return NetManager.GameChannel() == nil"));
}

TEST_F(AppFrameBindingsTest, ThePlatformServicesAndTheConfigurationAreReachedThroughTheirInstances) {
    struct RecordingSdk : game::SDK::SDKForDefault {
        void ReportBI(const std::string& name, const std::string& jsonData) override {
            reports->push_back(name + " " + jsonData);
        }
        // The bridge is moved into SDKImpl below, so its reports go to a vector that the test can
        // still reach.
        std::vector<std::string>* reports = nullptr;
    };
    // Another test of the program may have left its bridge.
    game::SDK::SDKImpl::ClearInstance();
    EXPECT_TRUE(probe.Flag("return SDKImpl.Instance() == nil"));
    std::vector<std::string> reports;
    auto sdk = std::make_unique<RecordingSdk>();
    // This has to happen before the move, after which the local pointer is empty.
    sdk->reports = &reports;
    game::SDK::SDKImpl::InitInstance(std::move(sdk));

    // GetChannelName is not overridden here, so the answer comes from SDKForDefault.
    EXPECT_EQ(probe.Text("local sdk = SDKImpl.Instance(); sdk:ReportBI('fame', '{}'); return sdk:GetChannelName()"),
              "1021");
    EXPECT_THAT(reports, ElementsAre("fame {}"));
    // The bridge points at a vector local to this test and must be gone before that vector is.
    game::SDK::SDKImpl::ClearInstance();

    struct Tables : game::ConfigsLoader::ConfigsFileProviderForResources {
        std::optional<std::string> GetJsonFile(std::string_view name) override {
            return name == "SceneTmpl" ? std::optional<std::string>(R"({"data":[]})") : std::nullopt;
        }
    };
    auto& loader = game::ConfigsLoader::Instance();
    loader.fileProvider = std::make_shared<Tables>();
    loader.configBinMD5 = "5d41402abc4b2a76b9719d911017c592";
    EXPECT_EQ(probe.Text("local loader = ConfigsLoader.Instance()\n"
                         "return loader.configBinMD5 .. ' ' .. loader.fileProvider:GetJsonFile('SceneTmpl')"),
              R"(5d41402abc4b2a76b9719d911017c592 {"data":[]})");
    // The script may read the checksum but not assign it; the attempt raises.
    EXPECT_THROW(probe.Run("ConfigsLoader.Instance().configBinMD5 = 'forged'"), HotFix::ScriptError);
    // The loader is shared by the whole process, so both fields are emptied again for the tests
    // that follow.
    loader.fileProvider = nullptr;
    loader.configBinMD5.reset();
}

}  // namespace
}  // namespace startup::script
