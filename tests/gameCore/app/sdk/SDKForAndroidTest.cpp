/*
 * Checks how SDKForAndroid turns its methods into named host calls and how it reads the answers. A
 * recording host stands in for the platform: it writes each call down as a line of text and
 * answers from a table that the test fills, so a test can compare both the lines and the returned
 * values. A call that throws, or an answer of another type, is expected to give a default and an
 * error line, which TakeErrors hands over. Tests swap the table between two calls to tell a
 * remembered answer from a fresh one.
 */
#include <map>

#include "engine/support/WorldTest.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForAndroid.h"
#include "gameCore/app/sdk/SDKForDefault.h"

namespace game::SDK {
namespace {

using engine::HostValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Records every call with its arguments, and answers from a table; a method that is not in it fails.
class RecordingHost : public engine::HostObject {
public:
    HostValue Call(std::string_view method, std::span<const HostValue> arguments) override {
        std::string call(method);
        for (const HostValue& argument : arguments) {
            call += ' ';
            // The text shows the type as well as the value: strings are quoted and 64-bit integers
            // end in L, so a price of 600 reads 600L and a 32-bit one would read 600. A value of
            // another kind adds only the space.
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        call += '"' + value + '"';
                    else if constexpr (std::is_same_v<T, bool>)
                        call += value ? "true" : "false";
                    else if constexpr (std::is_same_v<T, std::int64_t>)
                        call += std::to_string(value) + "L";
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        call += std::to_string(value);
                },
                argument);
        }
        // Recorded before the lookup, so that a call that throws still shows in the list.
        calls.push_back(call);
        const auto answer = answers.find(std::string(method));
        if (answer == answers.end()) throw engine::HostError("no method " + std::string(method));
        return answer->second;
    }

    std::map<std::string, HostValue> answers;
    std::vector<std::string> calls;
};

class SDKForAndroidTest : public test::WorldTest {
protected:
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    // Built from host, so host has to stay declared above it: members are initialised in the order
    // of declaration.
    SDKForAndroid sdk{host};
};

TEST_F(SDKForAndroidTest, TheChannelIsAskedOnceAndANamelessOneIsTheDefault) {
    // An id of 0 is replaced by the default, and an empty answer for the name becomes an empty
    // string. Both results are remembered, so four questions make two calls.
    host->answers = {{"getChannelId", std::int32_t{0}}, {"getChannelName", HostValue()}};
    EXPECT_EQ(sdk.GetChannelId(), SDKForAndroid::kDefaultChannelId);
    EXPECT_EQ(sdk.GetChannelId(), SDKForAndroid::kDefaultChannelId);
    EXPECT_EQ(sdk.GetChannelName(), "");
    EXPECT_EQ(sdk.GetChannelName(), "");
    EXPECT_THAT(host->calls, ElementsAre("getChannelId", "getChannelName"));

    // The app id is not remembered: two more questions bring the list from 2 calls to 4.
    host->answers = {{"getAppId", std::int32_t{80}}};
    EXPECT_EQ(sdk.GetAppId(), 80);
    EXPECT_EQ(sdk.GetAppId(), 80);
    EXPECT_EQ(host->calls.size(), 4U);
}

TEST_F(SDKForAndroidTest, OnlyTheAnswerOneMeansTheChannelsLogin) {
    for (const std::int32_t answer : {1, 2, -1, 0}) {
        // A new host and a new object for each answer, because an object may keep the first one it
        // heard.
        const auto other = std::make_shared<RecordingHost>();
        other->answers = {{"isUseSDKLogin", answer}};
        SDKForAndroid android(other);
        EXPECT_EQ(android.IsUseSDKLogin(), answer == 1) << answer;
    }

    // A failed call counts as "no", and the host is not asked again.
    EXPECT_FALSE(sdk.IsUseSDKLogin());
    EXPECT_FALSE(sdk.IsUseSDKLogin());
    EXPECT_THAT(host->calls, ElementsAre("isUseSDKLogin"));
    EXPECT_THAT(TakeErrors(), ElementsAre("no method isUseSDKLogin"));
}

TEST_F(SDKForAndroidTest, AnUpdatePathIsAskedForUntilTheHostGivesOne) {
    // An empty answer is not remembered, but a path is: the third question gets the path without a
    // call, even though it names another version. The version is not passed to the host, as the
    // recorded lines show.
    host->answers = {{"getEngineCodeUpdateFilePath", HostValue()}};
    EXPECT_EQ(sdk.GetEngineCodeUpdateFilePath("1.0.2"), std::nullopt);
    host->answers = {{"getEngineCodeUpdateFilePath", HostValue("/data/update/android")}};
    EXPECT_EQ(sdk.GetEngineCodeUpdateFilePath("1.0.2"), "/data/update/android");
    EXPECT_EQ(sdk.GetEngineCodeUpdateFilePath("1.0.3"), "/data/update/android");
    EXPECT_THAT(host->calls, ElementsAre("getEngineCodeUpdateFilePath", "getEngineCodeUpdateFilePath"));
}

TEST_F(SDKForAndroidTest, CallsPassTheirArgumentsInOrderWithTheirTypes) {
    // Names are matched letter by letter and do not simply follow the C++ ones: ReportRoleLevelUp
    // calls reportRoleLevelup, and ShowCustomerService calls showCustomerServiceSystem. A name
    // left out here would make its call throw.
    for (const char* method : {"pay", "reportBI", "reportCreateRole", "reportEnterGame", "reportRoleLevelup",
                               "showCustomerServiceSystem", "doLogin", "doLogout", "onGameUpdateFinished"}) {
        host->answers[method] = HostValue();
    }
    host->answers["restartApp"] = true;

    sdk.Pay("gem_60", "60 gems", 600, "1700000000000", "1#2#3#org.davo.client#id", "https://order");
    sdk.ReportBI("login", "{}");
    sdk.ReportCreateRole(1700000000, 42, 1, "Ayla", 7, "Ashford");
    sdk.ReportEnterGame(1700000000, 42, 3, "Ayla", 7, "Ashford");
    sdk.ReportRoleLevelUp(4);
    sdk.ShowCustomerService(true);
    sdk.DoLogin();
    sdk.DoLogout();
    sdk.OnGameUpdateFinished();
    sdk.RestartApp();
    EXPECT_THAT(
        host->calls,
        ElementsAre(R"(pay "gem_60" "60 gems" 600L "1700000000000" "1#2#3#org.davo.client#id" "https://order")",
                    R"(reportBI "login" "{}")", R"(reportCreateRole 1700000000L 42 1 "Ayla" 7 "Ashford")",
                    R"(reportEnterGame 1700000000L 42 3 "Ayla" 7 "Ashford")", "reportRoleLevelup 4",
                    "showCustomerServiceSystem true", "doLogin", "doLogout", "onGameUpdateFinished", "restartApp"));
}

TEST_F(SDKForAndroidTest, AnswersOfAnotherTypeAndAMissingHostGiveTheDefaults) {
    // Answers are not converted: the text "80" does not become the number 80, and true does not
    // count as the answer 1.
    host->answers = {{"getAppId", HostValue("80")}, {"isUseSDKLogin", true}};
    EXPECT_EQ(sdk.GetAppId(), 0);
    EXPECT_FALSE(sdk.IsUseSDKLogin());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("getAppId"), HasSubstr("isUseSDKLogin")));

    // With a null host nothing is thrown; each call logs an error that names its method.
    SDKForAndroid hostless(nullptr);
    EXPECT_EQ(hostless.GetChannelId(), SDKForAndroid::kDefaultChannelId);
    hostless.DoLogin();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("getChannelId"), HasSubstr("doLogin")));
}

TEST_F(SDKForAndroidTest, APaymentTipsFirstAndElsewhereIsOnlyATip) {
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(line);
    });
    StringConfig::SetValue("E_Client_14", "Opening the payment");
    StringConfig::SetValue("E_Client_15", "No payments here");
    host->answers["pay"] = HostValue();

    sdk.Pay("gem_60", "60 gems", 600, "1", "1#2#3#p#d", "");
    SDKForDefault().Pay("gem_60", "60 gems", 600, "1", "1#2#3#p#d", "");
    // The sink writes to a local vector by reference, so it has to be put back before the test
    // returns.
    engine::Log::SetSink(previous);
    StringConfig::Clear();
    // Without a shell the tips reach the log.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Opening the payment"), HasSubstr("No payments here")));
    // Both objects show a tip, but only the Android one goes on to call the host.
    EXPECT_EQ(host->calls.size(), 1U);
}

}  // namespace
}  // namespace game::SDK
