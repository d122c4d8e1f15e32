/*
 * Sends request bodies built by the client's AccountEncrypt to the sandbox's /account path and
 * reads the replies with the client's own parsers, so a format changed on one side alone fails
 * here. One test registers an account and then signs in to it, which makes the order of its calls
 * matter. The other fetches the server list and checks what CustomServerlistData made of it.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameCore/app/AccountEncrypt.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/LoginResponse.h"
#include "sandbox/ServerList.h"

namespace test {
namespace {

// The client's own request builders and server-list reader against the sandbox: the two sides must agree.
using ClientAgreementTest = SandboxTest;

TEST_F(ClientAgreementTest, TheClientsBodiesRegisterAndSignIn) {
    const auto answer = [this](const sulo::Bytes& body) {
        const auto [status, json] = Put("/account", body);
        EXPECT_EQ(status, 200);
        return game::LoginResponse::FromJson(json).value_or(game::LoginResponse{"unreadable"});
    };
    const game::RegisterData form{"ayla", "hunter2", "", ""};
    const auto registered = answer(game::AccountEncrypt::EncryptRegister(kTimeFactor, form, "0a1b"));
    EXPECT_EQ(registered.error, "");
    EXPECT_EQ(registered.token.size(), 64U);
    EXPECT_EQ(answer(game::AccountEncrypt::EncryptLogin(kTimeFactor, "ayla", "hunter2", std::nullopt)).error, "");
    // The account exists by now, so the one wrong character in hunter3 is what gets refused. The
    // lambda still expects status 200: a refusal travels in the error text, not in the HTTP
    // status.
    EXPECT_EQ(answer(game::AccountEncrypt::EncryptLogin(kTimeFactor, "ayla", "hunter3", "0a1b")).error,
              "Wrong account name or password.");
}

TEST_F(ClientAgreementTest, TheClientReadsTheServerList) {
    const auto [status, json] = Put("/account", game::AccountEncrypt::PackCheckBody());
    ASSERT_EQ(status, 200);
    game::CustomServerlistData::InitInstanceByJson(json, "1.0.1");
    const auto list = game::CustomServerlistData::Instance();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->zones.size(), 2U);
    ASSERT_EQ(list->zones[0].servs.size(), 2U);
    const auto& ashford = list->zones[0].servs[0];
    EXPECT_EQ(ashford.id, sandbox::ServerList::ServerId("Ashford"));
    EXPECT_EQ(ashford.loginUrl, "127.0.0.1:" + std::to_string(Ports().login));
    EXPECT_EQ(list->zones[1].servs.at(0).status, 3);
    EXPECT_EQ(list->GetDefaultSelectServer()->name, "Ashford");
    EXPECT_EQ(list->noticeInfo.size(), 2U);
}

}  // namespace
}  // namespace test
