/*
 * Checks the window that binds a phone number: which numbers and codes are sent, how the button
 * for a new code gives way to a countdown, what each server answer does, and that neither number
 * nor code reaches the log. Tests type into the fields, call the click handlers and feed in
 * NET_S2C_VerifyPhoneResult, whose error value and phone decide between a tip, a wait and a
 * finished binding. The wait belongs to more than the open window, since it runs on while the view
 * is closed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/settings/VerificationView.h"
#include "gameCore/views/trade/TradeViewsFixture.h"
#include "gameProtocal/session/AccountSecurity.h"
#include "sulo.CoreModule/Network/NetClient.h"
#include "support/LogCapture.h"

namespace game::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class VerificationViewTest : public TradeViewsFixture {
protected:
    VerificationViewTest() {
        SetLevel(10);
        root->OpenView(VerificationView::kName);
        RunFrames();
    }

    VerificationView& View() { return Get<VerificationView>("views/VerificationView"); }
    void Enter(std::string_view field, std::string_view text) {
        Get<engine::InputField>(std::string("views/VerificationView/") + std::string(field)).SetText(text);
    }
    bool Shows(std::string_view path) {
        return Find(std::string("views/VerificationView/") + std::string(path)).IsShown();
    }
    std::string WaitText() { return TextOf("views/VerificationView/wait"); }
    void HideTip() { shell->Find("tip")->SetShown(false); }
};

TEST_F(VerificationViewTest, OnlyANumberOfElevenDigitsOrMoreAndACodeOfSixOrMoreAreSent) {
    struct Case {
        std::string_view field;
        std::string text;
        std::string tip;  // empty when it is sent
    };
    // The rows sit on both sides of each limit: ten digits fail and eleven pass, five fail and six
    // pass. "1234567890a" has eleven characters and is still refused, so length alone is not
    // enough.
    const std::vector<Case> cases{
        {"phone", "", "No number."},
        {"phone", "1234567890", "Bad number."},
        {"phone", "1234567890a", "Bad number."},
        {"phone", "13800138000", ""},
        {"code", "", "No code."},
        {"code", "12345", "Bad code."},
        {"code", "12345a", "Bad code."},
        {"code", "123456", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        // A tip left from the row before would be taken for this row's, which matters most where
        // no tip is expected.
        HideTip();
        Enter(c.field, c.text);
        if (c.field == "phone") {
            View().OnGetVerificationCodeClicked();
        } else {
            View().OnSendVerifyCodeClicked();
        }
        EXPECT_EQ(TipText(), c.tip);
    }
    auto number = NextSent<nolt::NET_C2S_VerifyPhone>();
    ASSERT_TRUE(number);
    // An eleven-digit number does not fit 32 bits, hence the 64-bit field.
    EXPECT_EQ(number->n64Number, 13800138000);
    auto code = NextSent<nolt::NET_C2S_VerifyPhoneKey>();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->nKey, 123456);
}

TEST_F(VerificationViewTest, ASentCodeHidesTheButtonForAMinuteBehindACountdown) {
    EXPECT_TRUE(Shows("getCode"));
    // Error 22 starts the wait without a tip. The first frames use up a little of the 60 seconds
    // and the label drops the fraction, so it reads 59; after 30 more seconds it reads 29, and
    // another 30 pass the end.
    EXPECT_FALSE(Receive(nolt::NET_S2C_VerifyPhoneResult{.nError = 22}));
    EXPECT_EQ(TipText(), "");
    RunFrames();
    EXPECT_FALSE(Shows("getCode"));
    EXPECT_TRUE(Shows("wait"));
    EXPECT_EQ(WaitText(), "Wait 59 s");

    // The wait goes on while the view is closed.
    View().Close();
    RunSeconds(30);
    root->OpenView(VerificationView::kName);
    RunFrames();
    EXPECT_EQ(WaitText(), "Wait 29 s");
    RunSeconds(30);
    EXPECT_TRUE(Shows("getCode"));
    EXPECT_FALSE(Shows("wait"));
}

TEST_F(VerificationViewTest, ABoundPhoneIsKeptAndShownAndOtherAnswersAreTips) {
    EXPECT_EQ(TextOf("views/VerificationView/state"), "Not bound.");

    EXPECT_FALSE(Receive(nolt::NET_S2C_VerifyPhoneResult{.nError = 11}));
    EXPECT_EQ(TipText(), "Wrong code.");
    // Error 0 together with a phone completes the binding: the number goes into DataCache, the
    // state label follows it and a box reports it.
    EXPECT_FALSE(Receive(nolt::NET_S2C_VerifyPhoneResult{.nError = 0, .n64Phone = 13800138000}));
    EXPECT_EQ(DataCache::Instance().bindPhone(), 13800138000);
    EXPECT_EQ(TextOf("views/VerificationView/state"), "Bound to 13800138000.");
    EXPECT_EQ(Question(), "Bound now.");

    // Without a phone the answer only starts the wait.
    EXPECT_FALSE(Receive(nolt::NET_S2C_VerifyPhoneResult{.nError = 0}));
    RunFrames();
    EXPECT_FALSE(Shows("getCode"));
}

TEST_F(VerificationViewTest, TheNumberAndTheCodeStayOutOfTheLog) {
    ::test::LogCapture log;
    // Switched on so that the channel logs the packets it receives; otherwise the answer would
    // never come near the log and the check would prove little.
    NetManager::GameChannel()->EnablePrintRecivedPacketInfo = true;
    Enter("phone", "13800138000");
    View().OnGetVerificationCodeClicked();
    Enter("code", "246810");
    View().OnSendVerifyCodeClicked();
    // Makes sure that the code was really sent, so the sending side has had its chance to log it.
    ASSERT_TRUE(NextSent<nolt::NET_C2S_VerifyPhoneKey>());
    Deliver(nolt::NET_S2C_VerifyPhoneResult{.nError = 0, .n64Phone = 13800138000});
    Receive(nolt::NET_S2C_VerifyPhoneResult{.nError = 0, .n64Phone = 13800138000});

    std::vector<std::string> lines;
    // Appends to what earlier calls gathered, so the final check covers lines from the whole wait
    // and not just those of the last poll.
    const auto take = [&] {
        for (auto more : {log.TakeTraces(), log.TakeWarnings(), log.TakeErrors()}) {
            lines.insert(lines.end(), more.begin(), more.end());
        }
    };
    // The channel writes down what it received, the answer with the phone included.
    RunUntil([&] {
        take();
        return std::ranges::any_of(
            lines, [](const std::string& line) { return line.find("VerifyPhoneResult") != std::string::npos; });
    });
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("13800138000")));
        EXPECT_THAT(line, Not(HasSubstr("246810")));
    }
}

}  // namespace
}  // namespace game::test
