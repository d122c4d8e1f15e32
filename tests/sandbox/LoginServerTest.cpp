/*
 * Checks the login server's answers to good, wrong and expired tickets. Each test gets a ticket
 * token by registering over HTTP, packs it into a proof and sends that through Prove, which opens
 * a new connection for it. Two replies come back, the verdict on the ticket and the result for the
 * chosen game server, and the tests read both.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using LoginServerTest = SandboxTest;

TEST_F(LoginServerTest, AGoodTicketNamesTheGameServerWithAFreshVerifyCode) {
    const std::string token = Register("ayla", "hunter2")["token"];
    // The code has to be the time factor of the request that got the ticket, written as decimal
    // text. Register sends kTimeFactor.
    const auto proof = ProofMessage(token, "ayla", std::to_string(kTimeFactor), ServerId("Ashford"));
    const auto first = Prove(proof);
    EXPECT_EQ(first.verdict.dwErrorID, 0);
    EXPECT_EQ(sulo::CodingHelper::DecodeUTF8(first.verdict.szUserid), "ayla");
    EXPECT_EQ(first.result.dw_error_code, 0);
    EXPECT_NE(first.result.dw_account_id, 0);
    EXPECT_NE(first.result.dwVerifyCode, 0);
    EXPECT_EQ(sulo::CodingHelper::DecodeUTF8(first.result.szIP), "127.0.0.1:" + std::to_string(Ports().game));

    // The ticket serves again when the player comes back from the role screen; the code does not repeat.
    const auto second = Prove(proof);
    EXPECT_EQ(second.result.dw_error_code, 0);
    EXPECT_EQ(second.result.dw_account_id, first.result.dw_account_id);
    EXPECT_NE(second.result.dwVerifyCode, first.result.dwVerifyCode);
}

TEST_F(LoginServerTest, ProofsAreRefusedWithTheirReason) {
    const std::string token = Register("ayla", "hunter2")["token"];
    const std::string code = std::to_string(kTimeFactor);
    // Differs from a good proof in the version alone: ProofMessage writes 1.0.1.
    const auto wrongVersion = [&] {
        auto proof = ProofMessage(token, "ayla", code, ServerId("Ashford"));
        sulo::CodingHelper::EncodeUnicode("2.0.0", proof.szCurVersion);
        return proof;
    }();
    // Each row spoils one field of a good proof. The first three fail on the ticket itself, so
    // both replies carry 1. The last two have a good ticket, so the verdict is 0 and only the
    // result refuses, with 2 or 3.
    const struct {
        const char* what;
        nolt::NET_C2L_proof_sdk_ticketid proof;
        std::int32_t verdict;
        std::int32_t result;
    } cases[] = {
        {"unknown ticket", ProofMessage(std::string(64, 'f'), "ayla", code, ServerId("Ashford")), 1, 1},
        {"another user's ticket", ProofMessage(token, "bert", code, ServerId("Ashford")), 1, 1},
        {"another code", ProofMessage(token, "ayla", "12", ServerId("Ashford")), 1, 1},
        {"unknown server", ProofMessage(token, "ayla", code, ServerId("Atlantis")), 0, 2},
        {"newer client", wrongVersion, 0, 3},
    };
    for (const auto& test : cases) {
        const auto answer = Prove(test.proof);
        EXPECT_EQ(answer.verdict.dwErrorID, test.verdict) << test.what;
        EXPECT_EQ(answer.result.dw_error_code, test.result) << test.what;
        EXPECT_EQ(answer.result.dwVerifyCode, 0) << test.what;
    }
}

TEST_F(LoginServerTest, ExpiredTicketsAreRefused) {
    sandbox::SandboxOptions options;
    options.ticketLifetime = std::chrono::seconds(0);
    // Replaces the sandbox that SetUp started with default options, so the registration has to
    // come after it for the ticket to get the zero lifetime.
    Start(options);
    const std::string token = Register("ayla", "hunter2")["token"];
    const auto answer = Prove(ProofMessage(token, "ayla", std::to_string(kTimeFactor), ServerId("Ashford")));
    EXPECT_EQ(answer.verdict.dwErrorID, 1);
    EXPECT_EQ(answer.result.dw_error_code, 1);
}

}  // namespace
}  // namespace test
