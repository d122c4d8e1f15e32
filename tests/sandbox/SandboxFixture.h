#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameProtocal/login/Proof.h"
#include "sandbox/Sandbox.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"
#include "sulo.CoreModule/Network/NetClientIOCP.h"
#include "support/MessageBytes.h"
#include "support/TempFolder.h"

namespace test {

/// The account requests, packed by hand as a client of that version on Android packs them.
struct AccountBodies {
    static sulo::Bytes Check(std::string_view version = "1.0.1");
    static sulo::Bytes Login(std::string_view name, std::string_view password, std::int64_t timeFactor);
    /// `form` is the registration's JSON text.
    static sulo::Bytes Register(std::string_view form, std::int64_t timeFactor);
    static std::string Form(std::string_view name, std::string_view password);
};

/// The client's end of a login or game connection: the client library's own TCP client, pumped by the test.
class Channel : private sulo::INetEventHandler {
public:
    explicit Channel(std::uint16_t port);
    ~Channel() override;

    template <sulo::DataObject T>
    void Send(const T& message) {
        mClient.SendPacket(message);
    }

    /// The next packet from the server, which must be a T.
    template <sulo::DataObject T>
    T Next() {
        const auto [code, body] = NextPacket();
        EXPECT_EQ(code, sulo::kTypeCode<T>) << "instead of " << sulo::kShortName<T>;
        return code == sulo::kTypeCode<T> ? Decoded<T>(body) : T{};
    }

    template <sulo::DataObject TReply, sulo::DataObject TRequest>
    TReply Ask(const TRequest& request) {
        Send(request);
        return Next<TReply>();
    }

    /// The next T from the server, passing over packets of other types.
    template <sulo::DataObject T>
    T NextOf() {
        while (true) {
            const auto [code, body] = NextPacket();
            if (code == 0) {
                ADD_FAILURE() << "the connection ended before a " << sulo::kShortName<T>;
                return T{};
            }
            if (code == sulo::kTypeCode<T>) return Decoded<T>(body);
        }
    }

    /// Every packet that comes within the time, in order, as type codes and bodies.
    std::vector<std::pair<std::int32_t, sulo::Bytes>> Within(std::chrono::milliseconds time);
    /// Those of them that are a T.
    template <sulo::DataObject T>
    std::vector<T> AllOf(std::chrono::milliseconds time) {
        std::vector<T> found;
        for (const auto& [code, body] : Within(time)) {
            if (code == sulo::kTypeCode<T>) found.push_back(Decoded<T>(body));
        }
        return found;
    }
    bool IsBroken() const { return mIsBroken; }

private:
    bool OnNetDisconnect(sulo::NetClient::ErrorCode) override;
    bool Dispatch(const sulo::Packet& p) override;
    std::pair<std::int32_t, sulo::Bytes> NextPacket();

    sulo::NetClientIOCP mClient;
    std::deque<std::pair<std::int32_t, sulo::Bytes>> mReceived;
    std::atomic<bool> mIsBroken = false;
    sulo::NetEventLink mLink;
};

/// A sandbox in this process over a temporary data folder, and the steps of a client through it.
class SandboxTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kTimeFactor = 283'746'501'234;

    /// What the login server answered to a proof.
    struct Proof {
        nolt::NET_C2L_proof_sdk_ticketid_result verdict;
        nolt::NET_L2C_proof_result result;
    };

    void SetUp() override;

    /// Stops the running sandbox first.
    void Start(sandbox::SandboxOptions options = {});
    void Stop() { mSandbox.reset(); }
    const sandbox::Sandbox::Ports& Ports() const { return mSandbox->Listening(); }

    /// The reply's status and body.
    std::pair<int, std::string> Put(const std::string& path, sulo::ByteView body) const;
    nlohmann::json Account(sulo::ByteView body) const;
    nlohmann::json Register(std::string_view name, std::string_view password) const;
    nlohmann::json Login(std::string_view name, std::string_view password) const;

    static std::int32_t ServerId(std::string_view name);
    static nolt::NET_C2L_proof_sdk_ticketid ProofMessage(const std::string& token, const std::string& userId,
                                                         std::string_view code, std::int32_t serverId);
    Proof Prove(const nolt::NET_C2L_proof_sdk_ticketid& proof) const;
    /// Proves the account's ticket for the server and joins the game server with the verify code. `code` is the time
    /// factor of the ticket's request.
    std::unique_ptr<Channel> Join(std::string_view name, const std::string& token, std::int64_t code,
                                  std::string_view server = "Ashford");
    /// Registers the account, proves it for the server and joins the game server with the verify code.
    std::unique_ptr<Channel> Enter(std::string_view name, std::string_view server = "Ashford");

    TempFolder mFolder;
    std::unique_ptr<sandbox::Sandbox> mSandbox;
};

}  // namespace test
