#include <thread>

#include <httplib.h>

#include "engine/platform/Http.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/AccountExchange.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/LoginDataCache.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Utils.h"
#include "support/Hex.h"
#include "support/Raises.h"
#include "support/WaitUntil.h"

namespace game {
namespace {

using sulo::Bytes;
using test::Hex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int64_t kTimeFactor = 1000;

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(AccountEncrypt, TheTagNamesTheClientTheActionThePlatformTheVersionAndAChecksum) {
    EXPECT_EQ(Text(AccountEncrypt::PackHeaderData("L", "0a1b")), "davo_reks-L-Android-1.0.1-0a1b");
    EXPECT_EQ(Text(AccountEncrypt::PackHeaderData("L", "")), "davo_reks-L-Android-1.0.1");
    EXPECT_EQ(Text(AccountEncrypt::PackHeaderData("C", std::nullopt)), "davo_reks-C-Android-1.0.1");
    EXPECT_EQ(AccountEncrypt::PackCheckBody(),
              sulo::Utils::Concat(Bytes{25}, AccountEncrypt::PackHeaderData("C", std::nullopt)));
}

TEST(AccountEncrypt, TheLoginCarriesTheMixedNameAndOnlyTheDigestOfTheMixedPassword) {
    const Bytes body = AccountEncrypt::EncryptLogin(kTimeFactor, "abc", "pw", "0a1b");
    ASSERT_EQ(body.size(), 1 + 30 + 8 + 1 + 3 + 1 + 16U);
    EXPECT_EQ(body[0], 30);
    EXPECT_EQ(Text(Slice(body, 1, 30)), "davo_reks-L-Android-1.0.1-0a1b");
    EXPECT_EQ(Slice(body, 31, 8), Hex("E8 03 00 00 00 00 00 00"));
    EXPECT_EQ(Slice(body, 39, 5), Hex("03 49 65 63 10"));
    // "pw" mixed with E8 03 is "Xz".
    EXPECT_EQ(sulo::Utils::ToHexString(Slice(body, 44, 16)), sulo::Utils::CalculateMD5(std::string_view("Xz")));

    const Bytes later = AccountEncrypt::EncryptLogin(kTimeFactor + 1, "abc", "pw", "0a1b");
    EXPECT_NE(Slice(later, 44, 16), Slice(body, 44, 16));
}

TEST(AccountEncrypt, NamesAreCountedAndMixedAsUtf8Bytes) {
    const Bytes body = AccountEncrypt::EncryptLogin(kTimeFactor, "ä", "", std::nullopt);
    EXPECT_EQ(Slice(body, 1 + 25 + 8, 3), Hex("02 AB A7"));
}

TEST(AccountEncrypt, TheRegistrationIsTheMixedFormWithATwoByteLength) {
    EXPECT_EQ(RegisterData({"ann", "p\"w", "", ""}).ToJson(),
              R"({"username":"ann","password":"p\"w","phone":"","identity":""})");

    const std::size_t overhead = RegisterData{}.ToJson().size();
    const RegisterData form{std::string(300 - overhead, 'a'), "", "", ""};
    const Bytes body = AccountEncrypt::EncryptRegister(kTimeFactor, form, std::nullopt);
    ASSERT_EQ(body.size(), 1 + 25 + 8 + 2 + 300U);
    EXPECT_EQ(Text(Slice(body, 1, 25)), "davo_reks-R-Android-1.0.1");
    EXPECT_EQ(Slice(body, 34, 2), Hex("2C 01"));
    Bytes text = Slice(body, 36, 300);
    const Bytes unmix = Hex("18 FD 00 00 00 00 00 00");
    AccountEncrypt::Mixing(text, unmix);
    EXPECT_EQ(Text(text), form.ToJson());
}

TEST(AccountEncrypt, LengthsThatTheirFieldCannotCarryAreRefused) {
    EXPECT_NO_THROW(AccountEncrypt::EncryptLogin(kTimeFactor, std::string(255, 'n'), "pw", std::nullopt));
    EXPECT_THAT([] { AccountEncrypt::EncryptLogin(kTimeFactor, std::string(256, 'n'), "pw", std::nullopt); },
                test::Raises(sulo::ErrorKind::ArgumentOutOfRange, "account name is too long: 256 bytes"));
    EXPECT_THAT([] { AccountEncrypt::EncryptLogin(kTimeFactor, "ann", "pw", std::string(240, 'f')); },
                test::Raises(sulo::ErrorKind::ArgumentOutOfRange, "client tag is too long"));

    const std::size_t overhead = RegisterData{}.ToJson().size();
    const RegisterData fits{std::string(65535 - overhead, 'a'), "", "", ""};
    EXPECT_EQ(Slice(AccountEncrypt::EncryptRegister(kTimeFactor, fits, std::nullopt), 34, 2), Hex("FF FF"));
    const RegisterData tooLong{std::string(65536 - overhead, 'a'), "", "", ""};
    EXPECT_THAT([&] { AccountEncrypt::EncryptRegister(kTimeFactor, tooLong, std::nullopt); },
                test::Raises(sulo::ErrorKind::ArgumentOutOfRange, "registration is too long"));
}

/// An account server on loopback that answers every PUT with the reply it is given.
class AccountExchangeTest : public test::WorldTest {
protected:
    AccountExchangeTest() {
        server.Put("/account", [this](const httplib::Request& request, httplib::Response& response) {
            received = request.body;
            response.status = status;
            response.set_content(reply, "application/json");
        });
        server.set_keep_alive_max_count(1);
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        AppConfig::Instance().LoginAddr = "http://127.0.0.1:" + std::to_string(port) + "/account";
        engine::Clock::Instance().SetUtcNow(
            engine::Clock::DateTime(std::chrono::sys_days(std::chrono::year(2018) / 1 / 1)) +
            std::chrono::milliseconds(kTimeFactor));
        LoginDataCache::Instance().ClearLoginedData();
    }

    ~AccountExchangeTest() override {
        server.stop();
        thread.join();
        AppConfig::Instance().LoginAddr = savedAddress;
        LoginDataCache::Instance().ClearLoginedData();
    }

    static AccountExchange::Result Finish(AccountExchange& exchange) {
        test::WaitUntil([&] { return exchange.IsDone(); });
        return exchange.Poll();
    }

    const std::string savedAddress = AppConfig::Instance().LoginAddr;
    engine::Http http;
    httplib::Server server;
    std::thread thread;
    int status = 200;
    std::string reply;
    std::string received;
};

TEST_F(AccountExchangeTest, ASuccessfulLoginIsStoredUnderTheTypedName) {
    reply = R"({"error": "", "userId": "someone else", "token": "t-42", "extra": [1]})";
    AccountExchange exchange = AccountExchange::StartLogin("ann", "secret");
    ASSERT_EQ(Finish(exchange), AccountExchange::Result::Succeeded);
    EXPECT_EQ(exchange.Poll(), AccountExchange::Result::Succeeded);

    EXPECT_THAT(received, testing::StartsWith("\x19"
                                              "davo_reks-L-Android-1.0.1"));
    const LoginResponse* account = LoginDataCache::Instance().GetLoginedData();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->userId, "ann");
    EXPECT_EQ(account->token, "t-42");
    EXPECT_EQ(account->verificationCode, kTimeFactor);
}

TEST_F(AccountExchangeTest, FailuresSayWhyAndStoreNothing) {
    struct Case {
        int status;
        std::string reply;
        AccountExchange::Result result;
        std::string errorText;
    };
    const Case cases[] = {
        {200, R"({"error": "Wrong account name or password."})", AccountExchange::Result::Failed,
         "Wrong account name or password."},
        {500, "", AccountExchange::Result::Failed, "The server answered with HTTP status 500"},
        {200, "token=t-42", AccountExchange::Result::Unreadable, ""},
        {200, R"({"error": 7})", AccountExchange::Result::Unreadable, ""},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.reply);
        status = example.status;
        reply = example.reply;
        AccountExchange exchange = AccountExchange::StartRegister({"ann", "secret", "", ""});
        EXPECT_EQ(Finish(exchange), example.result);
        EXPECT_THAT(exchange.ErrorText(), HasSubstr(example.errorText));
        EXPECT_TRUE(LoginDataCache::Instance().HadNoLoginedData());
        for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::Not(HasSubstr("t-42")));
    }
}

TEST_F(AccountExchangeTest, AFormThatCannotBeSentFailsAtOnce) {
    AccountExchange exchange = AccountExchange::StartLogin(std::string(300, 'n'), "secret");
    EXPECT_TRUE(exchange.IsDone());
    EXPECT_EQ(exchange.Poll(), AccountExchange::Result::Failed);
    EXPECT_THAT(exchange.ErrorText(), HasSubstr("account name is too long"));
    EXPECT_TRUE(received.empty());
}

TEST_F(AccountExchangeTest, NoAccountRequestGoesWhereOthersCouldReadIt) {
    const std::string local = AppConfig::Instance().LoginAddr;
    for (const std::string address : {"http://davo-accounts.invalid/account", "ftp://127.0.0.1/account", ""}) {
        SCOPED_TRACE(address);
        AppConfig::Instance().LoginAddr = address;
        for (const bool isLogin : {true, false}) {
            AccountExchange exchange = isLogin
                                           ? AccountExchange::StartLogin("ann", "secret")
                                           : AccountExchange::StartRegister({"ann", "secret", "13800000000", "110"});
            EXPECT_TRUE(exchange.IsDone());
            EXPECT_EQ(exchange.Poll(), AccountExchange::Result::Failed);
            EXPECT_THAT(exchange.ErrorText(), HasSubstr("neither HTTPS nor on this machine"));
        }
    }

    // Taken on trust only when the configuration allows plain HTTP.
    AppConfig::Instance().AllowPlainHttp = true;
    AppConfig::Instance().LoginAddr = "http://localhost.invalid/account";
    AccountExchange trusted = AccountExchange::StartLogin("ann", "secret");
    AppConfig::Instance().AllowPlainHttp = false;
    EXPECT_EQ(Finish(trusted), AccountExchange::Result::Failed);
    EXPECT_THAT(trusted.ErrorText(), testing::Not(HasSubstr("neither HTTPS")));

    reply = R"({"error": "", "token": "t-1"})";
    AppConfig::Instance().LoginAddr = local;
    AccountExchange onLoopback = AccountExchange::StartLogin("ann", "secret");
    EXPECT_EQ(Finish(onLoopback), AccountExchange::Result::Succeeded);
}

}  // namespace
}  // namespace game
