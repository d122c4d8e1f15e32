/*
 * Packs account requests byte by byte, drives one client connection and walks a test through
 * sign-in. Account requests go out over HTTP and come back as JSON with a ticket token. Prove
 * takes that token to the login port, and Join carries the account id and verify code it gets
 * there to the game port. A Channel receives while it is pumped: NextPacket and Within call
 * Update, and Dispatch queues what arrives until one of them takes it.
 */
#include "SandboxFixture.h"

#include <future>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>

#include "gameProtocal/login/JoinGame.h"
#include "sandbox/Messages.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "support/WaitUntil.h"

namespace test {
namespace {

constexpr int kHeartbeatTimeout = 60'000;
constexpr int kPingTimeSpan = 60'000;
constexpr std::size_t kBufferSize = 2048;
constexpr int kPumpMs = 1;

// Check with version 1.0.1 gives davo_reks-C-Android-1.0.1, 25 characters. The other actions add
// 33 more, which still fits the one length byte in front.
std::string Tag(char action, std::string_view version) {
    // The client adds its configuration's checksum to sign-ins and registrations.
    std::string tag = std::string("davo_reks-") + action + "-Android-" + std::string(version);
    if (action != 'C') tag += "-0a1b2c3d4e5f60718293a4b5c6d7e8f9";
    return tag;
}

// Adds byte i % 8 of the time factor, lowest first, to byte i, and wraps at 256. kTimeFactor
// starts with the bytes 114, 2, 156 and 16, so "ayla" (97, 121, 108, 97) becomes 211, 123, 8, 113.
void Mix(sulo::Bytes& bytes, std::int64_t timeFactor) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bytes[i] + (static_cast<std::uint64_t>(timeFactor) >> (8 * (i % 8))));
    }
}

void Append(sulo::Bytes& body, sulo::ByteView bytes) {
    body.insert(body.end(), bytes.begin(), bytes.end());
}

// Starts a sign-in or registration: a length byte, the tag, then the time factor in eight bytes,
// lowest first. The factor travels unmixed because the reader needs it to undo Mix.
sulo::Bytes Header(char action, std::int64_t timeFactor) {
    const std::string tag = Tag(action, "1.0.1");
    sulo::Bytes body{static_cast<std::uint8_t>(tag.size())};
    Append(body, sulo::AsBytes(tag));
    for (int i = 0; i < 8; ++i)
        body.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(timeFactor) >> 8 * i));
    return body;
}

}  // namespace

sulo::Bytes AccountBodies::Check(std::string_view version) {
    const std::string tag = Tag('C', version);
    sulo::Bytes body{static_cast<std::uint8_t>(tag.size())};
    Append(body, sulo::AsBytes(tag));
    return body;
}

sulo::Bytes AccountBodies::Login(std::string_view name, std::string_view password, std::int64_t timeFactor) {
    sulo::Bytes body = Header('L', timeFactor);
    sulo::Bytes mixedName(name.begin(), name.end());
    Mix(mixedName, timeFactor);
    // One length byte, so a name may have at most 255 bytes.
    body.push_back(static_cast<std::uint8_t>(mixedName.size()));
    Append(body, mixedName);

    sulo::Bytes mixedPassword(password.begin(), password.end());
    Mix(mixedPassword, timeFactor);
    std::array<std::uint8_t, 16> digest{};
    // The digest is taken over the mixed password, so it depends on the time factor as well.
    EVP_Digest(mixedPassword.data(), mixedPassword.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    body.push_back(16);
    Append(body, digest);
    return body;
}

sulo::Bytes AccountBodies::Register(std::string_view form, std::int64_t timeFactor) {
    sulo::Bytes body = Header('R', timeFactor);
    sulo::Bytes mixed(form.begin(), form.end());
    Mix(mixed, timeFactor);
    // Two length bytes, lowest first, because a form can pass 255 bytes: 300 is sent as 44, 1.
    body.push_back(static_cast<std::uint8_t>(mixed.size()));
    body.push_back(static_cast<std::uint8_t>(mixed.size() >> 8));
    Append(body, mixed);
    return body;
}

// ordered_json keeps the keys in the order written here, where plain json would sort them.
std::string AccountBodies::Form(std::string_view name, std::string_view password) {
    return nlohmann::ordered_json{{"username", name}, {"password", password}, {"phone", "5550100"}, {"identity", ""}}
        .dump();
}

// The handler is set before Connect, so no event of the new connection is missed.
Channel::Channel(std::uint16_t port)
    : mClient(kHeartbeatTimeout, kPingTimeSpan, kBufferSize, kBufferSize, true),
      mLink(mClient.SetNetEventHandler(*this)) {
    std::promise<sulo::ConnectResult> connected;
    auto result = connected.get_future();
    mClient.Connect("127.0.0.1:" + std::to_string(port),
                    [&connected](sulo::ConnectResult cr, sulo::NetClient*) { connected.set_value(cr); });
    // Blocks until the callback has run, which also keeps the promise it refers to alive. Nothing
    // pumps the client meanwhile.
    EXPECT_EQ(result.get(), sulo::ConnectResult::success);
}

Channel::~Channel() {
    // The link is dropped before the disconnect, so that no event reaches a channel that is being
    // destroyed.
    mLink = {};
    mClient.Disconnect();
}

bool Channel::OnNetDisconnect(sulo::NetClient::ErrorCode) {
    mIsBroken = true;
    return true;
}

bool Channel::Dispatch(const sulo::Packet& p) {
    const sulo::ByteView body = p.msgData.GetAllReadBuff();
    // Queues a copy of the body, which does not depend on the packet's buffer after the return.
    mReceived.emplace_back(p.msgDataTypeCode, sulo::Bytes(body.begin(), body.end()));
    return true;
}

// Packets queued before a break are still handed out. After them comes type code 0, which NextOf
// reads as the end of the connection and Next reports as a wrong type.
std::pair<std::int32_t, sulo::Bytes> Channel::NextPacket() {
    WaitUntil([this] {
        if (mClient.Connected()) mClient.Update(kPumpMs);
        return !mReceived.empty() || mIsBroken;
    });
    if (mReceived.empty()) return {0, {}};
    auto packet = std::move(mReceived.front());
    mReceived.pop_front();
    return packet;
}

// Waits out the whole time even when packets come early, and stops sooner only on a break. Packets
// already queued before the call are included.
std::vector<std::pair<std::int32_t, sulo::Bytes>> Channel::Within(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end && !mIsBroken) {
        // The client counts its heartbeat's time by the pumps.
        if (mClient.Connected()) mClient.Update(kPumpMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(kPumpMs));
    }
    std::vector<std::pair<std::int32_t, sulo::Bytes>> packets(std::make_move_iterator(mReceived.begin()),
                                                              std::make_move_iterator(mReceived.end()));
    // Moving the elements out leaves empty ones in the queue, so it has to be cleared.
    mReceived.clear();
    return packets;
}

void SandboxTest::SetUp() {
    // Runs before every test of the process, so registering has to bear repetition.
    sandbox::Messages::RegisterAll();
    Start();
}

void SandboxTest::Start(sandbox::SandboxOptions options) {
    // The old sandbox must end before the new one is built, as both use the same data folder. That
    // folder stays, so a restart finds what the earlier sandbox stored.
    mSandbox.reset();
    options.dataDir = mFolder.Path() / "data";
    if (options.filesDir.empty()) options.filesDir = mFolder.Path() / "files";
    if (options.contentDir.empty()) options.contentDir = DAVO_CONTENT_DIR;
    mSandbox = std::make_unique<sandbox::Sandbox>(std::move(options));
}

std::pair<int, std::string> SandboxTest::Put(const std::string& path, sulo::ByteView body) const {
    httplib::Client client("127.0.0.1", Ports().http);
    const auto reply =
        client.Put(path, reinterpret_cast<const char*>(body.data()), body.size(), "application/octet-stream");
    // Status 0 means that no reply came; the text is then the client's error.
    if (!reply) return {0, httplib::to_string(reply.error())};
    return {reply->status, reply->body};
}

nlohmann::json SandboxTest::Account(sulo::ByteView body) const {
    const auto [status, text] = Put("/account", body);
    EXPECT_EQ(status, 200) << text;
    // Text that is not JSON gives a discarded value instead of an exception.
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json SandboxTest::Register(std::string_view name, std::string_view password) const {
    return Account(AccountBodies::Register(AccountBodies::Form(name, password), kTimeFactor));
}

nlohmann::json SandboxTest::Login(std::string_view name, std::string_view password) const {
    // The factor differs from Register's, so a ticket from here has to be joined with code
    // kTimeFactor + 1.
    return Account(AccountBodies::Login(name, password, kTimeFactor + 1));
}

std::int32_t SandboxTest::ServerId(std::string_view name) {
    // Computed from the name alone, so a server that does not exist also gets an id.
    return sulo::CRC32::GetCRC32Unicode(name);
}

nolt::NET_C2L_proof_sdk_ticketid SandboxTest::ProofMessage(const std::string& token, const std::string& userId,
                                                           std::string_view code, std::int32_t serverId) {
    nolt::NET_C2L_proof_sdk_ticketid proof{};
    sulo::CodingHelper::EncodeUTF8(token, proof.szTicketid);
    proof.nType = nolt::NET_C2L_proof_sdk_ticketid::ETVT_EL;
    sulo::CodingHelper::EncodeUnicode("1.0.1", proof.szCurVersion);
    proof.dw_world_name_crc = serverId;
    sulo::CodingHelper::EncodeUTF8(code, proof.szCode);
    sulo::CodingHelper::EncodeUTF8(userId, proof.szUserid);
    return proof;
}

// The order of the two reads matters: the verdict comes first, and the result follows even when
// the ticket is refused. The connection closes on return.
SandboxTest::Proof SandboxTest::Prove(const nolt::NET_C2L_proof_sdk_ticketid& proof) const {
    Channel gate(Ports().login);
    Proof answer;
    answer.verdict = gate.Ask<nolt::NET_C2L_proof_sdk_ticketid_result>(proof);
    answer.result = gate.Next<nolt::NET_L2C_proof_result>();
    return answer;
}

std::unique_ptr<Channel> SandboxTest::Enter(std::string_view name, std::string_view server) {
    // A reply without a token becomes an empty one, so the failure shows at the proof.
    return Join(name, Register(name, "hunter2").value("token", ""), kTimeFactor, server);
}

std::unique_ptr<Channel> SandboxTest::Join(std::string_view name, const std::string& token, std::int64_t code,
                                           std::string_view server) {
    const auto proof = Prove(ProofMessage(token, std::string(name), std::to_string(code), ServerId(server)));
    EXPECT_EQ(proof.result.dw_error_code, 0);
    auto game = std::make_unique<Channel>(Ports().game);
    nolt::NET_SIC_join_game join{};
    join.dw_account_id = proof.result.dw_account_id;
    join.dwVerifyCode = proof.result.dwVerifyCode;
    EXPECT_EQ(game->Ask<nolt::NET_SIS_join_game>(join).dw_error_code, 0);
    return game;
}

}  // namespace test
